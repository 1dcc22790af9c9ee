// The address operand of a machine instruction (r,adr[,x] and adr[,x]): is
// it there, is it a stray comma, does the comma before an index register
// stand where it must; then the index register itself, GR1 to GR7 into the
// index field of the first word.
#include <string>
#include <string_view>

#include "analysis/TCorrectScode.h"
#include "foundation/CharClass.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "foundation/TextFill.h"

namespace qel {

using namespace std::string_view_literals;

namespace {

// {k} is the operand's position, {A} the address operand, {B} what follows.
const Msg kMissing1 = {L"{k} つ目のオペランドが必要。", L"The 1st operand is expected. "};
const Msg kMissing2 = {L"{k} つ目のオペランドが必要。", L"The 2nd operand is expected. "};
const Msg kMissing3 = {L"{k} つ目のオペランドが必要。", L"The 3rd operand is expected. "};
const Msg kMissingN = {L"{k} つ目のオペランドが必要。", L"Another operand is expected. "};
const Msg kLoneComma = {L"コンマの重複あるいはコンマの前にオペランドの記述がない。  ",
                        L"Dupulication of comma. "
                        L"Or an operand is expected at the left side of the comma. "};
const Msg kNoComma = {
    L"{B}:  二つ目のオペランド {QA} の右にコンマが無いのに"
    L"三つ目のオペランド（指標レジスタ）{B} の記述がある。 ",
    L"{B}: A comma is expected between the 2nd operand and the 3rd one. "
    L"2nd operand={A}   3rd operand={B}  "};
const Msg kUselessComma = {
    L"指標レジスターの記述がないのだから {k} つ目のオペランドの右のコンマは不要です。"
    L"あるいは、このコンマに続く指標レジスターの記述が必要です。",
    L"There is a comma at the right side of the operand. This comma is of no use. "
    L"Or an index register is expected at the left side of the comma. "};

// {QP} is the quoted address operand, {QX} and {X} the index-register text.
const Msg kNoIndexAfterComma = {
    L"{QP}:   二つめのオペランドの右にコンマがあるのにコンマの右に指標レジスタの記述がない。 ",
    L"{QP}:   Although there is a comma at the right side of the 2nd operand, "
    L"there is no description of an index register follwing the comma. "};
const Msg kNoCommaBeforeNext = {
    L"{QX}: 第2オペランドの右にコンマが無い。 "
    L"第２オペランドの右にコンマあるいはコメント記号（；）を明示すること。 ",
    L"{QX}: Either a comma or a comment mark(;)is expected at the right side "
    L"of the 2nd operand. "};
const Msg kGR0 = {L"指標レジスターに GR0 は使えない。 ",
                  L"GR0 cannnot be used as an index register. "};
const Msg kIndexComma = {L"指標レジスターの右のコンマは不要です。",
                         L"A comma is of no use at the right side of the the index register. "};
const Msg kBadIndex = {L"{QX} 指標レジスター GR1-GR7 が正しく記述されていない。",
                       L"{QX}  An exact description of Index Register(GR1-GR7) is expected. "};
const Msg kIndexGR89 = {
    L" 指標レジスタに使えるのは GR1-GR7 の7個だけです。"
    L" GR8-GR9 はCASL2のレジスタとして存在しないので使えない。 ",
    L"Neither GR8 nor GR9 is a general register of comet2. "
    L"Each of the GR1-GR7 can be used as an index register. "
    L"GR0 is not allowed to be an index register. "};
const Msg kIndexDigit = {L"{X}: レジスタ名（やラベル）の先頭文字に数字は使えない。",
                         L"{X}: The 1st character of a label must be a capital alphabetical "
                         L"letter. A numeral cannot be used as the 1st letter of a label. "};
const Msg kIndexSmall = {L"{X}: 小文字がある。 小文字は CASL2 では使えない。",
                         L"{X}: There is a small letter in it. "
                         L"A small letter is not allowed to be used in casl2. "};

// The text of slot k, empty for a slot that does not exist.
std::wstring Text(int line, int k) {
  const std::wstring* s = b->OprndSlot(line, k);
  return s == nullptr ? std::wstring() : *s;
}

const Msg& MissingMsg(int k) {
  switch (k) {
    case 1:
      return kMissing1;
    case 2:
      return kMissing2;
    case 3:
      return kMissing3;
    default:
      return kMissingN;
  }
}

}  // namespace

// Returns 0 when the operand is missing or is a lone comma, 1 when a further operand follows
// without a comma, and 2 otherwise. Only on 2 does it strip the operand's trailing comma and set
// the line to two words. For example, "BUF," with nothing after it draws a warning and is stored
// as "BUF".
int TCorrectScode::CkAdrOperandNW(int line, int k) {
  // The flag speaks of this statement's operand only: one refused before
  // its comma test (missing, a lone comma) leaves it 0, so the index-register
  // check that follows never reads a comma seen on an earlier line.
  CommaAriFlagForNextOprnd = 0;
  std::wstring* A = b->OprndSlot(line, k);
  if (A == nullptr || A->empty()) {
    Diag(Sev::Err, line, Fill(T(MissingMsg(k)), L"{k}", std::to_wstring(k)));
    return 0;
  }
  // Checked before the comma flag is set: a lone "," would otherwise count as an operand ending in
  // a comma.
  if (*A == L","sv) {
    Diag(Sev::Err, line, T(kLoneComma));
    return 0;
  }
  CkCommaExsistForNextOprndNW(line, k);
  const std::wstring B = Text(line, k + 1);
  // The early return here leaves the record's word count untouched.
  if (CommaAriFlagForNextOprnd == 0 && !B.empty()) {
    Diag(Sev::Err, line,
         FillSlots(T(kNoComma), {{L"{QA}", QoteStr(*A)}, {L"{A}", *A}, {L"{B}", B}}));
    return 1;
  }
  if (CommaAriFlagForNextOprnd != 0) {
    if (B.empty()) Diag(Sev::Warn, line, Fill(T(kUselessComma), L"{k}", std::to_wstring(k)));
    // This trims the stored slot itself, so later passes see the bare address; the flag still
    // remembers the comma for RegXNW.
    A->pop_back();
  }
  TSrcDataW& rec = b->vecSrcW[line];
  rec.word_kazu = 2;
  rec.sec_word = 0;
  return 2;
}

// The flag becomes 1 only when slot k is non-empty and its last character is a comma; a null or
// empty slot gives 0.
void TCorrectScode::CkCommaExsistForNextOprndNW(int line, int k) {
  const std::wstring* s = b->OprndSlot(line, k);
  CommaAriFlagForNextOprnd = (s != nullptr && !s->empty() && s->back() == L',') ? 1 : 0;
}

bool TCorrectScode::CkNextOprndExistNW(int line, int k) {
  const std::wstring* s = b->OprndSlot(line, k);
  return s != nullptr && !s->empty();
}

// Both overloads ignore their argument and return the flag as 0 or 1.
int TCorrectScode::GetCommaAriFlagForNextOprnd(const std::string&) const {
  return CommaAriFlagForNextOprnd != 0 ? 1 : 0;
}

int TCorrectScode::GetCommaAriFlagForNextOprnd(const char*) const {
  return CommaAriFlagForNextOprnd != 0 ? 1 : 0;
}

// Reads the comma flag that CkAdrOperandNW set for slot k-1, so it must follow that call on the
// same line. It returns 1 for an invalid line or any error, and 0 when there is no index register
// or a valid one.
int TCorrectScode::RegXNW(int line, int k) {
  if (!b->IsLineIndex(line)) return 1;
  std::wstring* Xp = b->OprndSlot(line, k);
  std::wstring* Np = b->OprndSlot(line, k + 1);
  const std::wstring X = Xp == nullptr ? std::wstring() : *Xp;
  const bool comma = GetCommaAriFlagForNextOprnd("RegXNW") != 0;

  // A comma after the address promised an index register, but slot k is empty.
  if (comma && X.empty()) {
    Diag(Sev::Err, line, Fill(T(kNoIndexAfterComma), L"{QP}", QoteStr(Text(line, k - 1))));
    return 1;
  }
  // Without a comma, any text in slot k+1 means the address was not properly separated. The quoted
  // text is slot k, which may be empty.
  if (!comma && CkNextOprndExistNW(line, k + 1)) {
    const std::wstring t = Fill(T(kNoCommaBeforeNext), L"{QX}", QoteStr(X));
    if (IsJa()) {
      Diag(Sev::Err, line, t);
    } else {
      // The English head runs straight into the quoted text, without ": ".
      con::Put(ErrStrEW + LineStrEW + std::to_wstring(line + 1) + t);
      DiagEnd(Sev::Err);
    }
    return 1;
  }
  TSrcDataW& rec = b->vecSrcW[line];
  // No index register: the instruction stays two words and the first word is not changed.
  if (X.empty()) {
    rec.word_kazu = 2;
    return 0;
  }

  // "GR" and a digit 0 to 7, alone or followed by a comma. "GR3" and "GR3," pass, while "GR3X" and
  // "GR8" fall through to the analysis below.
  const bool reg = X.size() >= 3 && X[0] == L'G' && X[1] == L'R' && X[2] >= L'0' && X[2] <= L'7' &&
                   (X.size() == 3 || X[3] == L',');
  if (reg) {
    if (X[2] == L'0') {
      Diag(Sev::Err, line, T(kGR0));
      // GR0 is refused, but its text is still cut to three characters.
      Xp->resize(3);
      return 1;
    }
    if (X.size() > 3) Diag(Sev::Warn, line, T(kIndexComma));
    Xp->resize(3);
    // Slot k+1 is emptied once a valid register is taken.
    if (Np != nullptr) Np->clear();
    rec.word_kazu = 2;
    // ORs the register number into the first word; GR5 sets the bits of 5.
    rec.first_word |= X[2] - L'0';
    return 0;
  }

  // The general message comes first, then the detailed causes. The count IndexRegAnalystNW returns
  // is not used: the result is 1 in any case.
  Diag(Sev::Err, line, Fill(T(kBadIndex), L"{QX}", QoteStr(X)));
  ZenKakuSpaceAnalystNW(X, line);
  IndexRegAnalystNW(line, k);
  return 1;
}

// Counts up to three separate causes, each reported at most once. "GR8" counts 1. "8gr" counts 2,
// for its leading digit and its small letters. "gr8" counts 1, because only an exact "GR8" or
// "GR9" matches the first test.
int TCorrectScode::IndexRegAnalystNW(int line, int k) {
  const std::wstring X = Text(line, k);
  int n = 0;
  if (X == L"GR8"sv || X == L"GR9"sv) {
    Diag(Sev::Err, line, T(kIndexGR89));
    ++n;
  }
  if (!X.empty() && IsDigit(X[0])) {
    Diag(Sev::Err, line, Fill(T(kIndexDigit), L"{X}", X));
    ++n;
  }
  // The loop stops at the first small letter, so a text with several gives one message.
  for (wchar_t c : X) {
    if (c >= L'a' && c <= L'z') {
      Diag(Sev::Err, line, Fill(T(kIndexSmall), L"{X}", X));
      ++n;
      break;
    }
  }
  return n;
}

}  // namespace qel
