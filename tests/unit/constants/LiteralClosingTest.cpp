/*
 * Checks cs->CkStrConstLiteralNW, which scans the operand field of each line for character
 * literals written as =' ... '. An unclosed literal is expected to print two messages and count
 * two errors. An empty literal prints one message and counts one error. A closed literal passes
 * silently. The first test also checks the tidied OprndComStr the call leaves behind, the second
 * that a whole program is scanned, and the third the Japanese wording that Reset(0) selects.
 */
#include "ConstantsFixture.h"

namespace {

using qel::cs;

// The two messages of an unclosed character literal on line 2.
std::string NotClosed(const std::string& t) {
  // The quoted field has a space on each side, and the same text q appears in both messages.
  const std::string q = " \"" + t + "\" ";
  return "Error : line 2: " + q +
         ": A character constant is not correctly closed. The both ends of the constant must be "
         "enclosed by a pair of apostrophes. \n"
         "Good Example 1.:  'ABC' \n"
         "Good Example 2.:  'ABC '' 123'\n"
         "Note: An apostrophye (') must be written twice consecutively in a character constant. "
         "Spec. of CASL2: 2.3 (4)\n"
         "Error: line=2: " +
         q +
         ": A literal charcter constant is not correctly closed.\n"
         "Good Example 1.:  ='Ruby' \n"
         "Good Example 2.:  ='Ruby '' 123'\n";
}

// Expected for a literal written as '' with no character between the apostrophes; it counts one
// error, not two.
const char kEmpty[] =
    "Error : line 2: The length must be more than one in a literal character constant. It is "
    "not allowed to be zero. \n";

TEST_F(ConstantsTest, CharacterLiteralClosingAndCleanUp) {
  // after is the OprndComStr expected once the check has run, out the whole printed text and
  // errors the expected ErrKazu.
  struct Row {
    const wchar_t* op;
    const wchar_t* field;
    const wchar_t* after;
    std::string out;
    int errors;
  };
  // The clean-up removes blanks right after '=' and around a comma outside apostrophes ("GR1 , A"
  // becomes "GR1,A"), shrinks a longer run of blanks before a comma to one ("A  , B" becomes "A
  // ,B") and cuts at a ';' outside apostrophes ("A ;B" becomes "A "). Text inside apostrophes is
  // left alone, and so is the DC row. A letter after the closing apostrophe, or a doubled
  // apostrophe at the end, makes the literal unclosed.
  const Row rows[] = {
      {L"LD", L"GR1,= 'ABC'", L"GR1,='ABC'", "", 0},
      {L"LD", L"GR1,='AB''C'", L"GR1,='AB''C'", "", 0},
      {L"LD", L"GR1,='ABC''", L"GR1,='ABC''", NotClosed("GR1,='ABC''"), 2},
      {L"LD", L"GR1,= \t'ABC", L"GR1,='ABC", NotClosed("GR1,='ABC"), 2},
      {L"LD", L"='A',GR1", L"='A',GR1", "", 0},
      {L"LD", L"='A' ,GR1", L"='A' ,GR1", "", 0},
      {L"LD", L"='A';X", L"='A';X", "", 0},
      {L"LD", L"='A' \t;X", L"='A' \t;X", "", 0},
      {L"LD", L"='A'  ", L"='A'  ", "", 0},
      {L"LD", L"='A'X", L"='A'X", NotClosed("='A'X"), 2},
      {L"LD", L"='A' X", L"='A' X", NotClosed("='A' X"), 2},
      {L"LD", L"GR1 , A", L"GR1,A", "", 0},
      {L"LD", L"GR1, =1", L"GR1,=1", "", 0},
      {L"LD", L"GR1,= 1", L"GR1,=1", "", 0},
      {L"LD", L"A  , B", L"A ,B", "", 0},
      {L"LD", L"A ;B", L"A ", "", 0},
      {L"LD", L"A;B", L"A", "", 0},
      {L"LD", L"GR1,A;=1", L"GR1,A", "", 0},
      {L"LD", L"GR1,='A;B'", L"GR1,='A;B'", "", 0},
      {L"LD", L"='A',='B", L"='A',='B", "", 0},
      {L"LD", L"GR1,=''''", L"GR1,=''''", "", 0},
      {L"LD", L"", L"", "", 0},
      {L"DC", L" 'A' , = B ;", L" 'A' , = B ;", "", 0},
      // A character literal without a character is an error on any line.
      {L"LD", L"GR2,=''", L"GR2,=''", kEmpty, 1},
      {L"JUMP", L"=''", L"=''", kEmpty, 1},
      {L"LD", L"GR2,=''  ", L"GR2,=''  ", kEmpty, 1},
      {L"LD", L"GR2,='' ,GR1", L"GR2,='' ,GR1", kEmpty, 1},
      {L"LD", L"GR2,=''\t;X", L"GR2,=''\t;X", kEmpty, 1},
  };
  // Reset(1) before each row clears the counters, so ErrKazu holds only this row's errors.
  for (const Row& r : rows) {
    SCOPED_TRACE(U8(r.field));
    Reset(1);
    const int p = Program({{L"PRG", L"START", L""}, {L"", r.op, r.field}, {L"", L"END", L""}});
    // The return is expected to be 0 even when errors are printed; failures show only in the
    // output and in ErrKazu.
    EXPECT_EQ(Printed([&] { EXPECT_EQ(cs->CkStrConstLiteralNW(p), 0); }), r.out);
    // The tidied field is checked for rows with errors too.
    EXPECT_EQ(Line(1).OprndComStr, r.after);
    EXPECT_EQ(cs->ErrKazu, r.errors);
  }
}

TEST_F(ConstantsTest, CharacterLiteralClosingEveryLine) {
  Program({{L"PRG", L"START", L""},
           {L"", L"LD", L"GR1,='A"},
           {L"", L"LD", L"GR1,='B'"},
           {L"", L"LD", L"GR1,=''"},
           {L"", L"END", L""}});
  const std::string out = Printed([] { cs->CkStrConstLiteralNW(0); });
  EXPECT_NE(out.find("Error: line=2: "), std::string::npos);
  EXPECT_NE(out.find("Error : line 4: The length must be"), std::string::npos);
  EXPECT_EQ(cs->ErrKazu, 3);
  // Index 7 names no program here, so nothing is printed and 0 comes back.
  EXPECT_EQ(Printed([] { EXPECT_EQ(cs->CkStrConstLiteralNW(7), 0); }), "");
}

// Reset(0) switches to the Japanese texts; the unclosed literal still counts two errors.
TEST_F(ConstantsTest, CharacterLiteralClosingInJapanese) {
  Reset(0);
  Program({{L"PRG", L"START", L""}, {L"", L"LD", L"GR1,='AB"}, {L"", L"END", L""}});
  EXPECT_EQ(Printed([] { cs->CkStrConstLiteralNW(0); }),
            U8(L"エラー： 2 行目：  \"GR1,='AB\" : 文字定数が正しく閉じていない。 "
               L"文字定数は文字列の両側をアポストロフィで囲む。\n"
               L"例１． :　'ABC'  （正）\n"
               L"例２． :  'ABC '' 123'  （正）\n"
               L"文字定数の中のアポストロフィ（'）は、二個続けて書く。CASL2の仕様：２．３　（４）\n"
               L"エラー：　line=2:  \"GR1,='AB\" : リテラル文字定数が正しく閉じていない。\n"
               L"正例１．：　='Ruby' \n"
               L"正例２．：  ='Ruby '' 123'\n"));
  EXPECT_EQ(cs->ErrKazu, 2);
}

}  // namespace
