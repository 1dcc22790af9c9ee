/*
 * Tests the assembler's label checks over source lines built with Program or AddProgram. Labels
 * runs Label30GNW over program 0's start and end lines with stdout captured, expects it to return
 * 0 even when it finds faults, and returns the printed text; tests compare that text and ErrKazu.
 * Messages come out check by check over the whole program, not line by line: labels without an
 * instruction, bad first letters, the first line with a bad character, lengths, reserved names,
 * then a single duplicate report. The last test turns to CkLabelInUseNW, which prints a note for
 * each label whose LabelInUse flag is still false.
 */
#include "OperandsFixture.h"

namespace {

using qel::b;
using qel::cs;
using testsupport::StdoutCapture;

// Runs the label checks over program 0 and returns what they printed.
std::string Labels() {
  StdoutCapture cap;
  // StartLine and EndLine bound program 0 in the source vector; the return is 0 in every case
  // here, so faults show only in the output and ErrKazu.
  EXPECT_EQ(cs->Label30GNW(b->vecPrgW[0].StartLine, b->vecPrgW[0].EndLine), 0);
  return cap.Stop();
}

TEST_F(OperandsTest, LabelFaultsComeGroupedByStep) {
  Program({L"PRG\tSTART", L"LOOP", L"abc", L"1A-B\tNOP", L"A-B\tNOP", L"ABCDEFGHI\tNOP",
           L"GR0\tNOP", L"LOOP\tNOP", L"GR8\tNOP", L"ABCDEFGH\tNOP", L"", L"\tRET", L"\tEND"});
  EXPECT_EQ(Labels(),
            "Error : line 2:  \"LOOP\" : A label is detected. But there is not any instruction "
            "code in the line. \n"
            "Error : line 3:  \"abc\" : A label is detected. But there is not any instruction "
            "code in the line. \n"
            "Error : line 3:  \"abc\" : The first letter of a label must be a capital "
            "alphabetical letter. A numeral cannot be used as the first letter. \n"
            "Error : line 4:  \"1A-B\" : The first letter of a label must be a capital "
            "alphabetical letter. A numeral cannot be used as the first letter. \n"
            "Error : line 4: There is an unsuitable character in the label of '1A-B'. \n"
            "Error : line 6:  \"ABCDEFGHI\"  A label must be 1 to 8 characters in length. It "
            "includes 9 characters in it. \n"
            "Error : line 7: The reserved words (GR0-GR7) is not allowed in a label of casl2. \n"
            "Error : The label LOOP is already defined. Duplication of the same label of LOOP. "
            "line=2 and line=8 All of the labels must be unique in a program. ");
  // Eight messages make eight errors; the duplicate pair counts once.
  EXPECT_EQ(cs->ErrKazu, 8);
  EXPECT_EQ(Line(0).Label, L"PRG");
  EXPECT_EQ(Line(1).Label, L"LOOP");
  // Faulty labels are still stored; the empty line and the tab-led RET line have no label.
  EXPECT_EQ(Line(3).Label, L"1A-B");
  EXPECT_EQ(Line(10).Label, L"");
  EXPECT_EQ(Line(11).Label, L"");
}

TEST_F(OperandsTest, LabelMessagesInJapanese) {
  Lang(0);
  // aB draws only the first-letter message here, so the same kinds of fault give six errors.
  Program({L"PRG\tSTART", L"LOOP", L"aB\tNOP", L"A-B\tNOP", L"ABCDEFGHI\tNOP", L"GR7\tNOP",
           L"LOOP\tNOP", L"\tEND"});
  EXPECT_EQ(Labels(),
            "エラー： 2 行目： :  \"LOOP\" : ラベルはあるが、命令語の記述がない。\n"
            "エラー： 3 行目：  \"aB\" : ラベルの先頭文字は英大文字であること。"
            "先頭文字に数字は使えない。\n"
            "エラー： 4 行目： ラベル A-B に英大文字、 数字 以外の文字が使われている。 \n"
            "エラー： 5 行目：  \"ABCDEFGHI\"  ラベルの長さは 8 文字まで。 9 文字ある。\n"
            "エラー： 6 行目： ラベルに予約語(GR0 - GR7) は使えない。\n"
            "エラー： 2 行目 と 7 行目： 同じラベル LOOP が二つある。");
  EXPECT_EQ(cs->ErrKazu, 6);
}

// A label followed by blanks only (what "LOOP ;remark" leaves once the
// comment is cut) has no instruction, just as a label alone.
TEST_F(OperandsTest, LabelWithOnlyBlanksAfterItHasNoInstruction) {
  // Labels are stored without the blanks or tabs that follow them, whether or not an instruction
  // comes next.
  Program({L"PRG\tSTART", L"LOOP ", L"NEXT\t \t", L"GO\tNOP ", L"\tEND"});
  EXPECT_EQ(Labels(),
            "Error : line 2:  \"LOOP\" : A label is detected. But there is not any instruction "
            "code in the line. \n"
            "Error : line 3:  \"NEXT\" : A label is detected. But there is not any instruction "
            "code in the line. \n");
  EXPECT_EQ(cs->ErrKazu, 2);
  EXPECT_EQ(Line(1).Label, L"LOOP");
  EXPECT_EQ(Line(2).Label, L"NEXT");
  EXPECT_EQ(Line(3).Label, L"GO");
}

// Length and character checks count wide characters, not UTF-8 bytes: nine full-width letters are
// one over the limit and also draw the character message, giving 2. GR and GR10 are not taken as
// reserved names.
TEST_F(OperandsTest, LabelCharactersAreCountedNotBytes) {
  struct Case {
    const wchar_t* label;
    int errors;
  };
  // A full-width blank inside draws the character message and its own.
  const Case cases[] = {{L"A\u3000B", 2}, {L"ＡＢ", 1},     {L"ＡＢＣＤＥＦＧＨＩ", 2},
                        {L"ABCDEFGH", 0}, {L"GR", 0},       {L"GR10", 0},
                        {L"A1B2C3D4", 0}, {L"A1B2C3D4E", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.label));
    Clear();
    // Each case builds a one-label program and counts only its errors.
    Program({L"PRG\tSTART", std::wstring(c.label) + L"\tNOP", L"\tEND"});
    Labels();
    EXPECT_EQ(cs->ErrKazu, c.errors);
  }
}

