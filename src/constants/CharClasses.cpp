// Character classes of operand texts, and the check and conversion of the
// numeric literals (=123, =-5, =#00FF) of address operands.
#include <string>

#include "analysis/TCorrectScode.h"
#include "constants/ConstantsCommon.h"
#include "foundation/CToolStd.h"
#include "foundation/Console.h"

namespace qel {

namespace {

// {K} is the constant number, {Q} the quoted text, {v} a value, {n} a count.
const Msg kDecNonDigit = {
    L"{K} 番目の定数： :{Q}: 10進定数の中に数字以外の文字がある。",
    L" Constant Nr={K}: {Q}: There is non-numerical letter in the decimal constant. "};
// The note DecStrToIntG shows for a decimal literal outside -32768..32767; unlike an address
// operand, a value from 32768 to 65535 draws it too.
const Msg kDecRange = {
    L": {K} 番目の定数： : 十進定数 {v} が -32768 から 32767 までの範囲にないので、"
    L"その下位１６ビットが格納される。（仕様2・3（４））  ",
    L" Constant Nr={K}: {v} The decimal number constant is out of range. "
    L"It should be between -32768 and 32767. So its lower 16-bits are saved in a memory. "
    L"(Spec. 2.3 (4)) "};
const Msg kHexBadDigit = {
    L": {K} 番目の定数： : {Q}:  16進数は 0-9 の数字と A-F の英大文字で記述する。",
    L" Constant Nr={K}: {Q}: A hexadecimal number is written in 0-9 and A-F. "
    L"A hexadecimal number is written in capital letter. "};
const Msg kHexTooLong = {
    L"{K} 番目の定数： {Q} 16進数は4文字で記述する。{n} 文字ある。",
    L" Constant Nr={K} {Q} A hexadecimal number should be written in four letters. "
    L"There are {n} letters in it. "};
const Msg kHexEmpty = {L"# の右に記述がない。",
                       L"There is no description at the right side of #. "};
const Msg kHexTooShort = {
    L"{K} 番目の定数： {Q} 16進数は4文字で記述する。{n} 文字しかない。",
    L" Constant Nr={K}: {Q} A hexadecimal number is written in four letters. {only}"};
// The English tail of kHexTooShort.
const wchar_t* const kOnlyOneEn = L"There is only one letter in it. ";
const wchar_t* const kOnlyNEn = L"There are only {n} letters in it. ";

// Formats the one-based constant number k + 1 and the counts for the message slots.
std::wstring Nr(long long n) { return std::to_wstring(n); }

}  // namespace

// Returns the index of the first character that is not a capital letter or digit, else 0.
int TCorrectScode::CkDaiNrMoziNAW(const std::wstring& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!IsCapOrDigit(text[i])) return static_cast<int>(i);
  return 0;
}

// Returns the index of the first small letter, else 0.
int TCorrectScode::CkKoMoziNAW(const std::wstring& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (IsSmall(text[i])) return static_cast<int>(i);
  return 0;
}

// Starts at 1 to skip the leading "#", and returns the index of the first character that is not a
// hex digit, else 0.
int TCorrectScode::CkHexMoziNAW(const std::wstring& text) {
  for (std::size_t i = 1; i < text.size(); ++i)
    if (!IsHexDigit(text[i])) return static_cast<int>(i);
  return 0;
}

// Checks every character, the first included, and gives only 1 or 0.
int TCorrectScode::CkDaiNrMozi(const std::wstring& text) {
  for (wchar_t c : text)
    if (!IsCapOrDigit(c)) return 1;
  return 0;
}

int TCorrectScode::CkMoziKazu(const std::wstring& text) { return static_cast<int>(text.size()); }

// One leading sign is dropped, then every remaining character must be a digit; an empty rest
// passes with 0. Example: "+12" passes, and "1A" prints the error and returns -1.
int TCorrectScode::CkDecConstG(const std::wstring& text, int line, int k) {
  std::wstring t = text;
  if (!t.empty() && (t[0] == L'+' || t[0] == L'-')) t.erase(0, 1);
  for (wchar_t c : t) {
    if (IsDigit(c)) continue;
    DspHead(Sev::Err, line);
    con::Put(FillSlots(T(kDecNonDigit), {{L"{K}", Nr(k + 1LL)}, {L"{Q}", QoteStr(t)}}));
    DiagEnd(Sev::Err);
    return -1;
  }
  return 0;
}

int TCorrectScode::DecStrToIntG(const std::wstring& text, int line, int k) {
  const std::int64_t v = constants::ReadDec64(text);
  if (v < -32768 || v > 32767) {
    DspHead(Sev::Note, line);
    con::Put(FillSlots(T(kDecRange), {{L"{K}", Nr(k + 1LL)}, {L"{v}", Nr(v)}}));
    DiagEnd(Sev::Note);
  }
  // Unlike the address operand's Low16, the value is not cut to 16 bits: 40000 gives the note and
  // is returned as 40000.
  return constants::Low32(v);
}

int TCorrectScode::CkHexConstG(const std::wstring& text, int line, int k) {
  // text begins with "#" and t is what follows it. The checks run in a fixed order: a bad digit
  // gives -1, more than four gives -2, empty gives -3, exactly four gives 0, and fewer gives -4.
  // So "#12G45" reports only the bad digit.
  const std::wstring t = text.empty() ? text : text.substr(1);
  const std::wstring K = Nr(k + 1LL);
  const std::wstring n = Nr(static_cast<long long>(t.size()));
  for (wchar_t c : t) {
    if (IsHexDigit(c)) continue;
    DspHead(Sev::Err, line);
    con::Put(FillSlots(T(kHexBadDigit), {{L"{K}", K}, {L"{Q}", QoteStr(t)}}));
    DiagEnd(Sev::Err);
    return -1;
  }
  if (t.size() > 4) {
    DspHead(Sev::Err, line);
    con::Put(FillSlots(T(kHexTooLong), {{L"{K}", K}, {L"{Q}", QoteStr(t)}, {L"{n}", n}}));
    DiagEnd(Sev::Err);
    return -2;
  }
  if (t.empty()) {
    // The empty case prints its message with no DspHead before it.
    con::Put(T(kHexEmpty));
    DiagEnd(Sev::Err);
    return -3;
  }
  if (t.size() == 4) return 0;
  DspHead(Sev::Err, line);
  // A single letter uses the singular tail; otherwise {n} is filled, so "#FF" ends in "There are
  // only 2 letters in it."
  const std::wstring only = FillSlots(t.size() == 1 ? kOnlyOneEn : kOnlyNEn, {{L"{n}", n}});
  con::Put(FillSlots(T(kHexTooShort),
                     {{L"{K}", K}, {L"{Q}", QoteStr(t)}, {L"{n}", n}, {L"{only}", only}}));
  DiagEnd(Sev::Err);
  return -4;
}

// The line and constant number are not used. At most four characters after "#" are read, most
// significant first: "#00FF" gives 0, 0, 15, 15 and so 255, and "#1A" gives 26.
int TCorrectScode::HexStrToIntG(const std::wstring& text, int, int) {
  int v = 0;
  // The four digits after the "#"; a character that is no digit counts 0.
  for (std::size_t i = 1; i < text.size() && i <= 4; ++i) {
    const wchar_t c = text[i];
    int d = 0;
    if (IsDigit(c))
      d = static_cast<int>(c - L'0');
    else if (c >= L'A' && c <= L'F')
      d = static_cast<int>(c - L'A') + 10;
    v = v * 16 + d;
  }
  return v;
}

}  // namespace qel
