// The canonical form of a DC operand field and the layout faults of the DC
// statement.
#include "dcds/DcdsFixture.h"

namespace {

using qel::cs;
using testsupport::StdoutCapture;

// in is the raw field, out the OprndComChH expected after OprndAtDCtoChH_NW, and result its
// return; a printed value of nullptr leaves the output unchecked.
struct FieldCase {
  const wchar_t* in;
  const wchar_t* out;
  int result;
  int errors;
  const char* printed;
};

// In the canonical form, blanks and tabs around a comma outside apostrophes are removed, other
// runs of blanks outside apostrophes shrink to one ("1  2" becomes "1 2"), and text inside
// apostrophes stays as typed. A ';' outside apostrophes cuts the field but keeps the blank before
// it ("'A' ;IT'S" becomes "'A' "). An unclosed constant returns 1 with one error. An empty
// constant '' returns 0 but counts one error, and in "'A','' , 5" the field ends after it.
TEST_F(DcdsTest, PrePassGivesTheCanonicalField) {
  const FieldCase cases[] = {
      {L"1 , 2", L"1,2", 0, 0, ""},
      {L"1 ,2", L"1,2", 0, 0, ""},
      {L"1, 2", L"1,2", 0, 0, ""},
      {L"1\t \t,\t\t2", L"1,2", 0, 0, ""},
      {L"'A  B' ,  3", L"'A  B',3", 0, 0, ""},
      {L"'A , B' , 'C ; D'", L"'A , B','C ; D'", 0, 0, ""},
      {L"'IT''S',5", L"'IT''S',5", 0, 0, ""},
      {L"'''',1", L"'''',1", 0, 0, ""},
      {L"'A';X,'B'", L"'A'", 0, 0, ""},
      {L"'A' ;IT'S", L"'A' ", 0, 0, ""},
      {L"1  2", L"1 2", 0, 0, ""},
      {L"'ABC", L"'ABC", 1, 1,
       "Error : line 2:  \"'ABC\" : The character constant is not correctly closed. Note! "
       "Apostrophe.  If you want an apostrophe to appear within a character constant, you must "
       "type two apostrophes such as ('') in a row. (Spec. 2.3 (4) Character Constant) \n"},
      {L"'''", L"'''", 1, 1, nullptr},
      {L"''", L"''", 0, 1,
       "Error : line 2:  \"''\" : The length must be more than one in a literal character "
       "constant. It is not allowed to be zero. (Spec. 2.3 (4) Character Constant) \n"},
      {L"'A','' , 5", L"'A',''", 0, 1, nullptr},
      {L"", L"", 0, 0, ""},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(U8(c.in));
    Reset();
    const int line = FieldLine(L"DC", c.in);
    StdoutCapture cap;
    EXPECT_EQ(cs->OprndAtDCtoChH_NW(line), c.result);
    const std::string printed = cap.Stop();
    // Cases with printed set to nullptr check only the field and the counts.
    if (c.printed != nullptr) {
      EXPECT_EQ(printed, c.printed);
    }
    EXPECT_EQ(U8(Line(line).OprndComChH), U8(c.out));
    EXPECT_EQ(cs->ErrKazu, c.errors);
    // Running the pass again on its own error-free result must return 0, print nothing and leave
    // the field as it is.
    if (c.errors == 0) {
      // A second run over a clean field changes nothing and says nothing.
      StdoutCapture again;
      EXPECT_EQ(cs->OprndAtDCtoChH_NW(line), 0);
      EXPECT_EQ(again.Stop(), "");
      EXPECT_EQ(U8(Line(line).OprndComChH), U8(c.out));
    }
  }
}

TEST_F(DcdsTest, PrePassMessagesInJapanese) {
  cs->SetLang(0);
  FieldLine(L"DC", L"'AB");
  StdoutCapture cap;
  cs->OprndAtDCtoChH_NW(1);
  Line(1).OprndComChH = L"'',1";
  cs->OprndAtDCtoChH_NW(1);
  EXPECT_EQ(cap.Stop(),
            "エラー： 2 行目：  \"'AB\" : 文字定数が正しく閉じていない。アポストロフィに着目。 "
            "アポストロフィ(')は２個続けて('')書く。 仕様 2.3 (4) 文字定数\n"
            "エラー： 2 行目：  \"'',1\" : 文字定数の文字数は１個以上必要。０個は不可。 "
            "仕様 2.3 (4) 文字定数\n");
  EXPECT_EQ(cs->ErrKazu, 2);
}

// From index 2 of "A  B  'C  D", the blanks ahead of B are kept and the run after B shrinks to
// one, while the blanks after the apostrophe stay; the returns are 10 and 0 for these two inputs.
TEST_F(DcdsTest, PrePassHelpersStartWhereTheyAreTold) {
  std::wstring t;
  EXPECT_EQ(cs->CompSpaceOneAtDCDS(L"A  B  'C  D", 2, t), 10);
  EXPECT_EQ(U8(t), "A  B 'C  D");
  EXPECT_EQ(cs->CompSpaceOneAtDCDS(L"A\t\tB", 0, t), 0);
  EXPECT_EQ(U8(t), "A B");
  // The ';' inside the apostrophes is kept and the text is cut at the first ';' outside them,
  // returning 6; with no such ';', "'a;b" is kept and 4 is returned.
  std::wstring s = L"'a;b';c;d";
  EXPECT_EQ(cs->RemoveCommentOffAtDCDS(s, 0), 6);
  EXPECT_EQ(U8(s), "'a;b'");
  s = L"'a;b";
  EXPECT_EQ(cs->RemoveCommentOffAtDCDS(s, 0), 4);
  EXPECT_EQ(U8(s), "'a;b");
}

// operands lists the expected split with a '|' after each operand; notes is the expected NoteKazu.
struct LayoutCase {
  const wchar_t* field;
  int result;
  int errors;
  int notes;
  const wchar_t* operands;  // nullptr: not split
  const char* printed;
};

// A trailing comma is only a note and adds no operand ("1,2," splits into 1 and 2), while a lone
// ',' gives one empty operand. A doubled comma, a blank after a sign or '#', a blank between two
// constants, and an empty field are errors that return 1 and leave the list unsplit. A blank after
// a character constant, before a comma or the end, is accepted.
TEST_F(DcdsTest, LayoutFaultsOfTheDcField) {
  const LayoutCase cases[] = {
      {L"1,2,", 0, 0, 1, L"1|2|",
       "Note : line 2:  \"1,2,\"  The comma is of no use at the end of the constant. Because "
       "there is not any more constant description at the right side of the comma. \n"},
      {L",", 0, 0, 1, L"|", nullptr},
      {L"1,,2", 1, 1, 0, nullptr, "Error : line 2: Duplication of comma. \n"},
      {L"'A',,2", 1, 1, 0, nullptr, nullptr},
      {L"+ 5", 1, 1, 0, nullptr,
       "Error : line 2: There is a space after a sign mark(+, -). Remove off the space123. \n"},
      {L"'A'+ 5", 1, 1, 0, nullptr, nullptr},
      {L"1,- 5", 1, 1, 0, nullptr, nullptr},
      {L"# 12", 1, 1, 0, nullptr,
       "Error : line 2: Hex constants must have at least one hex digit. There is a space just "
       "after #. The # is a prefix of hexadecimal number. Remove off the space at the right "
       "side of the #. \n"},
      {L"1 2", 1, 1, 0, nullptr,
       "Error : line 2: \"2\" : Is this a constant or a comment?  You should clarify your "
       "intention. If \"2\" is a constant, a comma is needed at the left side of the "
       "constant.  If this is a comment, a semicolon is needed there. Multiple operands of DC "
       "insturction are separated by a comma.  Example:  LABEL DC 22, 55, 'abc', 88 ; "
       "Comments \n"},
      {L"'A' 2", 1, 1, 0, nullptr, nullptr},
      {L"'A' ", 0, 0, 0, L"'A'|", ""},
      {L"'A' ,3", 0, 0, 0, L"'A'|3|", ""},
      {L"", 1, 1, 0, nullptr,
       "Error : line 2: An constant operand is empty. \n"
       "An constant operand is expected at the right side of DC instruction. \n"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(U8(c.field));
    Reset();
    const int line = FieldLine(L"DC", c.field);
    StdoutCapture cap;
    EXPECT_EQ(cs->OprndAtDC_NW(line), c.result);
    const std::string printed = cap.Stop();
    if (c.printed != nullptr) {
      EXPECT_EQ(printed, c.printed);
    }
    EXPECT_EQ(cs->ErrKazu, c.errors);
    EXPECT_EQ(cs->NoteKazu, c.notes);
    // A field with an error must leave vecOprndAtDC empty.
    if (c.operands == nullptr) {
      EXPECT_TRUE(Line(line).vecOprndAtDC.empty());
    } else {
      EXPECT_EQ(U8(Operands(line)), U8(c.operands));
    }
  }
}

TEST_F(DcdsTest, LayoutFaultsInJapanese) {
  cs->SetLang(0);
  const std::pair<const wchar_t*, const char*> cases[] = {
      {L"1,,2", "エラー： 2 行目： コンマの連続 \n"},
      {L"- 1", "エラー： 2 行目： 正負符号の直後に空白がある。空白を取り除くこと。\n"},
      {L"# 1",
       "エラー： 2 行目： １６進数を表す記号 # の直後に空白がある。"
       "# と１６進数数字の間にある空白を取り除くこと。\n"},
      {L"3 X",
       "エラー： 2 行目： : \"X\" が定数ならば、定数の前にコンマが必要です。 "
       "定数でないならばセミコロン；を記述して明示的に注釈にすること。（推奨） "
       "定数 DC 命令の複数のオペランドはコンマで区切る。"
       "　例： LABEL DC 22, 55, 'abc', 88 ; コメント\n"},
      {L"5,", "注意： 2 行目：  \"5,\"  コンマの右に 定数 がないのだからコンマは不要です。 \n"},
      {L"", "エラー： 2 行目： DC 命令 の 右に オペランド(定数) の記述がない。\n"},
  };
  // SetLang(0) is repeated after each Reset so that every case is printed in Japanese.
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.first));
    Reset();
    cs->SetLang(0);
    FieldLine(L"DC", c.first);
    StdoutCapture cap;
    cs->OprndAtDC_NW(1);
    EXPECT_EQ(cap.Stop(), c.second);
  }
}

// On a DS line the three DC steps each return -1 and count no error; their internal messages are
// compared as one text.
TEST_F(DcdsTest, DcStepsOnAnotherLineSayItIsAnInternalFault) {
  FieldLine(L"DS", L"1");
  StdoutCapture cap;
  EXPECT_EQ(cs->OprndAtDC_NW(1), -1);
  EXPECT_EQ(cs->dc40NW(1, 0), -1);
  EXPECT_EQ(cs->SetWordKazuAtDC_NW(1), -1);
  EXPECT_EQ(cap.Stop(),
            "Prg. Error: A line at DC should have been called. Prg. Error: tOp=DS\n"
            "A line at DC shoud have been called. \n");
  EXPECT_EQ(cs->ErrKazu, 0);
}

}  // namespace
