#include "OperandsFixture.h"

namespace {

using qel::b;
using qel::cs;
using testsupport::StdoutCapture;

// One statement as the machine-instruction checkers run it: the address
// operand k, then the index register k + 1.
struct Stmt {
  // The 1-based field that holds the address; field k + 1 is read as the index register, and k = 0
  // makes the messages say "Another operand".
  int k;
  // The four operand fields as the statement would have them, each keeping the comma typed after
  // it.
  const wchar_t* o[4];
  // First word before the checks; an accepted index register is added into its low four bits, so
  // 0x1010 with GR3 becomes 0x1013.
  int firstWord;
};

struct Outcome {
  int adr;  // result of the address-operand check
  int reg;  // result of the index-register check
};

Outcome RunStmt(const Stmt& s, std::string* out = nullptr) {
  OperandsTest::OperandLine(s.o[0], s.o[1], s.o[2], s.o[3]);
  OperandsTest::Line(1).first_word = s.firstWord;
  StdoutCapture cap;
  Outcome r;
  // The address check must run first, since it sets the comma flag that RegXNW reads for this
  // statement.
  r.adr = cs->CkAdrOperandNW(1, s.k);
  r.reg = cs->RegXNW(1, s.k + 1);
  const std::string text = cap.Stop();
  if (out != nullptr) *out = text;
  return r;
}

TEST_F(OperandsTest, AddressOperandAndIndexRegisterWords) {
  struct Case {
    Stmt s;
    Outcome r;
    int firstWord;
    const wchar_t* after[4];  // the operands afterwards
    int errors;
    int warnings;
  };
  // adr is 2 when the address is found and properly separated, 1 when the comma after it is
  // missing, 0 when it is absent; reg is 1 when the index register is refused. A refused register
  // leaves first_word as it was, while a register after a missing comma is still added (0x1010
  // becomes 0x1012). Only the separating comma is removed, so =',' keeps its quoted comma. A comma
  // after the register draws a warning and the field after it is cleared; a trailing field with no
  // comma is cleared silently. GR0 and GR0, are both refused.
  const Case cases[] = {
      // LD GR1,ADR
      {{2, {L"GR1,", L"ADR", L"", L""}, 0x1010}, {2, 0}, 0x1010, {L"GR1,", L"ADR", L"", L""}, 0, 0},
      // LD GR1,ADR,GR3
      {{2, {L"GR1,", L"ADR,", L"GR3", L""}, 0x1010},
       {2, 0},
       0x1013,
       {L"GR1,", L"ADR", L"GR3", L""},
       0,
       0},
      // JUMP ADR,GR1 and JUMP ADR,GR7
      {{1, {L"ADR,", L"GR1", L"", L""}, 0x6400}, {2, 0}, 0x6401, {L"ADR", L"GR1", L"", L""}, 0, 0},
      {{1, {L"ADR,", L"GR7", L"", L""}, 0x6400}, {2, 0}, 0x6407, {L"ADR", L"GR7", L"", L""}, 0, 0},
      // LD GR1,=',',GR2: only the separating comma goes
      {{2, {L"GR1,", L"=',',", L"GR2", L""}, 0x1010},
       {2, 0},
       0x1012,
       {L"GR1,", L"=','", L"GR2", L""},
       0,
       0},
      // LD GR1,ADR,GR2,GR3: the comma after GR2 warned, GR3 dropped
      {{2, {L"GR1,", L"ADR,", L"GR2,", L"GR3"}, 0x1010},
       {2, 0},
       0x1012,
       {L"GR1,", L"ADR", L"GR2", L""},
       0,
       1},
      // JUMP ADR,GR1,GR2
      {{1, {L"ADR,", L"GR1,", L"GR2", L""}, 0x6400},
       {2, 0},
       0x6401,
       {L"ADR", L"GR1", L"", L""},
       0,
       1},
      // LD GR1,ADR,GR2 X: X dropped without a word
      {{2, {L"GR1,", L"ADR,", L"GR2", L"X"}, 0x1010},
       {2, 0},
       0x1012,
       {L"GR1,", L"ADR", L"GR2", L""},
       0,
       0},
      // LD GR1,ADR GR2: the missing comma, then GR2 still taken
      {{2, {L"GR1,", L"ADR", L"GR2", L""}, 0x1010},
       {1, 0},
       0x1012,
       {L"GR1,", L"ADR", L"GR2", L""},
       1,
       0},
      // LD GR1,ADR GR2,X
      {{2, {L"GR1,", L"ADR", L"GR2,", L"X"}, 0x1010},
       {1, 1},
       0x1010,
       {L"GR1,", L"ADR", L"GR2,", L"X"},
       2,
       0},
      // LD GR1,ADR, : the useless comma, then no index register after it
      {{2, {L"GR1,", L"ADR,", L"", L""}, 0x1010},
       {2, 1},
       0x1010,
       {L"GR1,", L"ADR", L"", L""},
       1,
       1},
      // LD GR1,ADR,GR0 and GR0 with a comma: cut after GR0
      {{2, {L"GR1,", L"ADR,", L"GR0", L""}, 0x1010},
       {2, 1},
       0x1010,
       {L"GR1,", L"ADR", L"GR0", L""},
       1,
       0},
      {{2, {L"GR1,", L"ADR,", L"GR0,", L"X"}, 0x1010},
       {2, 1},
       0x1010,
       {L"GR1,", L"ADR", L"GR0", L"X"},
       1,
       0},
      // Wrong index registers: R5 and the explanations that apply
      {{2, {L"GR1,", L"ADR,", L"GR8", L""}, 0x1010},
       {2, 1},
       0x1010,
       {L"GR1,", L"ADR", L"GR8", L""},
       2,
       0},
      {{2, {L"GR1,", L"ADR,", L"gr1", L""}, 0x1010},
       {2, 1},
       0x1010,
       {L"GR1,", L"ADR", L"gr1", L""},
       2,
       0},
      {{2, {L"GR1,", L"ADR,", L"1", L""}, 0x1010},
       {2, 1},
       0x1010,
       {L"GR1,", L"ADR", L"1", L""},
       2,
       0},
      {{2, {L"GR1,", L"ADR,", L"1a", L""}, 0x1010},
       {2, 1},
       0x1010,
       {L"GR1,", L"ADR", L"1a", L""},
       3,
       0},
      {{2, {L"GR1,", L"ADR,", L"GR1X", L""}, 0x1010},
       {2, 1},
       0x1010,
       {L"GR1,", L"ADR", L"GR1X", L""},
       1,
       0},
      {{2, {L"GR1,", L"ADR,", L"ＧＲ１", L""}, 0x1010},
       {2, 1},
       0x1010,
       {L"GR1,", L"ADR", L"ＧＲ１", L""},
       1,
       0},
      {{2, {L"GR1,", L"ADR,", L"GR\u30001", L""}, 0x1010},
       {2, 1},
       0x1010,
       {L"GR1,", L"ADR", L"GR\u30001", L""},
       2,
       0},
      // GR8 with its comma is no plain GR8: R5 only, operand 4 stays
      {{2, {L"GR1,", L"ADR,", L"GR8,", L"X"}, 0x1010},
       {2, 1},
       0x1010,
       {L"GR1,", L"ADR", L"GR8,", L"X"},
       1,
       0},
      // Missing address operand, and a lone comma
      {{2, {L"GR1,", L"", L"", L""}, 0x1010}, {0, 0}, 0x1010, {L"GR1,", L"", L"", L""}, 1, 0},
      // (with the comma flag 0 GR2 is then taken as the index register)
      {{2, {L"GR1,", L",", L"GR2", L""}, 0x1010},
       {0, 0},
       0x1012,
       {L"GR1,", L",", L"GR2", L""},
       1,
       0},
  };
  for (const Case& c : cases) {
    // The trace shows the four fields joined by '|' so a failing case can be found.
    SCOPED_TRACE(U8(std::wstring(c.s.o[0]) + L"|" + c.s.o[1] + L"|" + c.s.o[2] + L"|" + c.s.o[3]));
    // Counts are compared as absolute values, so each case starts from Clear.
    Clear();
    const Outcome r = RunStmt(c.s);
    EXPECT_EQ(r.adr, c.r.adr);
    EXPECT_EQ(r.reg, c.r.reg);
    EXPECT_EQ(Line(1).first_word, c.firstWord);
    // OprndChH(n) returns field n, compared here after the checks rewrote it.
    for (int n = 0; n < 4; ++n) EXPECT_EQ(*Line(1).OprndChH(n + 1), c.after[n]) << n + 1;
    EXPECT_EQ(cs->ErrKazu, c.errors);
    EXPECT_EQ(cs->WarnKazu, c.warnings);
    // A found address makes the statement two words long, with the second word still 0 at this
    // stage.
    if (r.adr == 2) {
      EXPECT_EQ(Line(1).word_kazu, 2);
      EXPECT_EQ(Line(1).sec_word, 0);
    }
  }
}

TEST_F(OperandsTest, AddressOperandMessages) {
  struct Case {
    int lang;
    Stmt s;
    const char* out;
  };
  // The ordinal in each message follows k: 1st, 2nd, 3rd, and k = 0 gives "Another operand". A
  // wrong register draws a general message and then one for each rule it breaks, such as GR9 being
  // out of range, or 1a starting with a digit and holding a small letter.
  const Case cases[] = {
      {1, {2, {L"GR1,", L"", L"", L""}, 0}, "Error : line 2: The 2nd operand is expected. \n"},
      {1, {1, {L"", L"", L"", L""}, 0}, "Error : line 2: The 1st operand is expected. \n"},
      {1, {3, {L"", L"", L"", L""}, 0}, "Error : line 2: The 3rd operand is expected. \n"},
      {1, {0, {L"", L"", L"", L""}, 0}, "Error : line 2: Another operand is expected. \n"},
      {0, {2, {L"GR1,", L"", L"", L""}, 0}, "エラー： 2 行目： 2 つ目のオペランドが必要。\n"},
      {1,
       {2, {L"GR1,", L",", L"", L""}, 0},
       "Error : line 2: Dupulication of comma. Or an operand is expected at the left side of the "
       "comma. \n"},
      {0,
       {2, {L"GR1,", L",", L"", L""}, 0},
       "エラー： 2 行目： コンマの重複あるいはコンマの前にオペランドの記述がない。  \n"},
      {1,
       {2, {L"GR1,", L"ADR", L"GR2", L""}, 0},
       "Error : line 2: GR2: A comma is expected between the 2nd operand and the 3rd one. 2nd "
       "operand=ADR   3rd operand=GR2  \n"},
      {0,
       {1, {L"ADR", L"GR2", L"", L""}, 0},
       "エラー： 2 行目： GR2:  二つ目のオペランド  \"ADR\"  の右にコンマが無いのに"
       "三つ目のオペランド（指標レジスタ）GR2 の記述がある。 \n"},
      {1,
       {2, {L"GR1,", L"ADR,", L"", L""}, 0},
       "Warning : line 2: There is a comma at the right side of the operand. This comma is of no "
       "use. Or an index register is expected at the left side of the comma. \n"
       "Error : line 2:  \"ADR\" :   Although there is a comma at the right side of the 2nd "
       "operand, there is no description of an index register follwing the comma. \n"},
      {0,
       {1, {L"ADR,", L"", L"", L""}, 0},
       "警告： 2 行目： 指標レジスターの記述がないのだから 1 "
       "つ目のオペランドの右のコンマは不要です。"
       "あるいは、このコンマに続く指標レジスターの記述が必要です。\n"
       "エラー： 2 行目：  \"ADR\" :   二つめのオペランドの右にコンマがあるのに"
       "コンマの右に指標レジスタの記述がない。 \n"},
      // The English head of this one runs into the quoted text.
      {1,
       {2, {L"GR1,", L"ADR", L"GR2,", L"X"}, 0},
       "Error : line 2: GR2,: A comma is expected between the 2nd operand and the 3rd one. 2nd "
       "operand=ADR   3rd operand=GR2,  \n"
       "Error : line 2 \"GR2,\" : Either a comma or a comment mark(;)is expected at the right "
       "side of the 2nd operand. \n"},
      {0,
       {2, {L"GR1,", L"ADR", L"GR2,", L"X"}, 0},
       "エラー： 2 行目： GR2,:  二つ目のオペランド  \"ADR\"  の右にコンマが無いのに"
       "三つ目のオペランド（指標レジスタ）GR2, の記述がある。 \n"
       "エラー： 2 行目：  \"GR2,\" : 第2オペランドの右にコンマが無い。 "
       "第２オペランドの右にコンマあるいはコメント記号（；）を明示すること。 \n"},
      {1,
       {2, {L"GR1,", L"ADR,", L"GR0", L""}, 0},
       "Error : line 2: GR0 cannnot be used as an index register. \n"},
      {0,
       {2, {L"GR1,", L"ADR,", L"GR0", L""}, 0},
       "エラー： 2 行目： 指標レジスターに GR0 は使えない。 \n"},
      {1,
       {2, {L"GR1,", L"ADR,", L"GR2,", L"GR3"}, 0},
       "Warning : line 2: A comma is of no use at the right side of the the index register. \n"},
      {0,
       {2, {L"GR1,", L"ADR,", L"GR2,", L"GR3"}, 0},
       "警告： 2 行目： 指標レジスターの右のコンマは不要です。\n"},
      {1,
       {2, {L"GR1,", L"ADR,", L"GR9", L""}, 0},
       "Error : line 2:  \"GR9\"   An exact description of Index Register(GR1-GR7) is expected. \n"
       "Error : line 2: Neither GR8 nor GR9 is a general register of comet2. Each of the GR1-GR7 "
       "can be used as an index register. GR0 is not allowed to be an index register. \n"},
      {0,
       {2, {L"GR1,", L"ADR,", L"GR9", L""}, 0},
       "エラー： 2 行目：  \"GR9\"  指標レジスター GR1-GR7 が正しく記述されていない。\n"
       "エラー： 2 行目：  指標レジスタに使えるのは GR1-GR7 の7個だけです。"
       " GR8-GR9 はCASL2のレジスタとして存在しないので使えない。 \n"},
      {1,
       {2, {L"GR1,", L"ADR,", L"1a", L""}, 0},
       "Error : line 2:  \"1a\"   An exact description of Index Register(GR1-GR7) is expected. \n"
       "Error : line 2: 1a: The 1st character of a label must be a capital alphabetical letter. "
       "A numeral cannot be used as the 1st letter of a label. \n"
       "Error : line 2: 1a: There is a small letter in it. A small letter is not allowed to be "
       "used in casl2. \n"},
      {0,
       {2, {L"GR1,", L"ADR,", L"1a", L""}, 0},
       "エラー： 2 行目：  \"1a\"  指標レジスター GR1-GR7 が正しく記述されていない。\n"
       "エラー： 2 行目： 1a: レジスタ名（やラベル）の先頭文字に数字は使えない。\n"
       "エラー： 2 行目： 1a: 小文字がある。 小文字は CASL2 では使えない。\n"},
  };
  for (const Case& c : cases) {
    // The expected text is traced, since it identifies the case.
    SCOPED_TRACE(c.out);
    Clear();
    // Lang(0) selects Japanese, Lang(1) English.
    Lang(c.lang);
    std::string out;
    RunStmt(c.s, &out);
    EXPECT_EQ(out, c.out);
  }
}

// The comma flag speaks of the statement at hand: a statement whose address
// operand is missing, or a lone comma, does not read the comma that the
// statement before it left.
TEST_F(OperandsTest, CommaFlagDoesNotCarryToTheNextStatement) {
  // Each of these statements fails before any comma is read, and each runs right after a statement
  // that left the flag at 1.
  const Stmt refused[] = {{2, {L"GR1,", L"", L"", L""}, 0x1010},
                          {2, {L"GR1,", L",", L"", L""}, 0x1010},
                          {1, {L"", L"", L"", L""}, 0x6400}};
  const char* out[] = {"Error : line 2: The 2nd operand is expected. \n",
                       "Error : line 2: Dupulication of comma. Or an operand is expected at the "
                       "left side of the comma. \n",
                       "Error : line 2: The 1st operand is expected. \n"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Clear();
    // ADR, leaves the comma flag at 1, and both overloads of the getter report it.
    RunStmt({2, {L"GR1,", L"ADR,", L"GR2", L""}, 0});
    EXPECT_EQ(cs->GetCommaAriFlagForNextOprnd("test"), 1);
    EXPECT_EQ(cs->GetCommaAriFlagForNextOprnd(std::string("test")), 1);
    std::string text;
    const Outcome r = RunStmt(refused[i], &text);
    // A missing address makes both checks return 0 and print a single error; the index-register
    // check adds nothing.
    EXPECT_EQ(r.adr, 0);
    EXPECT_EQ(r.reg, 0);
    EXPECT_EQ(text, out[i]);
    // The refused statement clears the flag instead of inheriting the 1.
    EXPECT_EQ(cs->GetCommaAriFlagForNextOprnd("test"), 0);
    EXPECT_EQ(cs->ErrKazu, 1);
  }
  // An address with no comma after it also sets the flag to 0.
  RunStmt({2, {L"GR1,", L"ADR,", L"GR2", L""}, 0});
  RunStmt({2, {L"GR1,", L"ADR", L"", L""}, 0});
  EXPECT_EQ(cs->GetCommaAriFlagForNextOprnd("test"), 0);
}

TEST_F(OperandsTest, OperandPresence) {
  OperandLine(L"A", L"", L"B", std::wstring(249, L'X'));
  EXPECT_TRUE(cs->CkNextOprndExistNW(1, 1));
  EXPECT_FALSE(cs->CkNextOprndExistNW(1, 2));
  EXPECT_TRUE(cs->CkNextOprndExistNW(1, 4));
  EXPECT_FALSE(cs->CkNextOprndExistNW(1, 5));
  EXPECT_FALSE(cs->CkNextOprndExistNW(7, 1));
  // An operand that fills the field's whole length is an address like any
  // other; nothing past the slots is touched.
  OperandLine(L"GR1,", std::wstring(248, L'A') + L",", std::wstring(249, L'B'), L"");
  // 248 A plus the separating comma fill 249 characters; the check returns 2 and strips only that
  // comma.
  EXPECT_EQ(cs->CkAdrOperandNW(1, 2), 2);
  EXPECT_EQ(Line(1).Oprnd2ChH, std::wstring(248, L'A'));
  StdoutCapture cap;
  // Both calls return 1, the refused result, and their messages are dropped with the capture.
  const int r3 = cs->RegXNW(1, 3);
  const int r7 = cs->RegXNW(7, 3);
  cap.Stop();
  EXPECT_EQ(r3, 1);
  EXPECT_EQ(r7, 1);
}

}  // namespace