TEST_F(OperandsTest, OnlyTheFirstBadCharacterLineIsReported) {
  Program({L"PRG\tSTART", L"A-B\tNOP", L"C.D\tNOP", L"E\u3000F\tNOP", L"\tEND"});
  EXPECT_EQ(Labels(), "Error : line 2: There is an unsuitable character in the label of 'A-B'. \n");
  EXPECT_EQ(cs->ErrKazu, 1);
}

TEST_F(OperandsTest, DuplicateLabels) {
  struct Case {
    std::vector<std::wstring> lines;
    const char* out;
  };
  // At most one duplicate pair is reported per program, even when several labels repeat.
  const Case cases[] = {
      // The earliest label that occurs again, with its second occurrence.
      {{L"PRG\tSTART", L"B\tNOP", L"A\tNOP", L"A\tNOP", L"B\tNOP", L"\tEND"},
       "Error : The label B is already defined. Duplication of the same label of B. line=2 and "
       "line=5 All of the labels must be unique in a program. "},
      {{L"PRG\tSTART", L"A\tNOP", L"A\tNOP", L"A\tNOP", L"\tEND"},
       "Error : The label A is already defined. Duplication of the same label of A. line=2 and "
       "line=3 All of the labels must be unique in a program. "},
      // A label equal to the program's name repeats the START line's label.
      {{L"PRG\tSTART", L"PRG\tNOP", L"\tEND"},
       "Error : The label PRG is already defined. Duplication of the same label of PRG. line=1 "
       "and line=2 All of the labels must be unique in a program. "},
      // Labels are compared whole and case-sensitively.
      {{L"PRG\tSTART", L"AB\tNOP", L"ABC\tNOP", L"\tEND"}, ""},
  };
  for (const Case& c : cases) {
    Clear();
    Program(c.lines);
    EXPECT_EQ(Labels(), c.out);
    // An empty expected text means no error at all.
    EXPECT_EQ(cs->ErrKazu, c.out[0] == '\0' ? 0 : 1);
  }
}

TEST_F(OperandsTest, DuplicateLabelAmongManyIsTheEarliest) {
  // Sixty labels, then L40 and L5 again: L5 is defined first, so its pair
  // is the one reported although L40's second line comes earlier.
  std::vector<std::wstring> lines = {L"PRG\tSTART"};
  for (int k = 0; k < 60; ++k) lines.push_back(L"L" + std::to_wstring(k) + L"\tNOP");
  lines.push_back(L"L40\tNOP");
  lines.push_back(L"L5\tNOP");
  lines.push_back(L"\tEND");
  Program(lines);
  EXPECT_EQ(Labels(),
            "Error : The label L5 is already defined. Duplication of the same label of L5. line=7 "
            "and line=63 All of the labels must be unique in a program. ");
  EXPECT_EQ(cs->ErrKazu, 1);
}

TEST_F(OperandsTest, SameLabelInTwoProgramsIsAllowed) {
  AddProgram({L"ONE\tSTART", L"A\tNOP", L"\tEND"});
  AddProgram({L"TWO\tSTART", L"A\tNOP", L"\tEND"});
  StdoutCapture cap;
  // Each program's line range is checked on its own, so the A in ONE and the A in TWO never meet.
  for (const qel::TPrgDataW& p : b->vecPrgW) cs->Label30GNW(p.StartLine, p.EndLine);
  EXPECT_EQ(cap.Stop(), "");
  EXPECT_EQ(cs->ErrKazu, 0);
}

TEST_F(OperandsTest, UnreferencedLabels) {
  AddProgram({L"ONE\tSTART", L"A\tNOP", L"B\tNOP", L"C\tNOP", L"\tRET", L"\tEND"});
  AddProgram({L"TWO\tSTART", L"D\tNOP", L"\tEND"});
  AddProgram({L"THREE\tSTART", L"\tEND"});
  // Each label is the text before the first tab: START lines get ONE, TWO and THREE, NOP lines
  // their letter, and tab-led lines an empty label.
  for (qel::TSrcDataW& l : b->vecSrcW) l.Label = l.tSrc.substr(0, l.tSrc.find(L'\t'));
  Line(2).LabelInUse = true;
  StdoutCapture cap;
  // Unreferenced labels are notes only: NoteKazu counts them and no error or warning is added.
  EXPECT_EQ(b->CkLabelInUseNW(), 0);
  EXPECT_EQ(cap.Stop(),
            "Note : line 2:  \"A\" Unreferenced label  \n"
            "Note : line 4:  \"C\" Unreferenced label  \n"
            "Note : line 8:  \"D\" Unreferenced label  \n");
  EXPECT_EQ(b->NoteKazu, 3);
  EXPECT_EQ(b->ErrKazu + b->WarnKazu + cs->ErrKazu, 0);

  b->SetKazuZero();
  Lang(0);
  Line(7).LabelInUse = true;
  Line(3).LabelInUse = true;
  StdoutCapture cap2;
  b->CkLabelInUseNW();
  EXPECT_EQ(cap2.Stop(), "注意： 2 行目： ラベル  \"A\"  は一度も参照されない。 \n");
  EXPECT_EQ(b->NoteKazu, 1);
}

}  // namespace
