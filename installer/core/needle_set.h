#pragma once
// Whether any of a few byte strings occurs in a text. Finding that a chart profile holds none of
// our expert names is most of a run's reading, so the text is not searched for the needles
// themselves: it is scanned a machine word at a time for each needle's rarest byte (an upper-case
// letter in "name=Quorbin"), and only where one turns up is the needle compared.

#include <cstddef>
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
  struct Needle {
    std::string bytes;
    std::size_t anchor = 0;  // the index of its rarest byte
  };
  bool FoundAt(std::string_view text, std::size_t position) const;

  std::vector<Needle> needles_;
  std::vector<std::size_t> anchorWords_;  // each needle's rarest byte once, in every byte of a word
  bool empty_ = false;                  // an empty needle: found anywhere
};

}  // namespace installer
