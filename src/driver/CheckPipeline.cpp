// The checks of a file: the programs found and named, then the first pass
// over them, every check step of one program in its fixed order, program
// after program, up to the first step that leaves an error.
#include <string>

#include "analysis/TCorrectScode.h"
#include "driver/TGame.h"
#include "foundation/LineRange.h"
#include "foundation/TBasicData.h"
#include "intake/CTakePrgOut.h"
#include "link/LabelIndex.h"

using qel::b;
using qel::cs;
using qel::tp;

namespace {

// Once a program's first pass is over, nothing reads its lines' working
// copy, their opcode-and-operands text, their cut operand field or, but on
// the START line, the copy of operand 1 again (the link pass and the
// listings read the operands, the operand field and the source text):
// their room goes back before the next program's pass.
void ReleaseWorkingTexts(int p) {
  const qel::LineRange r = qel::LineRange::Of(*b, p, true);
  for (int i = r.first; i < r.last; ++i) {
    qel::TSrcDataW& s = b->vecSrcW[i];
    std::wstring().swap(s.tSrc);
    std::wstring().swap(s.OpOprndComStr);
    std::wstring().swap(s.OprndComChH);
    if (s.OpStr != L"START") std::wstring().swap(s.Oprnd1Str);
  }
}

}  // namespace

int TGame::CkPrgInFileNW() {
  const int n = static_cast<int>(b->vecPrgW.size());
  int r = 0;
  for (int p = 0; p < n; ++p) {
    cs->StartEndNW(p);
    if (GetErrorKazu() > 0) return r;
    cs->Label30GNW(b->vecPrgW[p].StartLine, b->vecPrgW[p].EndLine);
    if (GetErrorKazu() > 0) return r;
    b->TakeOutOpOprndComStrNW(p);
    r = cs->CkOpStrNW(p);
    if (r < 0 || GetErrorKazu() > 0) return r;
    cs->SearchApostAtAllOPsNW(p);
    if (GetErrorKazu() > 0) return r;
    b->MoveOprndComStrTo_tSrcNW(p);
    if (cs->edit30cNW(p) < 0 || GetErrorKazu() > 0) return r;
    cs->edit50NW(p);
    if (GetErrorKazu() > 0) return r;
    if (cs->edit60NW(p) < 0 || GetErrorKazu() > 0) return r;
    if (cs->CkLiteralNW(p) < 0 || GetErrorKazu() > 0) return r;
    if (cs->CkStrConstLiteralNW(p) < 0 || GetErrorKazu() > 0) return r;
    cs->TrimZenOprndComNW(p);
    cs->operand10cNW(p);
    b->CopyOprndComStrToWChH(p);
    cs->operand20mNW(p);
    if (GetErrorKazu() > 0) return r;
    cs->ExtractAllOprndsNW(p);
    if (GetErrorKazu() > 0) return r;
    {
      // The statement checks, the constants' words and the address pass
      // look up the program's labels, which are fixed by now: one index
      // for all of them.
      const qel::link::LabelIndexScope labels(*b, p);
      cs->OpCkNW(p);
      if (GetErrorKazu() > 0) return r;
      cs->SetMryInAtDS_NW(p);
      cs->SetMryInAtDC_NW(p);
      if (GetErrorKazu() > 0) return r;
      cs->AdrCkNW(p);
      if (GetErrorKazu() > 0) return r;
    }
    ReleaseWorkingTexts(p);
  }
  return r;
}

bool TGame::CkFileNW() {
  b->CopySrcTo_tSrcNW();
  if (tp->EditW() < 0 || GetErrorKazu() > 0) return false;
  if (tp->StartEnd10W() < 0 || GetErrorKazu() > 0) return false;
  if (tp->StartEnd20W() < 0 || GetErrorKazu() > 0) return false;
  const int nPrg = static_cast<int>(b->vecPrgW.size());
  for (int p = 0; p < nPrg; ++p) {
    cs->StartEndNW(p);
    cs->RemoveCommentMarkMae20NW(p);
  }
  if (GetErrorKazu() > 0) return false;
  cs->IsAnySrcOutsideStartEndNW();
  if (GetErrorKazu() > 0) return false;
  for (int p = 0; p < nPrg; ++p) cs->CkPrgNameNW(p);
  if (GetErrorKazu() > 0) return false;
  if (b->CkPrgNameDoubleNW() < 0 || GetErrorKazu() > 0) return false;
  if (CkPrgInFileNW() < 0 || GetErrorKazu() > 0) return false;
  b->CkLabelInUseNW();
  b->CkPrgNameInUseNW();
  return GetErrorKazu() == 0;
}
