/*
 * Makes one pass over the places, holding the best index so far and replacing it only when another
 * place ranks lower, or ranks equal with a smaller foundOrder.
 */
#include "old_block_choice.h"

namespace installer {

namespace {

int Rank(const OldBlockPlace& place) {
  // Asked first, so onChosenChart counts for nothing outside the opened profile.
  if (!place.inOpenedProfile) return 2;
  return place.onChosenChart ? 0 : 1;
}

bool GoesBefore(const OldBlockPlace& a, const OldBlockPlace& b) {
  if (Rank(a) != Rank(b)) return Rank(a) < Rank(b);
  return a.foundOrder < b.foundOrder;
}

}  // namespace

std::optional<std::size_t> BlockToKeepInputsOf(const std::vector<OldBlockPlace>& places) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (!best || GoesBefore(places[i], places[*best])) best = i;
  }
  return best;
}

}  // namespace installer
