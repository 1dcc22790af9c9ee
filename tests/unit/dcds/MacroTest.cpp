// The macro instructions IN, OUT, RPUSH and RPOP: their statement checks,
// the operand checks of the address pass and the words they expand into.
#include <vector>

#include "dcds/DcdsFixture.h"

namespace {

using qel::b;
using qel::cs;
using testsupport::StdoutCapture;

// The Bin of each word made for the line, in order.
std::vector<int> Words(int line) {
  std::vector<int> w;
  for (const qel::TWord& t : AnalysisTest::Line(line).vecWord) w.push_back(t.Bin);
  return w;
}

// o1 and o2 go into Oprnd1ChH and Oprnd2ChH; the After fields are what macro2NW leaves there.
struct CommaCase {
  const wchar_t* o1;
  const wchar_t* o2;
  const wchar_t* o1After;
  const wchar_t* o2After;
  int errors;
  int warnings;
};

// In every case here macro2NW returns 0 and sets word_kazu to 12. A comma after operand 1 is
// removed with the blanks before it, and a missing one (as with "BUF") counts one error. Trailing
// blanks of operand 2 are trimmed. A comma after operand 2 is removed with a warning, but blanks
// before that comma stay ("LEN ," becomes "LEN ").
TEST_F(DcdsTest, InOutStatementTidiesItsOperands) {
  const CommaCase cases[] = {
      {L"BUF,", L"LEN", L"BUF", L"LEN", 0, 0},
      {L"BUF ,", L"LEN ", L"BUF", L"LEN", 0, 0},
      {L"BUF\t,", L"LEN\t", L"BUF", L"LEN", 0, 0},
      {L",", L"LEN", L"", L"LEN", 0, 0},
      {L"BUF", L"", L"BUF", L"", 1, 0},
      {L"", L"", L"", L"", 1, 0},
      {L"BUF,", L"LEN,", L"BUF", L"LEN", 0, 1},
      {L"BUF,", L"LEN ,", L"BUF", L"LEN ", 0, 1},
  };
  for (const CommaCase& c : cases) {
    SCOPED_TRACE(U8(std::wstring(c.o1) + L"|" + c.o2));
    Reset();
    const int line = FieldLine(L"IN", L"");
    Line(line).Oprnd1ChH = c.o1;
    Line(line).Oprnd2ChH = c.o2;
    StdoutCapture cap;
    EXPECT_EQ(cs->macro2NW(line), 0);
    cap.Stop();
    EXPECT_EQ(Line(line).word_kazu, 12);
    EXPECT_EQ(U8(Line(line).Oprnd1ChH), U8(c.o1After));
    EXPECT_EQ(U8(Line(line).Oprnd2ChH), U8(c.o2After));
    EXPECT_EQ(cs->ErrKazu, c.errors);
    EXPECT_EQ(cs->WarnKazu, c.warnings);
  }

  // An OUT line with no comma after BUF and a surplus one after LEN, giving one error and one
  // warning.
  Reset();
  FieldLine(L"OUT", L"");
  Line(1).Oprnd1ChH = L"BUF";
  Line(1).Oprnd2ChH = L"LEN,";
  StdoutCapture en;
  cs->macro2NW(1);
  EXPECT_EQ(en.Stop(),
            "Error : line 2: A comma is expected at the right side of the first operand. Each of "
            "the IN and OUT macro instructions takes two operands. \n"
            "Warning : line 2: A comma at the right side of the second operand is of no use.  It "
            "should be deleted. \n");
  cs->SetLang(0);
  // The operands are set again because the previous call removed the comma after LEN.
  Line(1).Oprnd1ChH = L"BUF";
  Line(1).Oprnd2ChH = L"LEN,";
  StdoutCapture ja;
  cs->macro2NW(1);
  EXPECT_EQ(ja.Stop(),
            "エラー： 2 行目： マクロ命令の１番目のオペランドの右にコンマが必要です。　IN と OUT "
            "のマクロ命令はオペランドを2つとる。\n"
            "警告： 2 行目： 二つ目のオペランドの右のコンマは不要です。空白が適切です。 \n");
}

// t goes into Oprnd2ChH; result is the return of address3_ckNW(line, 2).
struct OperandCase {
  const wchar_t* t;
  int result;
  int errors;  // counted by this check
  const char* printed;
};

// More than eight characters, a name from GR0 to GR7, or a constant or literal returns 1 with one
// error. GR8, GR10, "-X", "=X" and "buf" pass silently. "Ab" prints a message and counts one error
// but returns 0, and "Abcdefghij" counts two. An empty operand gives the two-operand message.
TEST_F(DcdsTest, InOutOperandMustBeWrittenAsALabel) {
  const char* const notLabel =
      "Error : line 2: An operand of IN must be a label in the program. (Spec. 2-4) An operand "
      "of OUT must be a label in the program. (Spec. 2-4) \n";
  const OperandCase cases[] = {
      {L"BUF", 0, 0, ""},
      {L"ABCDEFGH", 0, 0, ""},
      {L"ABCDEFGHI", 1, 1,
       "Error : line 2: An address constant(or a label) must be written in eight letters or "
       "less. There are 9 characters in ABCDEFGHI. \n"},
      {L"GR1", 1, 1,
       "Error : line 2: IN ; Every reserved words (GR0-GR7) cannot be used as an operand of the "
       "macro instruction. An operand of a macro must be a label in the program. (Spec. 2-4) \n"},
      {L"GR8", 0, 0, ""},
      {L"GR10", 0, 0, ""},
      {L"Ab", 0, 1,
       "Ab: Error : line 2: There is non-capital and non-alphanumeric character in the address "
       "constant. \n"},
      {L"Abcdefghij", 1, 2, nullptr},
      {L"#0010", 1, 1, notLabel},
      {L"10", 1, 1, notLabel},
      {L"+1", 1, 1, notLabel},
      {L"-X", 0, 0, ""},
      {L"=10", 1, 1, notLabel},
      {L"=#0A", 1, 1, notLabel},
      {L"=-1", 1, 1, notLabel},
      {L"='A'", 1, 1, notLabel},
      {L"=X", 0, 0, ""},
      {L"buf", 0, 0, ""},
      {L"", 1, 1, "Error : line 2: IN takes two operands. \n"},
  };
  for (const OperandCase& c : cases) {
    SCOPED_TRACE(U8(c.t));
    Reset();
    const int line = FieldLine(L"IN", L"");
    Line(line).Oprnd2ChH = c.t;
    StdoutCapture cap;
    EXPECT_EQ(cs->address3_ckNW(line, 2), c.result);
    const std::string printed = cap.Stop();
    if (c.printed != nullptr) {
      EXPECT_EQ(printed, c.printed);
    }
    EXPECT_EQ(cs->ErrKazu, c.errors);
  }

  // An empty operand after an error already counted says nothing more.
  Reset();
  FieldLine(L"IN", L"");
  // With ErrKazu already at 1, an empty operand 1 returns 1 and prints nothing.
  cs->ErrKazu = 1;
  StdoutCapture quiet;
  EXPECT_EQ(cs->address3_ckNW(1, 1), 1);
  EXPECT_EQ(quiet.Stop(), "");

  // ErrKazu is zeroed before the last call so that the empty operand is reported.
  Reset();
  cs->SetLang(0);
  FieldLine(L"OUT", L"");
  Line(1).Oprnd1ChH = L"1A";
  Line(1).Oprnd2ChH = L"LONGLABEL1";
  StdoutCapture ja;
  cs->address3_ckNW(1, 1);
  cs->address3_ckNW(1, 2);
  Line(1).Oprnd2ChH = L"GR0";
  cs->address3_ckNW(1, 2);
  Line(1).Oprnd2ChH = L"";
  cs->ErrKazu = 0;
  cs->address3_ckNW(1, 2);
  EXPECT_EQ(ja.Stop(),
            "エラー： 2 行目： : IN と OUT のオペランドはラベルで指定する。（仕様２・４）\n"
            "エラー： 2 行目： アドレス定数は８文字以内。10 文字ある。\n"
            "エラー： 2 行目： OUT マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。"
            "ラベル で指定する。（仕様2-4）\n"
            "エラー： 2 行目： : OUT はオペランドを二つ必要とする。  \n");
}

// Two programs: the first holds the IN or OUT line at index 2 and its
// labels, the second the label OTHER.
void TwoPrograms(const std::wstring& op, const std::wstring& o1, const std::wstring& o2) {
  AnalysisTest::Program({L"", L"", L"", L"", L"", L""});
  qel::TPrgDataW second;
  second.StartLine = 6;
  second.EndLine = 8;
  const wchar_t* labels[] = {L"PRG", L"", L"", L"BUF", L"LEN", L"", L"SUB", L"OTHER", L""};
  const wchar_t* ops[] = {L"START", L"NOP",   op.c_str(), L"DS", L"DC",
                          L"END",   L"START", L"DS",      L"END"};
  b->vecSrcW.resize(9);
  b->vecPrgW.push_back(second);
  for (int k = 0; k < 9; ++k) {
    AnalysisTest::Line(k).Label = labels[k];
    AnalysisTest::Line(k).OpStr = ops[k];
    // Each line gets 0x0100 times its index; BUF and LEN are then set to 0x0020 and 0x0120, which
    // the expected words carry.
    AnalysisTest::Line(k).abAdr = 0x0100 * k;
  }
  AnalysisTest::Line(3).abAdr = 0x0020;
  AnalysisTest::Line(4).abAdr = 0x0120;
  AnalysisTest::Line(2).Oprnd1ChH = o1;
  AnalysisTest::Line(2).Oprnd2ChH = o2;
}

// Word 5 is BUF's address 0x0020, word 7 is LEN's 0x0120 and word 9 is 0x0001 for IN; both labels
// are marked in use.
TEST_F(DcdsTest, InAndOutExpandIntoTwelveWords) {
  TwoPrograms(L"IN", L"BUF", L"LEN");
  StdoutCapture cap;
  EXPECT_EQ(cs->InOut1NW(2), 0);
  EXPECT_EQ(cap.Stop(), "");
  EXPECT_EQ(Words(2), (std::vector<int>{0x7001, 0x0000, 0x7002, 0x0000, 0x1210, 0x0020, 0x1220,
                                        0x0120, 0xF000, 0x0001, 0x7120, 0x7110}));
  EXPECT_TRUE(Line(3).LabelInUse);
  EXPECT_TRUE(Line(4).LabelInUse);

  // Run again (the link pass): the words are rebuilt, not appended.
  Line(2).OpStr = L"OUT";
  Line(2).Oprnd1ChH = L"PRG";
  Line(0).abAdr = 0x0300;
  EXPECT_EQ(cs->InOut1NW(2), 0);
  EXPECT_EQ(Words(2), (std::vector<int>{0x7001, 0x0000, 0x7002, 0x0000, 0x1210, 0x0300, 0x1220,
                                        0x0120, 0xF000, 0x0002, 0x7120, 0x7110}));
  EXPECT_TRUE(Line(0).LabelInUse);
  EXPECT_EQ(cs->ErrKazu, 0);
}

TEST_F(DcdsTest, InOutAfterTheStatementCheckAndWithChangedLabels) {
  // A surplus comma after operand 2 is only warned about: the words are made.
  TwoPrograms(L"OUT", L"BUF,", L"LEN,");
  StdoutCapture cap;
  cs->macro2NW(2);
  EXPECT_EQ(cs->InOut1NW(2), 0);
  cap.Stop();
  EXPECT_EQ(cs->ErrKazu, 0);
  EXPECT_EQ(cs->WarnKazu, 1);
  EXPECT_EQ(Words(2), (std::vector<int>{0x7001, 0x0000, 0x7002, 0x0000, 0x1210, 0x0020, 0x1220,
                                        0x0120, 0xF000, 0x0002, 0x7120, 0x7110}));

  // The same lines with their labels exchanged, as in the next file of a
  // session: each operand follows its label, nothing is remembered.
  Line(3).Label = L"LEN";
  Line(4).Label = L"BUF";
  EXPECT_EQ(cs->InOut1NW(2), 0);
  EXPECT_EQ(Words(2)[5], 0x0120);
  EXPECT_EQ(Words(2)[7], 0x0020);
  Line(3).Label = L"AREA";
  StdoutCapture gone;
  EXPECT_EQ(cs->InOut1NW(2), 1);
  gone.Stop();
  EXPECT_EQ(Line(2).vecWord.size(), 7u);
}

// errorsBefore is put into ErrKazu before the call; words is the expected size of vecWord.
struct MissCase {
  const wchar_t* o1;
  const wchar_t* o2;
  int errorsBefore;
  std::size_t words;
  const char* printed;
};

TEST_F(DcdsTest, InOutOperandNotFoundKeepsTheWordsMadeSoFar) {
  const MissCase cases[] = {
      {L"OTHER", L"LEN", 0, 5,
       "Error : line 3:  \"OTHER\"  is an undefined address constant. Neither label nor program "
       "name is identical with the address constant. Make sure of your spelling of  \"OTHER\" "
       ". \n"},
      {L"BUF", L"SUB", 0, 7,
       "Error : line 3:  \"SUB\"  is an undefined address contant. There is not any label or any "
       "programming name which is identical with the address contant. \n"},
      {L"buf", L"LEN", 0, 5, "Error : line 3: buf is not an address constant. \n"},
      {L"BUF", L"=X", 0, 7, "Error : line 3: =X is not an address constant. \n"},
      {L"GR1", L"LEN", 1, 5, ""},
      {L"", L"LEN", 1, 5, ""},
      {L"", L"LEN", 0, 5, "Error : line 3: IN takes two operands. \n"},
  };
  for (const MissCase& c : cases) {
    SCOPED_TRACE(U8(std::wstring(c.o1) + L"|" + c.o2));
    Reset();
    TwoPrograms(L"IN", c.o1, c.o2);
    cs->ErrKazu = c.errorsBefore;
    StdoutCapture cap;
    EXPECT_EQ(cs->InOut1NW(2), 1);
    EXPECT_EQ(cap.Stop(), c.printed);
    EXPECT_EQ(Line(2).vecWord.size(), c.words);
    EXPECT_FALSE(Line(7).LabelInUse);
    EXPECT_FALSE(Line(6).LabelInUse);
  }

  // Each call changes one operand; ErrKazu is zeroed before the empty-operand calls so that they
  // print.
  Reset();
  cs->SetLang(0);
  TwoPrograms(L"OUT", L"NOPE", L"LEN");
  StdoutCapture ja;
  cs->InOut1NW(2);
  Line(2).Oprnd1ChH = L"BUF";
  Line(2).Oprnd2ChH = L"NOPE";
  cs->InOut1NW(2);
  Line(2).Oprnd1ChH = L"x";
  cs->InOut1NW(2);
  Line(2).Oprnd1ChH = L"BUF";
  Line(2).Oprnd2ChH = L"x";
  cs->InOut1NW(2);
  cs->ErrKazu = 0;
  Line(2).Oprnd1ChH = L"";
  cs->InOut1NW(2);
  cs->ErrKazu = 0;
  Line(2).Oprnd2ChH = L"";
  Line(2).Oprnd1ChH = L"BUF";
  cs->InOut1NW(2);
  EXPECT_EQ(ja.Stop(),
            "エラー： 3 行目： アドレス定数 NOPE と一致するラベルが存在しない。"
            "ラベルのミススペリングではありませんか？ \n"
            "エラー： 3 行目： アドレス定数 NOPE と一致するラベルが存在しない。\n"
            "エラー： 3 行目： : x はアドレス定数ではない。\n"
            "エラー： 3 行目： x はアドレス定数ではない。\n"
            "エラー： 3 行目： : OUT はオペランドを二つ必要とする。　\n"
            "エラー： 3 行目： OUT はオペランドを二つ必要とする。　\n");
}

// With no first operand, word_kazu becomes 14 for RPUSH and 7 for RPOP, and Oprnd2ChH is cleared.
TEST_F(DcdsTest, RPushAndRPopStatements) {
  AnalysisTest::Program({L"", L"", L"", L""});
  Line(1).OpStr = L"RPUSH";
  Line(2).OpStr = L"RPOP";
  for (int k : {1, 2}) {
    Line(k).Oprnd2ChH = L"junk";
    Line(k).word_kazu = 1;
  }
  StdoutCapture cap;
  EXPECT_EQ(cs->macroR2NW(1), 0);
  EXPECT_EQ(cs->macroR2NW(2), 0);
  EXPECT_EQ(cap.Stop(), "");
  EXPECT_EQ(Line(1).word_kazu, 14);
  EXPECT_EQ(Line(2).word_kazu, 7);
  EXPECT_TRUE(Line(1).Oprnd2ChH.empty());

  // An operand after RPUSH: the no-operand error; the count stays 14.
  Line(1).Oprnd1ChH = L"GR1";
  Line(1).Oprnd2ChH = L"X";
  StdoutCapture err;
  cs->macroR2NW(1);
  EXPECT_EQ(err.Stop(),
            "Error : line 2:  \"GR1\" NOP, RET, and END do not take any operand. One space and a "
            "comment mark(;) are expected between the instruction code and a comment "
            "description. \n"
            "Good Example: RET ;Comment (Spec. of CASL2 2.1 (4)) \n");
  EXPECT_EQ(cs->ErrKazu, 1);
  EXPECT_EQ(Line(1).word_kazu, 14);
  EXPECT_EQ(U8(Line(1).Oprnd2ChH), "X");
}

TEST_F(DcdsTest, RPushAndRPopWordsAndAddresses) {
  AnalysisTest::Program({L"", L"", L"", L""});
  Line(1).OpStr = L"RPUSH";
  Line(2).OpStr = L"RPOP";
  int rl = 0x0010;
  int ab = 0x0110;
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    // rl and ab are reset because the calls advance them; a second pass from the same start must
    // still leave 14 and 7 words, so the words are rebuilt and not appended.
    rl = 0x0010;
    ab = 0x0110;
    EXPECT_EQ(cs->SetRLRPushMryNW(1, rl, ab), 0);
    EXPECT_EQ(Line(1).rlAdr, 0x0010);
    EXPECT_EQ(Line(1).abAdr, 0x0110);
    EXPECT_EQ(rl, 0x001E);
    EXPECT_EQ(ab, 0x011E);
    EXPECT_EQ(cs->SetRLRPopMryNW(2, rl, ab), 0);
    EXPECT_EQ(Line(2).rlAdr, 0x001E);
    EXPECT_EQ(rl, 0x0025);
    EXPECT_EQ(ab, 0x0125);
  }
  EXPECT_EQ(Words(1), (std::vector<int>{0x7001, 0, 0x7002, 0, 0x7003, 0, 0x7004, 0, 0x7005, 0,
                                        0x7006, 0, 0x7007, 0}));
  EXPECT_EQ(Words(2), (std::vector<int>{0x7170, 0x7160, 0x7150, 0x7140, 0x7130, 0x7120, 0x7110}));
  EXPECT_EQ(Line(1).word_kazu, 14);
  EXPECT_EQ(Line(2).word_kazu, 7);
}

}  // namespace
