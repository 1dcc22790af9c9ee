/*
 * Tests the machine's run loop on small memory images written straight into memory. Each test
 * resets the machine with the fixture's SetUp, writes words with SetMemoryNW or Load, sets
 * registers and flags, and calls Run, which captures what the run printed and masks the run time.
 * It then checks the printed text, registers, flags, PR, SP, the stack area, memory cells and
 * per-address execution counts. Table-driven tests call SetUp again at the top of each case,
 * because the fixture resets only once per test and one case's state would otherwise leak into the
 * next.
 */
#include <vector>

#include "MachineFixture.h"

using machinetest::kEndEn;
using machinetest::kEndJa;
using machinetest::kStartEn;
using machinetest::kStartJa;
using machinetest::MachineTest;
using qel::m;

namespace {

// One instruction (GR1 is r or r1, GR2 is r2 or x; the operand word is at
// address 100), followed by the end word.
struct OpCase {
  // Passed to SCOPED_TRACE, so a failed expectation names its case.
  const char* what;
  // Instruction words written from address 0 on; the test appends the end word 0x8800 after them,
  // so PR should stop at code.size().
  std::vector<int> code;
  // Initial GR1, GR2 and contents of address 100; memory-operand forms whose second word is 100
  // read mem100, and shift forms use their second word itself as the count.
  int gr1, gr2, mem100;
  int of0, sf0, zf0;  // flags before
  // Compared with Reg[1] as stored, so a cell of -1 and one of 65535 count as different; for
  // example "ADDL r1,r2 of a cell -1" adds 2 to -1 and gives 1 with OF set, as 65535 + 2 carries
  // out of 16 bits.
  int gr1Out;         // whole cell
  int of, sf, zf;     // flags after
};

// Worked cases: "LD takes the low 16 bits" reads 0x18000, keeps 0x8000 and sign-extends it to
// -32768 with SF 1. "LAD wraps" computes 65535 + GR2 (2) = 65537, which wraps to 1 and leaves all
// three flags at 1. "SUBA takes the low 16 bits" reads 0x1F600 as 0xF600 = -2560, so -2560 minus
// -2560 is 0 with ZF 1 and no overflow.
const OpCase kOps[] = {
    {"LD sign-extends", {0x1010, 100}, 7, 0, -1, 1, 0, 1, -1, 0, 1, 0},
    {"LD takes the low 16 bits", {0x1010, 100}, 7, 0, 0x18000, 0, 0, 0, -32768, 0, 1, 0},
    {"LD zero", {0x1010, 100}, 7, 0, 0x10000, 1, 1, 0, 0, 0, 0, 1},
    {"LD r1,r2", {0x1412}, 7, 0x12345, 0, 0, 1, 1, 0x2345, 0, 0, 0},
    {"LAD wraps, keeps flags", {0x1212, 65535}, 7, 2, 0, 1, 1, 1, 1, 1, 1, 1},
    {"LAD without index ignores GR0", {0x1210, 65535}, 7, 0, 0, 0, 0, 0, 65535, 0, 0, 0},
    {"ADDA overflow", {0x2010, 100}, 32767, 0, 1, 0, 0, 0, -32768, 1, 1, 0},
    // The flags of an arithmetic result come from its exact value: ZF and SF
    // from its low 16 bits, OF from its range.
    {"ADDA overflow to zero", {0x2010, 100}, -32768, 0, 0x8000, 0, 1, 0, 0, 1, 0, 1},
    {"ADDA to 32767 without overflow", {0x2010, 100}, 32766, 0, 1, 1, 1, 1, 32767, 0, 0, 0},
    {"ADDA r1,r2 to zero", {0x2412}, -1, 1, 0, 1, 1, 0, 0, 0, 0, 1},
    {"SUBA overflow", {0x2110, 100}, -32768, 0, 1, 0, 0, 0, 32767, 1, 0, 0},
    {"SUBA r1,r2 to -32768 without overflow", {0x2512}, -32767, 1, 0, 1, 0, 1, -32768, 0, 1, 0},
    {"SUBA r1,r2", {0x2512}, 5, 7, 0, 0, 0, 0, -2, 0, 1, 0},
    {"SUBA takes the low 16 bits, to zero", {0x2110, 100}, -2560, 0, 0x1F600, 0, 1, 0, 0, 0, 0, 1},
    {"ADDL carry", {0x2210, 100}, 65535, 0, 1, 0, 0, 0, 0, 1, 0, 1},
    {"ADDL to 65535 without carry", {0x2210, 100}, 65534, 0, 1, 1, 0, 1, 65535, 0, 1, 0},
    {"ADDL r1,r2 of a cell -1", {0x2612}, -1, 2, 0, 0, 0, 0, 1, 1, 0, 0},
    {"SUBL borrow", {0x2310, 100}, 0, 0, 1, 0, 0, 0, 65535, 1, 1, 0},
    {"SUBL r1,r2", {0x2712}, 5, 3, 0, 1, 1, 1, 2, 0, 0, 0},
    // A bitwise result keeps a word that is sign- or zero-extended as it is;
    // one that would spread beyond 16 bits is kept to its low 16 bits.
    {"AND of cells wider than a word",
     {0x3010, 100},
     0x1FFFF,
     0,
     0x18001,
     1,
     0,
     0,
     0x8001,
     0,
     1,
     0},
    {"AND keeps a zero-extended word", {0x3010, 100}, -1, 0, 0xFF00, 0, 0, 1, 0xFF00, 0, 1, 0},
    {"OR keeps a sign-extended word", {0x3110, 100}, -256, 0, 0x00FF, 1, 0, 1, -1, 0, 1, 0},
    {"XOR of the two forms of a word", {0x3210, 100}, -256, 0, 0xFF00, 0, 1, 0, 0, 0, 0, 1},
    {"XOR of a character beyond U+FFFF", {0x3210, 100}, -1, 0, 0x1F600, 0, 0, 0, 0x09FF, 0, 0, 0},
    {"AND r1,r2 of a cell wider than a word", {0x3412}, 0x1F600, -1, 0, 0, 0, 0, 0xF600, 0, 1, 0},
    {"OR r1,r2 wider than a word", {0x3512}, 0x10000, 1, 0, 0, 0, 1, 1, 0, 0, 0},
    {"XOR r1,r2 of the two forms", {0x3612}, 0x8000, -1, 0, 0, 0, 0, 0x7FFF, 0, 0, 0},
    {"OR zero", {0x3110, 100}, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1},
    {"XOR", {0x3210, 100}, 0x00FF, 0, 0x0FF0, 0, 0, 0, 0x0F0F, 0, 0, 0},
    {"AND r1,r2", {0x3412}, 0x0F0F, 0x00FF, 0, 0, 0, 0, 0x000F, 0, 0, 0},
    {"OR r1,r2", {0x3512}, 0x8000, 0x0001, 0, 0, 0, 0, 0x8001, 0, 1, 0},
    {"XOR r1,r2 to zero", {0x3612}, 0x1234, 0x1234, 0, 0, 0, 0, 0, 0, 0, 1},
    {"CPA -1 with 1", {0x4010, 100}, -1, 0, 1, 1, 0, 1, -1, 0, 1, 0},
    {"CPL 65535 with 1", {0x4110, 100}, 65535, 0, 1, 1, 1, 1, 65535, 0, 0, 0},
    {"CPA r1,r2 equal", {0x4412}, 3, 3, 0, 0, 0, 0, 3, 0, 0, 1},
    {"CPL r1,r2 below", {0x4512}, 1, 65535, 0, 0, 0, 0, 1, 0, 1, 0},
    {"SLA 0x4000 by 1", {0x5010, 1}, 0x4000, 0, 0, 0, 0, 0, 0, 1, 0, 1},
    {"SLA 0x8001 by 1", {0x5010, 1}, 0x8001, 0, 0, 0, 0, 0, -32766, 0, 1, 0},
    {"SLA by 0", {0x5010, 0}, 0x8000, 0, 0, 1, 0, 1, -32768, 0, 1, 0},
    {"SLA by 16", {0x5010, 16}, 0xC001, 0, 0, 0, 0, 0, -32768, 0, 1, 0},
    {"SLA count wraps with index", {0x5012, 1}, 0x4000, 65535, 0, 1, 0, 0, 0x4000, 0, 0, 0},
    {"SRA 0x8000 by 20", {0x5110, 20}, 0x8000, 0, 0, 0, 0, 0, -1, 1, 1, 0},
    {"SRA 0x8003 by 1", {0x5110, 1}, 0x8003, 0, 0, 0, 0, 0, -16383, 1, 1, 0},
    {"SRA 4 by 2", {0x5110, 2}, 4, 0, 0, 1, 1, 1, 1, 0, 0, 0},
    {"SRA 0x4000 by 16", {0x5110, 16}, 0x4000, 0, 0, 1, 0, 0, 0, 0, 0, 1},
    {"SLL 1 by 16", {0x5210, 16}, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1},
    {"SLL by 17", {0x5210, 17}, 0x8001, 0, 0, 1, 1, 0, 0, 0, 0, 1},
    {"SLL zero-extends", {0x5210, 1}, 0x4001, 0, 0, 0, 0, 0, 0x8002, 0, 1, 0},
    {"SRL 0x8000 by 16", {0x5310, 16}, 0x8000, 0, 0, 0, 1, 0, 0, 1, 0, 1},
    {"SRL 0x8001 by 1", {0x5310, 1}, 0x8001, 0, 0, 0, 1, 0, 0x4000, 1, 0, 0},
    {"SRL by 0 sign-extends", {0x5310, 0}, 0x8000, 0, 0, 1, 0, 0, -32768, 0, 1, 0},
    {"SRL by 17", {0x5310, 17}, 0xFFFF, 0, 0, 1, 1, 0, 0, 0, 0, 1},
};

// Each case runs in English, the language SetUp sets, and no instruction here prints, so the
// output must be only the start and end texts.
TEST_F(MachineTest, InstructionResultsAndFlags) {
  for (const OpCase& c : kOps) {
    SCOPED_TRACE(c.what);
    // Resets memory, registers, flags and counts between cases, since the fixture's own SetUp runs
    // once for the whole loop.
    SetUp();
    int at = 0;
    for (int w : c.code) m->SetMemoryNW(at++, w);
    // The end word; the run stops with PR at its address, which the PR check below relies on.
    m->SetMemoryNW(at, 0x8800);
    m->SetMemoryNW(100, c.mem100);
    m->SetReg(1, c.gr1);
    m->SetReg(2, c.gr2);
    m->SetFovf(c.of0);
    m->SetFsign(c.sf0);
    m->SetFzero(c.zf0);
    EXPECT_EQ(Run(), std::string(kStartEn) + kEndEn);
    EXPECT_EQ(m->Reg[1], c.gr1Out);
    EXPECT_EQ(m->Fovf, c.of);
    EXPECT_EQ(m->Fsign, c.sf);
    EXPECT_EQ(m->Fzero, c.zf);
    // The end word sits right after the instruction, so PR equal to `at` shows the instruction
    // took exactly code.size() words.
    EXPECT_EQ(m->PR, at);
    // Counts of 1 at address 0 and at the end word show the instruction ran once and that the end
    // word is itself counted.
    EXPECT_EQ(m->GetExecKazuHAtAdr(0), 1);
    EXPECT_EQ(m->GetExecKazuHAtAdr(at), 1);
  }
}

// What ST leaves in memory: the word of the register, in the form it has
// there (an OUT length of -1 stays -1), also after a bitwise result that
// would have spread beyond 16 bits.
TEST_F(MachineTest, StoredWordsKeepSixteenBits) {
  // One ST case: gr1 and gr2 are the starting registers, mem101 is the operand at 101 for the AND
  // and OR forms, and cell100 is the word expected at 100 afterwards.
  struct StoreCase {
    const char* what;
    std::vector<int> code;  // ends by storing GR1 at 100
    int gr1, gr2, mem101;
    int cell100;
  };
  // The stores written as 0x1112, 90 use GR2 = 10 as index, so they also reach 100. In "AND with a
  // character beyond U+FFFF", -1 AND 0x1F600 keeps its low 16 bits 0xF600, and that zero-extended
  // form is stored. In "OR of a cell wider than a word", 0x0F OR 0x30000 stores just 0x0F.
  const StoreCase stores[] = {
      {"sign-extended word", {0x1110, 100}, -256, 0, 0, -256},
      {"zero-extended word", {0x1112, 90}, 0xFF00, 10, 0, 0xFF00},
      {"AND with a character beyond U+FFFF", {0x3010, 101, 0x1110, 100}, -1, 0, 0x1F600, 0xF600},
      {"XOR of the two forms", {0x3612, 0x1110, 100}, -256, 0xFF00, 0, 0},
      {"OR of a cell wider than a word", {0x3110, 101, 0x1112, 90}, 0x0F, 10, 0x30000, 0x0F},
  };
  for (const StoreCase& c : stores) {
    SCOPED_TRACE(c.what);
    SetUp();
    int at = 0;
    for (int w : c.code) m->SetMemoryNW(at++, w);
    m->SetMemoryNW(at, 0x8800);
    m->SetMemoryNW(101, c.mem101);
    m->SetReg(1, c.gr1);
    m->SetReg(2, c.gr2);
    // A reserved size of 1000 keeps the store to 100 inside the reserved area, so no store warning
    // adds to the output.
    qel::bd->SetMaxReservedMemoryKazuNW(1000, "");
    EXPECT_EQ(Run(), std::string(kStartEn) + kEndEn);
    EXPECT_EQ(m->Memory[100], c.cell100);
  }
}

// Contrasts the full reset, SetComet2, with the preparation before a run, InitRegMryNW, by
// dirtying the same state before each and checking which parts each clears.
TEST_F(MachineTest, ResetAndPreparationForARun) {
  // Makes every checked piece of state non-zero, so each later check shows whether the call under
  // test cleared it.
  auto dirty = [] {
    // The probes sit on both sides of the edges of the two memory bands that the preparation
    // clears: 0, 999, 65035 and 65534 inside them, 1000, 65034 and 65535 outside.
    for (int a : {0, 999, 1000, 65034, 65035, 65534, 65535}) m->SetMemoryNW(a, 7);
    for (int i = 0; i < 8; ++i) m->SetReg(i, i + 1);
    m->SetPR(5);
    m->SetSP(65000);
    m->SetFovf(1);
    m->SetFsign(1);
    m->SetFzero(1);
    m->OS = 3;
    m->AddOneAtExecKazuH(65535);
    m->StackArea[500] = 9;
    m->SrcFileName = "x.cas";
    m->SetLang(1);
  };
  dirty();
  // The full reset returns 0 and zeroes memory, registers, flags, OS, execution counts, the stack
  // area and the file name; SP becomes 65535, the empty-stack value seen in the stack tests.
  EXPECT_EQ(m->SetComet2(), 0);
  for (int a : {0, 999, 1000, 65034, 65035, 65534, 65535}) EXPECT_EQ(m->Memory[a], 0) << a;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(m->Reg[i], 0);
  EXPECT_EQ(m->PR, 0);
  EXPECT_EQ(m->SP, 65535);
  EXPECT_EQ(m->Fovf + m->Fsign + m->Fzero + m->OS, 0);
  EXPECT_EQ(m->GetExecKazuHAtAdr(65535), 0);
  EXPECT_EQ(m->StackArea[500], 0);
  EXPECT_EQ(m->SrcFileName, "");
  EXPECT_EQ(m->GetLang(), 1);

  // The preparation clears the registers, the flags and two memory bands
  // only.
  dirty();
  // The preparation returns 0 and resets registers, PR, SP and flags, but keeps OS, the execution
  // counts, the stack area, the file name and memory outside the two bands.
  EXPECT_EQ(qel::bd->InitRegMryNW(), 0);
  for (int a : {0, 999, 65035, 65534}) EXPECT_EQ(m->Memory[a], 0) << a;
  for (int a : {1000, 65034, 65535}) EXPECT_EQ(m->Memory[a], 7) << a;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(m->Reg[i], 0);
  EXPECT_EQ(m->PR, 0);
  EXPECT_EQ(m->SP, 65535);
  EXPECT_EQ(m->Fovf + m->Fsign + m->Fzero, 0);
  EXPECT_EQ(m->OS, 3);
  EXPECT_EQ(m->GetExecKazuHAtAdr(65535), 1);
  EXPECT_EQ(m->StackArea[500], 9);
  EXPECT_EQ(m->SrcFileName, "x.cas");
}

// op is the high byte of the jump word (loaded as op * 256), followed by the flags before the jump
// and whether it goes to address 10.
struct JumpCase {
  int op, of, sf, zf;
  bool taken;
};

TEST_F(MachineTest, JumpsFollowTheFlags) {
  // Each jump at 0 targets 10, and both 2 and 10 hold the end word, so the final PR tells which
  // way it went. For example, 0x65 is taken only in its case where SF and ZF are both 0, while
  // 0x64 is taken with all flags clear.
  const JumpCase cases[] = {
      {0x61, 0, 1, 0, true},  {0x61, 1, 0, 1, false}, {0x62, 0, 0, 0, true}, {0x62, 0, 0, 1, false},
      {0x63, 0, 0, 1, true},  {0x63, 0, 0, 0, false}, {0x64, 0, 0, 0, true}, {0x65, 0, 0, 0, true},
      {0x65, 0, 0, 1, false}, {0x65, 0, 1, 0, false}, {0x66, 1, 0, 0, true}, {0x66, 0, 1, 1, false},
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(c.op);
    SetUp();
    Load(0, {c.op * 256, 10, 0x8800});
    Load(10, {0x8800});
    m->SetFovf(c.of);
    m->SetFsign(c.sf);
    m->SetFzero(c.zf);
    Run();
    EXPECT_EQ(m->PR, c.taken ? 10 : 2);
  }
  // The jump address wraps at 65536 with an index register.
  SetUp();
  // Worked: operand 65535 plus GR1 (11) is 65546, which wraps to 65546 - 65536 = 10, the end word.
  Load(0, {0x6101, 65535});
  Load(10, {0x8800});
  m->SetReg(1, 11);
  // SF 1 is the flag state in which the table's 0x61 cases are taken, so only the address
  // arithmetic is tested here.
  m->SetFsign(1);
  Run();
  EXPECT_EQ(m->PR, 10);
}

// Trace: the CALL at 0 pushes return address 2 and goes to 10; the CALL at 10 pushes 12 and goes
// to 20. Each subroutine sets its register and returns, and the RET at 4 is reached at depth 0,
// which ends the run with PR 4, OS 0 and SP back at 65535.
TEST_F(MachineTest, CallAndRetAcrossDepths) {
  // Main calls SUB1 at 10, which calls SUB2 at 20; RET at depth 0 ends.
  Load(0, {0x8000, 10, 0x1210, 1, 0x8100});
  Load(10, {0x8000, 20, 0x1220, 2, 0x8100});
  Load(20, {0x1230, 3, 0x8100});
  EXPECT_EQ(Run(), std::string(kStartEn) + kEndEn);
  EXPECT_EQ(m->Reg[1], 1);
  EXPECT_EQ(m->Reg[2], 2);
  EXPECT_EQ(m->Reg[3], 3);
  EXPECT_EQ(m->OS, 0);
  EXPECT_EQ(m->SP, 65535);
  EXPECT_EQ(m->PR, 4);
  // Popped words stay in the stack area, indexed by depth from 1: slot 1 holds the outer return
  // address 2 and slot 2 holds the inner one, 12.
  EXPECT_EQ(m->StackArea[1], 2);
  EXPECT_EQ(m->StackArea[2], 12);
  EXPECT_EQ(m->GetExecKazuHAtAdr(22), 1);
}

TEST_F(MachineTest, SvcSeesTheStateThatTheInstructionsLeft) {
  // LAD GR1,2; CPA GR1,GR1 (ZF 1); OUT's expansion: PUSH 0,GR1; PUSH 0,GR2;
  // LAD GR1,100; LAD GR2,103; SVC 2; POP GR2; POP GR1; then JZE 30 on the
  // flags from before the SVC.
  Load(0, {0x1210, 2, 0x4411, 0x7001, 0, 0x7002, 0, 0x1210, 100, 0x1220, 103, 0xF000, 2, 0x7120,
           0x7110, 0x6300, 30, 0x8800});
  Load(30, {0x8800});
  // The three characters and, at 103 where GR2 points, their count 3, which SVC 2 prints after the
  // OUT banner.
  Load(100, {'O', 'K', '!', 3});
  m->SetReg(2, 7);
  EXPECT_EQ(Run(),
            std::string(kStartEn) + "\nOS: Output by a Macro Instruction of OUT. \nOK!\n" + kEndEn);
  // GR1 and GR2 come back to 2 and 7 through the POPs, and PR 30 shows the JZE still saw the ZF of
  // 1 left by CPA before the SVC.
  EXPECT_EQ(m->Reg[1], 2);
  EXPECT_EQ(m->Reg[2], 7);
  EXPECT_EQ(m->Fzero, 1);
  EXPECT_EQ(m->SP, 65535);
  EXPECT_EQ(m->PR, 30);
  EXPECT_EQ(m->GetExecKazuHAtAdr(30), 1);
}

// The loop pushes GR1 and adds 1 until GR1 equals GR2 (500), so it makes 500 pushes of the values
// 0 to 499 into slots 1 to 500. The PUSH at 0 therefore runs 500 times, and the two POPs return
// 499, then 498.
TEST_F(MachineTest, PushAndPopToTheLimit) {
  // PUSH 0,GR1; LAD GR1,1,GR1; CPA GR1,GR2; JNZ 0; POP GR3; POP GR4; end.
  Load(0, {0x7001, 0, 0x1211, 1, 0x4412, 0x6200, 0, 0x7130, 0x7140, 0x8800});
  m->SetReg(2, 500);
  EXPECT_EQ(Run(), std::string(kStartEn) + kEndEn);
  EXPECT_EQ(m->StackArea[1], 0);
  EXPECT_EQ(m->StackArea[500], 499);
  EXPECT_EQ(m->Reg[3], 499);
  EXPECT_EQ(m->Reg[4], 498);
  // 500 pushes move SP from 65535 down to 65035, and the two pops raise it by 2.
  EXPECT_EQ(m->SP, 65035 + 2);
  EXPECT_EQ(m->GetExecKazuHAtAdr(0), 500);

  // The 501st push is refused and ends the run.
  SetUp();
  Load(0, {0x7001, 0, 0x1211, 1, 0x4412, 0x6200, 0, 0x8800});
  // With GR2 at 501 the loop tries a 501st push, which the machine refuses, ending the run with
  // the stack message naming address #0.
  m->SetReg(2, 501);
  EXPECT_EQ(Run(), std::string(kStartEn) +
                       "The virtual OS has terminated the comet2. "
                       "Because the comet2 was going to save a data "
                       "into an inappropriate memory area "
                       "beyond the so-called stack area. "
                       "It has happened when an opcode at address "
                       "of #0 is executed. "
                       "The stack area is allocated between "
                       "#FFFF and (#FFFF(hex)-500(dec)) in memory. " +
                       kEndEn);
  // SP is left one below the lowest stored slot, while slot 501 is never written and slot 500
  // keeps the last accepted value.
  EXPECT_EQ(m->SP, 65034);
  EXPECT_EQ(m->StackArea[500], 499);
  EXPECT_EQ(m->StackArea[501], 0);
}

// LAD GR1,0 at 0 is followed by a CALL at 2 to address 2 itself, so each nesting pushes return
// address 4 until the 501st is refused. OS counts that depth as 501, and SP ends at 65034 as with
// PUSH.
TEST_F(MachineTest, CallBeyondTheStackStopsInBothLanguages) {
  // A CALL to itself: the 501st nesting is refused.
  Load(0, {0x1210, 0, 0x8000, 2});
  EXPECT_EQ(Run(), std::string(kStartEn) +
                       "The virtual OS has terminated the comet2. "
                       "Because the comet2 was going to save a data "
                       "into an inappropriate memory area "
                       "beyond the so-called stack area. "
                       "It has happened when an opcode at address "
                       "of #2 is executed. "
                       "The stack area is allocated between "
                       "#FFFF and (#FFFF(hex)-500(dec)) in memory. " +
                       kEndEn);
  EXPECT_EQ(m->SP, 65034);
  EXPECT_EQ(m->OS, 501);
  EXPECT_EQ(m->StackArea[500], 4);

  SetUp();
  // Language 0 gives the Japanese message and frame texts for the same stop.
  m->SetLang(0);
  Load(0, {0x1210, 0, 0x8000, 2});
  EXPECT_EQ(Run(), std::string(kStartJa) +
                       "スタックエリア（このシミレイターでは 500 個）をこえて"
                       "スタックしようとしたので実行を中止しました。"
                       "#2=Dec2番地の実行で発生。" +
                       kEndJa);
}

// Two POPs on an empty stack give 0 and raise SP to 65537. The PUSH lowers SP to 65536 and the POP
// raises it to 65537 again, and every stack slot stays 0; ASSERT stops at the first slot found
// non-zero.
TEST_F(MachineTest, PopOnAnEmptyStack) {
  // POP GR1 twice on an empty stack, then PUSH 9 and POP GR2: the pushed
  // word lands above the stack, where nothing is stored.
  Load(0, {0x7110, 0x7110, 0x7000, 9, 0x7120, 0x8800});
  m->SetReg(1, 7);
  m->SetReg(2, 7);
  Run();
  EXPECT_EQ(m->Reg[1], 0);
  EXPECT_EQ(m->Reg[2], 0);
  EXPECT_EQ(m->SP, 65537);
  for (int k = 0; k < qel::Tcomet2::kStackCells; ++k) ASSERT_EQ(m->StackArea[k], 0) << k;

  // RET with nothing left to pop.
  SetUp();
  // Trace: the POP raises SP to 65536, the CALL brings it back to 65535, and the two POPs at 10
  // raise it to 65537, so the RET has nothing to pop and reports SP=#10001, which is 65537.
  Load(0, {0x7110, 0x8000, 10});
  Load(10, {0x7110, 0x7110, 0x8100});
  EXPECT_EQ(Run(), std::string(kStartEn) +
                       "SP=#10001 An unknown error has happened in Tcomet2::ret581(), ret681. \n" +
                       kEndEn);
}

// A stop: the image, the registers, and the message in both languages.
struct StopCase {
  // Case label for SCOPED_TRACE, extended with the language.
  const char* what;
  // Words written from address 0 with no end word, so the run ends only through the stop under
  // test.
  std::vector<int> code;
  // GR2 value, used as the index in the indexed memory-limit and store-limit cases.
  int gr2;
  // Expected stop message, printed between the start text and the end text of the run's language.
  std::string en, ja;
  bool normalEnd;  // the end line and the run time follow
};

// Each stop runs in Japanese (language 0), then in English, and Run must return 0 every time. In
// "store limit", ST at 1 addresses 10 + GR2 (64990) = 65000. In the wide-cell NOP cases, -65536
// has low 16 bits 0, so it reads as NOP, and -65536 + 0x89 reads as 0x0089, giving the same
// message as the plain case.
TEST_F(MachineTest, StopMessages) {
  const StopCase cases[] = {
      {"PR limit",
       {0x6400, 65001},
       0,
       "--> The comet2 is terminated！\n"
       "Because the Program Register(PR) has exceeded the maximum memory address "
       "of 64500. Your program cannnot access any address over there. "
       "It might haved executed a lot of opcodes in vain in the higher address parts. "
       "The comet2 has 65536 words in memory in truth. But this simulator has only 64000 "
       "memories for the sake of simplicity. PR = #FDE9 = 65001(dec) Run. \n",
       "--> 中止！\nプログラムレジスター(PR)が この COMET2 シミレーター の 最大メモリー 64700 "
       "番地を超えました。 そして、最大メモリーを超えてアクセスしようとしたので実行を中止しまし"
       "た。  本来の COMET2 では もちろん PR = 65535 までアクセス可能ですが、Tavrelon では。プロ"
       "グラムを工夫修正してご利用ください。 PR = #FDE9 = 65001（十進数）番地 Run. おそらく、プ"
       "ログラムの定義域を飛び出して、メモリ後半にある NOP=#0000 の連続部分が実行されたものと考"
       "えられます。\n",
       true},
      {"register",
       {0x1400, 0x1289},
       0,
       "The comet2 is terminated! There is a machine code instruction to specify "
       "a non-exisitinggeneral register excluding GR0-GR7.  Or the instruction has been "
       "rewriten so during the execution of the comet2. The comet2 has been terminated "
       "because an opcode of #1289 is going to be executed. "
       "Program Register(PR)=#0001= 1(Address in Decimal Number).  \n",
       "中止\n機械語命令が GR0-GR7 以外のレジスターを指定しているかのように読み取れる。 "
       "あるいは、機械語命令がそのように変化している。 命令コード #1289 を実行しようとしたので"
       "実行が中断された。 Program Register(PR)=#0001= 1 （十進数）番地  \n",
       true},
      {"NOP with a word",
       {0x0000, 0x0089},
       0,
       "An unknown error has happened in Tcomet2::Run(). NOP should be #0000. But this NOP is "
       "#0089 at an address of 1 in the comet2.  8DFA436D\n",
       "An unknown error has happened in Tcomet2::Run(). NOP should be #0000. But this NOP is "
       "#0089 at an address of 1 in the comet2.  8DFA436D\n",
       true},
      // A cell is shown, and tested, as the word it holds.
      {"NOP in a cell wider than a word",
       {-65536, -65536 + 0x89},
       0,
       "An unknown error has happened in Tcomet2::Run(). NOP should be #0000. But this NOP is "
       "#0089 at an address of 1 in the comet2.  8DFA436D\n",
       "An unknown error has happened in Tcomet2::Run(). NOP should be #0000. But this NOP is "
       "#0089 at an address of 1 in the comet2.  8DFA436D\n",
       true},
      {"register, in a sign-extended cell",
       {0x1289 - 65536},
       0,
       "The comet2 is terminated! There is a machine code instruction to specify "
       "a non-exisitinggeneral register excluding GR0-GR7.  Or the instruction has been "
       "rewriten so during the execution of the comet2. The comet2 has been terminated "
       "because an opcode of #1289 is going to be executed. "
       "Program Register(PR)=#0000= 0(Address in Decimal Number).  \n",
       "中止\n機械語命令が GR0-GR7 以外のレジスターを指定しているかのように読み取れる。 "
       "あるいは、機械語命令がそのように変化している。 命令コード #1289 を実行しようとしたので"
       "実行が中断された。 Program Register(PR)=#0000= 0 （十進数）番地  \n",
       true},
      {"memory limit, cells wider than a word and sign-extended",
       {0x11010, -1},
       0,
       "--> OS: Termination of the comet2.  The virtual OS has detected that the comet2 "
       "is going to access a memory beyond tMaxMemory. \n"
       "PR=0 (address), Memory[0]=#1010=4112(dec) and \n"
       "PR=1 (address), Memory[1]=#FFFF=-1(dec) \n"
       "Memory[65535]=#0000=0(dec). \n",
       "-> 中止。  tMaxMemory を超えてロードしようとしたので実行を中止しました。 \n"
       "PR=0 番地の Memory[0]=#1010=4112(dec) と \n"
       "PR=1 番地の Memory[1]=#FFFF=-1(dec)\n"
       " を実行により発生。 \n"
       "Memory[65535]=#0000=0(dec). \n",
       false},
      {"memory limit",
       {0x1400, 0x1012, 64990},
       11,
       "--> OS: Termination of the comet2.  The virtual OS has detected that the comet2 "
       "is going to access a memory beyond tMaxMemory. \n"
       "PR=1 (address), Memory[1]=#1012=4114(dec) and \n"
       "PR=2 (address), Memory[2]=#FDDE=64990(dec) \n"
       "Memory[64990]=#0000=0(dec). \n",
       "-> 中止。  tMaxMemory を超えてロードしようとしたので実行を中止しました。 \n"
       "PR=1 番地の Memory[1]=#1012=4114(dec) と \n"
       "PR=2 番地の Memory[2]=#FDDE=64990(dec)\n"
       " を実行により発生。 \n"
       "Memory[64990]=#0000=0(dec). \n",
       false},
      {"store limit",
       {0x1400, 0x1112, 10},
       64990,
       "Terminated!\nThe COMET2 has 65536 words in memory. \n"
       "When an opcode at #0001 was executed, a virtual OS in tavrelon has detected the comet2 "
       "was going to store a data beyond the maximam address of 65000. So the OS has "
       "terminated the comet2;  otherwise the comet2 would get out of control. \n",
       "実行時エラー：　中止\n#1 = 1 （10進数）番地の命令の実行時 65000 番地を超えてデータを"
       "ストア（ＳＴ）しようとしました。これは危険なので暴走をしないように実行を停止させました。"
       "\n",
       true},
  };
  for (const StopCase& c : cases) {
    for (int lang = 0; lang < 2; ++lang) {
      SCOPED_TRACE(std::string(c.what) + (lang == 0 ? " ja" : " en"));
      // Resets between languages and cases, including the language, which is then set per pass.
      SetUp();
      m->SetLang(lang);
      int at = 0;
      for (int w : c.code) m->SetMemoryNW(at++, w);
      m->SetReg(2, c.gr2);
      int result = -1;
      const std::string out = Run(&result);
      const std::string end = lang == 0 ? kEndJa : kEndEn;
      const std::string tail = c.normalEnd ? end : (lang == 0 ? "<T>（実行時間）\n " : "<T> ");
      std::string want = std::string(lang == 0 ? kStartJa : kStartEn) + (lang == 0 ? c.ja : c.en);
      if (c.normalEnd) {
        EXPECT_EQ(out, want + end);
      } else {
        // Only the run time follows the message.
        ASSERT_EQ(out.compare(0, want.size(), want), 0) << out;
        const std::string rest = out.substr(want.size());
        EXPECT_NE(rest.find(lang == 0 ? "（実行時間）\n " : " "), std::string::npos);
        EXPECT_EQ(rest.find(lang == 0 ? "終了" : "end of"), std::string::npos);
      }
      EXPECT_EQ(result, 0);
    }
  }
}

// The unregistered word 0x1300 at address 1 stops the run with result 1 and no end text or run
// time. Its execution count is 1, so this stop comes after counting, unlike the register check.
TEST_F(MachineTest, UnregisteredCodeEndsWithoutRunTime) {
  Load(0, {0x1400, 0x1300});
  int result = 0;
  EXPECT_EQ(Run(&result),
            std::string(kStartEn) +
                "The comet2 has been terminated.  Because a non-registered machine "
                "code of #1300 is going to be executed.  Program Register(pr)=#1=dec1 "
                "\nAn unknown error has happened in Tcomet2::Run(). \n");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(m->GetExecKazuHAtAdr(1), 1);

  SetUp();
  m->SetLang(0);
  Load(0, {0x1400, 0x1300});
  EXPECT_EQ(Run(&result), std::string(kStartJa) +
                              "登録されていない命令コード #1300 を実行しようとしたので実行を中止"
                              "しました。\nProgram Register(pr)=#1=dec1\n An unknown error has "
                              "happened in Tcomet2::Run(). \n");
  EXPECT_EQ(result, 1);

  // LD GR1,=#FF00; ST GR1,NXT; NXT NOP: the stored word, sign-extended by
  // LD, is shown as the word it is.
  SetUp();
  // LD reads 0xFF00 from 5 and sign-extends it to -256, and ST writes that into 4, which PR then
  // reaches. The message shows it as #ff00 while the cell keeps -256.
  Load(0, {0x1010, 5, 0x1110, 4, 0x0000, 0xFF00});
  EXPECT_EQ(Run(&result), std::string(kStartEn) +
                              "The comet2 has been terminated.  Because a non-registered machine "
                              "code of #ff00 is going to be executed.  Program Register(pr)=#4="
                              "dec4 \nAn unknown error has happened in Tcomet2::Run(). \n");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(m->Memory[4], -256);
}

TEST_F(MachineTest, StoresNearTheLimitAndTheStoreWarning) {
  // ST GR1,65010 without index stores silently; two indexed stores beyond
  // the reserved size warn once and store both.
  Load(0, {0x1110, 65010, 0x1112, 0, 0x1112, 1, 0x8800});
  m->SetReg(1, 77);
  m->SetReg(2, 7);
  qel::bd->SetMaxReservedMemoryKazuNW(7, "");
  EXPECT_EQ(Run(), std::string(kStartEn) +
                       "\nWarning: Out of Range\nYour reserved memory is 7 words in size. \n"
                       "A data has stored in an address of 7(Dec).\n"
                       "The address is out of the reserved area.\n"
                       "Is this your intention?  It has occured when a machine code of \n"
                       "(Address, Machine Code)=(#0002, #1112)\n"
                       "is done at the 1st execution. \n" +
                       kEndEn);
  EXPECT_EQ(m->Memory[65010], 77);
  EXPECT_EQ(m->Memory[7], 77);
  EXPECT_EQ(m->Memory[8], 77);

  SetUp();
  m->SetLang(0);
  Load(0, {0x1112, 0, 0x8800});
  m->SetReg(1, 77);
  m->SetReg(2, 7);
  // With 3 words reserved, the Japanese warning gives the last reserved address as 2, that is, the
  // size minus 1.
  qel::bd->SetMaxReservedMemoryKazuNW(3, "");
  EXPECT_EQ(Run(), std::string(kStartJa) +
                       "\n\n 警告： 確保した（comet2の）メモリ領域以外への書き込み！\n"
                       "あなたのプログラムが確保したメモリ領域は 2 （10進数）番地までです。\n"
                       "これを超えて 7 （10進数）番地にデータがストア（ST）されました。\n"
                       "これはあなたが意図したものですか。\n"
                       "(Address, Machine Code）=（#0000, #1112）を\n"
                       "1回目に実行した時に発生しました。 \n" +
                       kEndJa);
}

TEST_F(MachineTest, RegisterCheckOfWordsWithRegisterEightOrMore) {
  // Each word runs at address 0 with 10 as its second word and the end word
  // at 10; the register check lets the first group through and stops the
  // second with its message before counting the execution.
  struct RegCase {
    int word;
    bool accepted;
  };
  // The first six words run with an execution count of 1; the other nine stop with the register
  // message for PR 0 and an execution count of 0.
  const RegCase cases[] = {
      {0x81FF, true},  {0x6480, true},  {0x70F0, true},  {0x80F7, true},  {0xF080, true},
      {0x717F, true},  {0x6408, false}, {0x7008, false}, {0x8008, false}, {0xF00F, false},
      {0x7180, false}, {0x1080, false}, {0x1408, false}, {0x5281, false}, {0x8808, false},
  };
  for (const RegCase& c : cases) {
    SCOPED_TRACE(c.word);
    SetUp();
    Load(0, {c.word, 10});
    Load(10, {0x8800});
    const std::string out = Run();
    // Only the tail of the register-stop message is searched for, since it names PR #0000 in both
    // the accepted and the refused cases' terms.
    EXPECT_EQ(out.find("Program Register(PR)=#0000= 0(Address in Decimal Number).  \n") !=
                  std::string::npos,
              !c.accepted)
        << out;
    EXPECT_EQ(m->GetExecKazuHAtAdr(0), c.accepted ? 1 : 0);
  }
}

TEST_F(MachineTest, StoreWarningNamesTheExecutionThatCausedIt) {
  // LAD GR2,1,GR2; ST GR1,16,GR2; CPL GR2,GR3; JNZ 0; end. The fourth
  // store reaches address 20, the reserved size; the fifth goes on silently.
  Load(0, {0x1222, 1, 0x1112, 16, 0x4523, 0x6200, 0, 0x8800});
  m->SetReg(1, 42);
  m->SetReg(3, 6);
  qel::bd->SetMaxReservedMemoryKazuNW(20, "");
  EXPECT_EQ(Run(), std::string(kStartEn) +
                       "\nWarning: Out of Range\nYour reserved memory is 20 words in size. \n"
                       "A data has stored in an address of 20(Dec).\n"
                       "The address is out of the reserved area.\n"
                       "Is this your intention?  It has occured when a machine code of \n"
                       "(Address, Machine Code)=(#0002, #1112)\n"
                       "is done at the 4th execution. \n" +
                       kEndEn);
  for (int a = 17; a <= 22; ++a) EXPECT_EQ(m->Memory[a], 42) << a;
  EXPECT_EQ(m->GetExecKazuHAtAdr(2), 6);
}

TEST_F(MachineTest, RunningIntoZeroMemoryStopsAtThePrLimit) {
  // After LAD at 0, the zero words that follow run as NOPs up to the PR limit; address 65000 runs
  // once and PR reaches 65001, while GR1 keeps 5.
  Load(0, {0x1210, 5});
  const std::string out = Run();
  EXPECT_NE(out.find("PR = #FDE9 = 65001(dec) Run. \n"), std::string::npos);
  EXPECT_EQ(m->GetExecKazuHAtAdr(65000), 1);
  EXPECT_EQ(m->Reg[1], 5);
}

}  // namespace
