#include "form.h"

#include <stdexcept>

#include "application.h"
#include "button.h"
#include "drive_list.h"
#include "folder_tree_list.h"
#include "window_classes.h"

namespace toolkit {
namespace {

constexpr DWORD kFormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// The modal frame also keeps the icon out of the caption bar.
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT;
constexpr int kLabelledEditSpacing = 3;  // between a labelled edit's caption and its box
constexpr int kDropDownRows = 8;  // rows the open list has room for before it scrolls
// A closed drop-down list is its selection field plus a 3-pixel frame above and below it.
constexpr int kDropDownFrame = 6;

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

void RegisterFormClass(WNDPROC windowProc) {
  static const bool registered = [windowProc] {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = Instance();
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = kFormClass;
    RegisterClassExA(&windowClass);
    return true;
  }();
  (void)registered;
}

bool TakesFocus(Kind kind) {
  switch (kind) {
    case Kind::PageControl:
    case Kind::Button:
    case Kind::LabelledEdit:
    case Kind::CheckBox:
    case Kind::DropDownList:
    case Kind::DriveList:
    case Kind::FolderTreeList:
      return true;
    default:
      return false;
  }
}

bool Usable(HWND window) { return IsWindowVisible(window) && IsWindowEnabled(window); }

// First control in keyboard order below `container` that takes the focus by Tab.
HWND FirstTabStop(HWND container) {
  for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!Usable(child)) continue;
    if (GetWindowLongPtrA(child, GWL_STYLE) & WS_TABSTOP) return child;
    if (GetWindowLongPtrA(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) {
      if (HWND inner = FirstTabStop(child)) return inner;
    }
  }
  return nullptr;
}

RECT WindowRectFor(int clientWidth, int clientHeight) {
  RECT rect{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&rect, kFormStyle, FALSE, kFormExStyle);
  return rect;
}

}  // namespace

Form::Form(const FormDescription& description, const Form* owner)
    : description_(description), owner_(owner) {
  RegisterFormClass(&Form::WindowProc);
  RegisterControlClasses();
  font_ = std::make_unique<Font>(description.font.face, description.font.pixelHeight);
  const RECT frame = WindowRectFor(description.clientWidth, description.clientHeight);
  // The window procedure attaches this form at WM_NCCREATE, so it sees every message.
  const HWND window = CreateWindowExA(kFormExStyle, kFormClass, description.caption, kFormStyle, CW_USEDEFAULT,
                                      CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                      owner ? owner->Handle() : nullptr, nullptr, Instance(), this);
  if (!window) throw std::runtime_error("Cannot create window");
  try {
    CreateControls();
  } catch (...) {
    DestroyWindow(window_);
    throw;
  }
}

Form::~Form() {
  if (IsWindow(window_)) {
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

void Form::CreateControls() {
  for (const ControlRow& row : description_.controls) {
    HWND parent = window_;
    if (row.parent != kOnForm) {
      const Control* container = FindControl(row.parent);
      if (!container) throw std::logic_error(std::string("No parent for control ") + row.name);
      parent = container->Handle();
    }
    controls_.push_back(MakeControl(row, CreateControl(row, parent)));
  }
}

std::unique_ptr<Control> Form::MakeControl(const ControlRow& row, HWND window) {
  switch (row.kind) {
    case Kind::Button:
    case Kind::SpeedButton:
      return std::make_unique<Button>(window, row);
    case Kind::CheckBox:
      return std::make_unique<CheckBox>(window, row);
    case Kind::LabelledEdit:
      return std::make_unique<Edit>(window, row);
    case Kind::DropDownList:
      return std::make_unique<DropDownList>(window, row);
    case Kind::DriveList:
      return std::make_unique<DriveList>(window, row);
    case Kind::FolderTreeList:
      return std::make_unique<FolderTreeList>(window, row);
    default:
      return std::make_unique<Control>(window, row);
  }
}

HFONT Form::FontFor(const FontSpec& font) {
  if (!font.face) return font_->Handle();
  ownFonts_.push_back(std::make_unique<Font>(font.face, font.pixelHeight));
  return ownFonts_.back()->Handle();
}

HWND Form::CreateControl(const ControlRow& row, HWND parent) {
  RECT box{row.left, row.top, row.left + row.width, row.top + row.height};
  if (row.settings & kFillParent) GetClientRect(parent, &box);
  const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id));
  const HFONT font = FontFor(row.font);
  const auto create = [&](DWORD exStyle, const char* className, const char* text, DWORD style, const RECT& at) {
    HWND window = CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, at.left, at.top,
                                  at.right - at.left, at.bottom - at.top, parent, id, Instance(), nullptr);
    if (!window) throw std::runtime_error(std::string("Cannot create control ") + row.name);
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return window;
  };

  switch (row.kind) {
    case Kind::PageControl:
      return create(WS_EX_CONTROLPARENT, kPageControlClass, "", WS_CLIPCHILDREN, box);
    case Kind::Page: {
      HWND page = create(WS_EX_CONTROLPARENT, kPageClass, row.text, WS_CLIPCHILDREN, box);
      if (!(row.settings & kActivePage)) ShowWindow(page, SW_HIDE);
      return page;
    }
    case Kind::Label: {
      HWND label = create(0, kLabelClass, row.text, 0, box);
      if (row.font.color != kDefaultColor) SetLabelColor(label, row.font.color);
      return label;
    }
    case Kind::Button:
      return create(0, "BUTTON", row.text, BS_PUSHBUTTON | WS_TABSTOP, box);
    case Kind::SpeedButton:
      return create(0, kSpeedButtonClass, row.text, 0, box);
    case Kind::GroupBox:
      return create(WS_EX_CONTROLPARENT, kGroupBoxClass, row.text, WS_CLIPCHILDREN, box);
    case Kind::LabelledEdit: {
      const int captionHeight = LineHeight(font);
      RECT caption{box.left, box.top - kLabelledEditSpacing - captionHeight, box.right,
                   box.top - kLabelledEditSpacing};
      HWND label = CreateWindowExA(0, "STATIC", row.caption ? row.caption : "",
                                   WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, caption.left, caption.top,
                                   caption.right - caption.left, caption.bottom - caption.top, parent,
                                   nullptr, Instance(), nullptr);
      if (label) SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      const DWORD readOnly = (row.settings & kReadOnly) ? ES_READONLY : 0;
      return create(WS_EX_CLIENTEDGE, "EDIT", row.text, ES_AUTOHSCROLL | readOnly | WS_TABSTOP, box);
    }
    case Kind::CheckBox: {
      HWND check = create(0, "BUTTON", row.text, BS_AUTOCHECKBOX | WS_TABSTOP, box);
      if (row.settings & kChecked) SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
      return check;
    }
    case Kind::DropDownList:
    case Kind::DriveList: {
      // A combo box's height includes its drop-down part; the closed box gets the row's height.
      RECT withList = box;
      withList.bottom += kDropDownRows * row.height;
      HWND list = create(0, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, withList);
      SendMessageA(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), row.height - kDropDownFrame);
      return list;
    }
    case Kind::FolderTreeList:
      return create(WS_EX_CLIENTEDGE, "LISTBOX", "",
                    LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL |
                        WS_TABSTOP,
                    box);
  }
  throw std::logic_error("Unknown control kind");
}

