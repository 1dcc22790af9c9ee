// The entry operand of a START line. A START line with an operand becomes
// the two words JUMP entry (0x6400, the entry address), so that whatever
// enters the program at its first word goes on at the entry point.
#include <string>

#include "analysis/TCorrectScode.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "foundation/TextFill.h"
#include "link/LabelIndex.h"

namespace qel {

namespace {

constexpr int kJump = 0x6400;

// {Q} is the quoted operand, {n} its length.
const Msg kBadLetter = {L"{Q} アドレス定数に英大文字と数字以外の文字がある。",
                        L"There is a non-alphanumeric letter in the address constant of {Q}. "
                        L"The address constant should be written in capital alphanumeric "
                        L"letters. "};
const Msg kTooLong = {L"{Q} アドレス定数は８文字以内。{n} 文字ある。",
                      L"{Q}An address constant must be 1 to 8 characters in length. \n"};
const Msg kNotFound = {L"アドレス定数 {Q} と一致するラベルが存在しない。",
                       L"There does not exist any label which is identical with an address "
                       L"constant of the {Q}. "};

// The START line jumps to adr.
void SetEntry(TSrcDataW& start, int adr) {
  start.word_kazu = 2;
  start.first_word = kJump;
  start.sec_word = adr;
  start.vecWord.assign(2, TWord());
  start.vecWord[0].Bin = kJump;
  start.vecWord[1].Bin = adr;
}

}  // namespace

int TCorrectScode::CkStartAdrOperandNW(int prg, int line, int) {
  if (prg < 0 || prg >= static_cast<int>(b->vecPrgW.size()) || !b->IsLineIndex(line)) return 1;
  TSrcDataW& start = b->vecSrcW[line];
  const TPrgDataW& self = b->vecPrgW[prg];

  // With three or more operands the splitter leaves Oprnd1Str empty; the
  // operand is then the first one with its comma, judged as with two, so
  // that the line is never laid out with one word in one run of the address
  // pass and two in the other.
  const std::wstring X = !start.Oprnd1Str.empty() ? start.Oprnd1Str : start.Oprnd1ChH;
  if (X.empty()) {
    start.word_kazu = 1;
    start.first_word = 0;
    start.sec_word = 0;
    start.vecWord.assign(1, TWord());
    return 0;
  }

  const std::wstring q = StrQoteW(X);
  if (CkDaiNrMoziNAW(X) > 0) {
    // The operand stands in front of the head.
    con::Put(X + L": ");
    Diag(Sev::Err, line, Fill(T(kBadLetter), L"{Q}", q));
  }
  const int n = static_cast<int>(X.size());
  if (n > 8) {
    Diag(Sev::Err, line, FillSlots(T(kTooLong), {{L"{Q}", q}, {L"{n}", std::to_wstring(n)}}));
    return 1;
  }

  // A label of this program, the START line's own label included.
  const int at = link::FindLabelLine(*b, prg, X);
  if (at >= 0) {
    TSrcDataW& target = b->vecSrcW[at];
    target.LabelInUse = true;
    // The program's own name means the first word after the START line's
    // two words, not the START line itself, which would jump to itself.
    SetEntry(start, at == self.StartLine ? self.AbAdrAtStart + 2 : target.abAdr);
    return 0;
  }

  // Another program's name (a program names itself only through its START
  // line's label, found above).
  const int called = link::FindPrgNr(*b, X);
  if (called >= 0 && b->IsLineIndex(b->vecPrgW[called].StartLine)) {
    TPrgDataW& other = b->vecPrgW[called];
    TSrcDataW& otherStart = b->vecSrcW[other.StartLine];
    otherStart.LabelInUse = true;
    other.PrgNameInUse = true;
    SetEntry(start, otherStart.abAdr);
    return 0;
  }

  Diag(Sev::Err, line, Fill(T(kNotFound), L"{Q}", q));
  return 1;
}

}  // namespace qel
