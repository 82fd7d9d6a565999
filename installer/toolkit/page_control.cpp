/*
 * Makes pages as sibling containers and switches between them by hiding and showing windows. Both
 * classes use ContainerProc, so notifications from controls on a page travel through page and page
 * control up to the form.
 */
#include "page_control.h"

#include <iterator>

#include "own_window.h"

namespace toolkit {
namespace {

constexpr const wchar_t* kPageControlClass = L"TessalinePageControl";
constexpr const wchar_t* kPageClass = L"TessalinePage";

// Compares the class name, since the siblings are known here only as window handles.
bool IsPage(HWND window) {
  wchar_t className[32] = {};
  GetClassNameW(window, className, static_cast<int>(std::size(className)));
  return lstrcmpW(className, kPageClass) == 0;
}

}  // namespace

std::unique_ptr<Control> PageControl::Create(const ControlRow& row, HWND parent, HFONT font) {
  RegisterOwnClass(kPageControlClass, ContainerProc, 0);
  const HWND window = CreateControlWindow(row, parent, font, kPageControlClass, WS_CLIPCHILDREN,
                                          WS_EX_CONTROLPARENT, RowBox(row, parent));
  return std::make_unique<PageControl>(window, row);
}

std::unique_ptr<Control> Page::Create(const ControlRow& row, HWND parent, HFONT font) {
  RegisterOwnClass(kPageClass, ContainerProc, 0);
  const HWND window =
      CreateControlWindow(row, parent, font, kPageClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, RowBox(row, parent));
  // Hiding the page also makes its controls invisible to IsWindowVisible, which keeps them out of
  // the focus search.
  if (!(row.settings & kActivePage)) ShowWindow(window, SW_HIDE);
  return std::make_unique<Page>(window, row);
}

void Page::ShowAlone() {
  for (HWND sibling = GetWindow(GetParent(Handle()), GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    // Siblings that are not pages keep their state.
    if (sibling != Handle() && IsPage(sibling)) ShowWindow(sibling, SW_HIDE);
  }
  ShowWindow(Handle(), SW_SHOW);
}

}  // namespace toolkit
