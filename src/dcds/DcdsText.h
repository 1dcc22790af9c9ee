// Small text helpers shared by the DC, DS and macro steps: the character
// at a position without reading past the end of a text, where a character
// constant closes.
#pragma once

#include <cstddef>
#include <string>

#include "foundation/TextFill.h"

namespace qel {
namespace dcds {

// The character at i, or L'\0' when i lies at or past the end of s.
inline wchar_t At(const std::wstring& s, std::size_t i) { return i < s.size() ? s[i] : L'\0'; }

// The character constant that opens with the apostrophe at `open`: the index
// of its closing apostrophe, or npos when the text ends inside it. Two
// apostrophes in a row stand for one character and do not close it.
// `chars`, when given, receives the number of characters in between.
inline std::size_t CloseOfCharConst(const std::wstring& s, std::size_t open, int* chars = nullptr) {
  int n = 0;
  std::size_t i = open + 1;
  while (i < s.size()) {
    if (s[i] == L'\'') {
      if (At(s, i + 1) != L'\'') {
        if (chars != nullptr) *chars = n;
        return i;
      }
      i += 2;
    } else {
      ++i;
    }
    ++n;
  }
  if (chars != nullptr) *chars = n;
  return std::wstring::npos;
}

}  // namespace dcds
}  // namespace qel
