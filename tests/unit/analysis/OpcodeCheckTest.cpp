#include "AnalysisFixture.h"

namespace {

using qel::b;
using qel::cs;
using testsupport::StdoutCapture;

// A program whose second line has the given opcode; returns the result of
// the opcode check and what it printed.
int CheckOpcode(const std::wstring& op, std::string& out, const std::wstring& src = L"") {
  b->vecSrcW[1].OpStr = op;
  // With no text given, Src becomes a blank followed by the opcode, as a line without a label
  // reads.
  b->vecSrcW[1].Src = src.empty() ? L" " + op : src;
  StdoutCapture cap;
  const int r = cs->CkOpStrNW(0);
  out = cap.Stop();
  return r;
}

TEST_F(AnalysisTest, AllMnemonicsPass) {
  const wchar_t* ops[] = {L"START", L"END",  L"DC",    L"DS",   L"LD",   L"LAD", L"ST",  L"ADDA",
                          L"SUBA",  L"ADDL", L"SUBL",  L"AND",  L"OR",   L"XOR", L"CPA", L"CPL",
                          L"SRA",   L"SRL",  L"SLA",   L"SLL",  L"JPL",  L"JMI", L"JZE", L"JNZ",
                          L"JOV",   L"JUMP", L"CALL",  L"RET",  L"PUSH", L"POP", L"NOP", L"SVC",
                          L"IN",    L"OUT",  L"RPUSH", L"RPOP", L""};
  std::vector<std::wstring> texts;
  for (const wchar_t* op : ops) texts.push_back(op);
  Program(texts);
  // The last entry is an empty opcode, and it passes as well.
  for (std::size_t k = 0; k < std::size(ops); ++k) Line(k).OpStr = ops[k];
  StdoutCapture cap;
  EXPECT_EQ(cs->CkOpStrNW(0), 0);
  EXPECT_EQ(cap.Stop(), "");
  EXPECT_EQ(cs->ErrKazu, 0);
}

TEST_F(AnalysisTest, UnknownOpcodeWithItsHints) {
  struct Case {
    const wchar_t* op;
    int result;
    const char* en;
  };
  // Full-width ＬＤ gets no small-letter hint, while Ld and LD, each add one more message and one
  // more error.
  const Case cases[] = {
      {L"EXIT", -1,
       "Error : line 2 \"EXIT\"  is neither an assembler instruction nor a machine instruction "
       "nor a macro instruction. \n"},
      {L"Ld", -2,
       "Error : line 2 \"Ld\"  is neither an assembler instruction nor a machine instruction "
       "nor a macro instruction. \n"
       "Error : line 2: There is a small letter in Ld. \n"},
      {L"LD,", -2,
       "Error : line 2 \"LD,\"  is neither an assembler instruction nor a machine instruction "
       "nor a macro instruction. \n"
       "Error : line 2: A space is expected at the right side of the opcode. "
       "A comma is of no use. \n"},
      {L"ＬＤ", -1,
       "Error : line 2 \"ＬＤ\"  is neither an assembler instruction nor a machine instruction "
       "nor a macro instruction. \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.op));
    // Reset before each case, so the error count compared below belongs to that case alone.
    Reset();
    Program({L"P START", L"", L" END"});
    std::string out;
    EXPECT_EQ(CheckOpcode(c.op, out), c.result);
    EXPECT_EQ(out, c.en);
    EXPECT_EQ(cs->ErrKazu, -c.result);
  }
}

TEST_F(AnalysisTest, UnknownOpcodeInJapanese) {
  cs->SetLang(0);
  Program({L"P START", L"", L" END"});
  std::string out;
  // Small letters and a trailing comma together give three messages and a result of -3.
  EXPECT_EQ(CheckOpcode(L"ld,", out), -3);
  EXPECT_EQ(
      out,
      "エラー： 2 行目：  \"ld,\"  は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。"
      "  正しい 命令語 の記述が必要です。 \n"
      "エラー： 2 行目： : 演算子 ld, の中に小文字がある。\n"
      "エラー： 2 行目： 演算子の右は空白にする。コンマは不要です。 \n");
}

TEST_F(AnalysisTest, OnlyTheFirstUnknownOpcodeIsReported) {
  Program({L"P START", L" FOO", L" BAR", L" END"});
  Line(0).OpStr = L"START";
  Line(1).OpStr = L"FOO";
  Line(2).OpStr = L"BAR";
  Line(3).OpStr = L"END";
  StdoutCapture cap;
  EXPECT_EQ(cs->CkOpStrNW(0), -1);
  const std::string out = cap.Stop();
  EXPECT_NE(out.find("\"FOO\""), std::string::npos);
  // BAR, on the line after FOO, is never checked.
  EXPECT_EQ(out.find("BAR"), std::string::npos);
}

TEST_F(AnalysisTest, OverlongOpcodeIsUnknownWithoutTheCommaHint) {
  Program({L"P START", L"", L" END"});
  // 200 letters and a comma give one message and -1, and MoziAnalyst3NW, asked about this line
  // alone, returns 0.
  const std::wstring op = std::wstring(200, L'X') + L",";
  std::string out;
  EXPECT_EQ(CheckOpcode(op, out), -1);
  EXPECT_EQ(cs->MoziAnalyst3NW(1), 0);
}

}  // namespace
