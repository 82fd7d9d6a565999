#pragma once
// Edits of terminals' chart profiles, worked out in memory (each profile read once) as changes of
// the run's plan. All throw InstallError with the user-facing message.

#include <string>
#include <vector>

#include "core/profile_text.h"
#include "core/terminal_layout.h"
#include "run_plan.h"

namespace installer {

class ProfileEdits {
 public:
  // For every chart profile of every profile folder of the terminal (the active one first),
  // removes the first block of each expert, in the order given. Profiles that need no change are
  // not rewritten.
  void RemoveExperts(const Terminal& terminal, const std::vector<std::string>& expertNames);

  // Append a block whose queue folder is `queueFolder`, as written into profiles
  // (QueueFolderProfileText), to a chart profile of the terminal, after the removals planned.
  // `chart` is the chart as its list shows it, for the plan's reader.
  void AddProviderExpert(const Terminal& terminal, const std::wstring& chartProfilePath,
                         const std::string& queueFolder, const std::wstring& chart = {});
  void AddProcessorExpert(const Terminal& terminal, const std::wstring& chartProfilePath,
                          const std::string& queueFolder, const std::wstring& chart = {});

  // One Edit change per profile, each checked before the first change, for the plan's terminal
  // that holds it.
  void AddTo(RunPlan& plan) const;

 private:
  struct Edit {
    const Terminal* terminal;
    std::wstring path;
    Lines lines;
    int blocksRemoved = 0;
    std::string expertAdded;
    std::wstring chartAdded;
  };
  void Append(const Terminal& terminal, const std::wstring& chartProfilePath, const Lines& block,
              const std::string& expert, const std::wstring& chart);
  // Among the first `planned` edits: those of earlier calls.
  Edit* Find(const std::wstring& path, std::size_t planned);

  std::vector<Edit> edits_;
};

}  // namespace installer
