#include "AnalysisFixture.h"
#include "foundation/CToolStd.h"

namespace {

using qel::b;
using qel::cs;
using testsupport::StdoutCapture;

void Operands(const wchar_t* o1, const wchar_t* o2) {
  AnalysisTest::Operand1Line(L"LD", o1);
  b->vecSrcW[1].Oprnd2ChH = o2;
}

TEST_F(AnalysisTest, RegisterTests) {
  struct Case {
    const wchar_t* text;
    bool reg;
  };
  // Only GR0 to GR7 followed by a comma count as a register here. A digit past 7, a second digit
  // or letter, lower case, a doubled comma, empty text and full-width letters all count as no
  // register.
  const Case cases[] = {{L"GR0,", true},   {L"GR7,", true},  {L"GR8,", false},
                        {L"GR01", false},  {L"GR1X", false}, {L"gr1,", false},
                        {L"GR1,,", false}, {L"", false},     {L"ＧＲ1,", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.text));
    Reset();
    Operands(c.text, L"");
    // The capture starts after setup, so neither check may print anything for any case, accepted
    // or rejected.
    StdoutCapture cap;
    EXPECT_EQ(cs->IsOprnd1GRxNW(1, 1), c.reg ? 1 : 0);
    EXPECT_EQ(cs->IsOprnd1GRxType(1, 1, L"LD"), c.reg ? 1 : 0);
    EXPECT_EQ(cap.Stop(), "");
  }
  // A register that fills the buffer's whole length is no register either.
  Operands(std::wstring(249, L'G').c_str(), L"");
  EXPECT_EQ(cs->IsOprnd1GRxNW(1, 1), 0);
}

TEST_F(AnalysisTest, RegisterTypeByMnemonic) {
  Operands(L"GR3", L"");
  StdoutCapture cap;
  // POP accepts a register silently. OUT also returns 1 but prints an error and raises ErrKazu, so
  // the mnemonic decides the message, not the return value.
  EXPECT_EQ(cs->IsOprnd1GRxType(1, 1, L"POP"), 1);
  EXPECT_EQ(cs->IsOprnd1GRxType(1, 1, L"OUT"), 1);
  EXPECT_EQ(cap.Stop(),
            "Error : line 2: The opcode OUT does not take a register name but an address constant "
            "as the first operand.  \n");
  EXPECT_EQ(cs->ErrKazu, 1);
}

TEST_F(AnalysisTest, SecondOperandLengthAndGR89Warning) {
  Operands(L"GR1,", L"GR2");
  // Three characters, "GR2", gives true. The trailing comma of "GR2," makes four and gives false.
  EXPECT_TRUE(cs->IsGRxLen3NW(1, 2));
  Operands(L"GR1,", L"GR2,");
  EXPECT_FALSE(cs->IsGRxLen3NW(1, 2));

  Operands(L"GR1,", L"GR8,");
  StdoutCapture cap;
  cs->AnalystGR89NW(1, L"Warning", L"LAD");
  // GR8 with its comma prints nothing, while the bare GR9 below draws the warning.
  EXPECT_EQ(cap.Stop(), "");
  Operands(L"GR1,", L"GR9");
  StdoutCapture cap2;
  EXPECT_EQ(cs->AnalystGR89NW(1, L"Warning", L"LAD"), 0);
  EXPECT_EQ(cap2.Stop(),
            "Warning : line 2: GR9 : The comet2 has eight general registers of GR0-GR7. Neither "
            "GR8 nor GR9 is a general register of the comet2. GR0-GR7 are reserved words, but "
            "GR8-GR9 are not reserved ones. A description of GR8 or GR9 is regarded as a label. "
            "Using GR8-GR9 as a label would decrease readability of the source codes.  It would "
            "be better for you not to use GR8 or GR9 as a label. (Recommended) \n");
  EXPECT_EQ(cs->WarnKazu, 1);

  // The same text as an error; any other mode says nothing.
  StdoutCapture cap3;
  cs->AnalystGR89NW(1, L"Error", L"");
  cs->AnalystGR89NW(1, L"Memo", L"");
  EXPECT_EQ(cap3.Stop().rfind("Error : line 2: GR9 : The comet2 has eight", 0), 0u);
  // The Error mode adds one error and leaves WarnKazu at 1. Memo changes neither counter.
  EXPECT_EQ(cs->ErrKazu, 1);
  EXPECT_EQ(cs->WarnKazu, 1);
}

TEST_F(AnalysisTest, RegisterNameDiagnosis) {
  struct Case {
    const wchar_t* text;
    int findings;
    int errors;
  };
  // The return value counts findings, and errors are a subset of them. "GR8," is one finding
  // without an error, "1gr" is two errors, and "GR1X", full-width text and empty text give
  // nothing.
  const Case cases[] = {{L"GR8,", 1, 0}, {L"1GR", 1, 1},  {L"gr1", 1, 1},    {L"1gr", 2, 2},
                        {L"GR8x", 2, 1}, {L"GR1X", 0, 0}, {L"ＧＲ８", 0, 0}, {L"", 0, 0}};
  Program({L"P START", L" END"});
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.text));
    // Counters are zeroed per case so ErrKazu reflects this case alone.
    cs->SetKazuZero();
    StdoutCapture cap;
    EXPECT_EQ(cs->RegMoziAnalystNW(c.text, 0), c.findings);
    cap.Stop();
    EXPECT_EQ(cs->ErrKazu, c.errors);
  }
}

}  // namespace
