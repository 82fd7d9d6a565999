// Walks the wizard through a whole installation on the two demo terminals, stopping at each
// page, the folder dialog, one message box and the open chart list so that a screenshot can be
// taken. Started in the folder that holds "Provider terminal" and "Processor terminal"; the
// wizard inherits it as its current folder, so the folder dialog opens there.
//   drive_wizard.exe <installer.exe> <hand-off folder>
// For each shot it writes <name>.ready into the hand-off folder and waits for <name>.taken
// (scripts/screenshots takes the picture). At the end it writes finished.txt: "ok" or the
// reason it stopped. Exit code 0 when the installation ended on the done page.

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "resources/control_ids.h"
#include "window_driver.h"
#include "wizard_session.h"

namespace {

using namespace windriver;
namespace main_ids = MainFormIds;
namespace dialog_ids = SelectDirFrmIds;

constexpr Milliseconds kShotTimeout{60000};

class Walk {
 public:
  Walk(const std::string& installer, const std::string& handOff) : handOff_(handOff), wizard_(installer, {}) {}

  void Run() {
    Shot("1-welcome");
    wizard_.NextToOptions();
    Shot("2-options");

    wizard_.OpenFolderDialog(main_ids::PickPatchBtn1);
    Shot("3-folder-dialog");
    wizard_.OpenRow("Provider terminal");
    Shot("4-folder-dialog-opened");
    wizard_.CloseFolderDialog(dialog_ids::SelectBtn);

    // The folder above a terminal is no terminal root: the wizard says so.
    wizard_.OpenFolderDialog(main_ids::PickPathBtn2);
    wizard_.OpenRow(DemoFolderName());
    wizard_.CloseFolderDialog(dialog_ids::SelectBtn);
    Log("message box: " + MessageBoxText(wizard_.AwaitMessageBox()));
    Shot("5-message-box");
    wizard_.TakeMessage();

    wizard_.PickFolder(main_ids::PickPathBtn2, {"Processor terminal"});

    // The provider's chart with an old expert block, to show its replacement.
    const HWND charts = wizard_.Control(main_ids::ChartList1);
    Click(charts);
    Shot("6-chart-list");
    PressKey(charts, VK_DOWN);
    PressKey(charts, VK_RETURN);
    Log("provider: " + Text(wizard_.Control(main_ids::ProviderPath)) + " chart " + ComboSelectedText(charts));
    Log("processor: " + Text(wizard_.Control(main_ids::ProcessorPath)) + " chart " +
        ComboSelectedText(wizard_.Control(main_ids::ChartList2)));
    Shot("7-options-filled");

    wizard_.Click(main_ids::NextBtn2);
    if (wizard_.MessageShowing()) {
      const std::string failure = MessageBoxText(wizard_.AwaitMessageBox());
      Shot("8-installation-failed");
      throw std::runtime_error("installation failed: " + failure);
    }
    Expect(WaitUntil([&] { return wizard_.PageShown(main_ids::Page3); }), "the done page");
    Shot("8-done");
    wizard_.Click(main_ids::CloseBtn);
    Expect(wizard_.Program().WaitForExit().has_value(), "the wizard to end");
  }

  void Log(const std::string& line) const {
    std::printf("drive_wizard: %s\n", line.c_str());
    std::fflush(stdout);
    std::ofstream(handOff_ + "\\log.txt", std::ios::app) << line << "\n";
  }

 private:
  static void Expect(bool happened, const std::string& what) {
    if (!happened) throw std::runtime_error("gave up waiting for " + what);
  }

  static std::string DemoFolderName() {
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    const std::string path(folder);
    return path.substr(path.find_last_of('\\') + 1);
  }

  void Shot(const std::string& name) const {
    WaitForIdle(wizard_.Main());
    Sleep(300);  // lets the X server finish drawing
    std::ofstream(handOff_ + "\\" + name + ".ready").put('\n');
    Log("shot " + name);
    const std::string taken = handOff_ + "\\" + name + ".taken";
    Expect(WaitUntil([&] { return GetFileAttributesA(taken.c_str()) != INVALID_FILE_ATTRIBUTES; },
                     kShotTimeout, Milliseconds{50}),
           "screenshot " + name);
  }

  std::string handOff_;
  WizardSession wizard_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: drive_wizard <installer.exe> <hand-off folder>\n");
    return 2;
  }
  const std::string handOff = argv[2];
  std::string outcome = "ok";
  try {
    Walk walk(argv[1], handOff);
    walk.Run();
  } catch (const std::exception& error) {
    outcome = error.what();
    std::fprintf(stderr, "drive_wizard: %s\n", outcome.c_str());
  }
  std::ofstream(handOff + "\\finished.txt") << outcome << "\n";
  return outcome == "ok" ? 0 : 1;
}
