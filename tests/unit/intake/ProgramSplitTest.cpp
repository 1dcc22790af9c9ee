/*
 * Checks how tp splits the loaded lines into programs. StartEnd10W only asks whether START and END
 * occur at all and in the right final order. StartEnd20W reads the opcode field, checks labels and
 * counts, fills b's StartLine and EndLine tables, b->vecPrgW and both PrgKazuInFile counters, and
 * warns about a program without RET. Each case reloads the store with Load, which resets the
 * counters, captures stdout, and compares the return code, the exact message and the error or
 * warning count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntakeTestSupport.h"
#include "TestSupport.h"

using intaketest::Load;
using qel::b;
using qel::tp;
using testsupport::StdoutCapture;

namespace {

// Language codes for Load: EN selects the English messages and JA the Japanese ones.
constexpr int EN = 1;
constexpr int JA = 0;

// One table row: what labels the trace, lang picks the message language, and rc and out are the
// expected return code and exact stdout.
struct SplitCase {
  const char* what;
  std::vector<std::wstring> lines;
  int lang;
  int rc;
  const char* out;
};

const std::vector<std::wstring> kOneProgram = {L"MAIN START", L" RET", L" END"};

TEST(StartEnd10W, NoStartNoEndAndOrder) {
  const SplitCase cases[] = {
      {"no START",
       {L" LD GR1,A", L" END"},
       EN,
       -1,
       "Error : A START description is not found anywhere. \n"
       "A START assembler instruction is expected. \n"},
      {"no START",
       {L" LD GR1,A", L" END"},
       JA,
       -1,
       "エラー： START アセンブラ命令 が どこにもない。\n"},
      {"empty file",
       {},
       EN,
       -1,
       "Error : A START description is not found anywhere. \n"
       "A START assembler instruction is expected. \n"},
      {"no END",
       {L"MAIN START", L" RET"},
       EN,
       -3,
       "Error : An END description is not found anywhere. \n"
       "An END assembler instruction is expected. \n"},
      {"no END",
       {L"MAIN START", L" RET"},
       JA,
       -3,
       "エラー： END アセンブラ命令 が どこにもない。\n"},
      {"last START after last END",
       {L"A START", L" END", L"B START"},
       EN,
       -4,
       "Error : line 3: END is expected to be followed after START. \n"},
      {"last START after last END",
       {L"A START", L" END", L"B START"},
       JA,
       -4,
       "エラー： 3 行目： START アセンブラ命令 の後の行に END アセンブラ命令が必要。\n"},
      {"any occurrence counts", {L"RESTART", L"SEND"}, EN, 0, ""},
  };
  for (const SplitCase& c : cases) {
    // Tags every failure in this iteration with the case's label.
    SCOPED_TRACE(c.what);
    Load(c.lines, c.lang);
    StdoutCapture cap;
    EXPECT_EQ(tp->StartEnd10W(), c.rc);
    EXPECT_EQ(cap.Stop(), c.out);
    // Load zeroed ErrKazu, so one failing call counts one error and a passing call none.
    EXPECT_EQ(tp->ErrKazu, c.rc < 0 ? 1 : 0);
  }
}

// A full-width blank (U+3000) before START is not a separator, so no START is found. The label
// errors return -1 yet still print the program count. A count mismatch returns -4 when there are
// more STARTs and -5 when there are more ENDs.
TEST(StartEnd20W, ErrorsOfTheFrame) {
  const SplitCase cases[] = {
      {"no START (full-width blank before it)",
       {L"MAIN\x3000START", L" RET", L" END"},
       EN,
       -1,
       "Error : START is not found anywhere. \n"
       "A space is expected at the left side of the START. \n"},
      {"no START",
       {L"MAIN\x3000START", L" RET", L" END"},
       JA,
       -1,
       "エラー： START アセンブラ命令 が どこにもない。 \nSTART の左に空白が必要。\n"},
      {"START without label",
       {L"\tSTART", L" RET", L" END"},
       EN,
       -1,
       "Error : line 1: A label name is expected at the left side of START assembler "
       "instruction. \n"
       "There is one program found in it.\n\n"},
      {"START without label",
       {L"\tSTART", L" RET", L" END"},
       JA,
       -1,
       "エラー： 1 行目： START アセンブラ命令の左にラベルが必要です。 \n"
       "1 個のプログラムがある。 \n"},
      {"END with label",
       {L"MAIN START", L" RET", L"FIN END"},
       EN,
       -1,
       "Error : line 3: There is a label at the left side of the END assembler instruction. "
       "It is of no use. \n"
       "There is one program found in it.\n\n"},
      {"END with label",
       {L"MAIN START", L" RET", L"FIN END"},
       JA,
       -1,
       "エラー： 3 行目： END アセンブラ命令の左にラベルがある。 \n"
       "END アセンブラ命令の左のラベルには、CASL2 仕様上の役目はないので不要である。\n"
       "1 個のプログラムがある。 \n"},
      {"START > END",
       {L"A START", L" RET", L" END", L"B START", L" RET"},
       EN,
       -4,
       "Error : (START > END): The program is not correctly closed. \n"
       "The number of START assembler instructions is different from that of END's. \n"
       "They should be the same. \n"
       "There are 2 START assembler instructions in prog.casl. \n"
       "There are 1 END assembler instructions in prog.casl. \n"},
      {"START > END",
       {L"A START", L" RET", L" END", L"B START", L" RET"},
       JA,
       -4,
       "エラー： (START > END): プログラムが正しく閉じていない。\n"
       "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 同数のはず。 \n"
       "START アセンブラ命令 が ファイル(prog.casl ) の中に全部で 2 個ある。 \n"
       "END アセンブラ命令 が ファイル(prog.casl ) の中に全部で 1 個ある。 \n"},
      {"START < END",
       {L"A START", L" RET", L" END", L" END"},
       EN,
       -5,
       "Error : (START < END): The program is not correctly closed. \n"
       "There is a differece in number between START and END. \n"
       "They should be the same in a program. \n"
       "There are 1 START assembler instructions in prog.casl. \n"
       "There are 2 END assembler instructions in prog.casl. \n"},
      {"START < END",
       {L"A START", L" RET", L" END", L" END"},
       JA,
       -5,
       "エラー： (START < END): プログラムが正しく閉じていない。 \n"
       "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 \n"
       "同数のはず。\n"
       "START アセンブラ命令 が ファイル( prog.casl ) の中に全部で 1 個ある。 \n"
       "END アセンブラ命令 が ファイル( prog.casl ) の中に全部で 2 個ある。 \n"},
      {"END before its START",
       {L"A START", L" RET", L" END", L" END", L"B START", L"C START", L" RET", L" END"},
       EN,
       -6,
       "Error : line 4: START and END are out of order. \nSTART should be followed by END. \n"},
      {"END before its START",
       {L"A START", L" RET", L" END", L" END", L"B START", L"C START", L" RET", L" END"},
       JA,
       -6,
       "エラー： 4 行目： START と END アセンブラ命令 が逆順。 \n"},
      {"START inside a program",
       {L"A START", L"B START", L" END", L" RET", L" END"},
       EN,
       -7,
       "Error : line 3: START and END are out of order. \nSTART should be followed by END.\n"},
      {"START inside a program",
       {L"A START", L"B START", L" END", L" RET", L" END"},
       JA,
       -7,
       "エラー： 3 行目：  START と END アセンブラ命令 が逆順。 \n"},
  };
  for (const SplitCase& c : cases) {
    // The language goes into the label so that paired rows can be told apart.
    SCOPED_TRACE(std::string(c.what) + (c.lang == JA ? " (ja)" : " (en)"));
    Load(c.lines, c.lang);
    StdoutCapture cap;
    EXPECT_EQ(tp->StartEnd20W(), c.rc);
    EXPECT_EQ(cap.Stop(), c.out);
    // Each frame error counts exactly once, the label errors included.
    EXPECT_EQ(tp->ErrKazu, 1);
    // Only codes below -1 are checked to leave vecPrgW empty; the -1 label cases are not checked.
    if (c.rc < -1) {
      EXPECT_TRUE(b->vecPrgW.empty());
    }
  }
}

TEST(StartEnd20W, EndHintsExplainAnEndThatDidNotCount) {
  // An END next to a full-width blank is not counted, so the frame fails with -3 and a hint names
  // the side the blank is on. " END;" is counted, but when the frame fails for another reason it
  // adds a hint that END needs a space on its right.
  const SplitCase cases[] = {
      {"full-width blank right of END",
       {L"MAIN START", L" RET", L" END\x3000;x"},
       EN,
       -3,
       "Error : END is not found anywhere. \n"
       "The END instruction defines the end of a program.\n"
       "A space is expected at the left side of the END. \n"
       " There is a 2-byte space at the right side of END instruction. "
       "The 2-byte space is not allowed for use in CASL2. "
       "It should be replaced with a 1-byte space, or deleted. "},
      {"full-width blank right of END",
       {L"MAIN START", L" RET", L" END\x3000;x"},
       JA,
       -3,
       "エラー： END アセンブラ命令 が どこにもない。\n"
       "END 命令は、プログラムの終わりを定義する。\n"
       "END の左には、空白が必要です。\n"
       "エラー： 3 行目： END の文字はある。けれども、  ENDの右に全角の空白がある。 "
       "全角の空白文字は使えない。　"},
      {"full-width blank left of END",
       {L"MAIN START", L" RET",
        L"\x3000"
        L"END"},
       EN,
       -3,
       "Error : END is not found anywhere. \n"
       "The END instruction defines the end of a program.\n"
       "A space is expected at the left side of the END. \n"
       " There is a 2-byte space at the left side of END instruction. "
       "The 2-byte space is not allowed for use in CASL2. "
       "It should be replaced with a 1-byte space, or deleted. "},
      {"full-width blank left of END",
       {L"MAIN START", L" RET",
        L"\x3000"
        L"END"},
       JA,
       -3,
       "エラー： END アセンブラ命令 が どこにもない。\n"
       "END 命令は、プログラムの終わりを定義する。\n"
       "END の左には、空白が必要です。\n"
       "エラー： 3 行目： END の文字はある。けれども、  ENDの左に全角の空白がある。 "
       "全角の空白文字は使えない。　"},
      {"semicolon after a counted END",
       {L"A START", L" RET", L" END;", L"B START", L" RET"},
       EN,
       -4,
       "Error : (START > END): The program is not correctly closed. \n"
       "The number of START assembler instructions is different from that of END's. \n"
       "They should be the same. \n"
       "There are 2 START assembler instructions in prog.casl. \n"
       "There are 1 END assembler instructions in prog.casl. \n"
       " A space is expected at the right side of END instruction. "
       "(Spce. 2.1 (4) in a case of Without operand. "},
      {"semicolon after a counted END",
       {L"A START", L" RET", L" END;", L"B START", L" RET"},
       JA,
       -4,
       "エラー： (START > END): プログラムが正しく閉じていない。\n"
       "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 同数のはず。 \n"
       "START アセンブラ命令 が ファイル(prog.casl ) の中に全部で 2 個ある。 \n"
       "END アセンブラ命令 が ファイル(prog.casl ) の中に全部で 1 個ある。 \n"
       "エラー： 3 行目： END の文字はある。けれども、  END の右に１個以上の空白が必要です。 "
       "' END;'はエラー、' END' または 'END 'と記述する。  "
       "（２．１　言語の仕様（４）　オペランドのない命令の場合） "},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (c.lang == JA ? " (ja)" : " (en)"));
    Load(c.lines, c.lang);
    StdoutCapture cap;
    EXPECT_EQ(tp->StartEnd20W(), c.rc);
    EXPECT_EQ(cap.Stop(), c.out);
    // Two errors each: the START > END case prints the same frame lines as in the previous test,
    // where it counted one error, and adds the hint.
    EXPECT_EQ(tp->ErrKazu, 2);
  }
}

// Seven programs exceed the limit of six, so the result is -2 and both the START and END limit
// messages are printed.
TEST(StartEnd20W, SevenProgramsAreRefusedWithoutOverrunningTheLineTables) {
  // The same seven-program file runs once in each language; Load resets the tables between runs.
  for (int lang : {EN, JA}) {
    std::vector<std::wstring> lines;
    for (int p = 0; p < 7; ++p) {
      lines.push_back(L"P" + std::to_wstring(p) + L" START");
      lines.push_back(L" RET");
      lines.push_back(L" END");
    }
    Load(lines, lang);
    StdoutCapture cap;
    EXPECT_EQ(tp->StartEnd20W(), -2);
    const std::string out = cap.Stop();
    if (lang == EN) {
      EXPECT_EQ(out,
                "Error : The number of START assembler instructions should be reduced. \n"
                "The number of the programs in a src file is limited to 6.\n"
                "Error : The number of END assembler instructions should be reduced. \n"
                "The number of the programs is limited to 6 in a source code file. \n"
                "There are 7 programs found in it.\n\n");
    } else {
      EXPECT_EQ(out,
                "エラー： START アセンブラ命令の数を減らす必要がある。 \n"
                "このアセンブラでは、一つのファイルの中のプログラムの数は \n"
                "6 個に制限されています。\n"
                "エラー： END アセンブラ命令の数を減らす必要がある。\n"
                " このアセンブラでは、一つのファイルの中のプログラムの数は \n"
                "6 個以下に制限されています。\n"
                "7 個のプログラムがある。 \n");
    }
    for (int p = 0; p < 6; ++p) {
      EXPECT_EQ(b->StartLine[p], 3 * p);
      EXPECT_EQ(b->EndLine[p], 3 * p + 2);
    }
    EXPECT_EQ(b->StartLine[6], -1);
    EXPECT_EQ(b->EndLine[6], -1);
    EXPECT_EQ(tp->LastStartLine, 18);
    EXPECT_EQ(tp->LastEndLine, 20);
  }
}

TEST(StartEnd20W, CountsProgramsAndBuildsTheProgramTable) {
  Load({L"A START", L" RET", L" END", L"", L"B START", L" RET", L" END"}, EN);
  StdoutCapture cap;
  EXPECT_EQ(tp->StartEnd20W(), 0);
  // The English message uses the plural for two programs and "There is one program" for a single
  // one.
  EXPECT_EQ(cap.Stop(), "There are 2 programs found in it.\n\n");
  ASSERT_EQ(b->vecPrgW.size(), 2u);
  EXPECT_EQ(b->vecPrgW[0].StartLine, 0);
  EXPECT_EQ(b->vecPrgW[0].EndLine, 2);
  EXPECT_EQ(b->vecPrgW[1].StartLine, 4);
  EXPECT_EQ(b->vecPrgW[1].EndLine, 6);
  EXPECT_EQ(b->PrgKazuInFile, 2);
  EXPECT_EQ(tp->PrgKazuInFile, 2);
  EXPECT_EQ(b->StartLine[2], -1);
  EXPECT_EQ(b->EndLine[2], -1);

  Load(kOneProgram, JA);
  StdoutCapture cap2;
  EXPECT_EQ(tp->StartEnd20W(), 0);
  EXPECT_EQ(cap2.Stop(), "1 個のプログラムがある。 \n");
}

TEST(StartEnd20W, OnlyTheOpcodeFieldCounts) {
  // Words that only begin with START, END or RET, operands and comments do
  // not make a START, END or RET line; END directly before ';' still does.
  Load({L"MAIN START", L"\tJUMP\tENDLP", L" CALL STARTUP", L" LD GR1,A ; START", L" JUMP RETRY",
        L"ENDLP RET", L" END"},
       EN);
  StdoutCapture cap;
  EXPECT_EQ(tp->StartEnd20W(), 0);
  EXPECT_EQ(cap.Stop(), "There is one program found in it.\n\n");
  ASSERT_EQ(b->vecPrgW.size(), 1u);
  EXPECT_EQ(b->vecPrgW[0].EndLine, 6);

  // An END directly followed by a semicolon still closes the program.
  Load({L"MAIN START", L" RET", L" END;"}, EN);
  StdoutCapture cap2;
  EXPECT_EQ(tp->StartEnd20W(), 0);
  EXPECT_EQ(cap2.Stop(), "There is one program found in it.\n\n");

  // A RET in an operand or comment leaves the program without RET.
  Load({L"MAIN START", L" JUMP RETRY ; RET", L" END"}, EN);
  StdoutCapture cap3;
  EXPECT_EQ(tp->StartEnd20W(), 0);
  EXPECT_NE(cap3.Stop().find("Warning : line 3: The 1st program: "), std::string::npos);
}

// The RET warning names the END line of only the first program without RET, even when both
// programs lack one. A RET in the label column, or one after a full-width blank, does not count.
TEST(StartEnd20W, RetWarningNamesOnlyTheFirstProgramWithoutRet) {
  const char* kEn =
      "program: There is not any RET opcode at all there. It may run out of control. "
      "It may go into an infinite loop. Is this your intention? If not, you should add the "
      "code. Note: A space is expected at the both sides of RET. \n";
  struct RetCase {
    std::vector<std::wstring> lines;
    int lang;
    std::string warning;
  };
  // The count line printed before each two-program warning.
  const std::string two = "There are 2 programs found in it.\n\n";
  const RetCase cases[] = {
      {{L"A START", L" NOP", L" END", L"B START", L" RET", L" END"},
       EN,
       two + "Warning : line 3: The 1st " + kEn},
      {{L"A START", L" RET", L" END", L"B START", L" NOP", L" END"},
       EN,
       two + "Warning : line 6: The 2nd " + kEn},
      {{L"A START", L" NOP", L" END", L"B START", L" NOP", L" END"},
       EN,
       two + "Warning : line 3: The 1st " + kEn},
      {{L"A START", L"RET", L" \x3000RET", L" END"},
       EN,
       std::string("There is one program found in it.\n\nWarning : line 4: The 1st ") + kEn},
      {{L"A START", L" NOP", L" END", L"B START", L" NOP", L" END"},
       JA,
       "2 個のプログラムがある。 \n"
       "警告： 3 行目： 1 番目のプログラム： RET 命令が一つもない。 暴走の可能性が大きい。 "
       "あるいは、無限ループに入り、実行が終了しない。意図的でなければ修正が必要です。 "
       "NOTE: RET の 右 又は 左 に空白が必要です。 \n"},
  };
  for (const RetCase& c : cases) {
    Load(c.lines, c.lang);
    StdoutCapture cap;
    EXPECT_EQ(tp->StartEnd20W(), 0);
    EXPECT_EQ(cap.Stop(), c.warning);
    // A missing RET is only a warning: the return is 0, with one warning and no error.
    EXPECT_EQ(tp->WarnKazu, 1);
    EXPECT_EQ(tp->ErrKazu, 0);
  }
}

}  // namespace
