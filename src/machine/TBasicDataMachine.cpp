// The members of the store that serve the machine.
#include "foundation/TBasicData.h"
#include "machine/Tcomet2.h"

namespace qel {

// Puts the machine into its start state, with PR 0, SP 65535, all registers and flags zero, and
// memory cleared.
int TBasicData::InitRegMryNW() {
  m->SetPR(0);
  m->SetSP(65535);
  for (int i = 0; i < 8; ++i) m->SetReg(i, 0);
  m->SetFovf(0);
  m->SetFsign(0);
  m->SetFzero(0);
  // Only addresses 0–999 and the stack words 65035–65534 are cleared, not the whole memory.
  for (int a = 0; a <= 999; ++a) m->SetMemory(a, 0);
  for (int a = 65035; a <= 65534; ++a) m->SetMemory(a, 0);
  return 0;
}

void TBasicData::SetMaxReservedMemoryKazuNW(int n, const char*) { MaxReservedMemoryKazu = n; }

int TBasicData::GetMaxReservedMemoryKazuNW(const char*) const { return MaxReservedMemoryKazu; }

std::wstring TBasicData::CollectAllLabelsAtSameAbAdr(int adr) const {
  std::wstring labels;
  for (const TSrcDataW& s : vecSrcW) {
    if (s.Label.empty()) continue;
    // The walk stops at the first labelled line past adr, so a labelled line placed later at a
    // lower address is never collected.
    if (s.abAdr > adr) break;
    if (s.abAdr == adr) {
      if (!labels.empty()) labels += L' ';
      labels += s.Label;
    }
  }
  return labels;
}

}  // namespace qel
