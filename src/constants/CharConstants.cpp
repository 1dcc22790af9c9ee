// Character constants: the words of a quoted text ('AB''C' is A, an
// apostrophe and C, one word each) and the record of a character literal.
#include <string>

#include "analysis/TCorrectScode.h"
#include "constants/CharWord.h"
#include "foundation/TBasicData.h"

namespace qel {

int TCorrectScode::CountWordKazuAtCharConst_NAW(const std::wstring& text) {
  if (text.size() < 2) return -1;
  // Units after the opening apostrophe: a doubled apostrophe is one unit;
  // the last unit is the closing apostrophe.
  int units = 0;
  for (std::size_t i = 1; i < text.size();) {
    if (text[i] == L'\'' && i + 1 < text.size() && text[i + 1] == L'\'')
      i += 2;
    else
      i += 1;
    ++units;
  }
  return units - 1;
}

int TBasicData::SetLiteCharConstMryInNW(int line, std::wstring text) {
  if (text.size() < 3 || !IsLineIndex(line)) return -1;
  TLiteralConstW lit;
  // The first and the last character (the apostrophes) are never taken on
  // their own; a doubled apostrophe is one apostrophe character.
  const std::size_t end = text.size() - 1;
  for (std::size_t i = 1; i < end;) {
    TCharConstW ch;
    if (text[i] == L'\'' && text[i + 1] == L'\'') {
      ch.Bin = 0x27;
      i += 2;
    } else {
      ch.Bin = CharWord(text[i]);
      i += 1;
    }
    lit.vecBin.push_back(ch);
  }
  std::vector<TLiteralConstW>& v = vecSrcW[line].vecLiteConst;
  v.clear();
  v.push_back(std::move(lit));
  return 0;
}

}  // namespace qel
