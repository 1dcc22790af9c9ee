// The operand-text phases of the checker: blanks after the "=" of a
// literal, blanks after a sign, the comment cut of the working text, and
// the trim of the operand field.
#include <cstddef>

#include "analysis/TCorrectScode.h"
#include "foundation/CToolStd.h"
#include "foundation/CharClass.h"
#include "foundation/Console.h"
#include "foundation/LineRange.h"
#include "foundation/TBasicData.h"

namespace qel {

namespace {

const Msg kBlankAfterLitSign = {
    L": =+, =-, =# 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除くこと。",
    L": There is a space just after =+, =-, or =#. Remove off the space at the right side "
    L"of the literal figure. "};
const Msg kBlankAfterSign = {
    L": +, -, # 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除くこと。",
    L": There is a space just after +, -, or #. Remove off the space at the left side "
    L"of the figure."};
const Msg kFieldTooLong = {L"オペランドの記述が長すぎる。249 文字以内にすること。",
                           L"The operand field is too long. It must be 249 characters or less. "};

bool IsSign(wchar_t c) { return c == L'+' || c == L'-' || c == L'#'; }

// A sign followed by a blank or TAB, outside the text between apostrophes;
// with literalOnly, only a sign that directly follows "=".
bool HasBlankAfterSign(const std::wstring& t, bool literalOnly) {
  bool quoted = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const wchar_t c = t[i];
    if (c == L'\'') {
      quoted = !quoted;
      continue;
    }
    if (quoted) continue;
    if (literalOnly) {
      if (c == L'=' && i + 2 < t.size() && IsSign(t[i + 1]) && CTool::IsBlank(t[i + 2]))
        return true;
    } else if (IsSign(c) && i + 1 < t.size() && CTool::IsBlank(t[i + 1])) {
      return true;
    }
  }
  return false;
}

}  // namespace

int TCorrectScode::edit30cNW(int prg) {
  const LineRange r = LineRange::Of(*b, prg, false);
  for (int k = r.first; k < r.last; ++k) {
    // The working text is edited in place.
    std::wstring& t = b->vecSrcW[k].tSrc;
    if (t.empty()) continue;
    const std::size_t e = t.find(L'=');
    if (e == std::wstring::npos) continue;
    const std::size_t a = t.find(L'\'');
    if (a != std::wstring::npos && a < e) continue;

    const std::size_t j = SkipBlanks(t, e + 1);
    if (j == t.size())
      t.erase(e);
    else
      t.erase(e + 1, j - (e + 1));

    if (!t.empty() && HasBlankAfterSign(t, true)) {
      DspHead(Sev::Err, k);
      con::Put(QoteStr(t) + T(kBlankAfterLitSign));
      DiagEnd(Sev::Err);
      return -1;
    }
  }
  return 0;
}

int TCorrectScode::edit50NW(int prg) {
  const LineRange r = LineRange::Of(*b, prg, false);
  for (int k = r.first; k < r.last; ++k) {
    const std::wstring& t = b->vecSrcW[k].tSrc;
    if (t.empty()) continue;
    const std::size_t s = t.find_first_of(L"+-#");
    if (s == std::wstring::npos) continue;
    const std::size_t a = t.find(L'\'');
    if (a != std::wstring::npos && a < s) continue;
    if (HasBlankAfterSign(t, false)) {
      DspHead(Sev::Err, k);
      con::Put(QoteStr(t) + T(kBlankAfterSign));
      DiagEnd(Sev::Err);
      return -1;
    }
  }
  return 0;
}

int TCorrectScode::edit60NW(int prg) { return RemoveCommentMarkMaeNW(prg); }

// The END line is trimmed and measured too: its field is split for the
// operand-less check.
int TCorrectScode::operand10cNW(int prg) {
  const LineRange r = LineRange::Of(*b, prg, true);
  for (int k = r.first; k < r.last; ++k) {
    std::wstring& field = b->vecSrcW[k].OprndComStr;
    if (field.empty()) continue;
    tStd->TrimSpTabIn(field);
    if (field.size() > static_cast<std::size_t>(kOprndMaxLen)) Diag(Sev::Err, k, kFieldTooLong);
  }
  return 0;
}

}  // namespace qel
