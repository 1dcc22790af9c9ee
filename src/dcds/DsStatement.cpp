// The DS statement: its count must be a decimal number of zero or more,
// optionally after a "+", and it sets the number of words the statement
// reserves, within the memory the machine leaves below its stack area.
#include <cstdint>
#include <cwctype>
#include <limits>
#include <string_view>

#include "analysis/TCorrectScode.h"
#include "dcds/DcdsText.h"
#include "foundation/CToolStd.h"
#include "foundation/CharClass.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"

namespace qel {

using namespace std::string_view_literals;

namespace {

const Msg kEmpty = {L"DS 命令 の 右に オペランド（10 進定数）の記述がない。 ",
                    L"The operand is empty. A constant in decimal number is expected at the "
                    L"right side of DS assembler instruction. "};
// {c} is the offending character, {num} the quoted number part.
const Msg kNonNumerical = {
    L": {c}: {num}: DS 命令のオペランドに正の十進数以外の文字がある。 "
    L"DS アセンブラ命令のオペランドは、ゼロまたはゼロ以上の正の十進数で指定する。 "
    L"CASL2の仕様：２．３　アセンブラ命令（３）",
    L"{c}: {num}: Non numerical character is detected. "
    L"An operand at DS must be specified in decimal number. "
    L"And it must be positive or zero. It cannot be specified in hexadecimal. "
    L"Spec. of casl2  2.3 (3) "};
const Msg kCommaAfter = {
    L"DS 命令のオペランドの場合、数字の右に( ,) は不要。 空白でよい。",
    L"A comma is of no use at the end of the operand of DS assembler instruction. "
    L"It could be deleted. "};
// The two limits, English whatever the language.
const wchar_t* const k65535E =
    L"More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. ";
const wchar_t* const k65035E =
    L"More than 65035 words cannot be reserved, "
    L"because 500 words has been prereserved for Stack Area in comet2. ";

// The first character of a count text that is neither a digit nor a
// leading "+" followed by a digit; L'\0' when there is none.
wchar_t FirstNonNumeral(const std::wstring& num) {
  for (std::size_t i = 0; i < num.size(); ++i) {
    const wchar_t c = num[i];
    if (IsDigit(c)) continue;
    if (c == L'+' && i == 0 && num.size() > 1) continue;
    return c;
  }
  return L'\0';
}

// Reads a decimal number as wcstol does with base 10: leading white space,
// an optional sign, digits; a value beyond 64 bits is held at the limit.
// `used` receives the number of characters read (0 when there is no digit).
int64_t ReadDecimal(const std::wstring& s, std::size_t& used) {
  std::size_t i = 0;
  while (i < s.size() && std::iswspace(static_cast<wint_t>(s[i]))) ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) {
    neg = s[i] == L'-';
    ++i;
  }
  const std::size_t digits = i;
  // Built as a negative number so that the lowest value fits.
  int64_t v = 0;
  bool over = false;
  const int64_t lo = std::numeric_limits<int64_t>::min();
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    const int d = s[i] - L'0';
    if (over) continue;
    if (v < (lo + d) / 10) {
      over = true;
    } else {
      v = v * 10 - d;
    }
  }
  if (i == digits) {
    used = 0;
    return 0;
  }
  used = i;
  if (over) return neg ? lo : std::numeric_limits<int64_t>::max();
  if (neg) return v;
  return v == lo ? std::numeric_limits<int64_t>::max() : -v;
}

}  // namespace

int TCorrectScode::OprndAtDS_NW(int line) {
  if (!b->IsLineIndex(line) || b->vecSrcW[line].OpStr != L"DS"sv) {
    con::Put("Prg. Error: ");
    if (b->IsLineIndex(line)) con::Put(b->vecSrcW[line].OpStr);
    con::Put(" should have been DS.");
    con::Endl();
    return -1;
  }
  TSrcDataW& rec = b->vecSrcW[line];
  const std::wstring t = tStd->TrimSpTab(rec.Oprnd1ChH);
  if (t.empty()) {
    Diag(Sev::Err, line, kEmpty);
    return -ErrKazu;
  }
  const std::size_t blank = t.find(L' ');
  const std::wstring num = t.substr(0, blank);
  const std::wstring rest = blank == std::wstring::npos ? L"" : t.substr(blank);

  const wchar_t c = FirstNonNumeral(num);
  if (c != L'\0') {
    Diag(Sev::Err, line,
         FillSlots(T(kNonNumerical), {{L"{c}", std::wstring(1, c)}, {L"{num}", QoteStr(num)}}));
    return -ErrKazu;
  }
  const std::wstring after = tStd->TrimSpTab(rest);
  if (after.empty()) return 0;
  // Anything else after the number is taken as a comment.
  if (after[0] == L',') Diag(Sev::Warn, line, kCommaAfter);
  rec.Oprnd1ChH = num;
  return 0;
}

int TCorrectScode::SetWordKazuAtDS_NW(int line) {
  if (!b->IsLineIndex(line) || b->vecSrcW[line].OpStr != L"DS"sv) {
    con::Put("Prg. Error: ");
    return 0;
  }
  TSrcDataW& rec = b->vecSrcW[line];
  const std::wstring& text = rec.Oprnd1ChH;
  std::size_t used = 0;
  const int64_t count = ReadDecimal(text, used);
  if (used < text.size()) {
    con::Put("Prg. Error: Fail to strtol(); buf=" + std::to_string(count));
    con::Endl();
  }
  // A count beyond an int is rejected below; it is held at the int's limit.
  if (count > std::numeric_limits<int>::max()) {
    rec.word_kazu = std::numeric_limits<int>::max();
  } else if (count < std::numeric_limits<int>::min()) {
    rec.word_kazu = std::numeric_limits<int>::min();
  } else {
    rec.word_kazu = static_cast<int>(count);
  }
  const wchar_t* limit = nullptr;
  int r = 0;
  if (count > 65535) {
    limit = k65535E;
    r = -1;
  } else if (count > 65035) {
    limit = k65035E;
    r = -2;
  }
  if (limit != nullptr) {
    con::Put(ErrStrEW + LineStrEW + tStd->IntToWStr(line + 1) + L": " + limit);
    DiagEnd(Sev::Err);
  }
  return r;
}

}  // namespace qel
