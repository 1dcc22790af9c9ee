// The look-ups of the listing writer for every address at once: the source
// line of an address and the labels at an address, in one table over the
// addresses of the image, built in one pass over the store so that a whole
// listing takes linear time. The table covers the reserved area and any
// line or label beyond it, so a small program makes a small index.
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
  // One address: the line it belongs to (-1: none) and its labels: -1 for
  // none, k >= 0 for the label of line k alone, or -2 - j for the labels
  // joined in many_[j].
  struct Slot {
    int line = -1;
    int labels = -1;
  };
  Slot& At(int adr);

  const std::vector<TSrcDataW>& lines_;
  std::vector<Slot> slots_;
  std::vector<std::wstring> many_;
  std::wstring none_;
};

}  // namespace qel
