#include "AnalysisFixture.h"

namespace {

using qel::cs;
using testsupport::StdoutCapture;

// errors and warnings are the counts expected after one check; out is the exact printed text, and
// some messages in it end without a newline.
struct Case {
  const wchar_t* op;
  const wchar_t* oprnd1;
  int errors;
  int warnings;
  const char* out;
};

// Runs the operand-1 check of the instruction form of op on one line.
std::string Check(const Case& c) {
  // Reset first, so the counts compared afterwards belong to this case only.
  AnalysisTest::Reset();
  const int line = AnalysisTest::Operand1Line(c.op, c.oprnd1);
  const std::wstring op = c.op;
  StdoutCapture cap;
  int r;
  // POP goes to the register-only form. The four address opcodes go to the address form, with ジャンプ
  // and "Jump " plus the opcode as its message texts. Every other opcode goes to the
  // register-and-comma form with empty texts.
  if (op == L"POP")
    r = cs->CkOpType4OprndOneGRxOnlyNW(line, op);
  else if (op == L"JUMP" || op == L"CALL" || op == L"PUSH" || op == L"SVC")
    r = cs->CkOpType3OprndOneIsAdrNW(line, op, L"ジャンプ", L"Jump " + op);
  else
    r = cs->CkOpType12OprndOneIsGRXNW(line, op, L"", L"");
  const std::string out = cap.Stop();
  // Each check returns the running error count, not only the errors of this call.
  EXPECT_EQ(r, cs->ErrKazu);
  return out;
}

TEST_F(AnalysisTest, Operand1ChecksInEnglish) {
  // GR8 and GR9 count as one error though two messages print, while a small letter or a leading
  // digit adds its own error. POP with a trailing comma only warns. JUMP accepts GO, GR1X and
  // LOOP,GR1 but gives two errors for GR1,.
  const Case cases[] = {
      {L"LD", L"GR1,", 0, 0, ""},
      {L"ADDA", L"GR7,", 0, 0, ""},
      {L"LD", L"GR1", 2, 0,
       "Error : line 2: A comma is expected at the right side of GR1. \n"
       "Error : line 2: An operand is expected at the right side of LD. \n"},
      {L"LD", L"", 2, 0,
       "Error : line 2: A general register(GR0-GR7) is expected at the right side of LD. \n"
       "Error : line 2:  \"\" An exact general register name is expected at the right side of "
       "LD. \n"},
      {L"LD", L"GR8,", 1, 0,
       "Error : line 2:  \"GR8,\" An exact general register name is expected at the right side "
       "of LD. \n"
       "Error : line 2: The comet2 has eight general registers of GR0-GR7. Neither GR8 nor GR9 "
       "is a general register of the comet2. "},
      {L"SUBL", L"GR9", 1, 0,
       "Error : line 2:  \"GR9\" An exact general register name is expected at the right side "
       "of SUBL. \n"
       "Error : line 2: The comet2 has eight general registers of GR0-GR7. Neither GR8 nor GR9 "
       "is a general register of the comet2. "},
      {L"ST", L"gr1,", 2, 0,
       "Error : line 2:  \"gr1,\" An exact general register name is expected at the right side "
       "of ST. \n"
       "Error : line 2: gr1,: There is a small letter in it. It cannot be used in casl2.\n"},
      {L"LAD", L"1gr,", 3, 0,
       "Error : line 2:  \"1gr,\" An exact general register name is expected at the right side "
       "of LAD. \n"
       "Error : line 2: The first character must be a letter. A numerical is not allowed to be "
       "used as the 1st letter of a label of 1gr,. "
       "Error : line 2: 1gr,: There is a small letter in it. It cannot be used in casl2.\n"},
      {L"LD", L"GR1,,", 1, 0,
       "Error : line 2:  \"GR1,,\" An exact general register name is expected at the right side "
       "of LD. \n"},
      {L"POP", L"GR1", 0, 0, ""},
      {L"POP", L"GR1,", 0, 1,
       "Warning : line 2: A comma at the right side of GR1 is of no use. \n"},
      {L"POP", L"", 2, 0,
       "Error : line 2: There is not any GRn at the right side of POP. \n"
       "Error : line 2: : An exact register name is expected at the right side of POP. \n"},
      {L"POP", L"GR8", 1, 0,
       "Error : line 2: GR8: An exact register name is expected at the right side of POP. \n"
       "Error : line 2: The comet2 has eight general registers of GR0-GR7. Neither GR8 nor GR9 "
       "is a general register of the comet2. "},
      {L"JUMP", L"GO", 0, 0, ""},
      {L"JUMP", L"GR1X", 0, 0, ""},
      {L"JUMP", L"LOOP,GR1", 0, 0, ""},
      {L"JUMP", L"GR1,", 2, 0,
       "Error : line 2: The opcode JUMP does not take a register name but an address constant "
       "as the first operand.  \n"
       "Error : line 2: JUMP does not take one of the general registers GR0-GR7 as the 1st "
       "operand. \n"},
      {L"JUMP", L"", 1, 0,
       "Error : line 2 Jump JUMP:  \n"
       "An operand is expected at the right side of the JUMP. The operand specifies a "
       "branching address. \n"},
      {L"CALL", L"", 1, 0,
       "Error : line 2 Jump CALL:  \n"
       "An operand is expected at the right side of the CALL. ただし、他のプログラム名は指定"
       "できるが、他のプログラム内のラベルは指定できない。 \n"},
      {L"PUSH", L"", 1, 0,
       "Error : line 2 Jump PUSH:  \n"
       "PUSH takes an address constant ( or a label) as an operand. The stacked contents are "
       "stored at the address. \n"},
      {L"SVC", L"", 1, 0,
       "Error : line 2 Jump SVC:  \n"
       "Error : line 2: SVC takes an address constant(or a label) as an operand. \n"},
  };
  for (const Case& c : cases) {
    // The trace shows the opcode and operand in UTF-8, so a failing case can be told apart.
    SCOPED_TRACE(U8(std::wstring(c.op) + L" " + c.oprnd1));
    EXPECT_EQ(Check(c), c.out);
    EXPECT_EQ(cs->ErrKazu, c.errors);
    EXPECT_EQ(cs->WarnKazu, c.warnings);
  }
}

TEST_F(AnalysisTest, Operand1ChecksInJapanese) {
  // The same checks with Japanese messages; each expected string stops exactly where the printed
  // text stops, with or without a newline.
  const Case cases[] = {
      {L"LD", L"", 2, 0,
       "エラー： 2 行目： LD の右にレジスター名がない。\n"
       "エラー： 2 行目：  \"\" LD の右に正しいレジスター名が必要。\n"},
      {L"LD", L"GR1", 2, 0,
       "エラー： 2 行目： GR1 の右にコンマが必要！\n"
       "エラー： 2 行目： LD 元を示すレジスター名又はアドレス名（ラベル）が必要。\n"},
      {L"LD", L"GR8,", 1, 0,
       "エラー： 2 行目：  \"GR8,\" LD の右に正しいレジスター名が必要。\n"
       "エラー： 2 行目：  レジスタは GR0-GR7 の8個だけです。 GR8-GR9 は無いので使えない。 "},
      {L"LD", L"1gr", 3, 0,
       "エラー： 2 行目：  \"1gr\" LD の右に正しいレジスター名が必要。\n"
       "エラー： 2 行目： 1gr レジスタ名（やラベル）の先頭文字に数字は使えない。"
       "エラー： 2 行目： 1gr 小文字がある。 小文字は CASL2 では使えない。\n"},
      {L"POP", L"GR1,", 0, 1, "警告： 2 行目： GR1 の右にコンマは不要です。\n"},
      {L"POP", L"", 2, 0,
       "エラー： 2 行目： POP の右にレジスター名がない。\n"
       "エラー： 2 行目： : POP の右に正しいレジスター名が必要。\n"},
      {L"CALL", L"GR2", 2, 0,
       "エラー： 2 行目： CALL は一つめオペランドとしてレジスタ名をとらない。"
       "アドレス定数をオペランドとする。\n"
       "エラー： 2 行目： CALL は、一つ目のオペランドとしてレジスター GR0-GR7 をとらない。\n"},
      {L"JUMP", L"", 1, 0,
       "エラー： 2 行目： ジャンプ  \n"
       "JUMP は分岐先を示すアドレス名（ラベル）が必要。\n"},
      {L"CALL", L"", 1, 0,
       "エラー： 2 行目： ジャンプ  \n"
       "CALL 命令は呼び出し先を示すアドレス（ラベル）が必要。 ただし、他のプログラム名は指定"
       "できるが、他のプログラム内のラベルは指定できない。 \n"},
      {L"PUSH", L"", 1, 0,
       "エラー： 2 行目： ジャンプ  \n"
       "PUSH命令はオペランドとして（スタック内容が格納してある）アドレス名（ラベル）が必要。\n"},
      {L"SVC", L"", 1, 0,
       "エラー： 2 行目： ジャンプ  \n"
       "エラー： 2 行目： 命令 SVC はオペランドとしてアドレス名（ラベル）が必要。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(std::wstring(c.op) + L" " + c.oprnd1));
    cs->SetLang(0);
    // Reset sets language 1 again, so SetLang(0) must follow it for the messages to be Japanese.
    Reset();
    cs->SetLang(0);
    // Operand1Line returns 1, the line that the checks below are called on.
    AnalysisTest::Operand1Line(c.op, c.oprnd1);
    StdoutCapture cap;
    const std::wstring op = c.op;
    if (op == L"POP")
      cs->CkOpType4OprndOneGRxOnlyNW(1, op);
    else if (op == L"JUMP" || op == L"CALL" || op == L"PUSH" || op == L"SVC")
      cs->CkOpType3OprndOneIsAdrNW(1, op, L"ジャンプ", L"Jump");
    else
      cs->CkOpType12OprndOneIsGRX(1, op, L"", L"");
    EXPECT_EQ(cap.Stop(), c.out);
    EXPECT_EQ(cs->ErrKazu, c.errors);
    EXPECT_EQ(cs->WarnKazu, c.warnings);
  }
}

// ErrKazu is preset to 3 and the operands are valid, so both checks print nothing and return 3,
// the count they were given.
TEST_F(AnalysisTest, Operand1CheckReturnsTheRunningCount) {
  Operand1Line(L"ADDA", L"GR1,");
  cs->ErrKazu = 3;
  StdoutCapture cap;
  EXPECT_EQ(cs->CkOpType12OprndOneIsGRXNW(1, L"ADDA", L"", L""), 3);
  // LOOP replaces GR1, so that the address form gets a label it accepts.
  Line(1).Oprnd1ChH = L"LOOP";
  EXPECT_EQ(cs->CkOpType3OprndOneIsAdrNW(1, L"JUMP", L"", L""), 3);
  EXPECT_EQ(cap.Stop(), "");
}

}  // namespace
