// Stands in for a program left running: sets the event named by its first argument once it runs,
// then waits, using no processor time, until the event named by its second is set.
//
// Given more arguments, it acts like a terminal: it has a top-level window and runs on without
// its events (started again after its test object has gone, it ends when closed); with
// /record=<file> it appends how it was started ("<current folder>|<command line>", UTF-8, one
// line per start) to that file; on a close message it writes its chart back, inserting the line
// kWrittenBack before the last "</chart>" of /chart=<file>, and ends. With /ignore-close it
// ignores the close message; with /close-after=<milliseconds> it does so that much later, as a
// terminal whose "Save changes?" prompt is answered late. With /load=<file> it loads that library at
// start, as an expert with DLL imports allowed loads its own; a file not there (yet) is no error,
// as for an expert not installed yet. Other arguments (such as /portable) are taken as a terminal
// takes them: kept in its command line.

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

constexpr char kWrittenBack[] = "written_back_on_close=1";

struct Acting {
  std::wstring chart;
  bool ignoreClose = false;
  UINT closeAfter = 0;  // milliseconds
};

constexpr UINT_PTR kCloseTimer = 1;

Acting acting;

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::string ReadAll(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string bytes(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  bytes.resize(read);
  return bytes;
}

void Write(const std::wstring& path, const std::string& bytes, DWORD disposition) {
  const HANDLE file = CreateFileW(path.c_str(), disposition == OPEN_ALWAYS ? FILE_APPEND_DATA : GENERIC_WRITE,
                                  FILE_SHARE_READ, nullptr, disposition, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

void RecordStart(const std::wstring& record) {
  wchar_t folder[MAX_PATH * 4];
  const DWORD length = GetCurrentDirectoryW(MAX_PATH * 4, folder);
  Write(record, Utf8(std::wstring(folder, length) + L"|" + GetCommandLineW()) + "\r\n", OPEN_ALWAYS);
}

void WriteChartBack() {
  if (acting.chart.empty()) return;
  std::string text = ReadAll(acting.chart);
  const std::size_t end = text.rfind("</chart>");
  text.insert(end == std::string::npos ? text.size() : end, std::string(kWrittenBack) + "\r\n");
  Write(acting.chart, text, CREATE_ALWAYS);
}

LRESULT CALLBACK TerminalWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      if (acting.ignoreClose) return 0;
      if (acting.closeAfter) {
        SetTimer(window, kCloseTimer, acting.closeAfter, nullptr);
        return 0;
      }
      WriteChartBack();
      DestroyWindow(window);
      return 0;
    case WM_TIMER:
      KillTimer(window, kCloseTimer);
      WriteChartBack();
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

bool OpenWindow() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = TerminalWindow;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"IdleTerminal";
  if (!RegisterClassW(&windowClass)) return false;
  const HWND window = CreateWindowExW(0, L"IdleTerminal", L"Idle terminal", WS_OVERLAPPEDWINDOW, 0, 0, 200, 120,
                                      nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) return false;
  ShowWindow(window, SW_SHOWNOACTIVATE);
  return true;
}

// Until the end event (if any) is set or the window has gone.
DWORD RunUntilEnded(HANDLE end) {
  const DWORD events = end ? 1 : 0;
  for (;;) {
    const DWORD woke = MsgWaitForMultipleObjects(events, &end, FALSE, INFINITE, QS_ALLINPUT);
    if (events && woke == WAIT_OBJECT_0) return 0;
    if (woke != WAIT_OBJECT_0 + events) return 4;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return 0;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[1]);
  const HANDLE end = OpenEventA(SYNCHRONIZE, FALSE, argv[2]);
  if (argc == 3) {
    if (!ready || !end) return 3;
    SetEvent(ready);
    CloseHandle(ready);
    const DWORD waited = WaitForSingleObject(end, INFINITE);
    CloseHandle(end);
    return waited == WAIT_OBJECT_0 ? 0 : 4;
  }

  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return 2;
  for (int i = 3; i < count; ++i) {
    const std::wstring argument = arguments[i];
    if (argument.rfind(L"/record=", 0) == 0) RecordStart(argument.substr(8));
    if (argument.rfind(L"/chart=", 0) == 0) acting.chart = argument.substr(7);
    if (argument == L"/ignore-close") acting.ignoreClose = true;
    if (argument.rfind(L"/close-after=", 0) == 0) acting.closeAfter = static_cast<UINT>(std::stoul(argument.substr(13)));
    // Kept loaded until the program ends, as a running expert keeps its library.
    if (argument.rfind(L"/load=", 0) == 0) LoadLibraryW(argument.substr(6).c_str());
  }
  LocalFree(arguments);
  if (!OpenWindow()) return 5;
  // Started again after its starter has gone, it runs on without the events, until closed.
  if (ready) {
    SetEvent(ready);
    CloseHandle(ready);
  }
  const DWORD code = RunUntilEnded(end);
  if (end) CloseHandle(end);
  return code;
}
