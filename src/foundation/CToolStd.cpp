/*
 * String helpers: bounded copies, trims of spaces, tabs, CR and the ideographic space, integer and
 * ordinal texts, and conversions between narrow and wide text through the C locale. The copies
 * truncate to the given size and end with a terminator whenever the target is non-null and its
 * size is nonzero; a null source gives an empty string. wstrTOstr writes UTF-8 itself when the
 * locale is UTF-8 and otherwise uses wcrtomb, putting '?' for each character it cannot encode.
 * strTOwstr stops at the first byte sequence it cannot decode.
 */
#include "foundation/CToolStd.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <utility>

#include "foundation/CharClass.h"
#include "foundation/Console.h"

namespace qel {

CToolStd::CToolStd() { SetLocaleFromEnv(); }

// StrCpyS takes (destination, size, source), while StrNCpyS takes the source before the size.
void CToolStd::StrCpyS(char* dst, std::size_t size, const char* src) const {
  StrNCpyS(dst, src, size);
}

wchar_t* CToolStd::StrCpyS(wchar_t* dst, std::size_t size, const wchar_t* src) const {
  return CopyStrS(dst, size, src);
}

wchar_t* CToolStd::WCsCpyS(wchar_t* dst, std::size_t size, const wchar_t* src) const {
  return CopyStrS(dst, size, src);
}

wchar_t* CToolStd::CopyStrS(wchar_t* dst, std::size_t size, const wchar_t* src) const {
  // A null target or a size of 0 writes nothing; with size 4, "hello" becomes "hel".
  if (dst == nullptr || size == 0) return dst;
  std::size_t i = 0;
  if (src != nullptr) {
    for (; i + 1 < size && src[i] != L'\0'; ++i) dst[i] = src[i];
  }
  dst[i] = L'\0';
  return dst;
}

void CToolStd::StrNCpyS(char* dst, const char* src, std::size_t n) const {
  if (dst == nullptr || n == 0) return;
  std::size_t i = 0;
  if (src != nullptr) {
    for (; i + 1 < n && src[i] != '\0'; ++i) dst[i] = src[i];
  }
  dst[i] = '\0';
}

namespace {
bool IsSpTab(wchar_t c) { return c == L' ' || c == L'\t'; }
bool IsSpCrTab(wchar_t c) { return IsSpTab(c) || c == L'\r'; }
// TrimR is the only trim that also removes U+3000.
bool IsSpZenTab(wchar_t c) { return IsSpTab(c) || c == L'\x3000'; }

template <class Pred>
std::wstring TrimLeft(const std::wstring& s, Pred removable) {
  std::size_t i = 0;
  while (i < s.size() && removable(s[i])) ++i;
  return s.substr(i);
}

// Taken by value, so that a text handed over by move is trimmed in place.
template <class Pred>
std::wstring TrimRight(std::wstring s, Pred removable) {
  std::size_t n = s.size();
  while (n > 0 && removable(s[n - 1])) --n;
  s.resize(n);
  return s;
}
}  // namespace

std::wstring CToolStd::TrimSpTabL(const std::wstring& s) const { return TrimLeft(s, IsSpTab); }
std::wstring CToolStd::TrimSpTabR(const std::wstring& s) const { return TrimRight(s, IsSpTab); }
std::wstring CToolStd::TrimSpTab(const std::wstring& s) const { return TrimSpTabR(TrimSpTabL(s)); }
std::wstring CToolStd::TrimSpCrTabR(const std::wstring& s) const { return TrimRight(s, IsSpCrTab); }
std::wstring CToolStd::TrimSpCrTabR(std::wstring&& s) const {
  return TrimRight(std::move(s), IsSpCrTab);
}
std::wstring CToolStd::TrimR(const std::wstring& s) const { return TrimRight(s, IsSpZenTab); }
void CToolStd::TrimSpTabIn(std::wstring& s) const {
  s = TrimRight(std::move(s), IsSpTab);
  // Trailing blanks go first; then the leading run that SkipBlanks counts from 0 is erased in
  // place.
  s.erase(0, SkipBlanks(s, 0));
}

std::string CToolStd::IntToStr(int n) const { return std::to_string(n); }
// As std::to_wstring, without the formatted-output machinery it goes
// through: every message head prints a line number.
std::wstring CToolStd::IntToWStr(int n) const {
  wchar_t buf[12];
  wchar_t* p = buf + 12;
  // Negation is done in unsigned arithmetic, so INT_MIN becomes 2147483648 without overflow; 10
  // digits and a sign fit in the 12 slots.
  unsigned u = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
  do {
    *--p = static_cast<wchar_t>(L'0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (n < 0) *--p = L'-';
  return std::wstring(p, buf + 12);
}
std::wstring CToolStd::IntToStrW(int n) const { return IntToWStr(n); }

// Only 1, 2 and 3 get their own suffix; every other number takes "th", so 4 becomes "4th".
std::string CToolStd::GetOrdinalNrStr(int n) const {
  switch (n) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    default:
      return IntToStr(n) + "th";
  }
}

std::wstring CToolStd::GetOrdinalNrStrW(int n) const { return strTOwstr(GetOrdinalNrStr(n)); }

std::wstring CToolStd::strTOwstr(const std::string& s) const {
  std::wstring out;
  if (s.empty()) return out;
  std::mbstate_t st{};
  const char* p = s.c_str();
  // strlen stops at the first NUL, so bytes after an embedded NUL are not converted.
  std::size_t left = std::strlen(p);
  while (left > 0) {
    wchar_t wc = 0;
    std::size_t r = std::mbrtowc(&wc, p, left, &st);
    // An invalid or incomplete sequence ends the conversion, and the characters converted so far
    // are returned.
    if (r == 0 || r == static_cast<std::size_t>(-1) || r == static_cast<std::size_t>(-2)) break;
    out.push_back(wc);
    p += r;
    left -= r;
  }
  return out;
}

namespace {

// The UTF-8 form of wc at p, as the C library's conversion of a UTF-8
// locale gives it; null for a code that is no character (a surrogate, or
// beyond U+10FFFF).
char* PutUtf8(char* p, wchar_t wc) {
  const auto c = static_cast<std::uint32_t>(wc);
  // For example, U+00E9 takes the two-byte branch: 0xE9 >> 6 is 3, giving C3, and 0xE9 & 0x3F is
  // 0x29, giving A9.
  if (c < 0x80) {
    *p++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *p++ = static_cast<char>(0xC0 | (c >> 6));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Surrogate codes have no UTF-8 form, so the caller writes '?' in their place.
    if (c >= 0xD800 && c <= 0xDFFF) return nullptr;
    *p++ = static_cast<char>(0xE0 | (c >> 12));
    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c <= 0x10FFFF) {
    *p++ = static_cast<char>(0xF0 | (c >> 18));
    *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    return nullptr;
  }
  return p;
}

}  // namespace

// p must have room for MB_LEN_MAX bytes. A NUL wide character is never converted and comes out as
// '?'.
char* PutMultibyte(char* p, wchar_t wc, std::mbstate_t& st, bool utf8) {
  char* end = nullptr;
  if (wc != L'\0') {
    // In a UTF-8 locale the conversion is done here, without a call per
    // character: the listings convert every word's text.
    if (utf8) {
      end = PutUtf8(p, wc);
    } else {
      const std::size_t r = std::wcrtomb(p, wc, &st);
      if (r != static_cast<std::size_t>(-1)) {
        end = p + r;
      } else {
        // A character the locale cannot encode: a stand-in, and on.
        st = std::mbstate_t{};
      }
    }
  }
  if (end != nullptr) return end;
  *p = '?';
  return p + 1;
}

std::string CToolStd::wstrTOstr(const std::wstring& ws) const {
  std::string out;
  if (ws.empty()) return out;
  // Reserving one byte per wide character covers ASCII text without regrowth.
  out.reserve(ws.size());
  // The locale is tested once per string rather than once per character.
  const bool utf8 = IsUtf8Locale();
  std::mbstate_t st{};
  char buf[MB_LEN_MAX];
  for (wchar_t wc : ws)
    out.append(buf, static_cast<std::size_t>(PutMultibyte(buf, wc, st, utf8) - buf));
  return out;
}

}  // namespace qel
