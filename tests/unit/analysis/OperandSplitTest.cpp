/*
 * Tests operand20mNW, which splits each line's operand field into Oprnd1ChH to Oprnd3ChH, with a
 * comma kept on the operand before it, and leaves anything after the third operand in Oprnd4ChH.
 * Quoted literals stay whole. Split builds a START, operand and END program by hand and runs the
 * split once.
 */
#include "AnalysisFixture.h"
#include "foundation/CToolStd.h"

namespace {

using qel::b;
using qel::cs;
using testsupport::StdoutCapture;

// Splits one operand field of an LD line (or of the opcode given).
void Split(const std::wstring& field, const std::wstring& op = L"LD") {
  // Both copies of the field get the same text, so the split sees it whichever copy it reads.
  AnalysisTest::Reset();
  qel::TSrcDataW start, line, end;
  start.OpStr = L"START";
  line.OpStr = op;
  line.OprndComStr = field;
  line.OprndComChH = field;
  end.OpStr = L"END";
  b->vecSrcW = {start, line, end};
  qel::TPrgDataW p;
  p.EndLine = 2;
  b->vecPrgW.push_back(p);
  cs->operand20mNW(0);
}

TEST_F(AnalysisTest, OperandSplitting) {
  struct Case {
    const wchar_t* field;
    const wchar_t* o1;
    const wchar_t* o2;
    const wchar_t* o3;
    const wchar_t* rest;
  };
  // A single blank next to a comma is dropped, but two blanks before a comma make the comma an
  // operand of its own. A blank with no comma also separates, and past three operands the rest,
  // such as D,E, stays together.
  const Case cases[] = {
      {L"GR1,GR2", L"GR1,", L"GR2", L"", L""},
      {L"GR1, GR2", L"GR1,", L"GR2", L"", L""},
      {L"GR1 ,GR2", L"GR1,", L"GR2", L"", L""},
      {L"GR1  ,GR2", L"GR1", L",", L"GR2", L""},
      {L"GR1 GR2", L"GR1", L"GR2", L"", L""},
      {L"GR1,ADR,GR2", L"GR1,", L"ADR,", L"GR2", L""},
      {L"A,B,C,D", L"A,", L"B,", L"C,", L"D"},
      {L"A,B,C,D,E", L"A,", L"B,", L"C,", L"D,E"},
      {L"A,B,C,", L"A,", L"B,", L"C,", L""},
      {L"GR1,", L"GR1,", L"", L"", L""},
      {L",GR1", L",", L"GR1", L"", L""},
      {L"GR1,,GR2", L"GR1,", L",", L"GR2", L""},
      {L"GR1,=5", L"GR1,", L"=5", L"", L""},
      {L"GR1,='A,B'", L"GR1,", L"='A,B'", L"", L""},
      {L"GR1,='A B',GR2", L"GR1,", L"='A B',", L"GR2", L""},
      {L"GR1,='It''s'", L"GR1,", L"='It''s'", L"", L""},
      {L"GR1,=''", L"GR1,", L"=''", L"", L""},
      {L"GR1,='a, b ,c' ,X", L"GR1,", L"='a, b ,c',", L"X", L""},
      {L"", L"", L"", L"", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.field));
    StdoutCapture cap;
    Split(c.field);
    EXPECT_EQ(cap.Stop(), "");
    const qel::TSrcDataW& l = b->vecSrcW[1];
    EXPECT_EQ(std::wstring(l.Oprnd1ChH), c.o1);
    EXPECT_EQ(std::wstring(l.Oprnd2ChH), c.o2);
    EXPECT_EQ(std::wstring(l.Oprnd3ChH), c.o3);
    EXPECT_EQ(std::wstring(l.Oprnd4ChH), c.rest);
  }
}

