/*
 * Tests OpCkNW, which walks one program from its START line and handles each line by its opcode.
 * Operand-less lines get their word count and first word, an operand on them is reported, and an
 * opcode outside its table stops the walk with -2. The programs come from Ops, so every working
 * text is empty.
 */
#include "AnalysisFixture.h"
#include "foundation/CToolStd.h"

namespace {

using qel::b;
using qel::cs;
using testsupport::StdoutCapture;

// Sets each OpStr directly, so the dispatch runs without the line split.
void Ops(const std::vector<std::wstring>& ops) {
  AnalysisTest::Program(std::vector<std::wstring>(ops.size(), L""));
  for (std::size_t k = 0; k < ops.size(); ++k) b->vecSrcW[k].OpStr = ops[k];
}

void SetOperand1(int k, const wchar_t* text) { b->vecSrcW[k].Oprnd1ChH = text; }

TEST_F(AnalysisTest, OperandLessStatementsAreCompleted) {
  Ops({L"START", L"NOP", L"RET", L"", L"RPUSH", L"RPOP", L"END"});
  // NOP, RET and END get junk counts, words and operand 2, so the checks below show that the
  // dispatch overwrites each of them.
  for (int k : {1, 2, 6}) {
    Line(k).word_kazu = 9;
    Line(k).first_word = 9;
    Line(k).sec_word = 9;
    Line(k).Oprnd2ChH = L"junk";
  }
  StdoutCapture cap;
  EXPECT_EQ(cs->OpCkNW(0), 0);
  EXPECT_EQ(cap.Stop(), "");
  EXPECT_EQ(cs->ErrKazu, 0);
  // Indexed by line: NOP and END expect 0x0000 and RET expects 0x8100; the zeros at the other
  // indexes are not checked.
  const int words[] = {0, 0x0000, 0x8100, 0, 0, 0, 0x0000};
  for (int k : {1, 2, 6}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Line(k).word_kazu, 1);
    EXPECT_EQ(Line(k).first_word, words[k]);
    EXPECT_EQ(Line(k).sec_word, 0);
    EXPECT_TRUE(Line(k).Oprnd2ChH.empty());
  }
  EXPECT_EQ(cs->exit1NW(1), 0);
  EXPECT_EQ(Line(1).first_word, 0x8800);
}

TEST_F(AnalysisTest, OperandOnAnOperandLessStatement) {
  Ops({L"START", L"NOP", L"RET", L"END"});
  SetOperand1(1, L"X");
  SetOperand1(3, L"Y");
  Line(1).first_word = 5;
  StdoutCapture cap;
  EXPECT_EQ(cs->OpCkNW(0), 0);
  EXPECT_EQ(cap.Stop(),
            "Error : line 2:  \"X\" NOP, RET, and END do not take any operand. One space and a "
            "comment mark(;) are expected between the instruction code and a comment "
            "description. \n"
            "Good Example: RET ;Comment (Spec. of CASL2 2.1 (4)) \n"
            "Error : line 4:  \"Y\" NOP, RET, and END do not take any operand. One space and a "
            "comment mark(;) are expected between the instruction code and a comment "
            "description. \n"
            "Good Example: RET ;Comment (Spec. of CASL2 2.1 (4)) \n");
  EXPECT_EQ(cs->ErrKazu, 2);
  // The NOP line with an operand keeps its first word and its operand, and the RET line after it
  // is still completed.
  EXPECT_EQ(Line(1).first_word, 5);
  EXPECT_EQ(std::wstring(Line(1).Oprnd1ChH), L"X");
  EXPECT_EQ(Line(2).first_word, 0x8100);

  cs->SetLang(0);
  StdoutCapture cap2;
  EXPECT_EQ(cs->NoOperandAnalystNW(1, L"X"), 1);
  EXPECT_EQ(cap2.Stop(),
            "エラー： 2 行目：  \"X\" オペランドをとらない命令（NOP, RET, END）の右のコメントには"
            "必ず一個の空白とセミコロン（；）が必要。 \n"
            "例： RET ;コメント (仕様２．１の（４）)   \n");
  EXPECT_EQ(cs->NoOperandAnalystNW(1, L""), 0);
}

TEST_F(AnalysisTest, DispatchStopsAtAnOpcodeOutsideItsTable) {
  Ops({L"START", L"FOO", L"NOP", L"END"});
  StdoutCapture cap;
  EXPECT_EQ(cs->OpCkNW(0), -2);
  EXPECT_EQ(cap.Stop(), "Prg. Error: Error : line 2:  \"FOO\"  is not an instruction of casl2. \n");
  EXPECT_EQ(cs->ErrKazu, 1);
  // The NOP after FOO is never handled, so nothing past the unknown opcode ran.
  EXPECT_EQ(Line(2).word_kazu, 0);  // not dispatched

  cs->SetLang(0);
  StdoutCapture cap2;
  cs->OpCkNW(0);
  EXPECT_EQ(cap2.Stop(), "Prg. Error: エラー： 2 行目： :  \"FOO\"  に該当する命令がない。\n");
}

}  // namespace
