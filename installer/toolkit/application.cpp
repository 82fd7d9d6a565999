/*
 * Gives a program built on Form its message loop, its message boxes and waits that keep handling
 * messages. Title, main window and error text rule sit in one shared state: Run records the main
 * window, which message boxes can then fall back on as owner and which a wait without a stop
 * button disables. Run and Wait both hand messages to ProcessMessage, so keyboard navigation works
 * alike in both.
 */
#include "application.h"

#include <utility>

#include "button.h"
#include "form.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

namespace toolkit {
namespace {

struct State {
  std::wstring title;
  HWND mainWindow = nullptr;
  std::function<std::string(std::string_view)> errorText = [](std::string_view text) {
    return std::string(text);
  };
};

// Built at the first call, so it is ready even for a caller that runs during static
// initialization.
State& Shared() {
  static State state;
  return state;
}

// The message box belongs to the active window of this thread, which stays disabled meanwhile;
// with the program in the background, to the main window's topmost popup.
HWND MessageOwner() {
  if (HWND active = GetActiveWindow()) return active;
  const HWND main = Shared().mainWindow;
  return main && IsWindow(main) ? GetLastActivePopup(main) : nullptr;
}

// Mouse and keyboard input meant for anything but `stop`; for `stop`, only what clicks it
// (Space, Enter, the mouse), so that Tab or Alt+F4 cannot leave it.
bool InputElsewhere(const MSG& message, HWND stop) {
  const UINT kind = message.message;
  const bool mouse = (kind >= WM_MOUSEFIRST && kind <= WM_MOUSELAST) || (kind >= WM_NCMOUSEMOVE && kind <= WM_NCXBUTTONDBLCLK);
  const bool key = kind >= WM_KEYFIRST && kind <= WM_KEYLAST;
  if (!mouse && !key) return false;
  if (message.hwnd != stop) return true;
  // VK_SPACE and VK_RETURN are also the characters ' ' and '\r'.
  return key && ((kind != WM_KEYDOWN && kind != WM_KEYUP && kind != WM_CHAR) ||
                 (message.wParam != VK_SPACE && message.wParam != VK_RETURN));
}

}  // namespace

void Application::SetTitle(std::wstring title) { Shared().title = std::move(title); }

const std::wstring& Application::Title() { return Shared().title; }

void Application::SetErrorTextRule(std::function<std::string(std::string_view)> rule) {
  Shared().errorText = std::move(rule);
}

void Application::ShowMessage(const std::wstring& text) {
  MessageBoxW(MessageOwner(), text.c_str(), Title().c_str(), MB_OK);
}

bool Application::AskYesNo(const std::wstring& question) {
  return MessageBoxW(MessageOwner(), question.c_str(), Title().c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void Application::ShowException(const std::exception& error) {
  const std::wstring text = win32::WideFromUtf8(Shared().errorText(error.what()));
  MessageBoxW(MessageOwner(), text.c_str(), Title().c_str(), MB_OK | MB_ICONERROR);
}

int Application::Run(Form& mainForm) {
  Shared().mainWindow = mainForm.Handle();
  mainForm.Show();
  MSG message;
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got < 0) return 1;
    ProcessMessage(message);
  }
}

bool Application::WaitFor(HANDLE object, DWORD milliseconds) { return Wait(object, milliseconds, nullptr); }

bool Application::WaitFor(HANDLE object, Button& stop) { return Wait(object, INFINITE, &stop); }

// True means that the time has passed, false that stop was clicked or the program is quitting.
bool Application::Pause(DWORD milliseconds, Button& stop) {
  const win32::KernelHandle timer(CreateWaitableTimerW(nullptr, TRUE, nullptr));
  LARGE_INTEGER due;
  // For example, 1500 ms gives -15000000; a positive value would mean an absolute time.
  due.QuadPart = -10000LL * milliseconds;  // relative, in 100 ns
  if (!timer || !SetWaitableTimer(timer.Get(), &due, 0, nullptr, nullptr, FALSE)) {
    Sleep(milliseconds);
    return true;
  }
  return Wait(timer.Get(), INFINITE, &stop);
}

bool Application::Wait(HANDLE object, DWORD milliseconds, Button* stop) {
  const HWND main = Shared().mainWindow;
  // EnableWindow returns nonzero if the window was disabled already, so a wait inside another one
  // leaves the enabling to the outer one.
  const bool disabled = !stop && main && IsWindow(main) && !EnableWindow(main, FALSE);
  bool stopped = false;
  std::function<void()> stopClick;
  if (stop) {
    // The button's own handler is set aside, not called; the temporary one refers to a local
    // variable and so must be replaced before returning.
    stopClick = std::exchange(stop->OnClick, [&stopped] { stopped = true; });
    stop->SetFocus();
  }
  // With a way out, the cursor says that the program works and still listens.
  const HCURSOR waitCursor = LoadCursor(nullptr, stop ? IDC_APPSTARTING : IDC_WAIT);
  const HCURSOR before = SetCursor(waitCursor);
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  bool signalled = false;
  bool quit = false;
  while (!quit && !stopped) {
    const ULONGLONG now = GetTickCount64();
    // Messages interrupt the wait, so the rest is worked out afresh: with 500 ms from tick 1000,
    // waking at 1200 leaves 300, and at 1600 leaves 0, one last check of the object.
    const DWORD left = milliseconds == INFINITE ? INFINITE : now < deadline ? static_cast<DWORD>(deadline - now) : 0;
    const DWORD woke = MsgWaitForMultipleObjects(1, &object, FALSE, left, QS_ALLINPUT);
    if (woke == WAIT_OBJECT_0) {
      signalled = true;
      break;
    }
    if (woke != WAIT_OBJECT_0 + 1) break;
    MSG message;
    // The queue has to be emptied, because the wait above does not wake again for messages that an
    // earlier look has already seen.
    while (!stopped && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        // Left for the message loop, which ends on it.
        PostQuitMessage(static_cast<int>(message.wParam));
        // Ends both loops at once; another PeekMessageW would only fetch the reposted message
        // again.
        quit = true;
        break;
      }
      if (stop && InputElsewhere(message, stop->Handle())) continue;
      ProcessMessage(message);
    }
    SetCursor(waitCursor);
  }
  SetCursor(before);
  if (disabled) EnableWindow(main, TRUE);
  if (stop) stop->OnClick = std::move(stopClick);
  return signalled;
}

void Application::ProcessMessage(MSG& message) {
  const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  // When IsDialogMessageW returns true it has already processed the message, Tab and Enter among
  // others, so it must not be dispatched a second time.
  if (root && Form::IsForm(root) && IsDialogMessageW(root, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace toolkit
