/*
 * Tests of CTool: the diagnostic heads in each language and the counter each severity raises, and
 * narrow and wide label strings that must match. Also covered are which characters count as
 * blanks, the quoting helpers, and exact, case-sensitive membership of operation names in the
 * opcode groups.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "foundation/CTool.h"
#include "foundation/CToolStd.h"

using qel::CTool;
using qel::Sev;
using testsupport::StdoutCapture;

namespace {

// One expected Diag call: language, severity, zero-based line, constant number (0 for none) and
// the exact line printed.
struct HeadCase {
  int lang;
  Sev sev;
  int line;
  int constNr;
  const char* text;
};

TEST(CToolDiagnostics, HeadsInBothLanguagesWithConstantInsert) {
  const HeadCase cases[] = {
      {1, Sev::Err, 11, 0, "Error : line 12: X\n"},
      {0, Sev::Err, 11, 0, "エラー： 12 行目： X\n"},
      {1, Sev::Warn, 0, 0, "Warning : line 1: X\n"},
      {0, Sev::Warn, 0, 0, "警告： 1 行目： X\n"},
      {1, Sev::Note, 11, 2, "Note : line 12:  Constant Nr=2: X\n"},
      {0, Sev::Note, 11, 2, "注意： 12 行目： 2 番目の定数： X\n"},
      {1, Sev::Memo, 4, 0, "Note : line 5: X\n"},
      {0, Sev::Memo, 4, 0, "メモ： 5 行目： X\n"},
      {2, Sev::Err, 0, 0, "Error : line 1: X\n"},
  };
  for (const HeadCase& c : cases) {
    CTool t;
    t.SetLangTL(c.lang);
    StdoutCapture cap;
    t.Diag(c.sev, c.line, L"X", c.constNr);
    EXPECT_EQ(cap.Stop(), c.text);
    // Each call raises exactly one of the four counters.
    EXPECT_EQ(t.ErrKazu + t.WarnKazu + t.NoteKazu + t.MemoKazu, 1);
  }
}

TEST(CToolDiagnostics, EachSeverityRaisesItsOwnCounterAndCanBeOverridden) {
  CTool t;
  StdoutCapture cap;
  t.Diag(Sev::Err, 0, L"a");
  t.Diag(Sev::Warn, 0, L"a");
  t.Diag(Sev::Warn, 0, L"a");
  t.Diag(Sev::Note, 0, L"a");
  // In the two-severity overload, the first picks the printed label and the second picks the
  // counter.
  t.Diag(Sev::Err, Sev::Memo, 0, L"a");  // error label, memo counter
  std::string out = cap.Stop();
  EXPECT_EQ(t.ErrKazu, 1);
  EXPECT_EQ(t.WarnKazu, 2);
  EXPECT_EQ(t.NoteKazu, 1);
  EXPECT_EQ(t.MemoKazu, 1);
  t.SetKazuZero();
  EXPECT_EQ(t.ErrKazu + t.WarnKazu + t.NoteKazu + t.MemoKazu, 0);
}

TEST(CToolLabels, NarrowAndWideLabelsCarryTheSameText) {
  CTool t;
  EXPECT_STREQ(t.GetAssembledRegMryTextName(), "aaAssembledRegMry.txt");
  EXPECT_STREQ(t.GetResultantRegMryTextName(), "aaResultantRegMry.txt");
  // Each narrow label must be the UTF-8 form of its wide one.
  EXPECT_EQ(testsupport::U8(t.ConstNrStrJW), t.ConstNrStrJ);
  EXPECT_EQ(testsupport::U8(t.ErrStrJW), t.ErrStrJ);
  EXPECT_EQ(testsupport::U8(t.MemoStrEW), t.MemoStrE);
  // English uses one word for notes and memos; Japanese uses two different words.
  EXPECT_STREQ(t.NoteStrE, t.MemoStrE);
  EXPECT_STRNE(t.NoteStrJ, t.MemoStrJ);
}

TEST(CToolBlank, OnlyBlankAndTab) {
  EXPECT_TRUE(CTool::IsBlank(' '));
  EXPECT_TRUE(CTool::IsBlank('\t'));
  EXPECT_TRUE(CTool::IsBlankW(L' '));
  EXPECT_TRUE(CTool::IsBlank(L'\t'));
  // Ideographic space, CR, LF and NUL are not blanks.
  for (wchar_t c : {L'\x3000', L'\r', L'\n', L'\0', L'a'}) EXPECT_FALSE(CTool::IsBlankW(c));
  for (char c : {'\r', '\n', '\0'}) EXPECT_FALSE(CTool::IsBlank(c));
}

TEST(CToolQuote, QuotesAsIs) {
  EXPECT_EQ(CTool::StrQote(L""), L" \"\" ");
  // Inner quotes are left as they are; the text is wrapped in a space, a quote, the text, a quote
  // and a space.
  EXPECT_EQ(CTool::QoteStr(L"a \"b\""), L" \"a \"b\"\" ");
  EXPECT_EQ(CTool::StrQoteW(L"GR1"), L" \"GR1\" ");
}

TEST(CToolGroups, ExactCaseSensitiveMembership) {
  EXPECT_TRUE(CTool::IsLdGroupOp(L"LD"));
  // Lowercase, mixed case, padded and full-width forms match no group.
  for (const wchar_t* op : {L"ld", L"Ld", L" LD", L"LD ", L"ＬＤ"}) {
    EXPECT_FALSE(CTool::IsLdGroupOp(op));
    EXPECT_FALSE(CTool::IsOpGroupWithLitCharConst(op));
    EXPECT_FALSE(CTool::IsOpGroupNoLitCharConst(op));
  }
  EXPECT_TRUE(CTool::IsCallPushSvcGroupOp(L"PUSH"));
  // RPUSH and RPOP are in the no-operand group, not the groups of PUSH and POP.
  EXPECT_TRUE(CTool::IsNoOprndGroupOp(L"RPUSH"));
  EXPECT_FALSE(CTool::IsCallPushSvcGroupOp(L"RPUSH"));
  EXPECT_TRUE(CTool::IsStartPopDsGroupOp(L"POP"));
  EXPECT_TRUE(CTool::IsNoOprndGroupOp(L"RPOP"));
  EXPECT_TRUE(CTool::IsJumpGroupOp(L"JUMP"));
  EXPECT_TRUE(CTool::IsInOutGroupOp(L"OUT"));
  EXPECT_TRUE(CTool::IsOpGroupNoLitCharConst(L"IN"));
  EXPECT_TRUE(CTool::IsOpGroupNoLitCharConst(L"END"));
  EXPECT_TRUE(CTool::IsOpGroupWithLitCharConst(L"SVC"));
  EXPECT_TRUE(CTool::IsOpGroupWithLitCharConst(L"JOV"));
  EXPECT_FALSE(CTool::IsOpGroupNoLitCharConst(L"DC"));
  EXPECT_FALSE(CTool::IsOpGroupWithLitCharConst(L"DC"));
}

}  // namespace
