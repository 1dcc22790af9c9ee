// The store's part of the statement analysis: the working copy of every
// line, the split of a line into label, opcode and operand field, and the
// copies of the operand field that the operand phases work on.
#include <cstddef>

#include "foundation/CToolStd.h"
#include "foundation/CharClass.h"
#include "foundation/LineRange.h"
#include "foundation/TBasicData.h"

namespace qel {

int TBasicData::CopySrcTo_tSrcNW() {
  for (TSrcDataW& line : vecSrcW) line.tSrc = line.Src;
  return 0;
}

// Label: the working text up to its first blank or TAB. The rest, without
// the blanks and TABs that lead it, is the opcode and what follows it.
int TBasicData::TakeOutOpOprndComStrNW(int prg) {
  const LineRange r = LineRange::Of(*this, prg, true);
  for (int k = r.first; k < r.last; ++k) {
    TSrcDataW& line = vecSrcW[k];
    const std::wstring& t = line.tSrc;
    if (t.empty()) continue;
    const std::size_t p = FindBlank(t);
    if (p == std::wstring::npos) {
      line.Label = t;
      line.OpOprndComStr.clear();
    } else {
      line.Label.assign(t, 0, p);
      line.OpOprndComStr.assign(t, SkipBlanks(t, p + 1), std::wstring::npos);
    }
  }
  TakeOutOpStrNW(prg);
  TakeOutOprndComStrNW(prg);
  return 0;
}

int TBasicData::TakeOutOpStrNW(int prg) {
  const LineRange r = LineRange::Of(*this, prg, true);
  for (int k = r.first; k < r.last; ++k) {
    TSrcDataW& line = vecSrcW[k];
    const std::wstring& s = line.OpOprndComStr;
    if (s.empty()) {
      line.OpStr.clear();
      continue;
    }
    // The text starts with neither a blank nor a TAB (see above).
    line.OpStr.assign(s, SkipBlanks(s, 0), FindBlank(s));
  }
  return 0;
}

// The operand field starts after the opcode and the one character after it.
int TBasicData::TakeOutOprndComStrNW(int prg) {
  const LineRange r = LineRange::Of(*this, prg, true);
  for (int k = r.first; k < r.last; ++k) {
    TSrcDataW& line = vecSrcW[k];
    if (line.OpStr.empty() || line.OpOprndComStr.empty()) continue;
    const std::size_t start = line.OpStr.size() + 1;
    if (start >= line.OpOprndComStr.size())
      line.OprndComStr.clear();
    else
      line.OprndComStr.assign(line.OpOprndComStr, SkipBlanks(line.OpOprndComStr, start),
                              std::wstring::npos);
    // A field too long is reported once the field is final (operand10cNW);
    // its copy only ever takes what the limit allows.
    line.OprndComChH.assign(line.OprndComStr, 0, kOprndMaxLen);
  }
  return 0;
}

int TBasicData::MoveOprndComStrTo_tSrcNW(int prg) {
  const LineRange r = LineRange::Of(*this, prg, false);
  for (int k = r.first; k < r.last; ++k) vecSrcW[k].tSrc = vecSrcW[k].OprndComStr;
  return 0;
}

// The END line's field is copied too, so that an operand written after END
// reaches its check; the result counts the lines before END only.
int TBasicData::CopyOprndComStrToWChH(int prg) {
  const LineRange r = LineRange::Of(*this, prg, true);
  const int endLine = vecPrgW.empty() || prg < 0 || prg >= static_cast<int>(vecPrgW.size())
                          ? -1
                          : vecPrgW[prg].EndLine;
  int maxLen = 0;
  for (int k = r.first; k < r.last; ++k) {
    TSrcDataW& line = vecSrcW[k];
    const int len = static_cast<int>(line.OprndComStr.size());
    if (k != endLine && len > maxLen) maxLen = len;
    line.OprndComChH.assign(line.OprndComStr, 0, kOprndMaxLen);
  }
  return maxLen;
}

}  // namespace qel
