#include "ConstantsFixture.h"
#include "constants/ConstantsCommon.h"

namespace {

using qel::b;
using qel::cs;

// Rows whose expected word is kKeep assert that evaluation stopped before the word was written.
const int kKeep = 0x5555;  // the second word before the evaluation

// Two programs: MAIN at 200 (lines 0 to 3) and SUB at 100 (lines 4 to 6).
// Line 1 holds the operand under test.
void TwoPrograms(const wchar_t* op) {
  ConstantsTest::Program(
      {{L"MAIN", L"START", L""}, {L"LOOP", op, L""}, {L"DATA", L"DS", L"1"}, {L"", L"END", L""}});
  ConstantsTest::Program({{L"SUB", L"START", L""}, {L"LOOP2", L"RET", L""}, {L"", L"END", L""}});
  // Per-line absolute addresses: DATA resolves to 210, LOOP2 sits at 100 in SUB. The start
  // addresses set next are what the program names MAIN and SUB resolve to (200 and 100).
  const int adr[] = {200, 200, 210, 211, 100, 100, 101};
  for (int i = 0; i < 7; ++i) ConstantsTest::Line(i).abAdr = adr[i];
  b->vecPrgW[0].AbAdrAtStart = 200;
  b->vecPrgW[1].AbAdrAtStart = 100;
  qel::TSrcDataW& s = ConstantsTest::Line(1);
  s.sec_word = kKeep;
  // The word vector needs index 1 for the evaluation to write into and for the tests to read back.
  s.vecWord.resize(2);
  s.vecWord[1].Bin = kKeep;
}

// kM2 is the note for a positive decimal above 65535. kM3 is the note for a negative decimal below
// -32768.
const char kM2[] =
    "Note : line 2: The decimal number is out of range. \n"
    "The range of a decimal number is from zerp to 65535.\n"
    "When a decimal number exceeds the range, its lower 16-bits is\n"
    "saved in a memory. (Spec. of CASL2 2.3 (4)) \n"
    "When a decimal number is between -32768 and 32767 \n"
    "it is saved in a memory as a binary data in 16 digits. \n"
    "The 15th bit is a sign bit. (Spec. of Tavrelon) \n";
const char kM3[] =
    "Note : line 2: The decimal number is out of range. \n"
    "The range of a decimal number is between zero and 65535. \n"
    "When a decimal number exceeds the range, its lower 16-bits is \n"
    "saved in a memory. (Spec. of 1.2, note 2) \n"
    "A decimal number between -32768 and 32767 \n"
    "is saved in a memory as a binary data in 16 digits. \n"
    "The 15th bit is a sign bit. (Spec. of Tavrelon) \n";
const char kM12[] =
    "Warning : line 2: The address constant is a name of the outside program. The comet2 might "
    "be out of control. Is this your intention? \n";

// Quotes a text with a leading and trailing space, the way the messages embed operands.
std::string Q(const std::string& x) { return " \"" + x + "\" "; }
std::string M1(const std::string& x) {
  return "Error : line 2: " + Q(x) +
         ": There is a non-numerical character in the decimal number. \n";
}
std::string M4(const std::string& x) {
  return "Error : line 2: " + Q(x) + " A hexadecimal number is written in 0-9 and A-F. \n";
}
// M6M7 is the message for too many hex digits, with n the count. M8 is the message for too few,
// with its tail giving the count wording.
std::string M6M7(const std::string& x, int n) {
  return "Error : line 2: " + Q(x) +
         " A hexadecimal nmuber should be written in four digits. (Spec. 2.3 (4)) \n"
         "It is only " +
         std::to_string(n) + " digits. \n";
}
std::string M8(const std::string& x, const std::string& tail) {
  return "Error : line 2: " + Q(x) +
         " A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \nIt is only " +
         tail + "\n";
}
std::string M9(const std::string& x) {
  return "Error : line 2: " + Q(x) +
         ": The = and the following letters cannot be recognized as a literal constant. \n"
         "A literal can be described by attaching the equal sign (=) before a decimal\u3000"
         "constant, a hexadecimal constant or a character constant. \n"
         "(Spec. of CASL2  2.5 Machine Language Instructions)\n"
         "So a label(or an address constant) with an equal sign is excluded from a literal.\n";
}
std::string M13(const std::string& x) {
  return "Error : line 2: " + Q(x) +
         " Undefined address constant.  Neither label nor program name it is. None of them is "
         "identical with " +
         Q(x) + ". \n";
}

// j is the operand number (1 for JUMP and CALL, 2 for LD and LAD), result is the return code, and
// word is the expected second word.
struct Row {
  const wchar_t* op;
  int j;
  const wchar_t* x;
  int result;
  int word;  // the second word afterwards
  std::string out;
  int errors, warnings, notes;
};

// Names: DATA gives 210 and MAIN gives 200 silently. LOOP2 belongs to SUB and is undefined from
// MAIN (-8), as is GR8, while GR0 is refused as an address (-6). SUB gives 100 for CALL and LAD
// but draws a warning under JUMP.
TEST_F(ConstantsTest, AddressOperandConstantsAndNames) {
  // Decimals keep their low 16 bits: 65536 gives 0 and 4294967297 gives 1, each with a note. The
  // huge value gives 0xFFFF, the low 16 bits of the int64 maximum. -32769 gives 0x7FFF with the
  // negative note, and +40000 gives 0x9C40 silently. "#12G4" returns 0 with value 0x1204 despite
  // its error.
  const Row rows[] = {
      {L"LD", 2, L"100", 0, 100, "", 0, 0, 0},
      {L"LD", 2, L"65535", 0, 0xFFFF, "", 0, 0, 0},
      {L"LD", 2, L"65536", 0, 0, kM2, 0, 0, 1},
      {L"LD", 2, L"4294967296", 0, 0, kM2, 0, 0, 1},
      {L"LD", 2, L"4294967297", 0, 1, kM2, 0, 0, 1},
      {L"LD", 2, L"99999999999999999999999", 0, 0xFFFF, kM2, 0, 0, 1},
      {L"LD", 2, L"-1", 0, 0xFFFF, "", 0, 0, 0},
      {L"LD", 2, L"-32768", 0, 0x8000, "", 0, 0, 0},
      {L"LD", 2, L"-32769", 0, 0x7FFF, kM3, 0, 0, 1},
      {L"LD", 2, L"-4294967296", 0, 0, kM3, 0, 0, 1},
      {L"LD", 2, L"+40000", 0, 0x9C40, "", 0, 0, 0},
      {L"LD", 2, L"0010", 0, 10, "", 0, 0, 0},
      {L"LD", 2, L"12A", -4, kKeep, M1("12A"), 1, 0, 0},
      {L"LD", 2, L"-1A", -1, kKeep, M1("-1A"), 1, 0, 0},
      {L"LD", 2, L"#00FF", 0, 0xFF, "", 0, 0, 0},
      {L"LD", 2, L"#FFFF", 0, 0xFFFF, "", 0, 0, 0},
      {L"LD", 2, L"#12G4", 0, 0x1204, M4("#12G4"), 1, 0, 0},
      {L"LD", 2, L"#", -2, kKeep, "There is no description at the right side of #. \n", 1, 0, 0},
      {L"LD", 2, L"#12", -9, kKeep, M8("#12", "2 digits. "), 1, 0, 0},
      {L"LD", 2, L"#1", -9, kKeep, M8("#1", "1 digit. "), 1, 0, 0},
      {L"LD", 2, L"#12345", -7, kKeep, M6M7("#12345", 5), 2, 0, 0},
      {L"LD", 2, L"#12G45", -7, kKeep, M4("#12G45") + M6M7("#12G45", 5), 3, 0, 0},
      {L"JUMP", 1, L"DATA", 0, 210, "", 0, 0, 0},
      {L"JUMP", 1, L"LOOP2", -8, kKeep, M13("LOOP2"), 1, 0, 0},
      {L"CALL", 1, L"SUB", 0, 100, "", 0, 0, 0},
      {L"JUMP", 1, L"SUB", 0, 100, kM12, 0, 1, 0},
      {L"LAD", 2, L"SUB", 0, 100, "", 0, 0, 0},
      {L"JUMP", 1, L"MAIN", 0, 200, "", 0, 0, 0},
      {L"LD", 2, L"ABCDEFGH", -8, kKeep, M13("ABCDEFGH"), 1, 0, 0},
      {L"LD", 2, L"ABCDEFGHI", -7, kKeep,
       "Error : line 2: " + Q("ABCDEFGHI") +
           ": An address constant must be 1 to 8 characters in length. There are 9 characters "
           "in it. \n",
       1, 0, 0},
      {L"LD", 2, L"Abc", -1, kKeep,
       Q("Abc") + ": Error : line 2: An address constant should be written in capital alphanumeric "
                  "letters. There is a non-alphanumeric character in the constant. \n",
       1, 0, 0},
      {L"LD", 2, L"abc", -5, kKeep, M9("abc"), 1, 0, 0},
      {L"LD", 2, L"'A'", -5, kKeep, M9("'A'"), 1, 0, 0},
      {L"LD", 2, L"-X", -5, kKeep, M9("-X"), 1, 0, 0},
      {L"LD", 2, L"GR0", -6, kKeep,
       "Error : line 2: " + Q("GR0") +
           ": A register name cannot be an address. The register-to-register form (r1,r2) "
           "takes no index register. \n",
       1, 0, 0},
      {L"LD", 2, L"GR8", -8, kKeep, M13("GR8"), 1, 0, 0},
      {L"LD", 2, L"=LAB", -5, kKeep, M9("=LAB"), 1, 0, 0},
      {L"LD", 2, L"=", -5, kKeep, M9("="), 1, 0, 0},
      {L"LD", 2, L"=+X", -5, kKeep, M9("=+X"), 1, 0, 0},
      {L"LD", 2, L"=12A", -1, kKeep,
       "Error : line 2:  Constant Nr=2: " + Q("12A") +
           ": There is non-numerical letter in the decimal constant. \n",
       1, 0, 0},
      {L"JUMP", 1, L"=#12", -1, kKeep,
       "Error : line 2:  Constant Nr=1: " + Q("12") +
           " A hexadecimal number is written in four letters. There are only 2 letters in it. \n",
       1, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(U8(r.op) + " " + U8(r.x));
    // Language 1 selects the English messages. Reset clears both stores and all counters.
    Reset(1);
    TwoPrograms(r.op);
    *Line(1).OprndChH(r.j) = r.x;
    // Starts at 1, a value no row expects, so the call inside the lambda must have assigned it.
    int res = 1;
    EXPECT_EQ(Printed([&] { res = cs->CkAdrConst20NW(1, r.j); }), r.out);
    EXPECT_EQ(res, r.result);
    EXPECT_EQ(Line(1).sec_word, r.word);
    EXPECT_EQ(Line(1).vecWord[1].Bin, r.word);
    EXPECT_EQ(cs->ErrKazu, r.errors);
    EXPECT_EQ(cs->WarnKazu, r.warnings);
    EXPECT_EQ(cs->NoteKazu, r.notes);
    // None of these rows may add a literal record.
    EXPECT_TRUE(Line(1).vecLiteConst.empty());
  }
}

TEST_F(ConstantsTest, AddressOperandMarksWhatItNames) {
  TwoPrograms(L"JUMP");
  Line(1).Oprnd1ChH = L"DATA";
  cs->CkAdrConst20NW(1, 1);
  EXPECT_TRUE(Line(2).LabelInUse);
  EXPECT_FALSE(Line(1).LabelInUse);

  Line(1).Oprnd1ChH = L"MAIN";
  cs->CkAdrConst20NW(1, 1);
  EXPECT_TRUE(Line(0).LabelInUse);
  EXPECT_FALSE(b->vecPrgW[0].PrgNameInUse);

  Line(1).OpStr = L"CALL";
  Line(1).Oprnd1ChH = L"SUB";
  cs->CkAdrConst20NW(1, 1);
  EXPECT_TRUE(b->vecPrgW[1].PrgNameInUse);
  EXPECT_TRUE(Line(1).LabelInUse);
  EXPECT_FALSE(Line(4).LabelInUse);

  // A label of the own program that is also another program's name is the
  // other program.
  Reset(1);
  // With a local label also named SUB, the name still resolves to program SUB's address 100 (not
  // DATA's 210), and the local label stays unmarked.
  TwoPrograms(L"JUMP");
  Line(2).Label = L"SUB";
  Line(1).Oprnd1ChH = L"SUB";
  Printed([] { EXPECT_EQ(cs->CkAdrConst20NW(1, 1), 0); });
  EXPECT_EQ(Line(1).sec_word, 100);
  EXPECT_FALSE(Line(2).LabelInUse);
}

// A literal operand appends one vecLiteConst record and sets sec_word to 0, leaving vecWord[1]
// alone. Numeric literals carry their value in Bin, character literals carry one vecBin entry per
// character with Bin 0, and =32768 keeps its full value with a note.
TEST_F(ConstantsTest, AddressOperandLiterals) {
  struct Lit {
    const wchar_t* x;
    int bin;
    std::vector<int> chars;
    const char* out;
  };
  const Lit rows[] = {
      {L"=5", 5, {}, ""},
      {L"=#FFFF", 0xFFFF, {}, ""},
      {L"=-1", -1, {}, ""},
      {L"=+7", 7, {}, ""},
      {L"=32768",
       32768,
       {},
       "Note : line 2:  Constant Nr=2: 32768 The decimal number constant is out of range. It "
       "should be between -32768 and 32767. So its lower 16-bits are saved in a memory. (Spec. "
       "2.3 (4)) \n"},
      {L"='AB'", 0, {0x41, 0x42}, ""},
      {L"=' '", 0, {0x20}, ""},
      {L"='It''s'", 0, {'I', 't', 0x27, 's'}, ""},
  };
  for (const Lit& r : rows) {
    SCOPED_TRACE(U8(r.x));
    Reset(1);
    TwoPrograms(L"LD");
    Line(1).Oprnd2ChH = r.x;
    EXPECT_EQ(Printed([&] { EXPECT_EQ(cs->CkAdrConst20NW(1, 2), 0); }), r.out);
    ASSERT_EQ(Line(1).vecLiteConst.size(), 1u);
    const qel::TLiteralConstW& lit = Line(1).vecLiteConst[0];
    EXPECT_EQ(lit.Bin, r.bin);
    std::vector<int> chars;
    for (const qel::TCharConstW& c : lit.vecBin) chars.push_back(c.Bin);
    EXPECT_EQ(chars, r.chars);
    EXPECT_EQ(Line(1).sec_word, 0);
    EXPECT_EQ(Line(1).vecWord[1].Bin, kKeep);  // rebuilt by the address pass
    EXPECT_EQ(cs->ErrKazu, 0);

    // Evaluated again (the link pass): still one record; a numeric literal
    // keeps the pool address the first pass gave it.
    Line(1).vecLiteConst[0].abAdr = 300;
    Line(1).sec_word = 300;
    Printed([] { cs->CkAdrConst20NW(1, 2); });
    ASSERT_EQ(Line(1).vecLiteConst.size(), 1u);
    // On the second pass numeric literals keep 300 in both places, while character literals go
    // back to 0 in both.
    EXPECT_EQ(Line(1).sec_word, r.chars.empty() ? 300 : 0);
    EXPECT_EQ(Line(1).vecLiteConst[0].abAdr, r.chars.empty() ? 300 : 0);
  }

  // A character literal too short to be built leaves the line as it was.
  for (const wchar_t* x : {L"=''", L"='"}) {
    // These two texts print nothing, add no record, count no error and leave sec_word at kKeep.
    Reset(1);
    TwoPrograms(L"LD");
    Line(1).Oprnd2ChH = x;
    EXPECT_EQ(Printed([] { EXPECT_EQ(cs->CkAdrConst20NW(1, 2), 0); }), "");
    EXPECT_TRUE(Line(1).vecLiteConst.empty());
    EXPECT_EQ(Line(1).sec_word, kKeep);
    EXPECT_EQ(cs->ErrKazu, 0);
  }
}

TEST_F(ConstantsTest, AddressOperandInJapanese) {
  // Language 0 gives the Japanese messages. Rows share one store with no reset, so only the
  // printed text is compared.
  Reset(0);
  TwoPrograms(L"JUMP");
  const std::pair<const wchar_t*, std::wstring> rows[] = {
      {L"Abc",
       L" \"Abc\" : エラー： 2 行目： アドレス定数の中に英大文字と数字以外の文字がある。\n"},
      {L"NONE",
       L"エラー： 2 行目： アドレス定数  \"NONE\"  と一致するラベル又はプログラム名"
       L"（START アセンブラ命令の左にあるラベル）が存在しない。\n"},
      {L"SUB",
       L"警告： 2 行目： : "
       L"アドレス定数として外部のプログラム名を用いている。　暴走の可能性がある。 "
       L"これはあなたの意図ですか？\n"},
      {L"#12345",
       L"エラー： 2 行目： :  \"#12345\" :  １６ 進数は ４ 桁で記述する。(仕様2・3 (4)) \n5 "
       L"桁ある。\n"},
      {L"-40000",
       L"注意： 2 行目： : 10 進数の記述が 0 から 65535 までの範囲外にある。\n"
       L"その下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n"
       L"10 進数の記述が -32768 から 32767 のとき、\n"
       L"16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。\n"
       L"その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）\n"},
  };
  for (const auto& r : rows) {
    Line(1).Oprnd1ChH = r.first;
    // Printed returns bytes, so the expected wide string is converted to UTF-8 before comparing.
    EXPECT_EQ(Printed([] { cs->CkAdrConst20NW(1, 1); }), U8(r.second));
  }
}

// Labels are found through an index; a store refilled with the same shape
// but other labels must still be read afresh.
TEST_F(ConstantsTest, AddressOperandLabelsOfARefilledStore) {
  for (const wchar_t* label : {L"AAA", L"BBB", L"CCC"}) {
    Reset(1);
    TwoPrograms(L"JUMP");
    Line(2).Label = label;
    Line(1).Oprnd1ChH = label;
    EXPECT_EQ(Printed([] { EXPECT_EQ(cs->CkAdrConst20NW(1, 1), 0); }), "");
    EXPECT_EQ(Line(1).sec_word, 210);
    // A label that has gone is no longer found.
    Line(2).Label = L"ZZZ";
    // After the rename the lookup fails with -8, so whatever index serves the lookup must follow
    // the store's current contents.
    Printed([] { EXPECT_EQ(cs->CkAdrConst20NW(1, 1), -8); });
  }
}

// A line that lies in no program finds no label (and nothing is indexed
// with the missing program's number).
TEST_F(ConstantsTest, AddressOperandOutsideEveryProgram) {
  TwoPrograms(L"JUMP");
  qel::TSrcDataW stray;
  stray.OpStr = L"JUMP";
  stray.Oprnd1ChH = L"DATA";
  b->vecSrcW.push_back(stray);
  const std::string out = Printed([] { EXPECT_EQ(cs->CkAdrConst20NW(7, 1), -8); });
  EXPECT_NE(out.find("Undefined address constant."), std::string::npos);
  Printed([] { EXPECT_EQ(cs->CkAdrConst20NW(99, 1), -5); });
  Printed([] { EXPECT_NE(cs->CkAdrConst20NW(1, 7), 0); });
}

}  // namespace
