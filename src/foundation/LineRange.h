// The lines of one program that a step of the assembly visits.
#pragma once

#include "foundation/TBasicData.h"

namespace qel {

// Lines of program prg from its START line up to its END line, the END line
// included only when withEnd is set; clamped to the lines of the store.
// `last` is one past the last line; an unknown program gives an empty range.
struct LineRange {
  int first = 0;
  int last = 0;

  static LineRange Of(const TBasicData& store, int prg, bool withEnd) {
    LineRange r;
    if (prg < 0 || prg >= static_cast<int>(store.vecPrgW.size())) return r;
    const TPrgDataW& p = store.vecPrgW[prg];
    const int nLines = static_cast<int>(store.vecSrcW.size());
    r.first = p.StartLine < 0 ? 0 : p.StartLine;
    r.last = withEnd ? p.EndLine + 1 : p.EndLine;
    if (r.last > nLines) r.last = nLines;
    if (r.last < r.first) r.last = r.first;
    return r;
  }
};

}  // namespace qel
