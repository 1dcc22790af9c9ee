// The RPUSH and RPOP macro instructions: GR1 to GR7 saved on the stack and
// restored, GR0 left alone. RPUSH is seven PUSH 0,GRn (GR1 first), RPOP
// seven POP GRn (GR7 first), so an RPOP undoes the RPUSH before it.
#include <string_view>

#include "analysis/TCorrectScode.h"
#include "foundation/TBasicData.h"

namespace qel {

using namespace std::string_view_literals;

namespace {

constexpr int kRPushWords = 14;
constexpr int kRPopWords = 7;

// The operand check of both: no operand may follow the mnemonic.
void CheckNoOperand(TCorrectScode& c, int line, int words) {
  if (!b->IsLineIndex(line)) return;
  TSrcDataW& rec = b->vecSrcW[line];
  if (c.NoOperandAnalystNW(line, rec.Oprnd1ChH.c_str()) > 0) return;
  for (int n = 1; n <= 3; ++n) rec.OprndChH(n)->clear();
  rec.word_kazu = words;
}

// Places the line at the two counters with the given words and moves the
// counters past them.
void Place(int line, int& rl, int& ab, const int* words, int count) {
  if (!b->IsLineIndex(line)) return;
  TSrcDataW& rec = b->vecSrcW[line];
  rec.rlAdr = rl;
  rec.abAdr = ab;
  rec.word_kazu = count;
  rec.vecWord.clear();
  for (int i = 0; i < count; ++i) {
    TWord w;
    w.Bin = words[i];
    rec.vecWord.push_back(w);
  }
  rl += count;
  ab += count;
}

}  // namespace

int TCorrectScode::macroR2NW(int line) {
  if (!b->IsLineIndex(line)) return 0;
  const std::wstring& op = b->vecSrcW[line].OpStr;
  if (op == L"RPUSH"sv) {
    b->vecSrcW[line].word_kazu = kRPushWords;
    rpush2NW(line);
  } else if (op == L"RPOP"sv) {
    b->vecSrcW[line].word_kazu = kRPopWords;
    rpop2NW(line);
  }
  return 0;
}

void TCorrectScode::rpush2NW(int line) { CheckNoOperand(*this, line, kRPushWords); }
void TCorrectScode::rpop2NW(int line) { CheckNoOperand(*this, line, kRPopWords); }

int TCorrectScode::SetRLRPushMryNW(int line, int& rlAdr, int& abAdr) {
  // PUSH 0,GRn for n = 1 to 7.
  static const int kWords[kRPushWords] = {0x7001, 0,      0x7002, 0,      0x7003, 0,      0x7004,
                                          0,      0x7005, 0,      0x7006, 0,      0x7007, 0};
  Place(line, rlAdr, abAdr, kWords, kRPushWords);
  return 0;
}

int TCorrectScode::SetRLRPopMryNW(int line, int& rlAdr, int& abAdr) {
  // POP GRn for n = 7 down to 1.
  static const int kWords[kRPopWords] = {0x7170, 0x7160, 0x7150, 0x7140, 0x7130, 0x7120, 0x7110};
  Place(line, rlAdr, abAdr, kWords, kRPopWords);
  return 0;
}

}  // namespace qel
