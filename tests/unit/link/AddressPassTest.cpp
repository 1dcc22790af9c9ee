// The address pass and the link pass over whole sources: layout, literal
// pools, references resolved only in the link pass, the size check and the
// memory image.
#include <string>
#include <vector>

#include "LinkFixture.h"

using linktest::LinkTest;
using qel::b;
using qel::cs;

namespace {

using Image = std::vector<int>;

TEST_F(LinkTest, LaysOutLinesThenThePoolAndWritesTheImage) {
  ASSERT_EQ(Assemble("PRG\tSTART\n"
                     "\tLD\tGR1,=5\n"
                     "\tLD\tGR2,='AB'\n"
                     "\tDS\t2\n"
                     "\tRET\n"
                     "\tEND\n"),
            0);
  EXPECT_EQ(Line(1).abAdr, 1);
  EXPECT_EQ(Line(2).abAdr, 3);
  EXPECT_EQ(Line(3).abAdr, 5);
  EXPECT_EQ(Line(4).abAdr, 7);
  EXPECT_EQ(Line(1).sec_word, 8);
  EXPECT_EQ(Line(2).sec_word, 9);
  EXPECT_EQ(Line(2).vecLiteConst[0].vecBin[1].abAdr, 10);
  EXPECT_EQ(Prg(0).MaxRlWordKazu, 11);
  EXPECT_EQ(Prg(0).AbAdrAtLiteConst, 8);
  EXPECT_EQ(Prg(0).AbAdrAtEnd, 10);
  EXPECT_EQ(b->GetMaxReservedMemoryKazuNW(), 11);
  EXPECT_EQ(Words(0, 12), (Image{0, 0x1010, 8, 0x1020, 9, 0, 0, 0x8100, 5, 'A', 'B', 0}));
}

TEST_F(LinkTest, ProgramsLieBackToBackWithTheirPools) {
  ASSERT_EQ(Assemble("MAIN\tSTART\n"
                     "\tCALL\tSUB\n"
                     "\tLD\tGR1,=1\n"
                     "\tRET\n"
                     "\tEND\n"
                     "SUB\tSTART\tGO\n"
                     "GO\tCALL\tMAIN\n"
                     "\tADDA\tGR1,=#00FF\n"
                     "\tADDA\tGR1,=#00FF\n"
                     "\tRET\n"
                     "\tEND\n"),
            0);
  // MAIN: START, CALL, LD, RET at 0..5, its literal at 6; SUB from 7 on.
  EXPECT_EQ(Prg(0).AbAdrAtEnd, 6);
  EXPECT_EQ(Prg(1).AbAdrAtStart, 7);
  EXPECT_EQ(Words(0, 7), (Image{0, 0x8000, 7, 0x1010, 6, 0x8100, 1}));
  // SUB: JUMP GO, CALL MAIN (0), two ADDA with a pool word each.
  EXPECT_EQ(Words(7, 11),
            (Image{0x6400, 9, 0x8000, 0, 0x2010, 16, 0x2010, 17, 0x8100, 0xFF, 0xFF}));
  EXPECT_EQ(b->GetMaxReservedMemoryKazuNW(), 18);
  EXPECT_EQ(Mem(18), 0);
}

TEST_F(LinkTest, ForwardReferencesAreFinalOnlyAfterTheLinkPass) {
  ASSERT_EQ(FirstPass("MAIN\tSTART\n"
                      "\tLD\tGR1,FWD\n"
                      "\tCALL\tSUB\n"
                      "\tOUT\tFWD,LEN\n"
                      "\tRET\n"
                      "ADR\tDC\tFWD,SUB\n"
                      "FWD\tDC\t7\n"
                      "LEN\tDC\t1\n"
                      "\tEND\n"
                      "SUB\tSTART\n"
                      "\tLD\tGR2,ADR2\n"
                      "\tRET\n"
                      "ADR2\tDC\tMAIN\n"
                      "\tEND\n"),
            0);
  // The first pass knew neither FWD nor SUB when it met them.
  EXPECT_EQ(Line(1).sec_word, 0);
  EXPECT_EQ(Line(2).sec_word, 0);
  EXPECT_EQ(Line(3).vecWord.at(5).Bin, 0);
  EXPECT_EQ(Line(5).vecOprndAtDC.at(0).Bin, 0);
  EXPECT_EQ(Line(5).vecOprndAtDC.at(1).Bin, 0);
  ASSERT_EQ(Link(), 0);
  // START 0, LD 1-2, CALL 3-4, OUT 5-16, RET 17, ADR 18-19, FWD 20, LEN 21.
  EXPECT_EQ(Line(6).abAdr, 20);
  EXPECT_EQ(Words(1, 4), (Image{0x1010, 20, 0x8000, 22}));
  EXPECT_EQ(Words(5, 12),
            (Image{0x7001, 0, 0x7002, 0, 0x1210, 20, 0x1220, 21, 0xF000, 2, 0x7120, 0x7110}));
  EXPECT_EQ(Words(18, 4), (Image{20, 22, 7, 1}));
  // SUB at 22: its DC names the first program (the start address 0).
  EXPECT_EQ(Words(22, 5), (Image{0, 0x1020, 26, 0x8100, 0}));
}

TEST_F(LinkTest, AProgramOfStartAndEndOnlyTakesOneWord) {
  ASSERT_EQ(Assemble("EMPTY\tSTART\n"
                     "\tEND\n"
                     "MAIN\tSTART\n"
                     "\tCALL\tEMPTY\n"
                     "\tRET\n"
                     "\tEND\n"),
            0);
  EXPECT_EQ(Prg(0).MaxRlWordKazu, 1);
  EXPECT_EQ(Prg(0).AbAdrAtLiteConst, 1);
  EXPECT_EQ(Prg(0).AbAdrAtEnd, 0);
  EXPECT_EQ(Prg(1).AbAdrAtStart, 1);
  EXPECT_EQ(b->GetMaxReservedMemoryKazuNW(), 5);
  EXPECT_EQ(Words(0, 6), (Image{0, 0, 0x8000, 0, 0x8100, 0}));
}

TEST_F(LinkTest, StartEntryAndDsZero) {
  ASSERT_EQ(Assemble("PRG\tSTART\tBEGIN\n"
                     "DATA\tDS\t0\n"
                     "BEGIN\tLD\tGR1,DATA\n"
                     "\tRET\n"
                     "\tEND\n"),
            0);
  // DS 0 takes no word: its label names the next line's word.
  EXPECT_EQ(Line(1).abAdr, 2);
  EXPECT_EQ(Line(1).word_kazu, 0);
  EXPECT_EQ(Words(0, 6), (Image{0x6400, 2, 0x1010, 2, 0x8100, 0}));
}

TEST_F(LinkTest, DcWordsOfEveryKind) {
  std::string out;
  ASSERT_EQ(Assemble("PRG\tSTART\n"
                     "\tLD\tGR1,A\n"
                     "\tRET\n"
                     "A\tDC\t10,#000A,'AB',LBL\n"
                     "\tDC\t-1,32768,-32769,0010,#FFFF\n"
                     "LBL\tDC\t'It''s',''''\n"
                     "\tDC\tPRG\n"
                     "\tEND\n",
                     &out),
            0);
  EXPECT_EQ(Line(3).OprndComStr, L"10,#000A,'AB',LBL");
  EXPECT_EQ(Line(3).word_kazu, 5);
  EXPECT_EQ(Line(3).vecOprndAtDC[0].Type, L"Dec");
  EXPECT_EQ(Line(3).vecOprndAtDC[1].Type, L"Hex");
  EXPECT_EQ(Line(3).vecOprndAtDC[2].Type, L"MoziRetuConst");
  EXPECT_EQ(Line(3).vecOprndAtDC[3].Type, L"Label");
  EXPECT_TRUE(Line(5).LabelInUse);
  // 0..3 code, 4..8 the first DC, 9..13 the second, 14..18 LBL, 19 PRG.
  EXPECT_EQ(Words(4, 16), (Image{10, 10, 0x41, 0x42, 14, -1, 32768, -32769, 10, 0xFFFF, 0x49, 0x74,
                                 0x27, 0x73, 0x27, 0}));
  // Both out-of-range decimals are cautioned, in both passes.
  const std::string caution = " Constant Nr=2: 32768 The decimal number constant is out of range.";
  std::size_t n = 0;
  for (std::size_t p = out.find(caution); p != std::string::npos; p = out.find(caution, p + 1)) ++n;
  EXPECT_EQ(n, 2u) << out;
  EXPECT_NE(out.find("Note : line 5:  Constant Nr=3: -32769 The decimal number constant is out "
                     "of range. It should be between -32768 and 32767. So its lower 16-bits are "
                     "saved in a memory. (Spec. 2.3 (4)) \n"),
            std::string::npos)
      << out;
}

TEST_F(LinkTest, DcNamingAnotherProgramTakesItsStart) {
  std::string out;
  ASSERT_EQ(Assemble("MAIN\tSTART\n"
                     "\tLD\tGR1,TAB\n"
                     "\tRET\n"
                     "TAB\tDC\tSUB,MAIN\n"
                     "\tEND\n"
                     "SUB\tSTART\n"
                     "\tRET\n"
                     "\tEND\n",
                     &out),
            0)
      << out;
  EXPECT_EQ(Line(3).vecOprndAtDC[0].Type, L"Label");
  EXPECT_TRUE(Prg(1).PrgNameInUse);
  EXPECT_EQ(Words(0, 7), (Image{0, 0x1010, 4, 0x8100, 6, 0, 0}));
  EXPECT_EQ(Mem(6), 0);
  EXPECT_EQ(Mem(7), 0x8100);
}

TEST_F(LinkTest, SizeCheckCountsEveryWordAndThePools) {
  struct Case {
    const char* body;
    int result;
    const char* message;
  };
  const Case cases[] = {
      {"\tDS\t65033\n", 0, ""},
      {"\tDS\t65034\n", -2,
       "Error : : Your program needs 65036 words in memory. The comet2 is a 16-bit machine. So "
       "it has 65536 words in all. More than 65035 words cannot be reserved, because 500 words "
       "has been prereserved for Stack Area in comet2. \n"},
      {"\tDS\t65000\n\tDS\t534\n", -2,
       "Error : : Your program needs 65536 words in memory. More than 65535 words cannot be "
       "reserved, because the come2 is a 16-bit machine. \n"},
      // 65035 words of code and one literal.
      {"\tDS\t65031\n\tLD\tGR1,=1\n", -2, "Your program needs 65036 words"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Clear();
    std::string out;
    const int r = Assemble(std::string("PRG\tSTART\n") + c.body + "\tRET\n\tEND\n", &out);
    EXPECT_EQ(r, c.result);
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    if (r == 0) {
      EXPECT_EQ(b->GetMaxReservedMemoryKazuNW(), 65035);
      EXPECT_EQ(Mem(65034), 0x8100);
    } else {
      // Nothing reaches the memory.
      EXPECT_EQ(b->ErrKazu, 1);
      EXPECT_EQ(Mem(65032), 0);
      EXPECT_EQ(Mem(65034), 0);
    }
  }
}

TEST_F(LinkTest, AWarningOfTheAddressOperandIsPrintedInBothPasses) {
  std::string out;
  ASSERT_EQ(Assemble("MAIN\tSTART\n"
                     "\tLD\tGR1,SUB\n"
                     "\tRET\n"
                     "\tEND\n"
                     "SUB\tSTART\n"
                     "\tRET\n"
                     "\tEND\n",
                     &out),
            0);
  const std::string warning =
      "Warning : line 2: The address constant is a name of the outside "
      "program. The comet2 might be out of control. Is this your "
      "intention? ";
  const std::size_t first = out.find(warning);
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_NE(out.find(warning, first + 1), std::string::npos) << out;
  EXPECT_EQ(game->WarnKazu, 2);
  EXPECT_EQ(Words(0, 4), (Image{0, 0x1010, 4, 0x8100}));
}

TEST_F(LinkTest, ManyLabelsEachFoundAtItsOwnAddressInBothPrograms) {
  // Enough labels that the look-up table must grow and probe; every LD names
  // a label from the far end, so a wrong match shows as a wrong address. The
  // second program starts at an entry label and holds the same labels: each
  // program finds its own.
  const int n = 40;
  std::string src;
  for (int prg = 0; prg < 2; ++prg) {
    src += prg == 0 ? "MAIN\tSTART\n" : "SUB\tSTART\tL7\n";
    for (int k = 0; k < n; ++k) src += "\tLD\tGR1,L" + std::to_string(n - 1 - k) + "\n";
    src += "\tRET\n";
    for (int k = 0; k < n; ++k)
      src += "L" + std::to_string(k) + "\tDC\t" + std::to_string(k) + "\n";
    src += "\tEND\n";
  }
  ASSERT_EQ(Assemble(src), 0);
  // Program 1: START 1 word, n LDs of 2, RET, then the n constants.
  const int data1 = 1 + 2 * n + 1;
  const int start2 = data1 + n;
  // Program 2: JUMP to L7 in 2 words, then the same layout.
  const int data2 = start2 + 2 + 2 * n + 1;
  EXPECT_EQ(Words(start2, 2), (Image{0x6400, data2 + 7}));
  for (int k = 0; k < n; ++k) {
    EXPECT_EQ(Mem(1 + 2 * k + 1), data1 + n - 1 - k) << k;
    EXPECT_EQ(Mem(start2 + 2 + 2 * k + 1), data2 + n - 1 - k) << k;
    EXPECT_EQ(Mem(data2 + k), k) << k;
  }
}

}  // namespace
