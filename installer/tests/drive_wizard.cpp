// Walks the wizard through a whole installation on the two demo terminals, stopping at each
// page, the folder dialog, one message box and the open chart list so that a screenshot can be
// taken. Started in the folder that holds "Provider terminal" and "Processor terminal"; the
// wizard inherits it as its current folder, so the folder dialog opens there.
//   drive_wizard.exe <installer.exe> <hand-off folder>
// For each shot it writes <name>.ready into the hand-off folder and waits for <name>.taken
// (scripts/screenshots takes the picture). At the end it writes finished.txt: "ok" or the
// reason it stopped. Exit code 0 when the installation ended on the done page.

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "resources/control_ids.h"
#include "win32/wide_text.h"
#include "window_driver.h"
#include "wizard_session.h"

namespace {

using namespace windriver;
namespace main_ids = MainFormIds;
namespace dialog_ids = SelectDirFrmIds;

constexpr Milliseconds kShotTimeout{60000};

class Walk {
 public:
  Walk(const std::wstring& installer, const std::wstring& handOff) : handOff_(handOff), wizard_(installer, {}) {}

  void Run() {
    Shot(L"1-welcome");
    wizard_.NextToOptions();
    Shot(L"2-options");

    wizard_.OpenFolderDialog(main_ids::PickPatchBtn1);
    Shot(L"3-folder-dialog");
    wizard_.OpenRow(L"Provider terminal");
    Shot(L"4-folder-dialog-opened");
    wizard_.CloseFolderDialog(dialog_ids::SelectBtn);

    // The folder above a terminal is no terminal root: the wizard says so.
    wizard_.OpenFolderDialog(main_ids::PickPathBtn2);
    wizard_.OpenRow(DemoFolderName());
    wizard_.CloseFolderDialog(dialog_ids::SelectBtn);
    Log(L"message box: " + MessageBoxText(wizard_.AwaitMessageBox()));
    Shot(L"5-message-box");
    wizard_.TakeMessage();

    wizard_.PickFolder(main_ids::PickPathBtn2, {L"Processor terminal"});

    // The provider's chart with an old expert block, to show its replacement.
    const HWND charts = wizard_.Control(main_ids::ChartList1);
    Click(charts);
    Shot(L"6-chart-list");
    PressKey(charts, VK_DOWN);
    PressKey(charts, VK_RETURN);
    Log(L"provider: " + Text(wizard_.Control(main_ids::ProviderPath)) + L" chart " + ComboSelectedText(charts));
    Log(L"processor: " + Text(wizard_.Control(main_ids::ProcessorPath)) + L" chart " +
        ComboSelectedText(wizard_.Control(main_ids::ChartList2)));
    Shot(L"7-options-filled");

    wizard_.Click(main_ids::NextBtn2);
    if (wizard_.MessageShowing()) {
      const std::wstring failure = MessageBoxText(wizard_.AwaitMessageBox());
      Shot(L"8-installation-failed");
      throw std::runtime_error("installation failed: " + win32::Utf8FromWide(failure));
    }
    Expect(WaitUntil([&] { return wizard_.PageShown(main_ids::Page3); }), "the done page");
    Shot(L"8-done");
    wizard_.Click(main_ids::CloseBtn);
    Expect(wizard_.Program().WaitForExit().has_value(), "the wizard to end");
  }

  // In UTF-8, for the scripts.
  void Log(const std::wstring& line) const {
    const std::string text = win32::Utf8FromWide(line);
    std::printf("drive_wizard: %s\n", text.c_str());
    std::fflush(stdout);
    std::ofstream(HandOffFile(L"log.txt").c_str(), std::ios::app) << text << "\n";
  }

 private:
  static void Expect(bool happened, const std::string& what) {
    if (!happened) throw std::runtime_error("gave up waiting for " + what);
  }

  static std::wstring DemoFolderName() {
    std::wstring path(GetCurrentDirectoryW(0, nullptr), L'\0');
    path.resize(GetCurrentDirectoryW(static_cast<DWORD>(path.size()), path.data()));
    return path.substr(path.find_last_of(L'\\') + 1);
  }

  std::wstring HandOffFile(const std::wstring& name) const { return handOff_ + L"\\" + name; }

  void Shot(const std::wstring& name) const {
    WaitForIdle(wizard_.Main());
    Sleep(300);  // lets the X server finish drawing
    std::ofstream(HandOffFile(name + L".ready").c_str()).put('\n');
    Log(L"shot " + name);
    const std::wstring taken = HandOffFile(name + L".taken");
    Expect(WaitUntil([&] { return GetFileAttributesW(taken.c_str()) != INVALID_FILE_ATTRIBUTES; },
                     kShotTimeout, Milliseconds{50}),
           "screenshot " + win32::Utf8FromWide(name));
  }

  std::wstring handOff_;
  WizardSession wizard_;
};

}  // namespace

int main() {
  int argc = 0;
  const std::unique_ptr<LPWSTR, decltype(&LocalFree)> argv(CommandLineToArgvW(GetCommandLineW(), &argc), &LocalFree);
  if (!argv || argc != 3) {
    std::fprintf(stderr, "usage: drive_wizard <installer.exe> <hand-off folder>\n");
    return 2;
  }
  const std::wstring handOff = argv.get()[2];
  std::string outcome = "ok";
  try {
    Walk walk(argv.get()[1], handOff);
    walk.Run();
  } catch (const std::exception& error) {
    outcome = error.what();
    std::fprintf(stderr, "drive_wizard: %s\n", outcome.c_str());
  }
  std::ofstream((handOff + L"\\finished.txt").c_str()) << outcome << "\n";
  return outcome == "ok" ? 0 : 1;
}
