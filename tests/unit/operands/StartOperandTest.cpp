#include "OperandsFixture.h"

namespace {

using qel::b;
using qel::cs;
using testsupport::StdoutCapture;

// MAIN at address 10 (its START line, then GO at 12), SUB at 20 (its START
// line, then X at 21), as the address pass leaves them.
void TwoPrograms(const std::wstring& oprnd1Str, const std::wstring& oprnd1 = L"") {
  OperandsTest::Clear();
  OperandsTest::AddProgram({L"MAIN\tSTART", L"GO\tNOP", L"\tEND"});
  OperandsTest::AddProgram({L"SUB\tSTART", L"X\tNOP", L"\tEND"});
  const wchar_t* labels[] = {L"MAIN", L"GO", L"", L"SUB", L"X", L""};
  const int adr[] = {10, 12, 0, 20, 21, 0};
  for (int i = 0; i < 6; ++i) {
    OperandsTest::Line(i).Label = labels[i];
    OperandsTest::Line(i).abAdr = adr[i];
  }
  b->vecPrgW[0].PrgName = L"MAIN";
  b->vecPrgW[0].AbAdrAtStart = 10;
  b->vecPrgW[1].PrgName = L"SUB";
  b->vecPrgW[1].AbAdrAtStart = 20;
  OperandsTest::Line(0).Oprnd1Str = oprnd1Str;
  OperandsTest::Line(0).Oprnd1ChH = oprnd1.empty() ? oprnd1Str : oprnd1;
  OperandsTest::Line(0).word_kazu = 2;
}

std::vector<int> Words(int line) {
  std::vector<int> w;
  for (const qel::TWord& t : OperandsTest::Line(line).vecWord) w.push_back(t.Bin);
  return w;
}

TEST_F(OperandsTest, StartOperandSetsTheEntryJump) {
  struct Case {
    const wchar_t* operand;
    int entry;
    int labelLine;  // the line whose label counts as referenced
    bool subCalled;
  };
  const Case cases[] = {
      {L"GO", 12, 1, false},
      // The program's own name: the first word after the START line's two.
      {L"MAIN", 12, 0, false},
      {L"SUB", 20, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.operand));
    TwoPrograms(c.operand);
    StdoutCapture cap;
    EXPECT_EQ(cs->CkStartAdrOperandNW(0, 0, 2), 0);
    EXPECT_EQ(cap.Stop(), "");
    EXPECT_EQ(Line(0).word_kazu, 2);
    EXPECT_EQ(Line(0).first_word, 0x6400);
    EXPECT_EQ(Line(0).sec_word, c.entry);
    EXPECT_EQ(Words(0), (std::vector<int>{0x6400, c.entry}));
    EXPECT_TRUE(Line(c.labelLine).LabelInUse);
    EXPECT_EQ(b->vecPrgW[1].PrgNameInUse, c.subCalled);
    EXPECT_FALSE(b->vecPrgW[0].PrgNameInUse);
  }

  // A label of the program wins over another program's name.
  TwoPrograms(L"SUB");
  Line(1).Label = L"SUB";
  EXPECT_EQ(cs->CkStartAdrOperandNW(0, 0, 2), 0);
  EXPECT_EQ(Line(0).sec_word, 12);
  EXPECT_FALSE(b->vecPrgW[1].PrgNameInUse);
}

TEST_F(OperandsTest, StartWithoutOperandIsOneWord) {
  TwoPrograms(L"");
  Line(0).vecWord.resize(3);
  EXPECT_EQ(cs->CkStartAdrOperandNW(0, 0, 2), 0);
  EXPECT_EQ(Line(0).word_kazu, 1);
  EXPECT_EQ(Line(0).first_word, 0);
  EXPECT_EQ(Words(0), std::vector<int>{0});
}

TEST_F(OperandsTest, StartOperandFaults) {
  struct Case {
    const wchar_t* operand;
    int errors;
  };
  const Case cases[] = {
      {L"X", 1},          // a label of another program
      {L"AbC", 2},        // E1 and not found
      {L"abc", 1},        // the bad letter is the first: not found only
      {L"aBC", 1},        //
      {L"ABCDEFGHI", 1},  // too long only
      {L"ABCDEFGHi", 2},  // bad letter, too long
      {L"GO,", 2},        // two operands: the first keeps its comma
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.operand));
    TwoPrograms(c.operand);
    Line(0).sec_word = 77;
    StdoutCapture cap;
    EXPECT_EQ(cs->CkStartAdrOperandNW(0, 0, 2), 1);
    cap.Stop();
    EXPECT_EQ(cs->ErrKazu, c.errors);
    EXPECT_EQ(Line(0).sec_word, 77);
    EXPECT_FALSE(Line(1).LabelInUse);
  }
}

// With three operands the splitter leaves Oprnd1Str empty: the first
// operand, with its comma, is judged as with two operands, not taken as
// "no operand" (which would make the line one word in one run of the
// address pass and two in the other).
TEST_F(OperandsTest, StartWithThreeOperandsIsJudgedLikeTwo) {
  TwoPrograms(L"", L"GO,");
  StdoutCapture cap;
  EXPECT_EQ(cs->CkStartAdrOperandNW(0, 0, 2), 1);
  EXPECT_EQ(cap.Stop(),
            "GO,: Error : line 1: There is a non-alphanumeric letter in the address constant of  "
            "\"GO,\" . The address constant should be written in capital alphanumeric letters. \n"
            "Error : line 1: There does not exist any label which is identical with an address "
            "constant of the  \"GO,\" . \n");
  EXPECT_EQ(cs->ErrKazu, 2);
  EXPECT_EQ(Line(0).word_kazu, 2);
}

TEST_F(OperandsTest, StartOperandMessages) {
  TwoPrograms(L"ABCDEFGHI");
  StdoutCapture cap;
  cs->CkStartAdrOperandNW(0, 0, 2);
  EXPECT_EQ(cap.Stop(),
            "Error : line 1:  \"ABCDEFGHI\" An address constant must be 1 to 8 characters in "
            "length. \n\n");

  TwoPrograms(L"ABCDEFGHI");
  Lang(0);
  StdoutCapture cap2;
  cs->CkStartAdrOperandNW(0, 0, 2);
  EXPECT_EQ(cap2.Stop(),
            "エラー： 1 行目：  \"ABCDEFGHI\"  アドレス定数は８文字以内。9 文字ある。\n");

  TwoPrograms(L"AbC");
  Lang(0);
  StdoutCapture cap3;
  cs->CkStartAdrOperandNW(0, 0, 2);
  EXPECT_EQ(cap3.Stop(),
            "AbC: エラー： 1 行目：  \"AbC\"  アドレス定数に英大文字と数字以外の文字がある。\n"
            "エラー： 1 行目： アドレス定数  \"AbC\"  と一致するラベルが存在しない。\n");
}

}  // namespace
