#pragma once
// Edits of terminals' chart profiles, planned in memory first (each profile read once) and
// written afterwards, each through the run's changes. All throw InstallError with the
// user-facing message.

#include <string>
#include <vector>

#include "core/profile_text.h"
#include "core/terminal_layout.h"
#include "run_changes.h"
#include "run_notes.h"

namespace installer {

class ProfileEdits {
 public:
  // For every chart profile of every profile folder of the terminal (the active one first),
  // removes the first block of each expert, in the order given. Profiles that need no change are
  // not rewritten.
  void RemoveExperts(const Terminal& terminal, const std::vector<std::string>& expertNames);

  // Append a block whose queue folder is `queueFolder`, as written into profiles
  // (QueueFolderProfileText), to a chart profile of the terminal, after the removals planned.
  void AddProviderExpert(const Terminal& terminal, const std::wstring& chartProfilePath,
                         const std::string& queueFolder);
  void AddProcessorExpert(const Terminal& terminal, const std::wstring& chartProfilePath,
                          const std::string& queueFolder);

  // Throws what writing would throw ("Cannot create file ...") for the first profile that
  // cannot be replaced now.
  void CheckReplaceable() const;
  bool Empty() const { return edits_.empty(); }
  void Write(RunChanges& changes, RunNotes& journal) const;

 private:
  struct Edit {
    const Terminal* terminal;
    std::wstring path;
    Lines lines;
  };
  void Append(const Terminal& terminal, const std::wstring& chartProfilePath, const Lines& block);
  // Among the first `planned` edits: those of earlier calls.
  Edit* Find(const std::wstring& path, std::size_t planned);

  std::vector<Edit> edits_;
};

}  // namespace installer
