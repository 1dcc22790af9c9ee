// The look-ups of the listing writer for every address at once: the source
// line of an address and the labels at an address, built in one pass over
// the store so that a whole listing takes linear time. Only addresses that
// have a line or a label take room, so a small program makes a small index.
#pragma once

#include <string>
#include <vector>

#include "foundation/TBasicData.h"

namespace qel {

class TListingIndex {
 public:
  explicit TListingIndex(const TBasicData& store);

  // The same as TBasicData::GetLineAtAbAdrNW for addresses 0 to 65535; -1
  // for any other address.
  int LineAt(int adr) const;
  // The same as TBasicData::CollectAllLabelsAtSameAbAdr for addresses 0 to
  // 65535; empty for any other address.
  const std::wstring& LabelsAt(int adr) const;
  // The length of the longest label list at an address from 0 to last, 0
  // when there is none.
  int LongestLabelsUpTo(int last) const;

 private:
  static constexpr int kAdrKazu = 65536;
  // Addresses first to last belong to the line.
  struct Run {
    int first;
    int last;
    int line;
  };
  // The label list of an address that has one: the line's own label when
  // it is alone there, else the labels joined in many_[many].
  struct Labels {
    int adr;
    int many;
    const std::wstring* one;
  };
  // Both sorted by address, neither with two entries for one address.
  std::vector<Run> runs_;
  std::vector<Labels> labels_;
  std::vector<std::wstring> many_;
  std::wstring none_;
  // Where the last look-ups ended: the listing asks address after address.
  mutable std::size_t runHint_ = 0;
  mutable std::size_t labelHint_ = 0;
};

}  // namespace qel