Control* Form::FindControl(int id) const {
  for (const auto& control : controls_) {
    if (control->Row().id == id) return control.get();
  }
  return nullptr;
}

HWND Form::FirstFocusable() const {
  for (const auto& control : controls_) {
    if (TakesFocus(control->Row().kind) && Usable(control->Handle())) return control->Handle();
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
    area.left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    area.top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    area.right = area.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    area.bottom = area.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
  }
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
  UpdateWindow(window_);
}

void Form::Close() { SendMessageA(window_, WM_CLOSE, 0, 0); }

ModalResult Form::ShowModal() {
  const HWND owner = owner_ ? owner_->Handle() : nullptr;
  modalResult_ = ModalResult::None;
  modal_ = true;
  if (owner) EnableWindow(owner, FALSE);
  Show();
  MSG message;
  while (modalResult_ == ModalResult::None) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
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
  return modalResult_ == ModalResult::None ? ModalResult::Cancel : modalResult_;
}

void Form::ShowPage(int pageId) {
  Control& page = Find<Control>(pageId);
  const HWND pageControl = GetParent(page.Handle());
  for (const auto& control : controls_) {
    if (control->Row().kind == Kind::Page && GetParent(control->Handle()) == pageControl &&
        control.get() != &page) {
      ShowWindow(control->Handle(), SW_HIDE);
    }
  }
  ShowWindow(page.Handle(), SW_SHOW);
  if (HWND first = FirstTabStop(page.Handle())) {
    focus_ = first;
    if (GetActiveWindow() == window_) SetFocus(first);
  }
}

void Form::RestoreFocus() {
  if (!focus_ || !IsWindow(focus_) || !Usable(focus_)) focus_ = FirstFocusable();
  if (focus_ != window_) SetFocus(focus_);
}

void Form::OnActivate(bool active) {
  if (active) {
    RestoreFocus();
    return;
  }
  const HWND focus = GetFocus();
  if (focus && IsChild(window_, focus)) focus_ = focus;
}

void Form::OnCommand(int id, int code, HWND sender) {
  Control* control = FindControl(id);
  if (!control && (id == IDOK || id == IDCANCEL) && !sender) {
    // Enter and Esc from the keyboard navigation: only a focused push button answers Enter.
    const HWND focus = GetFocus();
    if (id != IDOK || !focus) return;
    control = FindControl(GetDlgCtrlID(focus));
    if (!control || control->Handle() != focus || control->Row().kind != Kind::Button) return;
    code = BN_CLICKED;
  }
  if (!control) return;
  Application::Guard([control, code] { control->Notify(code); });
  if (code == BN_CLICKED && control->Row().kind == Kind::Button) {
    if (control->Row().settings & kModalOk) modalResult_ = ModalResult::Ok;
    if (control->Row().settings & kModalCancel) modalResult_ = ModalResult::Cancel;
  }
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (Control* control = FindControl(static_cast<int>(item->CtlID))) control->DrawItem(*item);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
      // Read-only edit boxes keep the window colour, like editable ones.
      Control* control = FindControl(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
      if (control && control->Handle() == reinterpret_cast<HWND>(lParam) && control->Row().kind == Kind::LabelledEdit) {
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
        SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      }
      break;
    }
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_SETFOCUS:
      RestoreFocus();
      return 0;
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
  return DefWindowProcA(window_, message, wParam, lParam);
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created = reinterpret_cast<Form*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
    created->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!form) return DefWindowProcA(window, message, wParam, lParam);
  return form->HandleMessage(message, wParam, lParam);
}

}  // namespace toolkit
