#include "expert_chart.h"

#include "chart_listing.h"
#include "core/expert_block.h"
#include "core/top_level_experts.h"
#include "files/install_error.h"
#include "files/profile_file.h"

namespace installer {

std::optional<std::wstring> ChartRunningExpert(const Terminal& terminal, Side side) {
  const std::string_view expert = side == Side::Provider ? kProviderExpertName : kProcessorExpertName;
  try {
    for (const std::wstring& name : ChartProfileNames(terminal.ActiveProfileFolder())) {
      try {
        const Lines lines = ReadProfile(terminal.ChartProfilePath(name));
        for (const TopLevelExpert& block : TopLevelExperts(lines)) {
          if (block.name == expert) return name;
        }
      } catch (const InstallError&) {
        // The terminal may hold it open for writing this moment; the other charts still tell.
      }
    }
  } catch (const InstallError&) {
    // A profile folder that cannot be listed names no chart.
  }
  return std::nullopt;
}

}  // namespace installer
