/*
 * Builds a window and its controls from a FormDescription, routes their notifications and runs the
 * modal loop. The constructor makes the font, then the window, whose procedure keeps the Form
 * pointer in GWLP_USERDATA, then the controls in row order. Notifications reach OnCommand, which
 * runs the control's handler and may set modalResult_; ShowModal tests that field after each
 * message it processes. ShowPage, OnActivate and RestoreFocus share focus_, the control that
 * regains the keyboard focus.
 */
#include "form.h"

#include <iterator>
#include <stdexcept>

#include "application.h"
#include "font.h"
#include "page_control.h"

namespace toolkit {
namespace {

constexpr const wchar_t* kFormClass = L"TessalineForm";
constexpr DWORD kFormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// The modal frame also keeps the icon out of the caption bar.
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT;

// The static initializer runs once, so the procedure of the first call stays in use. Form passes
// it in because its WindowProc is private.
void RegisterFormClass(WNDPROC windowProc) {
  static const bool registered = [windowProc] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = ProgramInstance();
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = kFormClass;
    RegisterClassExW(&windowClass);
    return true;
  }();
  (void)registered;
}

// IsWindowVisible also looks at the ancestors, so a control on a hidden page is not usable.
bool Usable(HWND window) { return IsWindowVisible(window) && IsWindowEnabled(window); }

// First control in keyboard order below `container` that takes the focus by Tab.
HWND FirstTabStop(HWND container) {
  for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!Usable(child)) continue;
    if (GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) return child;
    // A container is searched before its next sibling; one without a usable tab stop is passed
    // over.
    if (GetWindowLongPtrW(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) {
      if (HWND inner = FirstTabStop(child)) return inner;
    }
  }
  return nullptr;
}

// The frame grows outwards from the client area, so left and top can be negative. If a 400 wide
// client area becomes -3 to 403, the window is 406 wide.
RECT WindowRectFor(int clientWidth, int clientHeight) {
  RECT rect{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&rect, kFormStyle, FALSE, kFormExStyle);
  return rect;
}

}  // namespace

// Only references to the description and owner are kept, so both must outlive the form. The font
// comes before the controls because rows without a face of their own use it.
Form::Form(const FormDescription& description, const Form* owner)
    : description_(description), owner_(owner) {
  RegisterFormClass(&Form::WindowProc);
  font_ = MakeFont(description.font.face, description.font.pixelHeight);
  const RECT frame = WindowRectFor(description.clientWidth, description.clientHeight);
  // The window procedure attaches this form at WM_NCCREATE, so it sees every message.
  const HWND window = CreateWindowExW(kFormExStyle, kFormClass, description.caption, kFormStyle, CW_USEDEFAULT,
                                      CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                      owner ? owner->Handle() : nullptr, nullptr, ProgramInstance(), this);
  if (!window) throw std::runtime_error("Cannot create window");
  // The destructor does not run when a constructor throws, so the window has to be destroyed here,
  // while the members its messages use still exist.
  try {
    CreateControls();
  } catch (...) {
    DestroyWindow(window_);
    throw;
  }
}

