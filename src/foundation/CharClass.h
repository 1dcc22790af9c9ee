// Character classes of the operand checks, by code point and ASCII only:
// full-width letters and digits belong to none of them. And the character
// at a position of a text, read without passing its end.
#pragma once

#include <cstddef>
#include <string>

namespace qel {

inline bool IsCapital(wchar_t c) { return c >= L'A' && c <= L'Z'; }
inline bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
inline bool IsSmall(wchar_t c) { return c >= L'a' && c <= L'z'; }
inline bool IsHexDigit(wchar_t c) { return IsDigit(c) || (c >= L'A' && c <= L'F'); }
inline bool IsCapOrDigit(wchar_t c) { return IsCapital(c) || IsDigit(c); }

// Character i of s; NUL at or past its end.
inline wchar_t CharAt(const std::wstring& s, std::size_t i) { return i < s.size() ? s[i] : L'\0'; }

}  // namespace qel
