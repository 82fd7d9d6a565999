// Start-up of the installation wizard.

#include <windows.h>

#include <commctrl.h>

#include <exception>

#include "MainFormUnit.h"
#include "application.h"
#include "core/message_text.h"
#include "start_guard.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  installer::GuardStart();
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  toolkit::Application::SetTitle(L"Installer");
  toolkit::Application::SetErrorTextRule(installer::WithFinalPeriod);
  try {
    TMainForm MainForm;
    return toolkit::Application::Run(MainForm);
  } catch (const std::exception& error) {
    toolkit::Application::ShowException(error);
    return 1;
  }
}
