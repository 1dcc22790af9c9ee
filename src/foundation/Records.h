// The records of the per-file store: one line, one program, and the small
// records that hang off a line.
#pragma once

#include <string>
#include <vector>

namespace qel {

// The longest operand field a line may have, in characters; a longer field
// is reported and not split.
constexpr int kOprndMaxLen = 249;

// One memory word generated for a line.
class TWord {
 public:
  int Bin = 0;
  int rlAdr = 0;
  int abAdr = 0;
  int LineNr = 0;
};

// One character of a character constant or literal.
class TCharConstW {
 public:
  int Bin = 0;
  int abAdr = 0;
};

// The literal of a line's address operand.
class TLiteralConstW {
 public:
  int Bin = 0;
  int rlAdr = 0;
  int abAdr = 0;
  std::vector<TCharConstW> vecBin;
};

// One operand of a DC statement.
class TOprndWChAtDC {
 public:
  std::wstring Str;
  int Bin = 0;
  std::vector<TCharConstW> vecBin;
  std::wstring Type;
  int WordKazu = 0;
  int abAdr = 0;

  // vecBin := the characters of the character constant Str (between its
  // apostrophes, a doubled apostrophe as one); the number of characters.
  int StrToBin();
};

// One program of the source file: a START line up to its END line.
class TPrgDataW {
 public:
  int MaxRlWordKazu = 0;
  int AbAdrAtStart = 0;
  int AbAdrAtLiteConst = 0;
  int AbAdrAtEnd = 0;
  std::wstring PrgName;
  bool PrgNameInUse = false;
  int StartLine = 0;
  int EndLine = 0;

  int GetAbAdrAtStart() const;
};

// One physical line of the source file and every stage of its analysis.
class TSrcDataW {
 public:
  std::wstring Src;
  std::wstring tSrc;
  int rlAdr = 0;
  int abAdr = 0;
  std::wstring Label;
  std::wstring OpStr;
  bool LabelInUse = false;
  std::wstring OpOprndComStr;
  std::wstring OprndComStr;
  // The operand field and operands 1 to 4 as the operand splitter cut them;
  // none is longer than kOprndMaxLen.
  std::wstring OprndComChH;
  std::wstring Oprnd1ChH;
  std::wstring Oprnd2ChH;
  std::wstring Oprnd3ChH;
  std::wstring Oprnd4ChH;
  std::wstring Oprnd1Str;
  int word_kazu = 0;
  int first_word = 0;
  int sec_word = 0;
  std::vector<TWord> vecWord;
  std::vector<TLiteralConstW> vecLiteConst;
  std::vector<TOprndWChAtDC> vecOprndAtDC;

  // The operand texts as one table: 0 is OprndComChH, 1 to 4 are
  // Oprnd1ChH to Oprnd4ChH. Returns nullptr for any other k.
  std::wstring* OprndChH(int k);
  const std::wstring* OprndChH(int k) const;
};

}  // namespace qel
