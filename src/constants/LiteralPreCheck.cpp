// The first literal of a program, checked by its kind before the operands
// are split: =123 and =-5 (decimal), =#00FF (hexadecimal), ='ABC'
// (character). Only the first line that holds an "=" is examined; the later
// ones are judged when their operands are closed and evaluated.
#include <string>

#include "analysis/TCorrectScode.h"
#include "constants/ConstantsCommon.h"
#include "foundation/Console.h"
#include "foundation/LineRange.h"
#include "foundation/TBasicData.h"

namespace qel {

namespace {

// {T} is the quoted working text.
const Msg kNoKind = {
    L"= と その直後の文字 {T} の組み合わせは、リテラルにもラベルにも読み取れない。\n"
    L"リテラルは、一つの１０進定数、１６進定数　又は　\n"
    L"文字定数の前に等号（＝）を付けて記述する。\n"
    L"（CASL2言語の仕様   2.5 機械語命令）\n"
    L"したがって、ラベルはリテラル定数としては使えない。",
    L"{T} cannot be read as a literal. {T} cannot be regaraded as a label or an address "
    L"constant. \n"
    L"A literal can be described by attaching the equal sign (=)\n"
    L"before a decimal　constant, a hexadecimal constant or a character constant.\n"
    L"(Spec.of CASL2 　2.5 Machine Language Instructions)\n"
    L"So a label is excluded from a literal."};
const Msg kDecNonDigit = {L"リテラル10進定数に 数字以外の文字がある。",
                          L"There is non-numeral letter in the literal decimal constant. "};
const Msg kHexBadDigit = {L"リテラル16進定数は 0 - 9 の数字 と  A - F の英大文字を使う。",
                          L"A hexadecimal number is written in 0-9 and A-F. "};
const Msg kHexNotFour = {L"リテラル16進定数は 4 桁で記述。",
                         L"A hexadecimal number should be written in four letters. "};
const Msg kNotClosed = {
    L"{T}  リテラル文字定数が正しく閉じていない。アポストロフィに着目。\n",
    L"{T}  The literal string constant is not correctly closed. A string constant starts "
    L"with an apostrophe and end with another apostrophe. "};

// The first "=" of text directly followed by next, from position from on.
std::size_t FindEqWith(const std::wstring& text, std::size_t from, wchar_t next) {
  // Stopping at i + 1 < size keeps text[i + 1] in range, so an "=" that ends the text never
  // matches, and an empty text gives npos without being read.
  for (std::size_t i = from; i + 1 < text.size(); ++i)
    if (text[i] == L'=' && text[i + 1] == next) return i;
  return std::wstring::npos;
}

// Ends a literal's run of characters: a blank, a TAB, a comma, the end.
bool EndsRun(const std::wstring& t, std::size_t i) {
  // A position at or past the end counts as an end, so the scans in declNW and hexlNW stop there
  // without reading beyond the text.
  return i >= t.size() || CTool::IsBlankW(t[i]) || t[i] == L',';
}

}  // namespace

// The comparison is exact and case-sensitive. An empty mnemonic and the eight listed ones give
// false, and every other mnemonic, recognised or not, gives true.
bool constants::MayHoldLiteral(const std::wstring& op) {
  static const wchar_t* const kOps[] = {L"DC",   L"DS",  L"NOP",   L"RPUSH",
                                        L"RPOP", L"RET", L"START", L"END"};
  if (op.empty()) return false;
  for (const wchar_t* o : kOps)
    if (op == o) return false;
  return true;
}

const Msg constants::kEmptyCharLiteral = {
    L"リテラルの文字数は１個以上必要。０個は不可。",
    L"The length must be more than one in a literal character constant. "
    L"It is not allowed to be zero. "};

int TCorrectScode::CkLiteralNW(int p) {
  const LineRange r = LineRange::Of(*b, p, false);
  // Only the first line in the range that may hold a literal and has an "=" in its operand field
  // is examined, because the break below ends the loop whatever the verdict. The result is -1
  // while ErrKazu is above zero, whichever check raised it.
  for (int i = r.first; i < r.last; ++i) {
    const TSrcDataW& s = b->vecSrcW[i];
    if (!constants::MayHoldLiteral(s.OpStr)) continue;
    const std::size_t eq = s.OprndComStr.find(L'=');
    if (eq == std::wstring::npos) continue;

    // The working text: the blanks right after the first "=" removed.
    std::wstring t = s.OprndComStr;
    std::size_t e = eq + 1;
    while (e < t.size() && IsBlankW(t[e])) ++e;
    // Only characters after eq are erased, so eq still points at the "=". Example: "GR1,=  5"
    // becomes "GR1,=5" with eq 4.
    t.erase(eq + 1, e - (eq + 1));
    const std::size_t L = t.size();
    const int pos = static_cast<int>(eq);

    // The lambda searches the whole text, not just from eq, and needs a character after the
    // two-character pattern, which ok tests when it is given. Example: "GR1,=-5" finds "=-" at 4,
    // 6 < 7 holds and '5' is a digit, so the line goes to declNW.
    auto after = [&](const wchar_t* pat, bool (*ok)(wchar_t)) {
      const std::size_t q = t.find(pat);
      return q != std::wstring::npos && q + 2 < L && (ok == nullptr || ok(t[q + 2]));
    };
    if (eq + 1 < L && IsDigit(t[eq + 1])) {
      declNW(i, pos, t);
    } else if (after(L"=+", IsDigit) || after(L"=-", IsDigit)) {
      declNW(i, pos, t);
    } else if (after(L"=#", IsHexDigit)) {
      hexlNW(i, pos, t);
    } else if (after(L"='", nullptr)) {
      mozilNW(i, pos, t);
    } else {
      DspHead(Sev::Err, i);
      con::Put(FillSlots(T(kNoKind), {{L"{T}", QoteStr(t)}}));
      DiagEnd(Sev::Err);
    }
    break;
  }
  return ErrKazu > 0 ? -1 : 0;
}

int TCorrectScode::declNW(int line, int p, const std::wstring& t) {
  std::size_t i = t.size();
  for (std::size_t j = static_cast<std::size_t>(p); j + 1 < t.size(); ++j)
    if (t[j] == L'=' && IsDigit(t[j + 1])) {
      i = j + 1;
      break;
    }
  // Digits run to a blank, a comma or the end. The first other character gives one report and ends
  // the scan. Example: "GR1,=12A" reports at 'A'.
  for (; !EndsRun(t, i); ++i) {
    if (IsDigit(t[i])) continue;
    Diag(Sev::Err, line, kDecNonDigit);
    break;
  }
  return 0;
}

int TCorrectScode::hexlNW(int line, int p, const std::wstring& t) {
  const std::size_t q = FindEqWith(t, static_cast<std::size_t>(p), L'#');
  if (q == std::wstring::npos) return 0;
  int digits = 0;
  // A bad digit stops the count, so one literal can raise both reports: "=#0G12" reports 'G' and
  // then a count of 1. "=#00FF" counts 4 and raises neither.
  for (std::size_t i = q + 2; !EndsRun(t, i); ++i) {
    if (!IsHexDigit(t[i])) {
      Diag(Sev::Err, line, kHexBadDigit);
      break;
    }
    ++digits;
  }
  if (digits != 4) Diag(Sev::Err, line, kHexNotFour);
  return 0;
}

int TCorrectScode::mozilNW(int line, int p, const std::wstring& t) {
  const std::size_t q = FindEqWith(t, static_cast<std::size_t>(p), L'\'');
  if (q == std::wstring::npos) return 0;
  int n = 0;
  std::size_t i = q + 2;
  bool closed = false;
  // n counts characters, with a doubled apostrophe counted as one. After the closing apostrophe
  // only the end, a comma, a blank or ";" may follow. So "='AB'C" is reported not closed, while
  // "=''" closes at once with n 0 and draws only the empty report.
  while (i < t.size()) {
    if (t[i] == L'\'') {
      if (i + 1 < t.size() && t[i + 1] == L'\'') {
        ++n;
        i += 2;
        continue;
      }
      closed = true;
      break;
    }
    ++n;
    ++i;
  }
  bool bad = !closed;
  if (closed) {
    const std::size_t a = i + 1;
    bad = !(a >= t.size() || t[a] == L',' || IsBlankW(t[a]) || t[a] == L';');
  }
  if (bad) Diag(Sev::Err, line, FillSlots(T(kNotClosed), {{L"{T}", QoteStr(t)}}));
  if (n == 0) Diag(Sev::Err, line, constants::kEmptyCharLiteral);
  return 0;
}

}  // namespace qel