TEST_F(AnalysisTest, UnclosedLiteralsAreReported) {
  StdoutCapture cap;
  Split(L"GR1,='AB");
  EXPECT_EQ(cap.Stop(),
            "Error : line 2:  \"GR1,='AB\" : A literal character constant is not correctly "
            "closed. \n");
  EXPECT_EQ(std::wstring(b->vecSrcW[1].Oprnd2ChH), L"='AB");
  EXPECT_EQ(b->vecSrcW[1].Oprnd1Str, L"GR1,");
  EXPECT_EQ(cs->ErrKazu, 1);

  StdoutCapture cap2;
  Split(L"GR1,='A'B,X");
  // The language changes only after this split has run, so its message is still English and the
  // next run prints Japanese.
  cs->SetLang(0);
  EXPECT_EQ(cap2.Stop(),
            "Error : line 2:  \"GR1,='A'B,X\" : A literal charcter constant is not correctly "
            "closed. \n");
  // A closing quote followed by more text ends the literal at ='A, and nothing reaches operand 3.
  EXPECT_EQ(std::wstring(b->vecSrcW[1].Oprnd2ChH), L"='A");
  EXPECT_EQ(std::wstring(b->vecSrcW[1].Oprnd3ChH), L"");

  StdoutCapture cap3;
  b->vecSrcW[1].OprndComStr = L"GR1,='AB";
  b->vecSrcW[1].OprndComChH = L"GR1,='AB";
  cs->operand20mNW(0);
  EXPECT_EQ(cap3.Stop(),
            "エラー： 2 行目：  \"GR1,='AB\" : リテラル文字定数が正しく閉じていない。\n");
}

TEST_F(AnalysisTest, SplittingKeepsDcAndSetsOperand1String) {
  Split(L"'A,B',3", L"DC");
  // A DC line is not split, so operand 1 stays empty.
  EXPECT_EQ(std::wstring(b->vecSrcW[1].Oprnd1ChH), L"");
  Split(L"GR1,GR2");
  EXPECT_EQ(b->vecSrcW[1].Oprnd1Str, L"GR1,");
  // Oprnd1Str gets operand 1 when the field has two operands, but it stays empty when there are
  // three.
  Split(L"A,B,C");
  EXPECT_EQ(b->vecSrcW[1].Oprnd1Str, L"");
}

TEST_F(AnalysisTest, TheEndLineIsSplitToo) {
  Split(L"");
  b->vecSrcW[2].OprndComStr = L"X";
  b->vecSrcW[2].OprndComChH = L"X";
  // A second run on the same program splits the END line's field too.
  cs->operand20mNW(0);
  EXPECT_EQ(std::wstring(b->vecSrcW[2].Oprnd1ChH), L"X");
}

TEST_F(AnalysisTest, OverlongFieldIsNotSplit) {
  StdoutCapture cap;
  Split(L"GR1,='" + std::wstring(300, L'A') + L"'");
  EXPECT_EQ(cap.Stop(), "");
  // A field over the buffer limit leaves the operands empty and prints nothing.
  EXPECT_EQ(std::wstring(b->vecSrcW[1].Oprnd1ChH), L"");
}

TEST_F(AnalysisTest, FirstWordCounts) {
  const wchar_t* ops[] = {L"START", L"JUMP", L"RET", L"DS", L"POP",
                          L"LD",    L"IN",   L"DC",  L"",   L"END"};
  Program(std::vector<std::wstring>(std::size(ops), L""));
  for (std::size_t k = 0; k < std::size(ops); ++k) {
    Line(k).OpStr = ops[k];
    Line(k).first_word = 7;
    Line(k).sec_word = 7;
  }
  cs->ExtractAllOprndsNW(0);
  // Expected word counts: JUMP gets 2, START, RET, DS and POP get 1, and LD, IN, DC, the empty
  // opcode and END stay at 0.
  const int kazu[] = {1, 2, 1, 1, 1, 0, 0, 0, 0, 0};
  for (std::size_t k = 0; k < std::size(ops); ++k) EXPECT_EQ(Line(k).word_kazu, kazu[k]) << k;
  EXPECT_EQ(Line(0).first_word, 0);
  EXPECT_EQ(Line(0).sec_word, 0);
  EXPECT_EQ(Line(3).sec_word, 0);
  // JUMP keeps its preset second word, while START and DS have theirs cleared.
  EXPECT_EQ(Line(1).sec_word, 7);
}

}  // namespace
