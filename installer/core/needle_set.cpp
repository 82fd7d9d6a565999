#include "needle_set.h"

#include <algorithm>
#include <limits>

namespace installer {

namespace {

constexpr std::size_t kPairs = 1 << 16;

std::size_t PairAt(std::string_view text, std::size_t last) {
  return static_cast<unsigned char>(text[last - 1]) << 8 | static_cast<unsigned char>(text[last]);
}

}  // namespace

NeedleSet::NeedleSet(std::vector<std::string> needles) : needles_(std::move(needles)) {
  if (needles_.empty()) return;
  window_ = std::min_element(needles_.begin(), needles_.end(), [](const std::string& a, const std::string& b) {
              return a.size() < b.size();
            })->size();
  // Short needles gain nothing from skipping; FoundIn compares at every place instead.
  window_ = std::min<std::size_t>(window_, std::numeric_limits<std::uint16_t>::max());
  if (window_ < 2) return;
  shifts_.assign(kPairs, static_cast<std::uint16_t>(window_ - 1));
  for (const std::string& needle : needles_) {
    for (std::size_t last = 1; last < window_; ++last) {
      std::uint16_t& shift = shifts_[PairAt(needle, last)];
      shift = std::min(shift, static_cast<std::uint16_t>(window_ - 1 - last));
    }
  }
}

bool NeedleSet::FoundIn(std::string_view text) const {
  if (needles_.empty()) return false;
  if (shifts_.empty()) {
    return std::any_of(needles_.begin(), needles_.end(),
                       [text](const std::string& needle) { return text.find(needle) != std::string_view::npos; });
  }
  for (std::size_t last = window_ - 1; last < text.size();) {
    const std::uint16_t shift = shifts_[PairAt(text, last)];
    if (shift != 0) {
      last += shift;
      continue;
    }
    const std::string_view rest = text.substr(last + 1 - window_);
    for (const std::string& needle : needles_) {
      if (rest.substr(0, needle.size()) == needle) return true;
    }
    ++last;
  }
  return false;
}

}  // namespace installer
