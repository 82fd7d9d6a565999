#pragma once
// Folders laid out like trading terminals and a package folder with its files, for the wizard.

#include <string>
#include <utility>
#include <vector>

#include "temp_folder.h"

// A chart profile: its file name and bytes.
using ChartFile = std::pair<std::wstring, std::string>;

// <temp>\<name> with Experts\Libraries, experts and Experts\Files, and the given profiles.
std::wstring MakeTerminal(const TempFolder& temp, const std::wstring& name, const std::vector<ChartFile>& charts);

// A chart profile with a symbol line and a chart end.
std::string ChartProfile(const std::string& symbol);

// The five package files, each with its own content; the two libraries load as libraries.
const std::vector<std::wstring>& PackageFileNames();
std::string PackageFileContent(const std::wstring& name);

// <temp>\<folder>\installer.exe (a copy of the built one) beside Files\ with the five files.
std::wstring MakePackage(const TempFolder& temp, const std::wstring& folder = L"package");