Form::~Form() {
  // The window may already be gone, as closing a form without owner destroys it. Clearing the
  // pointer first keeps the messages of DestroyWindow from reaching a half-destroyed form, and
  // WM_DESTROY from posting a quit.
  if (IsWindow(window_)) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

bool Form::IsForm(HWND window) {
  wchar_t className[32] = {};
  GetClassNameW(window, className, static_cast<int>(std::size(className)));
  return lstrcmpW(className, kFormClass) == 0;
}

// A container's row must come before the rows of its children, because FindControl sees only the
// controls made so far.
void Form::CreateControls() {
  for (const ControlRow& row : description_.controls) {
    HWND parent = window_;
    if (row.parent != kOnForm) {
      const Control* container = FindControl(row.parent);
      if (!container) throw std::logic_error(std::string("No parent for control ") + row.name);
      parent = container->Handle();
    }
    if (!row.kind.create) throw std::logic_error(std::string("No kind for control ") + row.name);
    controls_.push_back(row.kind.create(row, parent, FontFor(row.font)));
  }
}

// The form owns the fonts. Its destructor destroys the window before the members go, so no control
// outlives its font.
HFONT Form::FontFor(const FontSpec& font) {
  if (!font.face) return FontOf(font_);
  ownFonts_.push_back(MakeFont(font.face, font.pixelHeight));
  return FontOf(ownFonts_.back());
}

Control* Form::FindControl(int id) const {
  for (const auto& control : controls_) {
    if (control->Row().id == id) return control.get();
  }
  return nullptr;
}

// The id alone is not enough: a window inside a control may carry the id of some other row, so the
// handle must match too.
Control* Form::ControlOf(HWND window) const {
  Control* control = window ? FindControl(GetDlgCtrlID(window)) : nullptr;
  return control && control->Handle() == window ? control : nullptr;
}

// Goes by row order, and gives the form's own window when no control qualifies.
HWND Form::FirstFocusable() const {
  for (const auto& control : controls_) {
    if (control->TakesFocus() && Usable(control->Handle())) return control->Handle();
  }
  return window_;
}

void Form::PlaceFirstTime() {
  RECT frame;
  GetWindowRect(window_, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  RECT area{};
  if (description_.position == Position::OwnerCenter && owner_) {
    GetWindowRect(owner_->Handle(), &area);
  } else {
    // The virtual screen's origin is negative when a monitor lies left of or above the primary
    // one.
    area.left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    area.top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    area.right = area.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    area.bottom = area.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
  }
  // An area from 100 to 900 and a form 300 wide give 100 + (800 - 300) / 2 = 350.
  const int left = area.left + (area.right - area.left - width) / 2;
  const int top = area.top + (area.bottom - area.top - height) / 2;
  SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::Show() {
  if (!placed_) {
    PlaceFirstTime();
    placed_ = true;
  }
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  // Paints at once instead of waiting for the message loop, so the form is not blank while the
  // caller works on.
  UpdateWindow(window_);
}

void Form::Close() { SendMessageW(window_, WM_CLOSE, 0, 0); }

// Runs a nested message loop until OnCommand, EndModal or WM_CLOSE sets modalResult_. The reset to
// None keeps the result of an earlier display from ending this one at once.
ModalResult Form::ShowModal() {
  const HWND owner = owner_ ? owner_->Handle() : nullptr;
  modalResult_ = ModalResult::None;
  modal_ = true;
  if (owner) EnableWindow(owner, FALSE);
  Show();
  MSG message;
  while (modalResult_ == ModalResult::None) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the outer loop
      break;
    }
    if (got < 0) break;
    Application::ProcessMessage(message);
  }
  modal_ = false;
  // Enabling the owner before hiding lets the system give it the activation back.
  if (owner) EnableWindow(owner, TRUE);
  ShowWindow(window_, SW_HIDE);
  if (owner) SetActiveWindow(owner);
  // None is left when the loop stopped on WM_QUIT or on a failed GetMessageW.
  return modalResult_ == ModalResult::None ? ModalResult::Cancel : modalResult_;
}

// EndModal(ModalResult::None) keeps the form open, because the flag also stops OnCommand from
// applying the button's default result.
void Form::EndModal(ModalResult result) {
  modalResult_ = result;
  endedByHandler_ = true;
}

void Form::ShowPage(int pageId) {
  Page& page = Find<Page>(pageId);
  // The page must be shown before the search, since FirstTabStop skips hidden windows. In an
  // inactive form only focus_ changes, and OnActivate applies it later.
  page.ShowAlone();
  if (HWND first = FirstTabStop(page.Handle())) {
    focus_ = first;
    if (GetActiveWindow() == window_) SetFocus(first);
  }
}

void Form::RestoreFocus() {
  if (!focus_ || !IsWindow(focus_) || !Usable(focus_)) focus_ = FirstFocusable();
  // Focusing the form itself would send WM_SETFOCUS, which leads back here.
  if (focus_ != window_) SetFocus(focus_);
}

void Form::OnActivate(bool active) {
  if (active) {
    RestoreFocus();
    return;
  }
  const HWND focus = GetFocus();
  // IsChild accepts controls at any depth. When the form itself has the focus, the control
  // remembered earlier stays.
  if (focus && IsChild(window_, focus)) focus_ = focus;
}

void Form::OnCommand(int id, int code, HWND sender) {
  Control* control = FindControl(id);
  if (!control && (id == IDOK || id == IDCANCEL) && !sender) {
    // Enter and Esc from the keyboard navigation: Enter reaches the focused control if it answers it.
    if (id != IDOK) return;
    control = ControlOf(GetFocus());
    code = control ? control->EnterNotification() : 0;
    if (!code) return;
  }
  if (!control) return;
  // Cleared before each handler, so that afterwards it tells whether this handler called EndModal;
  // if so, its result wins over the control's default.
  endedByHandler_ = false;
  Application::Guard([control, code] { control->Notify(code); });
  if (!endedByHandler_) {
    const ModalResult result = control->DefaultModalResult(code);
    if (result != ModalResult::None) modalResult_ = result;
  }
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (Control* control = ControlOf(item->hwndItem)) control->DrawItem(*item);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
      const Control* control = ControlOf(reinterpret_cast<HWND>(lParam));
      if (HBRUSH brush = control ? control->StaticColors(reinterpret_cast<HDC>(wParam)) : nullptr) {
        return reinterpret_cast<LRESULT>(brush);
      }
      break;
    }
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      // DefWindowProcW would give the focus to the form itself and undo RestoreFocus.
      return 0;
    case WM_SETFOCUS:
      RestoreFocus();
      return 0;
    // No case goes on to DefWindowProcW, which would destroy the window: a modal form only ends
    // its loop and an owned one only hides.
    case WM_CLOSE:
      if (modal_) {
        modalResult_ = ModalResult::Cancel;
      } else if (owner_) {
        ShowWindow(window_, SW_HIDE);
      } else {
        DestroyWindow(window_);
      }
      return 0;
    case WM_DESTROY:
      if (!owner_) PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // window_ is set here because HandleMessage needs it before CreateWindowExW returns. While no
  // form is attached, messages get default handling.
  if (message == WM_NCCREATE) {
    auto* created = reinterpret_cast<Form*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    created->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!form) return DefWindowProcW(window, message, wParam, lParam);
  return form->HandleMessage(message, wParam, lParam);
}

}  // namespace toolkit
