/*
 * Reads a value in two calls, first its size and then its data, and splits the data at its zeros,
 * so that single and multiple strings take the same path.
 */
#include "registry_text.h"

namespace win32 {

std::vector<std::wstring> RegistryTexts(HKEY key, const wchar_t* name, DWORD types) {
  DWORD size = 0;
  if (RegGetValueW(key, nullptr, name, types, nullptr, nullptr, &size) != ERROR_SUCCESS) return {};
  std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
  size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
  if (RegGetValueW(key, nullptr, name, types, nullptr, value.data(), &size) != ERROR_SUCCESS) return {};
  value.resize(size / sizeof(wchar_t));
  std::vector<std::wstring> texts;
  for (std::size_t start = 0; start < value.size();) {
    const std::size_t end = value.find(L'\0', start);
    // An empty string ends the list: "a", "b" and a closing zero give two texts, and a single
    // string stops at its end.
    if (end == start) break;
    texts.push_back(value.substr(start, end - start));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return texts;
}

std::wstring FirstRegistryText(HKEY key, const wchar_t* name, DWORD types) {
  std::vector<std::wstring> texts = RegistryTexts(key, name, types);
  return texts.empty() ? std::wstring() : std::move(texts.front());
}

}  // namespace win32
