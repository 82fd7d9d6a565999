/*
 * Plans the removal and insertion of expert blocks in chart profiles, on lines held in memory.
 * RemoveExperts comes first: it gathers edits_, one entry per changed profile, and, with Keep, the
 * removed blocks in oldBlocks_. The Add methods go through Append, which builds on a profile's
 * planned lines if it has them and takes inputs from oldBlocks_. AddTo finally turns each edit
 * into one change of the run's plan. Removing after adding would find the new blocks as well.
 */
#include "profile_edits.h"

#include <optional>
#include <string>
#include <vector>

#include "core/expert_block.h"
#include "core/needle_set.h"
#include "core/old_block_choice.h"
#include "files/profile_file.h"
#include "files/whole_file.h"
#include "terminals/chart_listing.h"
#include "terminals/profile_folders.h"
#include "win32/wide_text.h"

namespace installer {

// The pointer goes into edits_ and does not survive an entry being added.
ProfileEdits::Edit* ProfileEdits::Find(const std::wstring& path, std::size_t planned) {
  for (std::size_t i = 0; i < planned; ++i) {
    if (win32::SameFileName(edits_[i].path, path)) return &edits_[i];
  }
  return nullptr;
}

void ProfileEdits::RemoveExperts(const Terminal& terminal, const std::vector<std::string>& expertNames) {
  // A block is named by a line holding exactly "name=<expert>": without those bytes anywhere in
  // the profile there is nothing to find, and most profiles are spared the split into lines.
  std::vector<std::string> nameLines;
  // For an expert X the text sought is "name=X". It also occurs in "name=X2", so a hit means a
  // closer look and FindExpertBlock decides.
  for (const std::string& expert : expertNames) nameLines.push_back("name=" + expert);
  const NeedleSet named(std::move(nameLines));
  // Each profile comes up once below: only edits planned before this call can hold it.
  const std::size_t planned = edits_.size();
  const std::wstring opened = terminal.ActiveProfileFolder();
  for (const std::wstring& folder : ProfileFolders(terminal)) {
    for (const std::wstring& name : ChartProfileNames(folder)) {
      const std::wstring path = PathIn(folder, name);
      // A profile edited by an earlier call goes on from its planned lines, as the file on disk
      // does not have those changes yet.
      Edit* earlier = Find(path, planned);
      Lines lines;
      if (earlier) {
        lines = earlier->lines;
      } else {
        const std::string bytes = ReadWholeFile(path);
        if (!named.FoundIn(bytes)) continue;
        lines = SplitLines(bytes);
      }
      int removed = 0;
      for (const std::string& expert : expertNames) {
        // Searched anew for each expert, because the removal before it shifts the line numbers.
        const std::optional<BlockRange> block = FindExpertBlock(lines, expert);
        if (!block) continue;
        // Copied before RemoveExpertBlock takes the lines out. The range includes its last line,
        // hence the + 1: first 10 and last 14 make five lines.
        if (inputs_ == InputsChoice::Keep) {
          const auto first = lines.begin() + static_cast<std::ptrdiff_t>(block->first);
          oldBlocks_.push_back({terminal.dataFolder, expert, path, win32::SameFileName(folder, opened),
                                Lines(first, first + static_cast<std::ptrdiff_t>(block->last - block->first + 1))});
        }
        removed += RemoveExpertBlock(lines, expert) ? 1 : 0;
      }
      if (removed == 0) continue;
      if (earlier) {
        earlier->lines = std::move(lines);
        // Added up over calls, so the plan's line tells the total for the profile.
        earlier->blocksRemoved += removed;
      } else {
        edits_.push_back({&terminal, path, std::move(lines), removed, {}, {}, {}});
      }
    }
  }
}

// Picks the block that lends its inputs. With Preset, oldBlocks_ is empty and there are no
// candidates; where none is chosen, the preset goes out unchanged with no inputs kept.
BlockWithKeptInputs ProfileEdits::WithOldInputs(const Terminal& terminal, const std::wstring& chartProfilePath,
                                                const Lines& preset, const std::string& expert) const {
  // Only this terminal's blocks: the other terminal's run another copy of the expert.
  std::vector<const OldBlock*> candidates;
  std::vector<OldBlockPlace> places;
  for (const OldBlock& old : oldBlocks_) {
    if (old.expert != expert || !win32::SameFileName(old.dataFolder, terminal.dataFolder)) continue;
    // Both lists grow together, so the number stored here is the block's index in candidates.
    places.push_back({old.inOpenedProfile, win32::SameFileName(old.path, chartProfilePath), candidates.size()});
    candidates.push_back(&old);
  }
  const std::optional<std::size_t> chosen = BlockToKeepInputsOf(places);
  if (!chosen) return {preset, {}};
  return WithTradersInputs(candidates[*chosen]->lines, preset);
}

void ProfileEdits::Append(const Terminal& terminal, const std::wstring& chartProfilePath, const Lines& preset,
                          const std::string& expert, const std::wstring& chart) {
  BlockWithKeptInputs block = WithOldInputs(terminal, chartProfilePath, preset, expert);
  Edit* planned = Find(chartProfilePath, edits_.size());
  Lines lines = planned ? planned->lines : ReadProfile(chartProfilePath);
  // Works on a copy of the lines: when no place for the block is found, an edit already planned
  // stays as it was and no new one is added.
  if (!InsertBeforeLastChartEnd(lines, block.lines)) return;
  if (!planned) planned = &edits_.emplace_back(Edit{&terminal, chartProfilePath, {}, 0, {}, {}, {}});
  planned->lines = std::move(lines);
  planned->expertAdded = expert;
  planned->chartAdded = chart;
  planned->inputsKept = std::move(block.kept);
}

void ProfileEdits::AddProviderExpert(const Terminal& terminal, const std::wstring& chartProfilePath,
                                     const std::string& queueFolder, const std::wstring& chart) {
  Append(terminal, chartProfilePath, ProviderExpertBlock(queueFolder), kProviderExpertName, chart);
}

void ProfileEdits::AddProcessorExpert(const Terminal& terminal, const std::wstring& chartProfilePath,
                                      const std::string& queueFolder, const std::wstring& chart) {
  Append(terminal, chartProfilePath, ProcessorExpertBlock(queueFolder), kProcessorExpertName, chart);
}

void ProfileEdits::AddTo(RunPlan& plan) const {
  for (const Edit& edit : edits_) {
    std::size_t terminal = 0;
    // The plan must hold the edit's terminal: the search stops at the last index without comparing
    // it. Writing terminal + 1 keeps the test sound for an empty list too.
    while (terminal + 1 < plan.terminals.size() &&
           !win32::SameFileName(plan.terminals[terminal].dataFolder, edit.terminal->dataFolder)) {
      ++terminal;
    }
    PlannedChange change{PlannedChange::Kind::Edit, terminal, edit.path, JoinLines(edit.lines)};
    // An edit replaces the whole text of a profile that was read while planning, so its file has
    // to be checked in every case.
    change.check = PlannedChange::Check::Always;
    change.blocksRemoved = edit.blocksRemoved;
    change.expertAdded = edit.expertAdded;
    change.chartAdded = edit.chartAdded;
    change.inputsKept = edit.inputsKept;
    plan.changes.push_back(std::move(change));
  }
}

}  // namespace installer
