// A text helper shared by the DC, DS and macro steps: where a character
// constant closes.
#pragma once

#include <cstddef>
#include <string>

#include "foundation/CharClass.h"
#include "foundation/TextFill.h"

namespace qel {
namespace dcds {

// The character constant that opens with the apostrophe at `open`: the index
// of its closing apostrophe, or npos when the text ends inside it. Two
// apostrophes in a row stand for one character and do not close it.
// `chars`, when given, receives the number of characters in between.
inline std::size_t CloseOfCharConst(const std::wstring& s, std::size_t open, int* chars = nullptr) {
  int n = 0;
  std::size_t i = open + 1;
  while (i < s.size()) {
    if (s[i] == L'\'') {
      if (CharAt(s, i + 1) != L'\'') {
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
