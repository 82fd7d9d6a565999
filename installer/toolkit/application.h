#pragma once
// The program as a whole: its title, its message boxes, its message loop.

#include <windows.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace toolkit {

class Button;
class Form;

class Application {
 public:
  // Caption of every message box the program shows.
  static void SetTitle(std::wstring title);
  static const std::wstring& Title();

  // How the default error display turns an error's message into the text it shows; both are
  // UTF-8, as exception texts are.
  static void SetErrorTextRule(std::function<std::string(std::string_view)> rule);

  // A modal box with the title, no icon and one "OK" that answers Enter and Esc.
  static void ShowMessage(const std::wstring& text);
  // A modal question with the title and "Yes" and "No"; true for "Yes".
  static bool AskYesNo(const std::wstring& question);
  // The default error display: the title, the error icon, "OK". The program goes on.
  static void ShowException(const std::exception& error);

  // Runs `action` and shows whatever it throws in the default error display, so that no
  // exception unwinds through the system's frames.
  template <class Action>
  static void Guard(Action&& action) {
    try {
      action();
    } catch (const std::exception& error) {
      ShowException(error);
    } catch (...) {
      ShowException(std::runtime_error("Unknown error"));
    }
  }

  // Shows the main form and runs the message loop until it is closed. Returns the exit code.
  static int Run(Form& mainForm);

  // Waits up to the milliseconds for the object to be signalled while the windows keep painting,
  // with the wait cursor; the main window takes no input meanwhile. True when it was signalled.
  static bool WaitFor(HANDLE object, DWORD milliseconds);
  // Waits for the object with no time limit while the windows keep painting and only `stop`
  // takes input; true when it was signalled, false when `stop` was clicked or the program quit.
  static bool WaitFor(HANDLE object, Button& stop);
  // Lets the milliseconds pass the same way; false when `stop` was clicked or the program quit first.
  static bool Pause(DWORD milliseconds, Button& stop);

  // Keyboard navigation for the toolkit's forms, then the usual translation and dispatch.
  static void ProcessMessage(MSG& message);

 private:
  static bool Wait(HANDLE object, DWORD milliseconds, Button* stop);
};

}  // namespace toolkit
