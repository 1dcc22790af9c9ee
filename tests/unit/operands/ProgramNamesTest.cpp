/*
 * Exercises the three program-name checks: CkPrgNameNW on the START line of one program,
 * CkPrgNameDoubleNW across all programs, and CkPrgNameInUseNW for programs with no caller. Each
 * test fills the store through the fixture, captures standard output around the call, and compares
 * the return code, the error or warning count, the stored names and the message text. Lang 1
 * selects the English messages and 0 the Japanese ones.
 */
#include "OperandsFixture.h"

namespace {

using qel::b;
using qel::cs;
using testsupport::StdoutCapture;

// Checks the name of a one-program file whose START line reads text.
int Name(const std::wstring& text, std::string* out = nullptr) {
  // Resets the store, so the new program is always at index 0, the one checked below.
  OperandsTest::Clear();
  OperandsTest::AddProgram({text, L"\tEND"});
  StdoutCapture cap;
  const int r = cs->CkPrgNameNW(0);
  const std::string s = cap.Stop();
  if (out != nullptr) *out = s;
  return r;
}

TEST_F(OperandsTest, ProgramNameResults) {
  struct Case {
    const wchar_t* name;
    int result;
    int errors;
  };
  // The expected codes are -5 for GR0 to GR7 (GR8, GR9, GR10 and GR01 pass), -4 for more than
  // eight letters, -2 for a bad first letter and -3 for a bad later one; errors is the expected
  // ErrKazu, which can exceed one when a label breaks more than one rule.
  const Case cases[] = {
      {L"GR8", 0, 0},         {L"GR9", 0, 0},        {L"GR10", 0, 0},      {L"GR01", 0, 0},
      {L"ABCDEFGH", 0, 0},    {L"GR0", -5, 1},       {L"GR7", -5, 1},      {L"ABCDEFGHI", -4, 1},
      {L"1AB", -2, 1},        {L"aBC", -2, 1},       {L"AbC", -3, 2},      {L"A-B", -3, 1},
      {L"ABCDEFGHI-", -3, 1}, {L"AB\u3000C", -3, 3}, {L"\u3000AB", -2, 2}, {L"ＡＢ", -2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.name));
    EXPECT_EQ(Name(std::wstring(c.name) + L"\tSTART\tGO"), c.result);
    EXPECT_EQ(cs->ErrKazu, c.errors);
    // PrgName is filled only when the check returns 0; a rejected name leaves it empty.
    const std::wstring stored = c.result == 0 ? c.name : L"";
    EXPECT_EQ(b->vecPrgW[0].PrgName, stored);
  }
  // A space separates the name as a tab does, and the name is also stored as the label of the
  // START line.
  EXPECT_EQ(Name(L"MAIN START"), 0);
  EXPECT_EQ(b->vecPrgW[0].PrgName, L"MAIN");
  EXPECT_EQ(Line(0).Label, L"MAIN");
}

