// The DC operand list: the split of the canonical field, the check of each
// operand by its first character, and the word count.
#include <vector>

#include "dcds/DcdsFixture.h"

namespace {

using qel::cs;
using qel::TOprndWChAtDC;
using testsupport::StdoutCapture;

// START, a DC line with the field, a line labelled LBL, END.
int DcLine(const std::wstring& field) {
  AnalysisTest::Program({L"PRG\tSTART", L"", L"LBL\tDS\t1", L"\tEND"});
  AnalysisTest::Line(0).Label = L"PRG";
  AnalysisTest::Line(0).OpStr = L"START";
  AnalysisTest::Line(1).OpStr = L"DC";
  AnalysisTest::Line(1).OprndComChH = field;
  AnalysisTest::Line(2).Label = L"LBL";
  AnalysisTest::Line(2).OpStr = L"DS";
  AnalysisTest::Line(3).OpStr = L"END";
  return 1;
}

// Sets only Str on each operand, so SetWordKazuAtDC_NW can be driven without the split.
void SetList(int line, const std::vector<std::wstring>& texts) {
  AnalysisTest::Line(line).vecOprndAtDC.clear();
  for (const std::wstring& t : texts) {
    TOprndWChAtDC o;
    o.Str = t;
    AnalysisTest::Line(line).vecOprndAtDC.push_back(o);
  }
}

// operands follows the Operands() format, with '|' after each; kinds uses '?' for any other Type.
struct SplitCase {
  const wchar_t* field;
  const wchar_t* operands;
  const wchar_t* kinds;  // C for "Const", Q for "CharConst"
};

// A comma inside a constant that starts with an apostrophe does not split it, and that operand
// gets Type CharConst. A leading comma gives an empty first operand, while a trailing comma adds
// none. Text right after the closing apostrophe stays with the constant ("'AB'C"). An apostrophe
// that does not start an operand does not protect a comma, so X'Y,Z' splits in two.
TEST_F(DcdsTest, SplitKeepsCharacterConstantsWhole) {
  const SplitCase cases[] = {
      {L"1,#00FF,'AB',LBL", L"1|#00FF|'AB'|LBL|", L"CCQC"},
      {L"'A,B',3", L"'A,B'|3|", L"QC"},
      {L"'IT''S'", L"'IT''S'|", L"Q"},
      {L"''''", L"''''|", L"Q"},
      {L",1", L"|1|", L"CC"},
      {L"1,", L"1|", L"C"},
      {L",", L"|", L"C"},
      {L"'AB'C", L"'AB'C|", L"Q"},
      // After the constant, a stretch without an apostrophe first runs to the
      // next comma.
      {L"'A''B'X'C,D',E", L"'A''B'X'C|D'|E|", L"QCC"},
      {L"X'Y,Z'", L"X'Y|Z'|", L"CC"},
      {L"", L"", L""},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(U8(c.field));
    Reset();
    const int line = DcLine(c.field);
    StdoutCapture cap;
    // The output is captured and dropped; only the operand list and the types are checked.
    cs->TakeOutOprndsAtDC_NW(line, 0);
    cap.Stop();
    EXPECT_EQ(U8(Operands(line)), U8(c.operands));
    std::wstring kinds;
    for (const TOprndWChAtDC& o : Line(line).vecOprndAtDC)
      kinds += o.Type == L"CharConst" ? L'Q' : o.Type == L"Const" ? L'C' : L'?';
    EXPECT_EQ(U8(kinds), U8(c.kinds));
  }
}

TEST_F(DcdsTest, SplitKeepsEveryOperandOfALongList) {
  std::wstring field;
  // Builds "0,1,...,24", which is 25 operands.
  for (int k = 0; k < 25; ++k) field += (k == 0 ? L"" : L",") + std::to_wstring(k);
  DcLine(field);
  StdoutCapture cap;
  EXPECT_EQ(cs->OprndAtDC_NW(1), 0);
  // Each decimal operand is one word, so the count is 25.
  cs->SetWordKazuAtDC_NW(1);
  EXPECT_EQ(cap.Stop(), "");
  ASSERT_EQ(Line(1).vecOprndAtDC.size(), 25u);
  EXPECT_EQ(U8(Line(1).vecOprndAtDC[24].Str), "24");
  EXPECT_EQ(Line(1).word_kazu, 25);
}

// Only the first bad operand, "abc", is reported, with one error. SetWordKazuAtDC_NW then returns
// 1 with its own message and leaves word_kazu at 0.
TEST_F(DcdsTest, OperandWithABadFirstCharacter) {
  DcLine(L"1,abc,\"X\"");
  StdoutCapture cap;
  EXPECT_EQ(cs->OprndAtDC_NW(1), 1);
  EXPECT_EQ(cs->SetWordKazuAtDC_NW(1), 1);
  EXPECT_EQ(cap.Stop(),
            "\nError : line 2: There is a non-alphanumeric character  in  \"abc\" . It is not "
            "allowed in CASL2.  \n"
            "Error : line 2: \"abc\": Unknown error of else. \n");
  EXPECT_EQ(cs->ErrKazu, 1);
  EXPECT_EQ(Line(1).word_kazu, 0);  // unchanged

  // A double quote brings the hint on character constants.
  Reset();
  // With a leading double quote the hint on character constants is added; the operand is quoted
  // again in the message, giving ""X"".
  DcLine(L"\"X\"");
  StdoutCapture cap2;
  EXPECT_EQ(cs->OprndAtDC_NW(1), 1);
  EXPECT_EQ(cap2.Stop(),
            "\nError : line 2: There is a non-alphanumeric character  in  \"\"X\"\" . It is not "
            "allowed in CASL2.  \n"
            "A string constant, also called a literal string constant, is a sequence of "
            "characters surrounded by single quotes, as in 'ABC'. The literal string constant is "
            "not correctly closed. \n");

  Reset();
  cs->SetLang(0);
  DcLine(L"\"X\"");
  StdoutCapture cap3;
  cs->OprndAtDC_NW(1);
  EXPECT_EQ(cap3.Stop(),
            "\nエラー： 2 行目： CASL2 で使用できない文字が  \"\"X\"\"  の中にある。 \n"
            "文字列定数（またはリテラル）は ' で始まりで ' で閉じる。\n\n");
  EXPECT_EQ(cs->ErrKazu, 1);
}

// words is the expected word_kazu; it starts at 77, so a count left alone shows as 77.
struct CountCase {
  std::vector<std::wstring> operands;
  int result;
  int words;
  const char* printed;
};

// A decimal, hex or label operand is one word, and a character constant one word per character,
// with '' counting as one ("'IT''S'" gives 4, "''''" gives 1). "-1" and "+2" give one word each
// and "+A" none. An empty operand, a lone sign or a lone '#' prints a message naming its ordinal,
// and the count keeps only the operands before it ({1,2,3,#} gives 3). "abc" returns 1 and leaves
// 77, and an empty list gives 0.
TEST_F(DcdsTest, WordCountOfTheOperandList) {
  const CountCase cases[] = {
      {{L"1", L"#00FF", L"'AB'", L"LBL"}, 0, 5, ""},
      {{L"'A,B'", L"3"}, 0, 4, ""},
      {{L"'IT''S'"}, 0, 4, ""},
      {{L"''''"}, 0, 1, ""},
      {{L"-1", L"+2", L"+A"}, 0, 2, ""},
      {{L"1", L""}, 0, 1, "Error : line 2: \"\": The 2nd operand at DC is empty in description.\n"},
      {{L"", L"1"}, 0, 0, "Error : line 2: \"\": The 1st operand at DC is empty in description.\n"},
      {{L"+"}, 0, 0, "Error : line 2: \"+\": The 1st operand at DC is empty in description.\n"},
      {{L"1", L"2", L"3", L"#"},
       0,
       3,
       "Error : line 2: \"#\": The 4th operand at DC is empty in description.\n"},
      {{L"abc"}, 1, 77, "Error : line 2: \"abc\": Unknown error of else. \n"},
      {{}, 0, 0, ""},
  };
  for (const CountCase& c : cases) {
    Reset();
    DcLine(L"");
    SetList(1, c.operands);
    Line(1).word_kazu = 77;
    StdoutCapture cap;
    EXPECT_EQ(cs->SetWordKazuAtDC_NW(1), c.result);
    EXPECT_EQ(cap.Stop(), c.printed);
    EXPECT_EQ(Line(1).word_kazu, c.words);
    // None of these messages adds to ErrKazu.
    EXPECT_EQ(cs->ErrKazu, 0);  // these messages count nothing
  }

  // English in Japanese too.
  Reset();
  // The empty-operand message stays in English under SetLang(0).
  cs->SetLang(0);
  DcLine(L"");
  SetList(1, {L"-"});
  StdoutCapture cap;
  cs->SetWordKazuAtDC_NW(1);
  EXPECT_EQ(cap.Stop(), "Error : line 2: \"-\": The 1st operand at DC is empty in description.\n");
}

}  // namespace
