/*
 * Exercises the word count of a character constant and SetLiteCharConstMryInNW, which stores a
 * character literal on a line as one vecBin word per character. The tests check that the stored
 * word count matches the computed count, and that too-short constants change nothing.
 */
#include "ConstantsFixture.h"

namespace {

using qel::b;
using qel::cs;

TEST_F(ConstantsTest, CharacterConstantWordCount) {
  // A doubled apostrophe counts as one word, "''" gives 0 and an unclosed "'" gives -1. "'AB''"
  // gives 2.
  const std::pair<const wchar_t*, int> rows[] = {
      {L"'ABC'", 3}, {L"'A''B'", 3}, {L"''''", 1},    {L"''", 0},
      {L"'", -1},    {L"'AB''", 2},  {L"'It''s'", 4}, {L"'あ'", 1},
  };
  for (const auto& r : rows)
    EXPECT_EQ(cs->CountWordKazuAtCharConst_NAW(r.first), r.second) << U8(r.first);
}

// The characters of a character literal, one word each, as the word count
// gives them.
TEST_F(ConstantsTest, CharacterLiteralRecord) {
  struct Row {
    const wchar_t* text;
    std::vector<int> codes;
  };
  const Row rows[] = {
      {L"'ABC'", {0x41, 0x42, 0x43}},
      {L"'It''s'", {'I', 't', 0x27, 's'}},
      {L"''''", {0x27}},
      {L"'あＡ'", {0x3042, 0xFF21}},
      {L"' '", {0x20}},
      // One word cannot hold a character beyond U+FFFF: it is kept as "?".
      {L"'x\U0001F600y'", {'x', '?', 'y'}},
      {L"'\U0010FFFD'''", {'?', 0x27}},
      {L"'\uFFFF'", {0xFFFF}},
  };
  Program({{L"PRG", L"START", L""}, {L"", L"LD", L"GR1,=..."}, {L"", L"END", L""}});
  for (const Row& r : rows) {
    SCOPED_TRACE(U8(r.text));
    ASSERT_EQ(b->SetLiteCharConstMryInNW(1, r.text), 0);
    ASSERT_EQ(Line(1).vecLiteConst.size(), 1u);
    const qel::TLiteralConstW& lit = Line(1).vecLiteConst[0];
    std::vector<int> got;
    for (const qel::TCharConstW& c : lit.vecBin) got.push_back(c.Bin);
    EXPECT_EQ(got, r.codes);
    EXPECT_EQ(static_cast<int>(got.size()), cs->CountWordKazuAtCharConst_NAW(r.text));
    EXPECT_EQ(lit.Bin, 0);
    EXPECT_EQ(lit.abAdr, 0);
  }
  // Too short: nothing changes, nothing is printed.
  Line(1).vecLiteConst[0].abAdr = 77;
  for (const wchar_t* t : {L"''", L"'", L""}) {
    EXPECT_EQ(Printed([&] { EXPECT_EQ(b->SetLiteCharConstMryInNW(1, t), -1); }), "");
    ASSERT_EQ(Line(1).vecLiteConst.size(), 1u);
    EXPECT_EQ(Line(1).vecLiteConst[0].abAdr, 77);
  }
  EXPECT_EQ(b->SetLiteCharConstMryInNW(99, L"'A'"), -1);
  EXPECT_EQ(cs->ErrKazu + b->ErrKazu, 0);
}

}  // namespace
