#pragma once
// The checks of the two chosen terminal roots before an installation.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace installer {

// Where the keyboard focus goes before a problem shows: a side's root field or chart list.
enum class RootField { Provider, Processor, None, ProviderCharts, ProcessorCharts };

struct RootProblem {
  RootField focus;  // the field that gets the keyboard focus before the message shows
  std::wstring message;
};

inline constexpr const wchar_t* kSelectDifferentFolders =
    L"Select different folders for\r\nsignal provider and signal processor";

// Empty provider root, empty processor root, then equal roots (exact text).
std::optional<RootProblem> CheckRoots(std::wstring_view providerRoot, std::wstring_view processorRoot);

// A terminal that still runs writes its chart profiles back when it closes, and a running
// processor holds its library loaded: asks to close the first that runs, provider first.
// `runsIn` tells whether the terminal installed in a folder (as chosen) runs.
std::optional<RootProblem> CheckTerminalsClosed(const std::wstring& providerFolder, const std::wstring& processorFolder,
                                                const std::function<bool(const std::wstring&)>& runsIn);

}  // namespace installer
