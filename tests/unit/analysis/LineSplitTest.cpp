/*
 * Tests TakeOutOpOprndComStrNW, which cuts each line's working text into label, opcode and operand
 * field and copies the field into the character buffer OprndComChH, which holds at most 249
 * characters. It also tests the moves of the field back into the working text. The cases show that
 * a label starts in the first column and that blanks and tabs separate the parts, while a
 * full-width space does not.
 */
#include "AnalysisFixture.h"
#include "foundation/CToolStd.h"

namespace {

using qel::b;

// Expected parts for one text: the label, the opcode with its field, the opcode alone and the
// field.
struct SplitCase {
  const wchar_t* text;
  const wchar_t* label;
  const wchar_t* opOprnd;
  const wchar_t* op;
  const wchar_t* field;
};

TEST_F(AnalysisTest, SplitsLabelOpcodeAndField) {
  // A comma right after the opcode stays with it ("LD,"), and a quoted literal keeps its blank,
  // with the comment left inside the field.
  const SplitCase cases[] = {
      {L"LOOP   LD\tGR1, DATA", L"LOOP", L"LD\tGR1, DATA", L"LD", L"GR1, DATA"},
      {L"LBL", L"LBL", L"", L"", L""},
      {L" RET", L"", L"RET", L"RET", L""},
      {L"L\t\tLD GR1,A", L"L", L"LD GR1,A", L"LD", L"GR1,A"},
      {L"L ", L"L", L"", L"", L""},
      {L" LD\x3000GR1,A", L"", L"LD\x3000GR1,A", L"LD\x3000GR1,A", L""},
      {L" LD, GR1,A", L"", L"LD, GR1,A", L"LD,", L"GR1,A"},
      {L" LD GR1,='A B' ;x", L"", L"LD GR1,='A B' ;x", L"LD", L"GR1,='A B' ;x"},
  };
  std::vector<std::wstring> texts;
  for (const SplitCase& c : cases) texts.push_back(c.text);
  Program(texts);
  b->CopySrcTo_tSrcNW();
  // Returns 0 even though some lines have no opcode.
  EXPECT_EQ(b->TakeOutOpOprndComStrNW(0), 0);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(U8(cases[k].text));
    EXPECT_EQ(Line(k).Label, cases[k].label);
    EXPECT_EQ(Line(k).OpOprndComStr, cases[k].opOprnd);
    EXPECT_EQ(Line(k).OpStr, cases[k].op);
    EXPECT_EQ(Line(k).OprndComStr, cases[k].field);
    EXPECT_EQ(std::wstring(Line(k).OprndComChH), cases[k].field);
  }
}

TEST_F(AnalysisTest, EmptyWorkingTextKeepsItsFieldsButLosesItsOpcode) {
  Program({L"P START", L"", L" END"});
  Line(1).Label = L"OLD";
  Line(1).OpStr = L"NOP";
  Line(1).OprndComStr = L"X";
  b->TakeOutOpOprndComStrNW(0);
  EXPECT_EQ(Line(1).Label, L"OLD");
  EXPECT_EQ(Line(1).OpStr, L"");
  EXPECT_EQ(Line(1).OprndComStr, L"X");
}

TEST_F(AnalysisTest, OperandFieldBufferTakesAtMost249Characters) {
  const std::wstring fits(249, L'A');
  const std::wstring tooLong(400, L'B');
  Program({L"P START", L" DC " + fits, L" DC " + tooLong, L" END"});
  b->TakeOutOpOprndComStrNW(0);
  EXPECT_EQ(std::wstring(Line(1).OprndComChH), fits);
  EXPECT_EQ(std::wstring(Line(2).OprndComChH), tooLong.substr(0, 249));
  EXPECT_EQ(Line(2).OprndComStr, tooLong);  // the field itself is kept whole

  Line(2).OprndComStr = std::wstring(300, L'C');
  // Returns the longest field length, 300, while the buffer takes only the first 249 characters.
  EXPECT_EQ(b->CopyOprndComStrToWChH(0), 300);
  EXPECT_EQ(std::wstring(Line(2).OprndComChH), std::wstring(249, L'C'));
}

TEST_F(AnalysisTest, WorkingCopyAndCharacterCopyOfTheOperandField) {
  Program({L"P START", L" LD GR1,A", L" NOP", L" END X"});
  b->TakeOutOpOprndComStrNW(0);
  // Lines before END get their bare field as working text, and NOP, which has no field, gets an
  // empty text.
  b->MoveOprndComStrTo_tSrcNW(0);
  EXPECT_EQ(Line(1).tSrc, L"GR1,A");
  EXPECT_EQ(Line(2).tSrc, L"");
  EXPECT_EQ(Line(3).tSrc, L" END X");  // the END line keeps its working text
  Line(1).OprndComStr = L"GR1,LONGNAME";
  // The longest field before END; the END line's field is copied as well.
  EXPECT_EQ(b->CopyOprndComStrToWChH(0), 12);
  EXPECT_EQ(std::wstring(Line(1).OprndComChH), L"GR1,LONGNAME");
  EXPECT_EQ(std::wstring(Line(3).OprndComChH), L"X");
}

}  // namespace
