#include "needle_set.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace installer {

namespace {

using Word = std::size_t;  // the machine's word: 8 bytes at a time, or 4 on a 32-bit one
constexpr Word kOnes = ~Word{0} / 0xFF;  // 0x0101...
constexpr Word kHighs = kOnes * 0x80;    // 0x8080...

// How often a byte shows in profile text, roughly: lower-case words, digits and "key=value" lines
// are everywhere; capitals and bytes above 127 are seldom.
int Commonness(unsigned char byte) {
  if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) return 3;
  if (byte == '=' || byte == '\r' || byte == '\n' || byte == ' ' || byte == '_' || byte == '<' || byte == '>' ||
      byte == '/' || byte == '.' || byte == ',' || byte == '-' || byte == ':' || byte == '\\')
    return 3;
  if (byte >= 'A' && byte <= 'Z') return 1;
  return byte >= 0x80 ? 1 : 2;
}

// Nonzero when some byte of `word` is the byte that fills `anchorWord`.
Word HoldsByte(Word word, Word anchorWord) {
  const Word x = word ^ anchorWord;
  return (x - kOnes) & ~x & kHighs;
}

}  // namespace

NeedleSet::NeedleSet(std::vector<std::string> needles) {
  for (std::string& bytes : needles) {
    if (bytes.empty()) {
      empty_ = true;
      continue;
    }
    std::size_t anchor = 0;
    for (std::size_t i = 1; i < bytes.size(); ++i) {
      if (Commonness(static_cast<unsigned char>(bytes[i])) < Commonness(static_cast<unsigned char>(bytes[anchor])))
        anchor = i;
    }
    const Word anchorWord = kOnes * static_cast<unsigned char>(bytes[anchor]);
    if (std::find(anchorWords_.begin(), anchorWords_.end(), anchorWord) == anchorWords_.end())
      anchorWords_.push_back(anchorWord);
    needles_.push_back({std::move(bytes), anchor});
  }
}

bool NeedleSet::FoundAt(std::string_view text, std::size_t position) const {
  const auto byte = static_cast<unsigned char>(text[position]);
  for (const Needle& needle : needles_) {
    if (static_cast<unsigned char>(needle.bytes[needle.anchor]) != byte || position < needle.anchor) continue;
    if (text.substr(position - needle.anchor, needle.bytes.size()) == needle.bytes) return true;
  }
  return false;
}

bool NeedleSet::FoundIn(std::string_view text) const {
  if (empty_) return true;
  if (needles_.empty()) return false;
  std::size_t position = 0;
  const auto scanWords = [&](auto holdsAnchor) {
    // Two words a step: one test of both keeps the loop's own cost low.
    constexpr std::size_t kStep = 2 * sizeof(Word);
    for (; position + kStep <= text.size(); position += kStep) {
      Word words[2];
      std::memcpy(words, text.data() + position, sizeof words);
      if ((holdsAnchor(words[0]) | holdsAnchor(words[1])) == 0) continue;
      for (std::size_t i = 0; i < kStep; ++i) {
        if (FoundAt(text, position + i)) return true;
      }
    }
    return false;
  };
  // Up to two anchors (our two experts) are tested without a loop over them.
  const Word first = anchorWords_[0];
  const Word second = anchorWords_[anchorWords_.size() > 1 ? 1 : 0];
  const bool found = anchorWords_.size() <= 2
                         ? scanWords([&](Word word) { return HoldsByte(word, first) | HoldsByte(word, second); })
                         : scanWords([&](Word word) {
                             Word hits = 0;
                             for (const Word anchor : anchorWords_) hits |= HoldsByte(word, anchor);
                             return hits;
                           });
  if (found) return true;
  for (; position < text.size(); ++position) {
    if (FoundAt(text, position)) return true;
  }
  return false;
}

}  // namespace installer
