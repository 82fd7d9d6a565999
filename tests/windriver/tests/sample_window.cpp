// A small window with one of each standard control, for the window driver's own tests.
//   "Greet" shows a message box "Hello, <edit text>"; afterwards the status reads "Closed <answer>".
//   A double-click on a list item sets the status to "Opened <item>".
//   The check box enables and disables the list. "Exit" ends the program with exit code 7.

#include <windows.h>

#include <string>

namespace {

enum ControlId { kGreet = 101, kEdit, kCombo, kList, kCheck, kStatus, kExit };

HWND Make(HWND parent, const char* className, const char* text, DWORD style, int x, int y,
          int width, int height, int id) {
  return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                         parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleA(nullptr), nullptr);
}

std::string TextOf(HWND window) {
  std::string text(GetWindowTextLengthA(window) + 1, '\0');
  text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size())));
  return text;
}

void OnCreate(HWND window) {
  Make(window, "BUTTON", "&Greet", BS_PUSHBUTTON | WS_TABSTOP, 10, 10, 80, 25, kGreet);
  Make(window, "EDIT", "", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 100, 12, 180, 21, kEdit);
  const HWND combo = Make(window, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 10,
                          45, 180, 120, kCombo);
  for (const char* item : {"EURUSD (chart01)", "GBPUSD (chart02)", "XAUUSD (chart03)"})
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  const HWND list = Make(window, "LISTBOX", "", WS_BORDER | LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP,
                         10, 80, 180, 90, kList);
  for (const char* item : {"alpha", "beta", "gamma", "delta"})
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  const HWND check = Make(window, "BUTTON", "Enable list", BS_AUTOCHECKBOX | WS_TABSTOP, 200, 80,
                          100, 20, kCheck);
  SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
  Make(window, "STATIC", "Ready", SS_LEFT, 10, 180, 270, 20, kStatus);
  Make(window, "BUTTON", "Exit", BS_PUSHBUTTON | WS_TABSTOP, 200, 140, 80, 25, kExit);
}

void OnCommand(HWND window, int id, int code) {
  const HWND status = GetDlgItem(window, kStatus);
  if (id == kGreet && code == BN_CLICKED) {
    const std::string text = "Hello, " + TextOf(GetDlgItem(window, kEdit));
    const int answer = MessageBoxA(window, text.c_str(), "Sample", MB_OKCANCEL);
    SetWindowTextA(status, ("Closed " + std::to_string(answer)).c_str());
  } else if (id == kList && code == LBN_DBLCLK) {
    const HWND list = GetDlgItem(window, kList);
    const LRESULT selection = SendMessageA(list, LB_GETCURSEL, 0, 0);
    char item[64] = {};
    if (selection >= 0 && SendMessageA(list, LB_GETTEXTLEN, selection, 0) < 64)
      SendMessageA(list, LB_GETTEXT, selection, reinterpret_cast<LPARAM>(item));
    SetWindowTextA(status, (std::string("Opened ") + item).c_str());
  } else if (id == kCheck && code == BN_CLICKED) {
    EnableWindow(GetDlgItem(window, kList),
                 SendMessageA(GetDlgItem(window, kCheck), BM_GETCHECK, 0, 0) == BST_CHECKED);
  } else if (id == kExit && code == BN_CLICKED) {
    DestroyWindow(window);
  }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      return 0;
    case WM_COMMAND:
      OnCommand(window, LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(7);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = "DriverSample";
  RegisterClassA(&windowClass);
  const HWND window = CreateWindowExA(0, "DriverSample", "Driver sample",
                                      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100, 100, 320, 250,
                                      nullptr, nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOW);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageA(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
