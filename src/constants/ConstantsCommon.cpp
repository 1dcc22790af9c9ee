#include "constants/ConstantsCommon.h"

#include <cstddef>
#include <limits>

#include "foundation/TBasicData.h"
#include "link/LabelIndex.h"

namespace qel {
namespace constants {

std::int64_t ReadDec64(const std::wstring& text) {
  std::size_t i = 0;
  bool neg = false;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
    neg = text[i] == L'-';
    ++i;
  }
  // The magnitude is gathered as a negative number, whose range reaches one
  // further than the positive one.
  const std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  std::int64_t v = 0;
  bool saturated = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    const int d = static_cast<int>(text[i] - L'0');
    if (saturated) continue;
    if (v < (lo + d) / 10) {
      saturated = true;
      v = lo;
      continue;
    }
    v = v * 10 - d;
  }
  if (neg) return v;
  if (v == lo) return std::numeric_limits<std::int64_t>::max();
  return -v;
}

NameRef FindName(const std::wstring& name, int prg) {
  NameRef ref;
  // Another program first.
  int q = link::FindPrgNr(*b, name);
  if (q == prg) {
    // Only a second program of the own name (already an error) is left.
    q = -1;
    const int n = static_cast<int>(b->vecPrgW.size());
    for (int k = prg + 1; k < n && q < 0; ++k)
      if (b->vecPrgW[k].PrgName == name) q = k;
  }
  if (q >= 0) {
    ref.prg = q;
    return ref;
  }
  if (prg >= 0) ref.line = link::FindLabelLine(*b, prg, name);
  return ref;
}

}  // namespace constants
}  // namespace qel
