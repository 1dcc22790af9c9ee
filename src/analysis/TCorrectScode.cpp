/*
 * Sets up the statement checker. The constructor fixes the locale from the environment, sets
 * language 0, clears both operand flags and the two scratch pointers, then applies the full reset.
 * The reset turns messages on and reloads GR0 to GR7, a label limit of 8 and the exact-register
 * switch. Destruction applies the same reset again.
 */
#include "analysis/TCorrectScode.h"

#include "foundation/CToolStd.h"
#include "foundation/Console.h"

namespace qel {

TCorrectScode::TCorrectScode() : CTool() {
  // Whichever instance is built, the pointer stays on the global checker
  // (it is constant-initialised to it).
  SetLocaleFromEnv();
  Lang = 0;
  CommaAriFlagForNextOprnd = 0;
  NextOprndAriFlag = 0;
  SetCorrectScode();
  wchLitH = nullptr;
  wchMoziH = nullptr;
}

TCorrectScode::~TCorrectScode() { SetCorrectScode(); }

void TCorrectScode::SetCorrectScode() {
  NotMsgOn = 0;
  CorrectScodeInitW();
}

void TCorrectScode::CorrectScodeInitW() {
  static const wchar_t* const kYoYakuGo[9] = {L"GR0", L"GR1", L"GR2", L"GR3", L"GR4",
                                              L"GR5", L"GR6", L"GR7", nullptr};
  for (int i = 0; i < 9; ++i) YoYakuGoW[i] = kYoYakuGo[i];
  MaxLabelMoziKazu = 8;
  GRxLabelCkFlag = 1;
}

void TCorrectScode::CorrectScodeUnSetW() { CorrectScodeInitW(); }

// The narrow and wide forms print the same text; n is printed as given, with nothing added.
void TCorrectScode::CoutLineE(int n) { con::Put("line " + tStd->IntToStr(n) + ": "); }

void TCorrectScode::CoutLineEW(int n) { con::Put(L"line " + tStd->IntToWStr(n) + L": "); }

}  // namespace qel
