// The DC and DS words, the address pass and the memory writer on records
// filled by hand: faults no clean source can reach, and exact messages.
#include <string>
#include <vector>

#include "LinkFixture.h"

using linktest::LinkTest;
using qel::b;
using qel::cs;
using testsupport::StdoutCapture;

namespace {

// Builds a DC operand holding only its text, with the type "Const". `SetMryInAtDC_NW` sets the
// real kind, and the memory writer reports a kind left at "Const" as unknown (see the last test).
qel::TOprndWChAtDC Operand(const std::wstring& str) {
  qel::TOprndWChAtDC op;
  op.Str = str;
  op.Type = L"Const";
  return op;
}

// A program START, DC (with the given operands), LABEL line, END; the DC
// line's index.
int DcProgram(const std::vector<std::wstring>& operands) {
  // START and RET take one word each, and RET's word is 0x8100. On an empty store, PRG is index 0,
  // DC index 1 and LBL index 2, so DC operands can name either label.
  const int first = LinkTest::HandProgram({L"START", L"DC", L"RET", L""});
  qel::b->vecSrcW[first].Label = L"PRG";
  qel::b->vecSrcW[first + 2].Label = L"LBL";
  qel::b->vecSrcW[first + 3].OpStr = L"END";
  for (const std::wstring& s : operands)
    qel::b->vecSrcW[first + 1].vecOprndAtDC.push_back(Operand(s));
  return first + 1;
}

TEST(StrToBin, CharactersBetweenTheApostrophes) {
  const struct {
    const wchar_t* str;
    std::vector<int> codes;
  } cases[] = {
      {L"'AB'", {0x41, 0x42}},
      {L"'It''s'", {0x49, 0x74, 0x27, 0x73}},
      {L"''''", {0x27}},
      {L"''", {}},
      {L"'あ'", {0x3042}},
      {L"'", {}},
      // One word cannot hold a character beyond U+FFFF: it is kept as "?".
      {L"'x\U0001F600y'", {'x', '?', 'y'}},
      {L"'\U0010FFFD'''", {'?', 0x27}},
      {L"'\uFFFF\uFFFD'", {0xFFFF, 0xFFFD}},
  };
  for (const auto& c : cases) {
    qel::TOprndWChAtDC op = Operand(c.str);
    // Pre-filled to three entries: the result shows `StrToBin` resizes the vector to the character
    // count, which leaves it empty for "''".
    op.vecBin.resize(3);
    EXPECT_EQ(op.StrToBin(), static_cast<int>(c.codes.size()));
    std::vector<int> got;
    for (const qel::TCharConstW& ch : op.vecBin) got.push_back(ch.Bin);
    EXPECT_EQ(got, c.codes) << testsupport::U8(c.str);
  }
}

// A fault stops the DC line at the faulty operand: for "1","+","2" only "1," is kept and one word
// is counted. Out-of-range decimals print a note but count no error.
TEST_F(LinkTest, DcOperandFaultsAndTheirMessages) {
  struct Case {
    int lang;
    std::vector<std::wstring> operands;
    int words;
    const wchar_t* text;
    const char* out;
    int errors;
  };
  const Case cases[] = {
      {0,
       {L"1", L"+", L"2"},
       1,
       L"1,",
       "Error : line 2: \"+\": The 2nd operand at DC is empty in description.\n",
       1},
      {1,
       {L"#"},
       0,
       L"",
       "Error : line 2: \"#\": The 1st operand at DC is empty in description.\n",
       1},
      {1,
       {L"a", L"5"},
       1,
       L"a,5",
       "Prg. Error: line 2: Unknown else error at DC: \"a\"\nat the 1st operand \n",
       1},
      {1,
       {L"NONE", L"LBL"},
       2,
       L"NONE,LBL",
       "Error : line 2: NONE is not an address constant. There does not exist any label which "
       "is identical with NONE. \n",
       1},
      {0,
       {L"NONE"},
       1,
       L"NONE",
       "エラー： 2 行目： : アドレス定数 NONE と一致する ラベル が存在しない。\n",
       1},
      {1,
       {L"4294967296"},
       1,
       L"4294967296",
       "Note : line 2:  Constant Nr=1: 4294967296 The decimal number constant is out of range. "
       "It should be between -32768 and 32767. So its lower 16-bits are saved in a memory. "
       "(Spec. 2.3 (4)) \n",
       0},
      {0,
       {L"-32769"},
       1,
       L"-32769",
       "注意： 2 行目： 1 番目の定数： 十進定数 -32769 が -32768 から 32767 "
       "までの範囲にないので、その下位１６ビットが格納される。（仕様2・3（４））  \n",
       0},
      {1, {L"32767", L"-32768", L"#ffFF", L"#12G4"}, 4, L"32767,-32768,#ffFF,#12G4", "", 0},
      {1, {}, 0, L"", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    Clear();
    Lang(c.lang);
    const int line = DcProgram(c.operands);
    StdoutCapture cap;
    // The call returns 0 even when it reports a fault; faults show only in the printed text and in
    // `ErrKazu`.
    EXPECT_EQ(cs->SetMryInAtDC_NW(0), 0);
    EXPECT_EQ(cap.Stop(), c.out);
    EXPECT_EQ(Line(line).word_kazu, c.words);
    EXPECT_EQ(U8(Line(line).OprndComStr), U8(c.text));
    EXPECT_EQ(cs->ErrKazu, c.errors);
  }
  // The values that went through.
  EXPECT_EQ(cs->NoteKazu, 0);
  // The last case had no operands, so its DC line still has none after the run.
  EXPECT_EQ(Line(1).vecOprndAtDC.size(), 0u);
  Clear();
  DcProgram({L"4294967296", L"-32769", L"#ffFF", L"#12G4", L"LBL", L"PRG"});
  // The address pass is not run, so the addresses that label operands resolve to are set by hand:
  // LBL is 77 and PRG is 40.
  Line(2).abAdr = 77;
  Line(0).abAdr = 40;
  StdoutCapture cap;
  cs->SetMryInAtDC_NW(0);
  cap.Stop();
  std::vector<int> bins;
  for (const qel::TOprndWChAtDC& op : Line(1).vecOprndAtDC) bins.push_back(op.Bin);
  // 4294967296 keeps its lower 16 bits, 0, while -32769 is stored as is. "#ffFF" reads as 0xFFFF,
  // and "#12G4" stops at G, giving 0x12 with no message.
  EXPECT_EQ(bins, (std::vector<int>{0, -32769, 0xFFFF, 0x12, 77, 40}));
  // A label named by a DC operand is marked in use; the DC line itself is not.
  EXPECT_TRUE(Line(2).LabelInUse);
  EXPECT_TRUE(Line(0).LabelInUse);
  EXPECT_FALSE(Line(1).LabelInUse);
}

TEST_F(LinkTest, DsCountTexts) {
  const struct {
    const wchar_t* text;
    int words;
    const char* out;
  } cases[] = {
      {L"3", 3, ""},
      {L"0", 0, ""},
      {L"010", 10, ""},
      {L"09", 9, ""},
      {L"+5", 5, ""},
      {L"", 0, ""},
      {L"1+2", 1, "Prg. Error: Fail to strtoL(); buf=1\n"},
      {L"-4X", 0, "Prg. Error: Fail to strtoL(); buf=-4\n"},
      {L"99999999999999999999", 65536, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    Clear();
    const int first = HandProgram({L"START", L"DS", L"END"});
    Line(first + 1).Oprnd1ChH = c.text;
    Line(first + 1).first_word = 9;
    StdoutCapture cap;
    // Each count is accepted without an error: `first_word` is cleared from 9 to 0, and the line
    // gets one word per reserved position.
    EXPECT_EQ(cs->SetMryInAtDS_NW(0), 0);
    EXPECT_EQ(cap.Stop(), c.out);
    EXPECT_EQ(Line(first + 1).word_kazu, c.words);
    EXPECT_EQ(Line(first + 1).vecWord.size(), static_cast<std::size_t>(c.words));
    EXPECT_EQ(Line(first + 1).first_word, 0);
    EXPECT_EQ(cs->ErrKazu, 0);
  }
}

TEST_F(LinkTest, AnUnknownPairStopsTheAddressPass) {
  const struct {
    int lang;
    const char* out;
  } cases[] = {
      {1, "Error : line 2:  \"LD\"  is not an op code defined in casl2. \n"},
      {0, "エラー： 2 行目：  \"LD\"  に該当する命令がない。word_kazu[1]=0\n"},
  };
  for (const auto& c : cases) {
    Clear();
    Lang(c.lang);
    // `HandProgram` gives LD no words, so the LD line has no known opcode pairing. The Japanese
    // text shows its `word_kazu` of 0.
    HandProgram({L"START", L"LD", L"RET", L"END"});
    StdoutCapture cap;
    EXPECT_EQ(cs->AdrCkNW(0), -1);
    EXPECT_EQ(cap.Stop(), c.out);
    EXPECT_EQ(cs->ErrKazu, 1);
    // Nothing after the faulty line is placed, and the program is not sized.
    EXPECT_EQ(Line(0).vecWord.size(), 1u);
    EXPECT_TRUE(Line(2).vecWord.empty());
    EXPECT_EQ(Prg(0).MaxRlWordKazu, 0);
  }
}

TEST_F(LinkTest, TheWriterNeverReadsPastALinesWords) {
  // An OUT line whose words stopped at the fifth: its twelve addresses are
  // kept, but only five words are written.
  HandProgram({L"START", L"OUT", L"RET", L"END"});
  // Twelve words are counted but only five built. 0x5555 fills memory first so that any unwritten
  // address shows.
  Line(1).word_kazu = 12;
  for (int w : {0x7001, 0, 0x7002, 0, 0x1210}) {
    qel::TWord word;
    word.Bin = w;
    Line(1).vecWord.push_back(word);
  }
  for (int a = 0; a < 20; ++a) qel::m->SetMemoryNW(a, 0x5555);
  EXPECT_EQ(game->SetMemoryNW(0, 0), 0);
  EXPECT_EQ(Words(0, 6), (std::vector<int>{0, 0x7001, 0, 0x7002, 0, 0x1210}));
  for (int a = 6; a < 13; ++a) EXPECT_EQ(Mem(a), 0x5555) << a;
  // RET lands at 13 = 1 (START) + 12, so addresses follow `word_kazu`, not the number of built
  // words.
  EXPECT_EQ(Mem(13), 0x8100);
  EXPECT_EQ(Mem(14), 0x5555);
}

TEST_F(LinkTest, AnUnknownDcKindIsReportedAndSkipped) {
  const int line = DcProgram({L"1", L"2", L"3"});
  Line(line).word_kazu = 3;
  // The middle operand keeps the kind "Const", which the writer reports as unknown.
  Line(line).vecOprndAtDC[0].Type = L"Dec";
  Line(line).vecOprndAtDC[0].Bin = 7;
  Line(line).vecOprndAtDC[2].Type = L"Hex";
  Line(line).vecOprndAtDC[2].Bin = 9;
  StdoutCapture cap;
  EXPECT_EQ(game->SetMemoryNW(0, 0), 0);
  EXPECT_EQ(cap.Stop(), "Prg. Error of else: Const\nline=2\n");
  // The skipped operand takes no address: 9 moves up to address 2 and address 3 stays 0. RET still
  // lands at 4 = 1 + 3.
  EXPECT_EQ(Words(0, 5), (std::vector<int>{0, 7, 9, 0, 0x8100}));
}

}  // namespace
