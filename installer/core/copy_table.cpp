/*
 * Turns the executable's folder and two terminals into the ordered list of copies for an
 * installation. It only joins paths as text and does not look at the disk, and each step carries
 * its own failure message and side, so whoever runs the list needs no further lookup.
 */
#include "copy_table.h"

#include "messages.h"

namespace installer {

std::wstring ExecutableFolder(std::wstring_view executablePath) {
  std::wstring folder = FolderOf(executablePath);
  // "C:\installer.exe" lives in "C:\", not in the drive-relative "C:".
  if (folder.size() == 2 && folder[1] == L':') folder += L'\\';
  return folder;
}

std::vector<CopyStep> CopyTable(std::wstring_view executableFolder, const Terminal& provider,
                                const Terminal& processor) {
  // A drive root already ends in a backslash, so "C:\" gives "C:\\Files\"; Windows takes the
  // doubled separator as one.
  const std::wstring package = std::wstring(executableFolder) + L"\\Files\\";
  const std::wstring providerExperts = provider.ExpertsFolder() + L"\\";
  const std::wstring providerLibraries = provider.LibrariesFolder() + L"\\";
  const std::wstring processorExperts = processor.ExpertsFolder() + L"\\";
  const std::wstring processorLibraries = processor.LibrariesFolder() + L"\\";
  // StdLib.ex4 is listed twice because each terminal has its own libraries folder; the source is
  // the same and only the target and side differ.
  return {
      {package + L"Vantrel.ex4", providerExperts + L"Vantrel.ex4", messages::CannotCopy(L"Vantrel.ex4"), CopySide::Provider},
      {package + L"Vantrel.dll", providerLibraries + L"Vantrel.dll", messages::CannotCopy(L"Vantrel.dll"), CopySide::Provider},
      {package + L"StdLib.ex4", providerLibraries + L"StdLib.ex4", messages::CannotCopy(L"StdLib.ex4"), CopySide::Provider},
      {package + L"Quorbin.ex4", processorExperts + L"Quorbin.ex4", messages::CannotCopy(L"Quorbin.ex4"), CopySide::Processor},
      {package + L"Quorbin.dll", processorLibraries + L"Quorbin.dll", messages::CannotCopy(L"Quorbin.dll"), CopySide::Processor},
      {package + L"StdLib.ex4", processorLibraries + L"StdLib.ex4", messages::CannotCopy(L"StdLib.ex4"), CopySide::Processor},
  };
}

}  // namespace installer
