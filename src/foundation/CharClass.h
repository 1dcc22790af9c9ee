// Character classes of the operand checks, by code point and ASCII only:
// full-width letters and digits belong to none of them. The blanks (a blank
// or a TAB) of a text, and the character at a position of a text, read
// without passing its end.
#pragma once

#include <cstddef>
#include <string>

namespace qel {

inline bool IsCapital(wchar_t c) { return c >= L'A' && c <= L'Z'; }
inline bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
inline bool IsSmall(wchar_t c) { return c >= L'a' && c <= L'z'; }
inline bool IsHexDigit(wchar_t c) { return IsDigit(c) || (c >= L'A' && c <= L'F'); }
inline bool IsCapOrDigit(wchar_t c) { return IsCapital(c) || IsDigit(c); }

// The first blank or TAB of s at or after `from`; npos when there is none.
inline std::size_t FindBlank(const std::wstring& s, std::size_t from = 0) {
  for (; from < s.size(); ++from) {
    if (s[from] == L' ' || s[from] == L'\t') return from;
  }
  return std::wstring::npos;
}
// The first character of s at or after `from` that is neither a blank nor a
// TAB; s.size() when there is none.
inline std::size_t SkipBlanks(const std::wstring& s, std::size_t from) {
  while (from < s.size() && (s[from] == L' ' || s[from] == L'\t')) ++from;
  return from;
}

// Character i of s; NUL at or past its end.
inline wchar_t CharAt(const std::wstring& s, std::size_t i) { return i < s.size() ? s[i] : L'\0'; }

}  // namespace qel
