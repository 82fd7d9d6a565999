#pragma once
// An installation whose every folder is named in scripts that code page 1252 lacks:
//   <temp>\Загрузки\张伟\package         installer.exe beside its Files folder
//   <temp>\Рабочий стол\工作              the folder the installer starts in
//   <temp>\Мои терминалы\交易终端          a classic terminal: 图表.chr (EURUSD), chart02.chr (GBPUSD)
//   <temp>\Мои терминалы\Классик           the processor, one of two kinds, with график.chr (USDJPY)

#include <string>

#include "files/tests/code_page_1252.h"
#include "temp_folder.h"

class UnicodeSceneTest : public CodePage1252Test {
 protected:
  // Skips unless the code page is 1252; lays out the package, the start folder and the provider.
  void SetUp() override;

  std::wstring StartFolder() const { return temp / L"Рабочий стол\\工作"; }
  std::wstring Terminals() const { return temp / L"Мои терминалы"; }
  std::wstring Provider() const { return Terminals() + L"\\交易终端"; }
  std::wstring Processor() const { return Terminals() + L"\\Классик"; }

  void MakeProvider() const;
  // Классик holding MQL4\Libraries: a terminal that keeps everything in its own folder.
  void MakePortableProcessor() const;
  // Классик holding terminal.exe, whose data folder below applicationData names it in its
  // UTF-16 origin.txt. Returns the data folder.
  std::wstring MakeInstalledProcessor(const std::wstring& applicationData) const;

  // Picks both terminals through the folder dialog, checking its rows and the chart lists on
  // the way, chooses the provider's 图表 chart and installs: the wizard ends on its done page.
  // Call within ASSERT_NO_FATAL_FAILURE.
  void InstallThroughWizard() const;

  static const std::string kProviderChart;   // 图表.chr
  static const std::string kProcessorChart;  // график.chr

  TempFolder temp;
  std::wstring exe;
};
