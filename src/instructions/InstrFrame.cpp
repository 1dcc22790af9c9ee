// The steps that every machine-instruction encoder takes in the same way,
// and the frame of the register forms that refuse a register pair.
#include "instructions/InstrFrame.h"

#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"

namespace qel {
namespace instr {

bool BeginsWithReg(const std::wstring& s, wchar_t maxDigit) {
  return CharAt(s, 0) == L'G' && CharAt(s, 1) == L'R' && CharAt(s, 2) >= L'0' &&
         CharAt(s, 2) <= maxDigit;
}

bool IsRegName(const std::wstring& s, wchar_t maxDigit) {
  const wchar_t c3 = CharAt(s, 3);
  // For example, with maxDigit '7', "GR3,X" passes, while "GR34" and "GR8" fail.
  return BeginsWithReg(s, maxDigit) && (c3 == L'\0' || CTool::IsBlank(c3) || c3 == L',');
}

int RegNr(const std::wstring& s) {
  const wchar_t d = CharAt(s, 2);
  // Only the single digit at position 2 is read, so "GR12" gives 1.
  return d >= L'0' && d <= L'9' ? d - L'0' : 0;
}

void SayErr(TCorrectScode& c, int line, const Say& say) {
  // An English head that ends in a blank is built here from the error and line texts, with the
  // line counted from 1.
  if (say.bareHeadEn && !c.IsJa())
    con::Put(c.ErrStrEW + c.LineStrEW + tStd->IntToWStr(line + 1) + L" ");
  else
    c.DspHead(Sev::Err, line);
  con::Put(c.T(say.text));
  if (say.endl) con::Endl();
  c.CountUp(Sev::Err);
}

int TakeR1(TSrcDataW& rec) {
  const int r = RegNr(rec.Oprnd1ChH);
  // The register is OR-ed in, so first_word must already be cleared. For example, GR3 adds 0x0030.
  rec.first_word |= r << 4;
  if (rec.Oprnd1ChH.size() > 3) rec.Oprnd1ChH.resize(3);
  return r;
}

int AddressPath(TCorrectScode& c, int line, int k, int code, bool codeFirst) {
  TSrcDataW& rec = b->vecSrcW[line];
  if (codeFirst) rec.first_word |= code << 8;
  c.CkAdrOperandNW(line, k);
  // Without codeFirst, the code goes in only when the address check left the line at two words.
  if (!codeFirst && rec.word_kazu == 2) rec.first_word |= code << 8;
  return c.RegXNW(line, k + 1) != 0 ? 1 : 0;
}

int RegAdrOnlyFrame(TCorrectScode& c, int line, const RegAdrOnlyRow& row) {
  if (!b->IsLineIndex(line)) return 1;
  TSrcDataW& rec = b->vecSrcW[line];
  rec.first_word = 0;
  // The check returns the running error count; any error leaves first_word at 0.
  const int errors = (c.*row.check)(line, row.op, L"", L"");
  if (errors > 0) return errors;
  TakeR1(rec);

  const std::wstring& op2 = rec.Oprnd2ChH;
  // A missing operand 2 is reported, but the statement is still encoded through AddressPath.
  if (op2.empty()) SayErr(c, line, row.missing);
  if (row.gr89Warning) c.AnalystGR89NW(line, L"Warning", L"");
  if (IsRegName(op2, row.pairMaxDigit)) {
    // A refused pair leaves first_word with only operand 1's register bits, because no code is
    // set.
    SayErr(c, line, row.pairRefused);
    return 1;
  }
  return AddressPath(c, line, 2, row.code, true);
}

}  // namespace instr
}  // namespace qel
