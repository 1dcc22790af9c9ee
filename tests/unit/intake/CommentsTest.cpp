/*
 * Checks the steps of the checker cs that strip comments from source text. Each test fills the
 * global store b through Load, sets fields such as OpStr and OprndComStr by hand where a step
 * reads them, then calls one step and compares each line's text with the expected cut. Those
 * fields must be set after loading, because Load clears the line store.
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
using testsupport::U8;

namespace {

// Language codes passed to Load; 1 is Load's default, and the messages below show that 1 selects
// English and 0 Japanese.
constexpr int EN = 1;
constexpr int JA = 0;

struct Cut {
  std::wstring before;
  std::wstring after;
};

// Loads one program: a START line, the given statements and an END line.
void LoadProgram(const std::vector<std::wstring>& body) {
  std::vector<std::wstring> lines = {L"PRG START ;x"};
  lines.insert(lines.end(), body.begin(), body.end());
  lines.push_back(L" END ;x");
  Load(lines);
  AddPrg(0, static_cast<int>(lines.size()) - 1);
}

// A quoted pair hides a semicolon, a doubled apostrophe stays inside its quote, and an unclosed
// quote such as " DC 'AB ;x" keeps the whole line.
TEST(RemoveCommentMarkMae20NW, CutsAtTheFirstSemicolonOutsideQuotes) {
  const Cut cuts[] = {
      {L"LOOP LD GR1,A ;load", L"LOOP LD GR1,A "},
      {L" DC 'A;B' ;x", L" DC 'A;B' "},
      {L" DC 'IT''S;' ;x", L" DC 'IT''S;' "},
      {L" DC ''';'", L" DC ''';'"},
      {L" DC '';x", L" DC ''"},
      {L" DC 'AB ;x", L" DC 'AB ;x"},
      {L" LD GR1,=';' ; c", L" LD GR1,=';' "},
      {L" NOP", L" NOP"},
      {L"", L""},
  };
  std::vector<std::wstring> body;
  for (const Cut& c : cuts) body.push_back(c.before);
  LoadProgram(body);
  // The copy lies outside program 0's range, and the last check shows that the step leaves it
  // whole.
  b->vecSrcW.push_back(b->vecSrcW.back());  // a line after the program
  EXPECT_EQ(cs->RemoveCommentMarkMae20NW(0), 0);
  EXPECT_EQ(b->vecSrcW[0].tSrc, L"PRG START ");
  for (std::size_t i = 0; i < std::size(cuts); ++i)
    EXPECT_EQ(U8(b->vecSrcW[i + 1].tSrc), U8(cuts[i].after)) << U8(cuts[i].before);
  EXPECT_EQ(b->vecSrcW[std::size(cuts) + 1].tSrc, L" END ;x");  // END line kept
  EXPECT_EQ(b->vecSrcW[std::size(cuts) + 2].tSrc, L" END ;x");  // outside kept
}

TEST(SearchApostAtAllOPsNW, CutsOperandFieldsOfOpcodesWithoutCharacterConstants) {
  struct Case {
    std::wstring op;
    std::wstring before;
    std::wstring after;
  };
  // JUMP and START lose everything from the first semicolon, even one inside quotes, while LD, DC
  // and an empty opcode keep theirs.
  const Case cases[] = {
      {L"JUMP", L"LOOP ' ;x", L"LOOP ' "},
      {L"JUMP", L"='A;B'", L"='A"},
      {L"START", L";x", L""},
      {L"LD", L"GR1,=';'", L"GR1,=';'"},
      {L"DC", L"';'", L"';'"},
      {L"", L"X;Y", L"X;Y"},
      {L"NOP", L"", L""},
      {L"RET", L"X", L"X"},
  };
  std::vector<std::wstring> body(std::size(cases), L" X");
  LoadProgram(body);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    b->vecSrcW[i + 1].OpStr = cases[i].op;
    b->vecSrcW[i + 1].OprndComStr = cases[i].before;
  }
  EXPECT_EQ(cs->SearchApostAtAllOPsNW(0), 0);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(U8(b->vecSrcW[i + 1].OprndComStr), U8(cases[i].after))
        << U8(cases[i].op + L" " + cases[i].before);

  // Results of one line: cut, no semicolon, empty field.
  EXPECT_EQ(cs->SearchApostForNonCharConstOP_NW(1), 2);
  b->vecSrcW[1].OprndComStr = L"A;B";
  EXPECT_EQ(cs->SearchApostForNonCharConstOP_NW(1), 0);
  b->vecSrcW[1].OprndComStr = L"";
  EXPECT_EQ(cs->SearchApostForNonCharConstOP_NW(1), -1);

  // An opcode of no class stops the pass.
  LoadProgram({L" X", L" X"});
  // EXIT makes the pass return -1 before any line is cut, so the JUMP line after it also keeps its
  // semicolon.
  b->vecSrcW[1].OpStr = L"EXIT";
  b->vecSrcW[1].OprndComStr = L"A;B";
  b->vecSrcW[2].OpStr = L"JUMP";
  b->vecSrcW[2].OprndComStr = L"A;B";
  EXPECT_EQ(cs->SearchApostAtAllOPsNW(0), -1);
  EXPECT_EQ(b->vecSrcW[1].OprndComStr, L"A;B");
  EXPECT_EQ(b->vecSrcW[2].OprndComStr, L"A;B");
}

// The text is cut at the first semicolon before any apostrophe; after an unclosed apostrophe a
// single semicolon is cut ("'AB;x" becomes "'AB"), but two are kept.
TEST(RemoveCommentMarkMaeNW, CutsTheOperandTextByApostrophes) {
  const Cut cuts[] = {
      {L"GR1,A ;x", L"GR1,A "}, {L"X;'A'", L"X"},     {L"'A;B'", L"'A;B'"}, {L"'AB;x", L"'AB"},
      {L"'AB;x;y", L"'AB;x;y"}, {L"GR1;x;y", L"GR1"}, {L"", L""},
  };
  std::vector<std::wstring> body;
  for (const Cut& c : cuts) body.push_back(c.before);
  LoadProgram(body);
  EXPECT_EQ(cs->RemoveCommentMarkMaeNW(0), 0);
  for (std::size_t i = 0; i < std::size(cuts); ++i)
    EXPECT_EQ(U8(b->vecSrcW[i + 1].tSrc), U8(cuts[i].after)) << U8(cuts[i].before);
}

TEST(RemoveNoOprndOpSemiColnNW, OperandLessOpcodeBeforeASemicolon) {
  const std::string en =
      "Error :  \" END;\" : NOP, RPUSH, RPOP, RET, and END do not take any operand, but a space "
      "at the right side. One space or more are expected between the opcode and a comment "
      "mark(;).\n"
      "Example 1: RPUSH ;Comments (Good)\n"
      "Example 2: RPUSH;Comments  (Error)\n"
      "Spec. 2. 1, Table (4) Row 3.\n";
  const std::string ja =
      "エラー：  \" END;\" "
      "オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述するコメントには、"
      "命令の直後にひとつ以上の空白と セミコロン; が必要。\n"
      "例１： RPUSH; GR1 - GR7　の内容をスタックへ格納(正）\n"
      "例２： RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）\n"
      "仕様２．１（４）表の３行目\n";
  struct Case {
    std::wstring op;
    std::wstring src;
    int lang;
    int rc;
    std::string out;
  };
  std::string nop = en;
  // Reuses the English message with the quoted " END;" swapped for " NOP;", the five characters
  // that the error quotes from the source.
  nop.replace(nop.find(" END;"), 5, " NOP;");
  const Case cases[] = {
      {L"END;X", L" END;X", EN, -1, en},
      {L"END;X", L"\tEND;X", EN, -1, en},
      {L"END;X", L" END;X", JA, -1, ja},
      {L"RETX", L" RETX", EN, 0, ""},
      {L"NOPE", L"L NOPE ; NOP;", EN, -1, nop},
      {L"RPUSHRET", L" RPUSHRET; RET;", EN, 0, ""},
      {L"", L" END;", EN, 0, ""},
  };
  for (const Case& c : cases) {
    Load({c.src}, c.lang);
    b->vecSrcW[0].OpStr = c.op;
    StdoutCapture cap;
    EXPECT_EQ(cs->RemoveNoOprndOpSemiColnNW(0), c.rc);
    EXPECT_EQ(cap.Stop(), c.out) << U8(c.src);
    // Load resets the counters on every pass, so a failing call must add exactly one error.
    EXPECT_EQ(cs->ErrKazu, c.rc < 0 ? 1 : 0);
  }
}

}  // namespace
