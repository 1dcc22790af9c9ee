// POP r, one word; and START, whose word count says whether it names an
// entry label (the address pass makes its words).
#include "foundation/TBasicData.h"
#include "instructions/InstrFrame.h"

namespace qel {

int TCorrectScode::pop2NW(int line) {
  if (!b->IsLineIndex(line)) return 1;
  TSrcDataW& rec = b->vecSrcW[line];
  rec.first_word = 0x7100;
  const int errors = CkOpType4OprndOneGRxOnlyNW(line, L"POP");
  if (errors > 0) return errors;
  rec.sec_word = 0;
  rec.word_kazu = 1;
  // Whatever was written after the register is dropped (a comma after it
  // has been warned about).
  instr::TakeR1(rec);
  for (int k = 2; k <= 4; ++k) rec.OprndChH(k)->clear();
  return 0;
}

int TCorrectScode::start2NW(int line) {
  if (!b->IsLineIndex(line)) return 1;
  TSrcDataW& rec = b->vecSrcW[line];
  rec.word_kazu = rec.Oprnd1ChH.empty() ? 1 : 2;
  return 0;
}

}  // namespace qel
