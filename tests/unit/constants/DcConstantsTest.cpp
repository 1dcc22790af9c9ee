/*
 * Exercises the DC operand checks hexNW, decNW, adrsNW and moziretsuNW, each called with a line
 * and an index into that line's vecOprndAtDC. DcLine builds two programs whose DC line holds the
 * operand under test as constant 2. Each case compares the printed text, the return code and
 * ErrKazu, and checks that the operand list is left unchanged. The hex and decimal checks return 0
 * even when they report errors, while the address and character checks return a nonzero code on
 * failure.
 */
#include "ConstantsFixture.h"

namespace {

using qel::b;
using qel::cs;

// MAIN (lines 0 to 2) and SUB (lines 3 to 6), whose line 5 is a DC line
// with the one operand under test as constant 2.
void DcLine(const wchar_t* oprnd) {
  ConstantsTest::Program({{L"MAIN", L"START", L""}, {L"", L"RET", L""}, {L"", L"END", L""}});
  ConstantsTest::Program(
      {{L"SUB", L"START", L""}, {L"LOOP", L"RET", L""}, {L"", L"DC", L""}, {L"", L"END", L""}});
  qel::TOprndWChAtDC first, under;
  first.Str = L"1";
  under.Str = oprnd;
  ConstantsTest::Line(5).vecOprndAtDC = {first, under};
}

enum Kind { kHex, kDec, kAdr, kChar };

int RunCheck(Kind kind) {
  switch (kind) {
    case kHex:
      return cs->hexNW(5, 1);
    case kDec:
      return cs->decNW(5, 1);
    case kAdr:
      return cs->adrsNW(5, 1);
    case kChar:
      return cs->moziretsuNW(5, 1);
  }
  return 0;
}

const char kHead[] = "Error : line 6:  Constant Nr=2";

std::string Q(const std::string& x) { return " \"" + x + "\" "; }
std::string H1(const std::string& x) {
  return kHead + (": " + Q(x)) +
         ": A hexadecimal number is written in 0-9 and A-F. A hexadecimal number is written in "
         "capital letter. \n";
}
std::string H3(const std::string& x, const std::string& tail) {
  return kHead + (": " + Q(x)) + " A hexadecimal number is written in four letters. " + tail + "\n";
}
std::string A1(const std::string& x) {
  return kHead + (": " + Q(x)) +
         " The address constant should be written in capital alphanumeric letters. \n";
}
std::string A3(const std::string& x) {
  return kHead + (": Undefined address constant " + Q(x)) +
         " It is neither label nor program name. Make sure of your spelling of " + Q(x) + ". \n";
}
std::string M1(const std::string& x) {
  return kHead + (":   " + Q(x)) +
         "  A character constant is not correctly closed. There is another character at the "
         "right side of the constant. Either a semicolon or a comma or a space is needed at the "
         "right side of the character constant. Or the literal string is not correctly closed. "
         "Note! Apostrophe.  If you want an apostrophe to appear within a character constant, "
         "you must type two apostrophes such as ('') in a row. Spec. 2.3 (4) String Constant \n";
}

TEST_F(ConstantsTest, DcConstantsByKind) {
  struct Row {
    Kind kind;
    const wchar_t* x;
    int result;
    std::string out;
    int errors;
  };
  // Surrounding blanks are ignored ("#FFFF" padded passes), and a bare "#" is reported as 0
  // letters. "99999" and a lone "-" pass silently. "12A" gets the decimal message, while "1A",
  // "1ABC" and "+-5" get the label-style one. For adrsNW the return equals the error count, so a
  // 9-character lower-case name would stack its errors.
  const Row rows[] = {
      {kHex, L"#00FF", 0, "", 0},
      {kHex, L" #FFFF\t", 0, "", 0},
      {kHex, L"#0000", 0, "", 0},
      {kHex, L"#12345", 0,
       kHead + (" " + Q("#12345")) +
           " A hexadecimal number should be written in four letters. There are 5 letters in it. "
           "\n",
       1},
      {kHex, L"#12", 0, H3("#12", "There are only 2 letters in it. "), 1},
      {kHex, L"#1", 0, H3("#1", "There is only one letter in it. "), 1},
      {kHex, L"#", 0, H3("#", "There are only 0 letters in it. "), 1},
      {kHex, L"#12G4", 0, H1("#12G4"), 1},
      {kHex, L"#1G", 0, H1("#1G") + H3("#1G", "There are only 2 letters in it. "), 2},
      {kHex, L"#ff00", 0, H1("#ff00"), 1},
      {kDec, L"123", 0, "", 0},
      {kDec, L"+5", 0, "", 0},
      {kDec, L"-32768", 0, "", 0},
      {kDec, L"99999", 0, "", 0},
      {kDec, L"-", 0, "", 0},
      {kDec, L"12A", 0,
       kHead + (": " + Q("12A")) + ": There is non-numerical letter in the decimal constant. \n",
       1},
      {kDec, L"1A", 0,
       "Error : " + Q("1A") +
           "line 6:  Constant Nr=2: A numeral cannot be the 1st letter of a label. There is a "
           "non-numeral character in the decimal number. \n",
       1},
      {kDec, L"1ABC", 0,
       "Error : " + Q("1ABC") +
           "line 6:  Constant Nr=2: A numeral cannot be the 1st letter of a label. There is a "
           "non-numeral character in the decimal number. \n",
       1},
      {kDec, L"+-5", 0,
       "Error : " + Q("+-5") +
           "line 6:  Constant Nr=2: A numeral cannot be the 1st letter of a label. There is a "
           "non-numeral character in the decimal number. \n",
       1},
      {kAdr, L"LOOP", 0, "", 0},
      {kAdr, L"SUB", 0, "", 0},
      {kAdr, L"MAIN", 0, "", 0},
      {kAdr, L"LOOPX", 1, A3("LOOPX"), 1},
      {kAdr, L"ABCDEFGH", 1, A3("ABCDEFGH"), 1},
      {kAdr, L"ABCDEFGHI", 2,
       kHead + (": " + Q("ABCDEFGHI")) +
           " An address constant is written in 1 to 8 characters. There are 9 characters in it. "
           "\n" +
           A3("ABCDEFGHI"),
       2},
      {kAdr, L"Loop", 2, A1("Loop") + A3("Loop"), 2},
      {kAdr, L"A-1", 2, A1("A-1") + A3("A-1"), 2},
      {kChar, L"'ABC'", 0, "", 0},
      {kChar, L"'A''B'", 0, "", 0},
      {kChar, L"''''", 0, "", 0},
      {kChar, L"''", 0, "", 0},
      {kChar, L" 'A,B' ", 0, "", 0},
      {kChar, L"'AB'C", 1, M1("'AB'C"), 1},
      {kChar, L"'AB", 1, M1("'AB"), 1},
      {kChar, L"'", 1, M1("'"), 1},
      {kChar, L"'''", 1, M1("'''"), 1},
      {kChar, L"'AB''", 1, M1("'AB''"), 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(U8(r.x));
    Reset(1);
    DcLine(r.x);
    // -99 is no expected result, so the lambda must have assigned it.
    int res = -99;
    EXPECT_EQ(Printed([&] { res = RunCheck(r.kind); }), r.out);
    EXPECT_EQ(res, r.result);
    EXPECT_EQ(cs->ErrKazu, r.errors);
    EXPECT_EQ(Line(5).vecOprndAtDC[1].Str, r.x);  // the operand list is not changed
  }
}

TEST_F(ConstantsTest, DcAddressConstantMarksWhatItNames) {
  DcLine(L"LOOP");
  cs->adrsNW(5, 1);
  EXPECT_TRUE(Line(4).LabelInUse);
  EXPECT_FALSE(Line(5).LabelInUse);

  Reset(1);
  DcLine(L"SUB");
  // SUB named from within SUB marks its START line's label but not the program-name flag. MAIN,
  // named from SUB, sets that flag instead and marks the DC line.
  cs->adrsNW(5, 1);
  EXPECT_TRUE(Line(3).LabelInUse);
  EXPECT_FALSE(b->vecPrgW[1].PrgNameInUse);

  Reset(1);
  DcLine(L"MAIN");
  cs->adrsNW(5, 1);
  EXPECT_TRUE(b->vecPrgW[0].PrgNameInUse);
  EXPECT_TRUE(Line(5).LabelInUse);
  EXPECT_FALSE(Line(0).LabelInUse);

  // An operand the line does not have is judged as empty, without a crash.
  Reset(1);
  DcLine(L"X");
  Printed([] {
    cs->hexNW(5, 9);
    cs->decNW(5, -1);
    cs->moziretsuNW(99, 0);
    cs->adrsNW(5, 2);
  });
}

TEST_F(ConstantsTest, DcConstantsInJapanese) {
  struct Row {
    Kind kind;
    const wchar_t* x;
    std::wstring out;
  };
  // "Abcdefghi" shows the three address errors printed in order: capitals, length, then undefined.
  const Row rows[] = {
      {kHex, L"#1G",
       L"エラー： 6 行目： 2 番目の定数：  \"#1G\"  16進数は 0-9 の数字と A-F "
       L"の英大文字で記述する。\n"
       L"エラー： 6 行目： 2 番目の定数：  \"#1G\"  16進数は4文字で記述する。2 文字しかない。\n"},
      {kHex, L"#12345",
       L"エラー： 6 行目： 2 番目の定数：  \"#12345\"  16進数は4文字で記述する。5 文字ある。\n"},
      {kDec, L"12A",
       L"エラー： 6 行目： 2 番目の定数： : \"12A\" : 10進定数の中に数字以外の文字がある。\n"},
      {kDec, L"1A",
       L"エラー：  \"1A\" 6 行目： 2 番目の定数： ラベルの先頭文字に数字は使えない。"
       L"10進定数の中に数字以外の文字がある。  \n"},
      {kAdr, L"Abcdefghi",
       L"エラー： 6 行目： 2 番目の定数：  \"Abcdefghi\"  "
       L"＊アドレス定数に使えるのは英大文字と数字。 \n"
       L"エラー： 6 行目： 2 番目の定数：  \"Abcdefghi\"  アドレス定数は８文字まで。 9 文字ある。 "
       L"\n"
       L"エラー： 6 行目： 2 番目の定数：  \"Abcdefghi\"   "
       L"と一致するラベル又はプログラム名が存在しない。\n"
       L"スペリングは正しいですか？ \n"},
      {kChar, L"'A'B",
       L"エラー： 6 行目： 2 番目の定数：    \"'A'B\"   文字定数が閉じた直後にさらに文字がある。 "
       L"区切りとして空白又はコンマ又はセミコロンが必要。 あるいは、文字定数が正しく閉じていない。"
       L"アポストロフィに着目：文字列定数の中では、アポストロフィ(')は２個続けて('')書く。"
       L"仕様 2.3 (4) 文字定数 \n"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(U8(r.x));
    // Reset(0) per row switches to Japanese and clears the store, so each row rebuilds its line.
    Reset(0);
    DcLine(r.x);
    EXPECT_EQ(Printed([&] { RunCheck(r.kind); }), U8(r.out));
  }
}

}  // namespace
