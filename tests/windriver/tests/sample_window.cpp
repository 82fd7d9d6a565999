// A small Unicode window with one of each standard control, for the window driver's own tests.
//   "Greet" shows a message box "Hello, <edit text>"; afterwards the status reads "Closed <answer>".
//   A double-click on a list item sets the status to "Opened <item>".
//   The check box enables and disables the list. "Exit" ends the program with exit code 7.

#include <windows.h>

#include <string>

namespace {

// The values run from 101 to 107 and must stay equal to those in window_driver_test.cpp, which
// finds the controls by them.
enum ControlId { kGreet = 101, kEdit, kCombo, kList, kCheck, kStatus, kExit };

HWND Make(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, int x, int y,
          int width, int height, int id) {
  // For a child window the menu parameter carries the control id, which GetDlgItem and WM_COMMAND
  // use later.
  return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                         parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

std::wstring TextOf(HWND window) {
  // One character more than the length, for the terminator that GetWindowTextW writes; the resize
  // then drops it.
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return text;
}

// Creation order is also the Tab order. The tests count seven descendants, so a control added here
// changes that number.
void OnCreate(HWND window) {
  Make(window, L"BUTTON", L"&Greet", BS_PUSHBUTTON | WS_TABSTOP, 10, 10, 80, 25, kGreet);
  Make(window, L"EDIT", L"", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 100, 12, 180, 21, kEdit);
  const HWND combo = Make(window, L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 10,
                          45, 180, 120, kCombo);
  // Without CBS_SORT the items keep this order, and the tests rely on it: index 0 is selected at
  // the start and two steps down reach the third.
  for (const wchar_t* item : {L"EURUSD (chart01)", L"GBPUSD (图表)", L"XAUUSD (chart03)"})
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  // LBS_NOTIFY makes the list report double-clicks to its parent; without it OnCommand would get
  // no LBN_DBLCLK. No item is selected at first.
  const HWND list = Make(window, L"LISTBOX", L"", WS_BORDER | LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP,
                         10, 80, 180, 90, kList);
  for (const wchar_t* item : {L"alpha", L"Загрузки", L"gamma", L"delta"})
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  const HWND check = Make(window, L"BUTTON", L"Enable list", BS_AUTOCHECKBOX | WS_TABSTOP, 200, 80,
                          100, 20, kCheck);
  // Setting the check by message sends no BN_CLICKED, so OnCommand does not run; the list is
  // created enabled, which matches the checked box.
  SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
  Make(window, L"STATIC", L"Ready", SS_LEFT, 10, 180, 270, 20, kStatus);
  Make(window, L"BUTTON", L"Exit", BS_PUSHBUTTON | WS_TABSTOP, 200, 140, 80, 25, kExit);
}

void OnCommand(HWND window, int id, int code) {
  const HWND status = GetDlgItem(window, kStatus);
  if (id == kGreet && code == BN_CLICKED) {
    const std::wstring text = L"Hello, " + TextOf(GetDlgItem(window, kEdit));
    // MessageBoxW returns only when the box is answered and handles messages meanwhile, so the
    // status changes after the box has closed. Cancel gives "Closed 2", OK "Closed 1".
    const int answer = MessageBoxW(window, text.c_str(), L"Sample", MB_OKCANCEL);
    SetWindowTextW(status, (L"Closed " + std::to_wstring(answer)).c_str());
  } else if (id == kList && code == LBN_DBLCLK) {
    const HWND list = GetDlgItem(window, kList);
    const LRESULT selection = SendMessageW(list, LB_GETCURSEL, 0, 0);
    wchar_t item[64] = {};
    // The limit leaves room for the terminator: at most 63 characters fit. For a longer item the
    // buffer stays empty and the status reads just "Opened ".
    if (selection >= 0 && SendMessageW(list, LB_GETTEXTLEN, selection, 0) < 64)
      SendMessageW(list, LB_GETTEXT, selection, reinterpret_cast<LPARAM>(item));
    SetWindowTextW(status, (std::wstring(L"Opened ") + item).c_str());
  } else if (id == kCheck && code == BN_CLICKED) {
    // BS_AUTOCHECKBOX has already flipped the check when BN_CLICKED arrives, so this reads the new
    // state.
    EnableWindow(GetDlgItem(window, kList),
                 SendMessageW(GetDlgItem(window, kCheck), BM_GETCHECK, 0, 0) == BST_CHECKED);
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
      // The 7 travels in WM_QUIT to the end of the message loop and becomes the exit code that the
      // tests expect.
      PostQuitMessage(7);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // The class background takes a system colour index plus one, so that no colour has the value
  // null.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"DriverSample";
  RegisterClassW(&windowClass);
  const HWND window = CreateWindowExW(0, L"DriverSample", L"Driver sample",
                                      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100, 100, 320, 250,
                                      nullptr, nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOW);
  MSG message;
  // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Handles Tab, the arrow keys and mnemonics as in a dialog. Messages it has processed must not
    // be dispatched again.
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
