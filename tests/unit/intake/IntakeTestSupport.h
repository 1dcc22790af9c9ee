// Fills the global store by hand for the tests of the intake steps.
#pragma once

#include <string>
#include <vector>

#include "analysis/TCorrectScode.h"
#include "foundation/TBasicData.h"
#include "intake/CTakePrgOut.h"

namespace intaketest {

// Empties the store and the counters of the intake object and the checker,
// sets the language of both, and loads the lines: each line's raw text and
// working text are the given text (as the first edit leaves a statement).
inline void Load(const std::vector<std::wstring>& lines, int lang = 1) {
  qel::b->vecSrcW.clear();
  qel::b->vecPrgW.clear();
  qel::b->SrcFileName = "prog.casl";
  qel::b->PrgKazuInFile = 0;
  for (int i = 0; i < 7; ++i) qel::b->StartLine[i] = qel::b->EndLine[i] = 0;
  for (const std::wstring& l : lines) {
    qel::TSrcDataW rec;
    rec.Src = l;
    rec.tSrc = l;
    qel::b->vecSrcW.push_back(rec);
  }
  qel::tp->SetKazuZero();
  qel::tp->SetLang(lang);
  qel::tp->LastStartLine = qel::tp->LastEndLine = qel::tp->PrgKazuInFile = 0;
  qel::cs->SetKazuZero();
  qel::cs->SetLang(lang);
}

inline void AddPrg(int start, int end) {
  qel::TPrgDataW p;
  p.StartLine = start;
  p.EndLine = end;
  qel::b->vecPrgW.push_back(p);
}

}  // namespace intaketest
