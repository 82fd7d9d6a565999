#pragma once
// Whether any of a few byte strings occurs in a text. Finding that a chart profile holds none of
// our expert names is most of a run's reading, so the search skips ahead by nearly the shortest
// needle's length wherever the last two bytes in view occur in no needle (a shift table keyed by
// two bytes, as in the Wu-Manber search). Measured on chart profiles, two bytes beat three: the
// three-byte key costs more per step than its longer skips save.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace installer {

class NeedleSet {
 public:
  explicit NeedleSet(std::vector<std::string> needles);

  // An empty needle is found in any text.
  bool FoundIn(std::string_view text) const;

 private:
  std::vector<std::string> needles_;
  std::size_t window_ = 0;             // the shortest needle's length
  std::vector<std::uint16_t> shifts_;  // by the two bytes ending the window; 0: a needle may end there
};

}  // namespace installer
