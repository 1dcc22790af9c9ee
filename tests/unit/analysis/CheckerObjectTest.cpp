/*
 * Checks the global checker cs on its own: which settings CorrectScodeUnSetW restores and which it
 * keeps, that building a second TCorrectScode leaves cs and its counts alone, and the English line
 * prefixes. The fixture resets the counters and sets language 1 around each test.
 */
#include "AnalysisFixture.h"

namespace {

using qel::cs;
using testsupport::StdoutCapture;

TEST_F(AnalysisTest, ResetsKeepLanguageCountersAndCommaFlags) {
  cs->ErrKazu = 4;
  cs->SetLang(2);
  cs->CommaAriFlagForNextOprnd = 1;
  cs->MaxLabelMoziKazu = 3;
  cs->GRxLabelCkFlag = 0;
  cs->YoYakuGoW[2] = L"XX";
  cs->CorrectScodeUnSetW();
  EXPECT_EQ(cs->GetMaxLabelMoziKazu(), 8);
  EXPECT_EQ(cs->GetGRxLabelCkFlag(), 1);
  const wchar_t* const words[] = {L"GR0", L"GR1", L"GR2", L"GR3", L"GR4", L"GR5", L"GR6", L"GR7"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(std::wstring(cs->YoYakuGoW[i]), words[i]);
  EXPECT_EQ(cs->YoYakuGoW[8], nullptr);
  EXPECT_EQ(cs->GetLang(), 2);
  EXPECT_EQ(cs->GetLangTL(), 2);
  EXPECT_EQ(cs->ErrKazu, 4);
  EXPECT_EQ(cs->CommaAriFlagForNextOprnd, 1);
  // Cleared by hand, since CorrectScodeUnSetW keeps this flag, as the check above shows.
  cs->CommaAriFlagForNextOprnd = 0;
}

TEST_F(AnalysisTest, FurtherCheckerLeavesTheGlobalOne) {
  cs->ErrKazu = 1;
  {
    qel::TCorrectScode other;
    EXPECT_EQ(other.GetMaxLabelMoziKazu(), 8);
    EXPECT_EQ(other.wchLitH, nullptr);
    EXPECT_EQ(other.wchMoziH, nullptr);
  }
  EXPECT_EQ(cs, &qel::CorrectScode);
  EXPECT_EQ(cs->ErrKazu, 1);
}

TEST_F(AnalysisTest, EnglishLineReference) {
  StdoutCapture cap;
  cs->CoutLineEW(12);
  cs->CoutLineE(3);
  EXPECT_EQ(cap.Stop(), "line 12: line 3: ");
}

}  // namespace
