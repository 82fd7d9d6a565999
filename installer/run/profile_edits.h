#pragma once
// Edits of terminals' chart profiles, worked out in memory (each profile read once) as changes of
// the run's plan. All throw InstallError with the user-facing message.

#include <string>
#include <vector>

#include "core/kept_inputs.h"
#include "core/profile_text.h"
#include "core/terminal_layout.h"
#include "run_plan.h"

namespace installer {

class ProfileEdits {
 public:
  // With Keep, the blocks removed lend their inputs to the blocks appended later (an update);
  // with Preset (an uninstallation appends nothing) they are not kept.
  explicit ProfileEdits(InputsChoice inputs = InputsChoice::Preset) : inputs_(inputs) {}

  // For every chart profile of every profile folder of the terminal (the active one first),
  // removes the first block of each expert, in the order given. Profiles that need no change are
  // not rewritten.
  void RemoveExperts(const Terminal& terminal, const std::vector<std::string>& expertNames);

  // Append a block whose queue folder is `queueFolder`, as written into profiles
  // (QueueFolderProfileText), to a chart profile of the terminal, after the removals planned.
  // With Keep, the block carries the trader's inputs of the expert's old block in this terminal
  // that the terminal last ran (BlockToKeepInputsOf, WithTradersInputs).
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
    std::vector<KeptInput> inputsKept;
  };
  // A block removed, as it was, for the inputs it may lend.
  struct OldBlock {
    std::wstring dataFolder;  // of its terminal
    std::string expert;
    std::wstring path;
    bool inOpenedProfile;
    Lines lines;
  };
  void Append(const Terminal& terminal, const std::wstring& chartProfilePath, const Lines& preset,
              const std::string& expert, const std::wstring& chart);
  // The preset with the trader's inputs of the old block that lends them, if any.
  BlockWithKeptInputs WithOldInputs(const Terminal& terminal, const std::wstring& chartProfilePath,
                                    const Lines& preset, const std::string& expert) const;
  // Among the first `planned` edits: those of earlier calls.
  Edit* Find(const std::wstring& path, std::size_t planned);

  InputsChoice inputs_;
  std::vector<Edit> edits_;
  std::vector<OldBlock> oldBlocks_;  // in the order found
};

}  // namespace installer