TEST_F(OperandsTest, ProgramNameMessages) {
  struct Case {
    int lang;
    const wchar_t* name;
    const char* out;
  };
  const Case cases[] = {
      {1, L"1AB",
       "Error : line 1: The first letter of a label must be a capital alphabetical letter. A "
       "numeral is not allowed to be used as the first letter of a label. \n"},
      {0, L"1AB",
       "エラー： 1 行目： ラベルの先頭文字は英大文字であること。 先頭文字に数字は使えない。\n"},
      {1, L"AbC",
       "Error : line 1: There is non-alpha-numeral character in the label of  \"AbC\" . \n"
       "There is a small letter in the label. A small letter is not allowed in a lebel of "
       "casl2. \n"},
      {0, L"AbC",
       "エラー： 1 行目： ラベル  \"AbC\"  の第 2 文字目に英大文字、 数字 "
       "以外の文字が使われている。 \n"
       "ラベル  \"AbC\"  の第 2 文字目に英小文字が使われている。 英小文字は使えない。 \n"},
      {0, L"AB-c",
       "エラー： 1 行目： ラベル  \"AB-c\"  の第 3 文字目に英大文字、 数字 "
       "以外の文字が使われている。 \n"
       "ラベル  \"AB-c\"  の第 4 文字目に英小文字が使われている。 英小文字は使えない。 \n"},
      {1, L"ABCDEFGHI",
       "Error : line 1: A label must be 1 to 8 characters in length. \n"
       "Label:  \"ABCDEFGHI\" : There are 9 letters in it. \n"},
      {0, L"ABCDEFGHI",
       "エラー： 1 行目： ラベル の長さは８文字まで。 \n"
       " \"ABCDEFGHI\" : 9 文字ある。\n"},
      {1, L"GR0", "Error : line 1: The reserved words(GR0-GR7) are not allowed in a label. \n"},
      {0, L"GR0", "エラー： 1 行目： ラベルに予約語(GR0 - GR7) は使えない。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.name));
    // Clear sets the language back to 1, so Lang must come after it.
    Clear();
    Lang(c.lang);
    AddProgram({std::wstring(c.name) + L"\tSTART", L"\tEND"});
    StdoutCapture cap;
    cs->CkPrgNameNW(0);
    EXPECT_EQ(cap.Stop(), c.out);
  }
}

TEST_F(OperandsTest, DuplicateProgramNames) {
  const wchar_t* names[] = {L"X", L"Y", L"X", L"Y", L"X"};
  for (const wchar_t* n : names) AddProgram({std::wstring(n) + L"\tSTART", L"\tRET", L"\tEND"});
  // Each name is the first letter of its START line: X, Y, X, Y, X.
  for (qel::TPrgDataW& p : b->vecPrgW) p.PrgName = b->vecSrcW[p.StartLine].tSrc.substr(0, 1);
  // Starting from 1 shows that the check adds exactly one error.
  b->ErrKazu = 1;
  StdoutCapture cap;
  EXPECT_EQ(b->CkPrgNameDoubleNW(), -2);
  EXPECT_EQ(cap.Stop(),
            "Error :  \"X\"  is already defined. Duplication of the program name. \n"
            "Program 1, line 1 and Program 3, line 7.\n"
            "Their names must be unique each other. \n");
  EXPECT_EQ(b->ErrKazu, 2);

  Lang(0);
  b->vecPrgW[2].PrgName = L"Z";
  b->vecPrgW[4].PrgName = L"W";
  StdoutCapture cap2;
  b->CkPrgNameDoubleNW();
  EXPECT_EQ(cap2.Stop(),
            "エラー： プログラム名の重複：  \"Y\"  が二つある。 \n"
            "プログラム2 と プログラム4 の名前 \n"
            "4 行目 と 10 行目にある。\n");

  // All five names are now distinct, so nothing is printed.
  for (int k = 0; k < 5; ++k) b->vecPrgW[k].PrgName = std::wstring(1, L'A' + k);
  StdoutCapture cap3;
  EXPECT_EQ(b->CkPrgNameDoubleNW(), 0);
  EXPECT_EQ(cap3.Stop(), "");
}

TEST_F(OperandsTest, ProgramsThatNothingCalls) {
  const wchar_t* names[] = {L"MAIN", L"SUB", L"LOST"};
  for (const wchar_t* n : names) {
    AddProgram({std::wstring(n) + L"\tSTART", L"\tRET", L"\tEND"});
    b->vecPrgW.back().PrgName = n;
  }
  b->vecPrgW[1].PrgNameInUse = true;
  StdoutCapture cap;
  EXPECT_EQ(b->CkPrgNameInUseNW(), 0);
  EXPECT_EQ(cap.Stop(),
            "Warning : line 7: A program of the \"LOST\" is never executed. Becasue it is not "
            "called by any other program. \n");
  EXPECT_EQ(b->WarnKazu, 1);

  Lang(0);
  b->vecPrgW[1].PrgNameInUse = false;
  StdoutCapture cap2;
  b->CkPrgNameInUseNW();
  EXPECT_EQ(
      cap2.Stop(),
      "警告： 4 行目： プログラム SUB は他のプログラムから呼び出しがなく一度も実行されない。 \n"
      "警告： 7 行目： プログラム LOST は他のプログラムから呼び出しがなく一度も実行されない。 \n");

  // The first program, where the run begins, is never reported.
  b->vecPrgW.resize(1);
  // With one program left, the one where the run begins, no warning is printed.
  StdoutCapture cap3;
  b->CkPrgNameInUseNW();
  EXPECT_EQ(cap3.Stop(), "");
}

}  // namespace
