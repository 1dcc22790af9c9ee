/*
 * Checks cs->CkLiteralNW, which judges the literal after '=' by its first character: a decimal, a
 * '#' hexadecimal, an apostrophe character constant, or anything else, which is reported as
 * unreadable. A printed message goes with a return of -1, and silence with 0. The operand field is
 * only read, never changed. The second test shows that only the first line examined in a program
 * is reported, and that a program without a literal, or an index naming no program, returns 0.
 */
#include "ConstantsFixture.h"

namespace {

using qel::cs;

// For a decimal literal with a letter before the next comma, as in =12A,GR2; the row =-7X is
// expected to pass.
const char kD[] = "Error : line 2: There is non-numeral letter in the literal decimal constant. \n";
// Only 0-9 and upper-case A-F count as hex digits, so =#00ff gets this message together with kH2.
const char kH1[] = "Error : line 2: A hexadecimal number is written in 0-9 and A-F. \n";
// For a '#' literal whose digit count is not four, as in =#0F.
const char kH2[] = "Error : line 2: A hexadecimal number should be written in four letters. \n";
// For ='' with no character between the apostrophes.
const char kC2[] =
    "Error : line 2: The length must be more than one in a literal character constant. It is "
    "not allowed to be zero. \n";

// For a literal that fits no kind; t is the whole operand field, quoted twice with a space on each
// side.
std::string R(const std::string& t) {
  const std::string q = " \"" + t + "\" ";
  return "Error : line 2: " + q + " cannot be read as a literal. " + q +
         " cannot be regaraded as a label or an address constant. \n"
         "A literal can be described by attaching the equal sign (=)\n"
         "before a decimal\u3000constant, a hexadecimal constant or a character constant.\n"
         "(Spec.of CASL2 \u30002.5 Machine Language Instructions)\n"
         "So a label is excluded from a literal.\n";
}

// For a character literal whose closing apostrophe is missing, or is followed by more text as in
// ='AB'C; =''' counts as unclosed because '' is one escaped apostrophe.
std::string C1(const std::string& t) {
  return "Error : line 2:  \"" + t +
         "\"   The literal string constant is not correctly closed. A string constant starts "
         "with an apostrophe and end with another apostrophe. \n";
}

TEST_F(ConstantsTest, LiteralPreCheckByKind) {
  struct Row {
    const wchar_t* op;
    const wchar_t* field;
    std::string out;
  };
  // Lines with opcode DC, DS or RET, or with no opcode, are not examined, so even =X or ='' on
  // them prints nothing.
  const Row rows[] = {
      {L"LD", L"GR1,=5", ""},
      {L"LD", L"GR1,= \t5", ""},
      {L"LD", L"GR1,=12A,GR2", kD},
      {L"LD", L"GR1,=-7X", ""},
      {L"LD", L"GR1,=+7", ""},
      {L"LD", L"GR1,=#00FF", ""},
      {L"LD", L"GR1,=#0F", kH2},
      {L"LD", L"GR1,=#12G4", std::string(kH1) + kH2},
      {L"LD", L"GR1,=#12ABX", kH1},
      {L"LD", L"GR1,=#00ff", std::string(kH1) + kH2},
      {L"LD", L"GR1,=#ff", R("GR1,=#ff")},
      {L"LD", L"GR1,='ABC'", ""},
      {L"LD", L"GR1,='It''s',GR2", ""},
      {L"LD", L"GR1,=' '", ""},
      {L"LD", L"GR1,=''", kC2},
      {L"LD", L"GR1,='AB'C", C1("GR1,='AB'C")},
      {L"LD", L"GR1,='AB", C1("GR1,='AB")},
      {L"LD", L"GR1,='''", C1("GR1,='''")},
      {L"LD", L"GR1,=LABEL", R("GR1,=LABEL")},
      {L"LD", L"GR1,=X'41'", R("GR1,=X'41'")},
      {L"LD", L"GR1,=", R("GR1,=")},
      {L"LD", L"GR1,='", R("GR1,='")},
      {L"OUT", L"=A,LEN", R("=A,LEN")},
      // Lines that never hold the examined literal.
      {L"DC", L"=''", ""},
      {L"DS", L"=X", ""},
      {L"RET", L"=X", ""},
      {L"", L"=X", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(U8(r.field));
    Reset(1);
    const int p = Program({{L"PRG", L"START", L""}, {L"", r.op, r.field}, {L"", L"END", L""}});
    int res = 0;
    // The output is compared whole, so a row with two messages also fixes their order.
    EXPECT_EQ(Printed([&] { res = cs->CkLiteralNW(p); }), r.out);
    // -1 is expected exactly when a message is printed, and 0 when nothing is printed.
    EXPECT_EQ(res, r.out.empty() ? 0 : -1);
    EXPECT_EQ(Line(1).OprndComStr, r.field);  // nothing is changed
  }
}

TEST_F(ConstantsTest, LiteralPreCheckCountsAndFirstLineOnly) {
  Program({{L"PRG", L"START", L""},
           {L"", L"DC", L"=#1"},
           {L"", L"LD", L"GR1,=#12G4"},
           {L"", L"LD", L"GR2,=LAB"},
           {L"", L"END", L""}});
  EXPECT_EQ(Printed([] { EXPECT_EQ(cs->CkLiteralNW(0), -1); }),
            "Error : line 3: A hexadecimal number is written in 0-9 and A-F. \n"
            "Error : line 3: A hexadecimal number should be written in four letters. \n");
  EXPECT_EQ(cs->ErrKazu, 2);
  // A program without a literal, and an unknown program.
  Reset(1);
  Program({{L"PRG", L"START", L""}, {L"", L"RET", L""}, {L"", L"END", L""}});
  EXPECT_EQ(Printed([] { EXPECT_EQ(cs->CkLiteralNW(0), 0); }), "");
  // Indices 5 and -1 name no program and return 0.
  EXPECT_EQ(cs->CkLiteralNW(5), 0);
  EXPECT_EQ(cs->CkLiteralNW(-1), 0);
}

// The Japanese closing message differs from the English one; the unreadable =L below counts one
// error.
TEST_F(ConstantsTest, LiteralPreCheckInJapanese) {
  Reset(0);
  Program({{L"PRG", L"START", L""}, {L"", L"LD", L"GR1,='AB'C"}, {L"", L"END", L""}});
  EXPECT_EQ(Printed([] { cs->CkLiteralNW(0); }),
            U8(L"エラー： 2 行目：  \"GR1,='AB'C\"   リテラル文字定数が正しく閉じていない。"
               L"アポストロフィに着目。\n\n"));
  Reset(0);
  Program({{L"PRG", L"START", L""}, {L"", L"LD", L"GR1,=L"}, {L"", L"END", L""}});
  EXPECT_EQ(Printed([] { cs->CkLiteralNW(0); }),
            U8(L"エラー： 2 行目： = と その直後の文字  \"GR1,=L\"  の組み合わせは、"
               L"リテラルにもラベルにも読み取れない。\n"
               L"リテラルは、一つの１０進定数、１６進定数　又は　\n"
               L"文字定数の前に等号（＝）を付けて記述する。\n"
               L"（CASL2言語の仕様   2.5 機械語命令）\n"
               L"したがって、ラベルはリテラル定数としては使えない。\n"));
  EXPECT_EQ(cs->ErrKazu, 1);
}

}  // namespace
