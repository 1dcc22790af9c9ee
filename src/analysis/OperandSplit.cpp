// Operand splitting: the operand field is cut into operands 1 to 3, each
// keeping the comma that followed it, and the unsplit rest; a character
// literal stays whole. Then the first word counts by opcode.
#include <cwchar>

#include "analysis/TCorrectScode.h"
#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/LineRange.h"
#include "foundation/TBasicData.h"

namespace qel {

namespace {

const Msg kLitUnclosed = {L": リテラル文字定数が正しく閉じていない。",
                          L": A literal character constant is not correctly closed. "};
const Msg kLitBadlyClosed = {L": リテラル文字定数が正しく閉じていない。 ",
                             L": A literal charcter constant is not correctly closed. "};

}  // namespace

int TCorrectScode::operand20mNW(int prg) {
  // The END line is split as well, so that an operand after END is seen.
  const LineRange r = LineRange::Of(*b, prg, true);
  for (int k = r.first; k < r.last; ++k) {
    TSrcDataW& line = b->vecSrcW[k];
    if (line.OpStr == L"DC") continue;
    for (int n = 1; n <= 4; ++n) line.OprndChH(n)[0] = L'\0';
    // An empty field, or one too long for its buffer (already reported).
    if (line.OprndComChH[0] == L'\0' ||
        line.OprndComStr.size() >= static_cast<std::size_t>(kOprndChH))
      continue;

    wchar_t* table[6] = {line.OprndComChH, line.Oprnd1ChH, line.Oprnd2ChH,
                         line.Oprnd3ChH,   line.Oprnd4ChH, nullptr};
    int in = 0;
    int nr = 1;
    int lineNr = k;
    for (;;) {
      int out = 0;
      if (nr > 3) {
        tStd->CopyStrS(line.Oprnd4ChH, kOprndChH, line.OprndComChH + in);
        break;
      }
      if (extract2mNW(lineNr, table, nr, out, in) == 1 || line.OprndComChH[in] == L'\0') break;
    }
    if (nr <= 3) line.Oprnd1Str = line.Oprnd1ChH;
  }
  return 0;
}

int TCorrectScode::extract2mNW(int& line, wchar_t** table, int& nr, int& out, int& in) {
  const wchar_t* F = table[0];
  wchar_t* D = table[nr];
  // Never more than the buffer holds (the field itself always fits).
  auto put = [&](wchar_t c) {
    if (out < kOprndChH - 1) D[out++] = c;
  };
  auto report = [&](const Msg& m) {
    D[out] = L'\0';
    DspHead(Sev::Err, line);
    con::Put(QoteStr(F) + T(m));
    DiagEnd(Sev::Err);
    return 1;
  };

  for (;;) {
    const wchar_t c = F[in];
    bool comma = false;
    if (IsBlank(c) && F[in + 1] == L',') {
      ++in;
      comma = true;
    } else if (c == L',') {
      comma = true;
    } else if (c == L'\0') {
      D[out] = L'\0';
      ++nr;
      return 1;
    } else if (c == L'=' && F[in + 1] == L'\'') {
      put(L'=');
      put(L'\'');
      in += 2;
      for (;;) {
        while (F[in] != L'\'' && F[in] != L'\0') put(F[in++]);
        if (F[in] == L'\0') return report(kLitUnclosed);
        const wchar_t next = F[in + 1];
        if (next == L'\'') {
          put(L'\'');
          put(L'\'');
          in += 2;
          continue;
        }
        if (next == L',' || IsBlank(next) || next == L'\0') {
          put(L'\'');
          ++in;
          break;
        }
        return report(kLitBadlyClosed);
      }
      continue;
    } else if (IsBlank(c)) {
      D[out] = L'\0';
      ++in;
      ++nr;
      return 0;
    } else {
      put(c);
      ++in;
      continue;
    }

    if (comma) {
      put(L',');
      D[out] = L'\0';
      ++in;
      while (IsBlank(F[in])) ++in;
      ++nr;
      return 0;
    }
  }
}

int TCorrectScode::ExtractAllOprndsNW(int prg) {
  const LineRange r = LineRange::Of(*b, prg, false);
  for (int k = r.first; k < r.last; ++k) {
    TSrcDataW& line = b->vecSrcW[k];
    const std::wstring& op = line.OpStr;
    if (op.empty()) continue;
    if (IsJumpGroupOp(op) || IsCallPushSvcGroupOp(op)) {
      line.word_kazu = 2;
    } else if (op == L"POP" || op == L"DS") {
      line.word_kazu = 1;
      line.sec_word = 0;
    } else if (IsNoOprndGroupOp(op)) {
      line.word_kazu = 1;
    } else if (op == L"START") {
      line.word_kazu = 1;
      line.first_word = 0;
      line.sec_word = 0;
    } else if (op == L"DC") {
      OprndAtDCtoChH_NW(k);
    }
  }
  return 0;
}

}  // namespace qel
