/*
 * Tests the passes that rewrite or check the text of each line between START and END. edit30cNW
 * removes blanks after a literal's equals sign and stops at the first blank after =+, =- or =#.
 * edit50NW reports a blank after +, - or #. operand10cNW trims the operand field and reports a
 * field over 249 characters.
 */
#include "AnalysisFixture.h"

namespace {

using qel::b;
using qel::cs;
using testsupport::StdoutCapture;

// Program whose lines between START and END have the given working texts.
void Texts(const std::vector<std::wstring>& texts) {
  // Builds the program from working texts only, leaving Src empty, and resets first so that each
  // call starts from zero counts.
  std::vector<std::wstring> all = {L"P START"};
  all.insert(all.end(), texts.begin(), texts.end());
  all.push_back(L" END");
  AnalysisTest::Reset();
  for (const std::wstring& t : all) {
    qel::TSrcDataW line;
    line.tSrc = t;
    b->vecSrcW.push_back(line);
  }
  qel::TPrgDataW p;
  p.EndLine = static_cast<int>(all.size()) - 1;
  b->vecPrgW.push_back(p);
}

TEST_F(AnalysisTest, BlanksAfterTheEqualsSignOfALiteral) {
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
  };
  // Blanks and tabs after = are removed, an = with nothing after it is removed too, and an =
  // inside quotes is left alone.
  const Case cases[] = {
      {L"GR1,= 5", L"GR1,=5"},        {L"GR1,=\t 5", L"GR1,=5"},
      {L"GR1,=  +5", L"GR1,=+5"},     {L"GR1,=", L"GR1,"},
      {L"GR1,=  ", L"GR1,"},          {L"'A=+ 1'", L"'A=+ 1'"},
      {L"GR1,='=+ '", L"GR1,='=+ '"}, {L"GR1,A", L"GR1,A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.in));
    Texts({c.in});
    StdoutCapture cap;
    EXPECT_EQ(cs->edit30cNW(0), 0);
    EXPECT_EQ(cap.Stop(), "");
    EXPECT_EQ(b->vecSrcW[1].tSrc, c.out);
    // The END line's text is not edited.
    EXPECT_EQ(b->vecSrcW.back().tSrc, L" END");
  }
}

TEST_F(AnalysisTest, BlankAfterALiteralSignIsReportedOnce) {
  Texts({L"GR1,=5", L"GR1,= + 5", L"GR2,=+ 1", L"GR3,= 7"});
  StdoutCapture cap;
  EXPECT_EQ(cs->edit30cNW(0), -1);
  EXPECT_EQ(cap.Stop(),
            "Error : line 3:  \"GR1,=+ 5\" : There is a space just after =+, =-, or =#. "
            "Remove off the space at the right side of the literal figure. \n");
  EXPECT_EQ(cs->ErrKazu, 1);
  EXPECT_EQ(b->vecSrcW[2].tSrc, L"GR1,=+ 5");
  EXPECT_EQ(b->vecSrcW[4].tSrc, L"GR3,= 7");  // not reached

  Texts({L"GR1,=#\tFF"});
  cs->SetLang(0);
  StdoutCapture cap2;
  EXPECT_EQ(cs->edit30cNW(0), -1);
  EXPECT_EQ(cap2.Stop(),
            "エラー： 2 行目：  \"GR1,=#\tFF\" : =+, =-, =# 記号の直後に空白がある。"
            "記号の直後、数字の直前にある空白を取り除くこと。\n");
}

TEST_F(AnalysisTest, BlankAfterASign) {
  struct Case {
    const wchar_t* text;
    bool reported;
  };
  // A tab counts as a blank after a sign, and a sign inside quotes is never reported.
  const Case cases[] = {
      {L"GR1,# FF", true},       {L"GR1,- 1", true},    {L"GR1,-\t1", true},
      {L"GR1,#FF", false},       {L"GR1,-1", false},    {L"GR1,=-1", false},
      {L"'A',- 1", false},       {L"-1,'A- B'", false}, {L"-1,'A- B',+ 2", true},
      {L"GR1,='+ ',- 3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.text));
    Texts({c.text});
    StdoutCapture cap;
    EXPECT_EQ(cs->edit50NW(0), c.reported ? -1 : 0);
    const std::string out = cap.Stop();
    EXPECT_EQ(cs->ErrKazu, c.reported ? 1 : 0);
    if (c.reported) {
      EXPECT_EQ(out, "Error : line 2:  \"" + U8(c.text) +
                         "\" : There is a space just after +, -, or #. "
                         "Remove off the space at the left side of the figure.\n");
    }
    // edit50NW only reports, so the text stays as it was.
    EXPECT_EQ(b->vecSrcW[1].tSrc, c.text);
  }
}

TEST_F(AnalysisTest, TrimOfTheOperandFieldAndOverlongField) {
  Program({L"P START", L"", L"", L"", L" END"});
  Line(1).OprndComStr = L"\t  GR1,GR2\t";
  Line(2).OprndComStr = L"   ";
  Line(3).OprndComStr = std::wstring(250, L'A');
  Line(4).OprndComStr = L" X ";
  StdoutCapture cap;
  EXPECT_EQ(cs->operand10cNW(0), 0);
  EXPECT_EQ(cap.Stop(),
            "Error : line 4: The operand field is too long. It must be 249 characters or less. \n");
  EXPECT_EQ(cs->ErrKazu, 1);
  EXPECT_EQ(Line(1).OprndComStr, L"GR1,GR2");
  EXPECT_EQ(Line(2).OprndComStr, L"");
  EXPECT_EQ(Line(4).OprndComStr, L"X");

  Reset();
  cs->SetLang(0);
  Program({L"P START", L"", L" END"});
  // 249 characters followed by blanks pass, so the length that counts is that of the trimmed
  // field.
  Line(1).OprndComStr = std::wstring(249, L'A') + L"  ";
  StdoutCapture cap2;
  cs->operand10cNW(0);
  EXPECT_EQ(cap2.Stop(), "");
  Line(1).OprndComStr = std::wstring(260, L'A');
  StdoutCapture cap3;
  cs->operand10cNW(0);
  EXPECT_EQ(cap3.Stop(),
            "エラー： 2 行目： オペランドの記述が長すぎる。249 文字以内にすること。\n");
}

}  // namespace
