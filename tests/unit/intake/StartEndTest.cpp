/*
 * Tests the per-program check of the START and END labels and the check for source text between
 * programs. Each case loads lines through the intake helpers and registers program bounds by hand
 * with AddPrg. It then captures stdout and compares the return value, the exact message and the
 * error count `ErrKazu`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntakeTestSupport.h"
#include "TestSupport.h"

using intaketest::AddPrg;
using intaketest::Load;
using qel::b;
using qel::cs;
using testsupport::StdoutCapture;

namespace {

// Language codes handed to `Load`: 1 gives the English messages and 0 the Japanese ones, as the
// expected texts show.
constexpr int EN = 1;
constexpr int JA = 0;

TEST(StartEndNW, LabelOnStartNoneOnEnd) {
  // One source per case: the START line, then RET, then the END line. `rc` is both the expected
  // return value and the expected `ErrKazu`, so each fault counts one error.
  struct Case {
    std::wstring start;
    std::wstring end;
    int lang;
    int rc;
    const char* out;
  };
  const Case cases[] = {
      {L"PRG START", L"\tEND", EN, 0, ""},
      {L"\x3000PRG START", L" END", EN, 0, ""},
      {L"\tSTART", L" END", EN, 1,
       "Error : line 1: A label is expected at the left side of the START assembler "
       "instruction. \n"},
      {L"\tSTART", L" END", JA, 1, "エラー： 1 行目： START アセンブラ命令の左にラベルが必要\n"},
      {L"PRG START", L"FIN END", EN, 1,
       "Error : line 3: There is a label at the left side of the END assembler instruction. "
       "It is of no use. \n"},
      {L"PRG START", L"FIN\tEND", JA, 1,
       "エラー： 3 行目： END アセンブラ命令の左にラベルがある。 \n"
       "END アセンブラ命令の左のラベルには、CASL2 仕様上の役目はないので不要である。\n"},
      {L" START", L"FIN END", EN, 1,
       "Error : line 1: A label is expected at the left side of the START assembler "
       "instruction. \n"},
  };
  for (const Case& c : cases) {
    Load({c.start, L" RET", c.end}, c.lang);
    AddPrg(0, 2);
    StdoutCapture cap;
    EXPECT_EQ(cs->StartEndNW(0), c.rc);
    EXPECT_EQ(cap.Stop(), c.out);
    EXPECT_EQ(cs->ErrKazu, c.rc);
  }
}

TEST(IsAnySrcOutsideStartEndNW, OnlyBlanksAndCommentsBetweenPrograms) {
  // Line 3 to 5 lie between the programs; a whole-line comment has an
  // empty working text after the first edit.
  Load({L"A START", L" RET", L" END", L"", L" \t ", L"; next", L"B START", L" RET", L" END",
        L"TAIL DC 5"},
       EN);
  b->vecSrcW[5].tSrc = L"";
  // Index 9 ("TAIL DC 5") lies after the last END and is not reported; only gaps between
  // registered programs are examined.
  AddPrg(0, 2);
  AddPrg(6, 8);
  StdoutCapture cap;
  EXPECT_EQ(cs->IsAnySrcOutsideStartEndNW(), 0);
  EXPECT_EQ(cap.Stop(), "");

  // One program: nothing is looked at.
  Load({L"A START", L" RET", L" END", L"JUNK"}, EN);
  AddPrg(0, 2);
  EXPECT_EQ(cs->IsAnySrcOutsideStartEndNW(), 0);

  // Adjacent programs.
  Load({L"A START", L" RET", L" END", L"B START", L" RET", L" END"}, EN);
  AddPrg(0, 2);
  AddPrg(3, 5);
  // With no line between END and the next START there is no gap to check, so nothing is counted.
  EXPECT_EQ(cs->IsAnySrcOutsideStartEndNW(), 0);
  EXPECT_EQ(cs->ErrKazu, 0);
}

TEST(IsAnySrcOutsideStartEndNW, TextBetweenProgramsWithTrace) {
  // The trace comes before the message. Step 1 shows the raw text and step 2 shows it without its
  // leading blank. "DATA DC 5" is 9 characters, hence size=9.
  const std::string trace =
      "\nindexFirst=1\nindexLast=9\n1. [ DATA DC 5]\n2. [DATA DC 5]\n3. size=9\n";
  for (int lang : {EN, JA}) {
    Load({L"A START", L" RET", L" END", L" DATA DC 5", L"X ;note", L"B START", L" RET", L" END"},
         lang);
    AddPrg(0, 2);
    AddPrg(5, 7);
    StdoutCapture cap;
    EXPECT_EQ(cs->IsAnySrcOutsideStartEndNW(), -1);
    if (lang == EN) {
      EXPECT_EQ(cap.Stop(), trace +
                                "Error : line 4:  \"DATA DC 5\"  : There are some unknown string "
                                "between two programs. There are some unknown string between END "
                                "and START. It should be deleted. Or a comment mark(;) is "
                                "expected at the left side of the description.\n");
    } else {
      EXPECT_EQ(cap.Stop(), trace +
                                "エラー： 4 行目：  \"DATA DC 5\" "
                                "プログラムとプログラムの間にソースコードがある。END "
                                "命令と次のプログラムの STRAT "
                                "命令の間に不明の文字がある。コメント記号(;"
                                ")を前置する、あるいは、削除する。\n");
    }
    EXPECT_EQ(cs->ErrKazu, 1);
  }

  // The comment is part of the text that is shown.
  Load({L"A START", L" RET", L" END", L"\tX ;note", L"B START", L" RET", L" END"}, EN);
  // The tab is dropped before the shown text, so "X ;note" gives size=7.
  AddPrg(0, 2);
  AddPrg(4, 6);
  StdoutCapture cap;
  EXPECT_EQ(cs->IsAnySrcOutsideStartEndNW(), -1);
  EXPECT_NE(cap.Stop().find("2. [X ;note]\n3. size=7\nError : line 4:  \"X ;note\"  : "),
            std::string::npos);
}

}  // namespace
