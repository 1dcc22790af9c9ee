// The look-ups of the listing writer for every address at once: the source
// line of an address and the labels at an address, built in one pass over
// the store so that a whole listing takes linear time.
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

 private:
  static constexpr int kAdrKazu = 65536;
  std::vector<int> line_;
  std::vector<std::wstring> labels_;
  std::wstring none_;
};

}  // namespace qel
