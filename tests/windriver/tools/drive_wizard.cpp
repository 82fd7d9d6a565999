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

namespace {

using namespace windriver;
namespace main_ids = MainFormIds;
namespace dialog_ids = SelectDirFrmIds;

constexpr Milliseconds kShotTimeout{60000};

class Walk {
 public:
  Walk(const std::string& installer, const std::string& handOff) : handOff_(handOff), program_(installer) {}

  void Run() {
    window_ = Expect(WaitForTopLevel(program_.ProcessId(), "Installer"), "the wizard window");
    Shot("1-welcome");
    Click(Control(main_ids::NextBtn1));
    Shot("2-options");

    Click(Control(main_ids::PickPatchBtn1));
    HWND dialog = Dialog();
    Shot("3-folder-dialog");
    OpenRow(dialog, "Provider terminal");
    Shot("4-folder-dialog-opened");
    Click(FindChildById(dialog, dialog_ids::SelectBtn));
    AwaitHidden(dialog);

    // The folder above a terminal is no terminal root: the wizard says so.
    Click(Control(main_ids::PickPathBtn2));
    dialog = Dialog();
    OpenRow(dialog, DemoFolderName());
    Click(FindChildById(dialog, dialog_ids::SelectBtn));
    const HWND box = Expect(WaitForMessageBox(program_.ProcessId()), "the message box");
    Log("message box: " + MessageBoxText(box));
    Shot("5-message-box");
    PressKey(box, VK_RETURN);
    Expect(WaitUntil([&] { return FindMessageBox(program_.ProcessId()) == nullptr; }), "the message box to close");

    Click(Control(main_ids::PickPathBtn2));
    dialog = Dialog();
    OpenRow(dialog, "Processor terminal");
    Click(FindChildById(dialog, dialog_ids::SelectBtn));
    AwaitHidden(dialog);

    // The provider's chart with an old expert block, to show its replacement.
    const HWND charts = Control(main_ids::ChartList1);
    Click(charts);
    Shot("6-chart-list");
    PressKey(charts, VK_DOWN);
    PressKey(charts, VK_RETURN);
    Log("provider: " + Text(Control(main_ids::ProviderPath)) + " chart " + ComboSelectedText(charts));
    Log("processor: " + Text(Control(main_ids::ProcessorPath)) + " chart " +
        ComboSelectedText(Control(main_ids::ChartList2)));
    Shot("7-options-filled");

    Click(Control(main_ids::NextBtn2));
    if (const HWND failure = FindMessageBox(program_.ProcessId())) {
      Shot("8-installation-failed");
      throw std::runtime_error("installation failed: " + MessageBoxText(failure));
    }
    const HWND close = Control(main_ids::CloseBtn);
    Expect(WaitUntil([&] { return IsVisible(close); }), "the done page");
    Shot("8-done");
    Click(close);
    Expect(program_.WaitForExit().has_value(), "the wizard to end");
  }

  void Log(const std::string& line) const {
    std::printf("drive_wizard: %s\n", line.c_str());
    std::fflush(stdout);
    std::ofstream(handOff_ + "\\log.txt", std::ios::app) << line << "\n";
  }

 private:
  template <typename T>
  static T Expect(T found, const std::string& what) {
    if (!found) throw std::runtime_error("gave up waiting for " + what);
    return found;
  }

  HWND Control(int id) const { return Expect(FindChildById(window_, id), "control " + std::to_string(id)); }

  HWND Dialog() const { return Expect(WaitForTopLevel(program_.ProcessId(), "Select folder"), "the folder dialog"); }

  void AwaitHidden(HWND dialog) const {
    Expect(WaitUntil([&] { return !IsVisible(dialog); }), "the folder dialog to close");
  }

  // Opens a row of the folder list by double-click, as a user does.
  void OpenRow(HWND dialog, const std::string& name) const {
    const HWND list = Expect(FindChildById(dialog, dialog_ids::FolderList), "the folder list");
    const std::vector<std::string> rows = ListItems(list);
    int index = -1;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i] == name) index = static_cast<int>(i);
    if (index < 0) throw std::runtime_error("no row \"" + name + "\" in the folder list");
    const RECT row = ListItemScreenRect(list, index);
    DoubleClickAt(list, {row.left + 40, (row.top + row.bottom) / 2});
  }

  static std::string DemoFolderName() {
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    const std::string path(folder);
    return path.substr(path.find_last_of('\\') + 1);
  }

  void Shot(const std::string& name) const {
    WaitForIdle(window_);
    Sleep(300);  // lets the X server finish drawing
    std::ofstream(handOff_ + "\\" + name + ".ready").put('\n');
    Log("shot " + name);
    const std::string taken = handOff_ + "\\" + name + ".taken";
    Expect(WaitUntil([&] { return GetFileAttributesA(taken.c_str()) != INVALID_FILE_ATTRIBUTES; },
                     kShotTimeout, Milliseconds{50}),
           "screenshot " + name);
  }

  std::string handOff_;
  LaunchedProgram program_;
  HWND window_ = nullptr;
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
