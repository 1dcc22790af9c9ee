/*
 * Drives the simulated machine through its SVC instruction and its run-time report, checking what
 * reaches stdout and memory. The fixture's Svc helper loads SVC n (0xF000 then n) at address 0
 * with a closing 0x8800 word after it, and points GR1 at the data area and GR2 at the length word.
 * Each case then feeds stdin with StdinFeed, calls Run and compares the start banner, OS message
 * and end banner. SVC 1 reads one input line into memory, SVC 2 prints the words at GR1, and any
 * other number only prints a note. Table-driven tests call SetUp again before each case so no
 * memory, register or language setting carries over from the case before.
 */
#include <string>
#include <vector>

#include "MachineFixture.h"

using machinetest::kEndEn;
using machinetest::kEndJa;
using machinetest::kStartEn;
using machinetest::kStartJa;
using machinetest::MachineTest;
using qel::m;
using testsupport::StdinFeed;
using testsupport::StdoutCapture;

namespace {

// The prompt each IN prints before it reads; kInPromptJa is the one expected once SetLang(0)
// selects Japanese.
const char* kInPromptEn =
    "\nOS: Input some letters from your keyboard. \n"
    "(Input Requirement by a Macro Instruction of IN) \n"
    "Press the Enter key or Ctrl + D Keys at the end of your input. \n";
const char* kInPromptJa =
    "\nOS: 文字を入力してください。 \n"
    "マクロ命令( IN )による入力要求。\n"
    "Enter キイ を押す 又は CTRL + D を押す と 入力終了。 \n";

class SvcTest : public MachineTest {
 protected:
  // SVC n at address 0 (and again at 2 when twice), GR1 = area, GR2 = the
  // length word's address.
  void Svc(int n, int area, int lengthAdr, bool twice = false) {
    // With twice, a second SVC n at address 2 runs before 0x8800, so two INs read one after the
    // other from the same feed.
    if (twice) {
      Load(0, {0xF000, n, 0xF000, n, 0x8800});
    } else {
      Load(0, {0xF000, n, 0x8800});
    }
    m->SetReg(1, area);
    m->SetReg(2, lengthAdr);
  }
};

// One IN case: the bytes fed to stdin and the words expected in memory, one wchar_t per word.
struct InCase {
  const char* what;
  std::string input;
  std::wstring want;
};

TEST_F(SvcTest, InReadsOneLine) {
  // Input is limited to 256 UTF-8 bytes: 300 'a' store 256 words, and 255 'b' followed by あ store
  // only the 255 b, because あ's three bytes would end at byte 258 and a character cut at the limit
  // is dropped. Each character above U+FFFF becomes '?'.
  const InCase cases[] = {
      {"short line", "ABC\nDEF\n", L"ABC"},
      {"empty line", "\nDEF\n", L""},
      {"end of input", "", L""},
      {"line without its line feed", "XY", L"XY"},
      {"Japanese", "あいう\n", L"\u3042\u3044\u3046"},
      // One word cannot hold a character beyond U+FFFF.
      {"beyond U+FFFF", "a😀あ\U0010FFFD\n", L"a?\u3042?"},
      {"more than 256 bytes", std::string(300, 'a') + "\n", std::wstring(256, L'a')},
      {"a character cut at 256 bytes", std::string(255, 'b') + "あ\n", std::wstring(255, L'b')},
  };
  for (const InCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The loop runs inside one test, so SetUp gives each case a fresh machine.
    SetUp();
    Svc(1, 200, 1000);
    // Both cells start at 999 so an area cell that was never written can be told from one that
    // was.
    m->SetMemoryNW(200, 999);
    m->SetMemoryNW(1000, 999);
    StdinFeed feed(c.input);
    EXPECT_EQ(Run(), std::string(kStartEn) + kInPromptEn + kEndEn);
    // The length word gets the number of stored words, 0 for an empty line or end of input.
    EXPECT_EQ(m->Memory[1000], static_cast<int>(c.want.size()));
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      ASSERT_EQ(m->Memory[200 + i], static_cast<int>(c.want[i])) << i;
    }
    // When nothing is read the area is left alone, so its first cell keeps the 999.
    if (c.want.empty()) {
      EXPECT_EQ(m->Memory[200], 999);
    }
  }
}

TEST_F(SvcTest, InGoesOnWhereTheLastOneStopped) {
  // After an empty line the next IN reads the next line; so it does after
  // a long line, whose rest is dropped with it.
  Svc(1, 200, 300, true);
  {
    // The first IN takes the empty line and the second takes XY, so the length word ends at 2 with
    // X at 200.
    StdinFeed feed("\nXY\n");
    Run();
  }
  EXPECT_EQ(m->Memory[300], 2);
  EXPECT_EQ(m->Memory[200], 'X');

  SetUp();
  Svc(1, 200, 300, true);
  {
    // The 256 a fill the first IN; b and cde belong to the same line and are discarded, so the
    // second IN reads XYZ and stores length 3.
    StdinFeed feed(std::string(256, 'a') + "b" + "cde\nXYZ\n");
    Run();
  }
  EXPECT_EQ(m->Memory[300], 3);
  EXPECT_EQ(m->Memory[200], 'X');
}

TEST_F(SvcTest, InWrapsAtTheTopOfMemory) {
  // The SVC sits at 10 and address 0 holds JUMP 10 (0x6400 with address 10), so the run has
  // already left address 0 when the input wraps onto it.
  Load(10, {0xF000, 1, 0x8800});
  Load(0, {0x6400, 10});
  // A and B land at 65534 and 65535 and C wraps to 0; the length word is also at 65535 and ends
  // holding B, so the characters are stored after the length.
  m->SetReg(1, 65534);
  m->SetReg(2, 65535);
  m->SetLang(0);
  StdinFeed feed("ABC\n");
  EXPECT_EQ(Run(), std::string(kStartJa) + kInPromptJa + kEndJa);
  EXPECT_EQ(m->Memory[65534], 'A');
  EXPECT_EQ(m->Memory[65535], 'B');  // the length word, overwritten
  EXPECT_EQ(m->Memory[0], 'C');
  // The store after 65535 goes to 0, never to the cell 65536, which stays 0.
  EXPECT_EQ(m->Memory[65536], 0);
}

TEST_F(SvcTest, OutPrintsTheCharacters) {
  Svc(2, 200, 300);
  // Each word is printed as the UTF-8 of its character: 0x3042 is あ, 0x65E5 is 日.
  Load(200, {'A', 'b', 0x3042, 0x65E5});
  m->SetMemoryNW(300, 4);
  EXPECT_EQ(Run(), std::string(kStartEn) +
                       "\nOS: Output by a Macro Instruction of OUT. \nAbあ日\n" + kEndEn);

  SetUp();
  m->SetLang(0);
  Svc(2, 200, 300);
  // 0xD800 and 0xDFFF - 65536, the sign-extended form of 0xDFFF, are lone surrogate values, and
  // each prints as '?'.
  Load(200, {'A', 0xD800, 0xDFFF - 65536, 'Z'});
  m->SetMemoryNW(300, 4);
  EXPECT_EQ(Run(), std::string(kStartJa) + "\nOS: マクロ命令( OUT )による出力 \nA??Z\n" + kEndJa);

  // A cell wider than a word, length or character, counts as its word:
  // 0x1F600 is the character U+F600, not 😀.
  SetUp();
  Svc(2, 200, 300);
  // Only the low 16 bits count: 0x10000 + 'y' prints y, and the length 0x10002 is 2, so the 'z' at
  // 202 is not printed.
  Load(200, {0x1F600, 0x10000 + 'y', 'z'});
  m->SetMemoryNW(300, 0x10002);
  EXPECT_EQ(Run(), std::string(kStartEn) + "\nOS: Output by a Macro Instruction of OUT. \n" +
                       testsupport::U8(L"\uF600y") + "\n" + kEndEn);

  // A 16-bit word that went through a register holds its sign: 郎 is 0x90CE.
  SetUp();
  Svc(2, 200, 300);
  Load(200, {0x90CE - 65536, 'x'});
  m->SetMemoryNW(300, 2);
  EXPECT_EQ(Run(),
            std::string(kStartEn) + "\nOS: Output by a Macro Instruction of OUT. \n郎x\n" + kEndEn);

  // A zero or negative length prints only the line feed; the 'A' at 200 never shows.
  for (int count : {0, -3}) {
    SetUp();
    Svc(2, 200, 300);
    m->SetMemoryNW(200, 'A');
    m->SetMemoryNW(300, count);
    EXPECT_EQ(Run(),
              std::string(kStartEn) + "\nOS: Output by a Macro Instruction of OUT. \n\n" + kEndEn);
  }
}

// The length word is read as the word's signed value, whichever form the
// cell holds it in: a DC stores -1 and #FFFF as they are written, LD gives
// a word its sign, LAD and SUBL keep it unsigned.
TEST_F(SvcTest, OutLengthIsTheSignedWord) {
  // The code words are stored from address 0 and the SVC follows at the next free address; cell is
  // what 300 holds before that code runs.
  struct Case {
    const char* what;
    std::vector<int> code;  // run before the SVC; it leaves the length at 300
    int cell;               // the length word before that code runs
    const char* printed;
  };
  // 0x1030, 0x1130, 0x1230 and 0x2330 are LD, ST, LAD and SUBL on GR3, as the case names give,
  // each followed by its address word. Any length whose word is 0x8000 or above is negative as a
  // signed word and prints nothing; only 3, given directly or as the low word of 0x10003, prints
  // ABC, while 0x1FFFF's low word 0xFFFF is -1.
  const Case cases[] = {
      {"DC -1", {}, -1, ""},
      {"DC #FFFF", {}, 0xFFFF, ""},
      {"LD of DC #FFFF, ST", {0x1030, 400, 0x1130, 300}, 0, ""},
      {"LAD #FFFF, ST", {0x1230, 0xFFFF, 0x1130, 300}, 0, ""},
      {"SUBL 0 - 1, ST", {0x1230, 0, 0x2330, 401, 0x1130, 300}, 0, ""},
      {"DC #8000", {}, 0x8000, ""},
      {"DC -32768", {}, -32768, ""},
      {"LD of DC #8000, ST", {0x1030, 402, 0x1130, 300}, 0, ""},
      {"LAD #8000, ST", {0x1230, 0x8000, 0x1130, 300}, 0, ""},
      {"LAD 3, ST", {0x1230, 3, 0x1130, 300}, 0, "ABC"},
      {"a cell wider than a word", {}, 0x10003, "ABC"},
      {"a cell wider than a word, negative word", {}, 0x1FFFF, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    int at = 0;
    for (int w : c.code) m->SetMemoryNW(at++, w);
    Load(at, {0xF000, 2, 0x8800});
    Load(200, {'A', 'B', 'C', 'D'});
    // Data for the setup code: 400 holds 0xFFFF, 401 holds the 1 that SUBL subtracts, and 402
    // holds 0x8000.
    Load(400, {0xFFFF, 1, 0x8000});
    m->SetMemoryNW(300, c.cell);
    m->SetReg(1, 200);
    m->SetReg(2, 300);
    EXPECT_EQ(Run(), std::string(kStartEn) + "\nOS: Output by a Macro Instruction of OUT. \n" +
                         c.printed + "\n" + kEndEn);
  }
}

TEST_F(SvcTest, OutWrapsAtTheTopOfMemory) {
  Load(10, {0xF000, 2, 0x8800});
  Load(0, {0x6400, 10});
  // The first character is read at 65535 and the second at 0, which holds the JUMP's first word
  // 0x6400 and so prints as U+6400.
  m->SetReg(1, 65535);
  m->SetReg(2, 100);
  m->SetMemoryNW(65535, 'Y');
  m->SetMemoryNW(100, 2);
  EXPECT_EQ(Run(), std::string(kStartEn) + "\nOS: Output by a Macro Instruction of OUT. \n" +
                       testsupport::U8(L"Y\u6400") + "\n" + kEndEn);
}

TEST_F(SvcTest, OtherNumbersAreANote) {
  // SVC 3 prints the note and does nothing else; the LAD GR1,4 after it (0x1210, 4) still runs, as
  // Reg[1] shows.
  Load(0, {0xF000, 3, 0x1210, 4, 0x8800});
  EXPECT_EQ(Run(), std::string(kStartEn) +
                       "3 works as NOP does. Because there is no description about 3 "
                       "in Spec.of CASL2. " +
                       kEndEn);
  EXPECT_EQ(m->Reg[1], 4);
  SetUp();
  m->SetLang(0);
  // 0xF001 adds GR1 as index to the address 0, and 0 + 65536 + 77 keeps only its low 16 bits, so
  // the note names svc 77.
  Load(0, {0xF001, 0, 0x8800});
  m->SetReg(1, 65536 + 77);
  EXPECT_EQ(Run(), std::string(kStartJa) +
                       "svc 77 は仕様に記述がないので、NOP と同じ動作をするものとした。 " + kEndJa);
}

// Two time stamps in microseconds, and what RunTime106Linux prints for their difference in each
// language.
struct TimeCase {
  int first, second;
  const char* en;
  const char* ja;
};

TEST(MachineRunTime, EachRange) {
  // A difference under 1000 prints in micro sec, under 1000000 in whole msec (1500 gives 1), and
  // from 1000000 in sec with six significant digits (1234567 gives 1.23457). Equal stamps print "1
  // micro sec or less". For 2147483000 to -2147483000 the difference wraps in 32 bits to 1296,
  // hence 1 msec; 100 to 0 gives -100.
  const TimeCase cases[] = {
      {0, 1500, "1 msec. ", "1 ミリ秒（実行時間）\n "},
      {0, 1000, "1 msec. ", "1 ミリ秒（実行時間）\n "},
      {0, 999999, "999 msec. ", "999 ミリ秒（実行時間）\n "},
      {0, 1000000, "1.000 sec. ", "1.000 秒（実行時間）\n "},
      {0, 2500000, "2.5 sec. ", "2.5 秒（実行時間）\n "},
      {100, 1234667, "1.23457 sec. ", "1.23457 秒（実行時間）\n "},
      {0, 999, "999 micro sec. ", "999 マイクロ秒（実行時間）\n "},
      {5, 6, "1 micro sec. ", "1 マイクロ秒（実行時間）\n "},
      {7, 7, "1 micro sec or less. ", "1 マイクロ秒以下（実行時間）\n "},
      {2147483000, -2147483000, "1 msec. ", "1 ミリ秒（実行時間）\n "},
      {100, 0, "-100 micro sec. ", "-100 micro sec（実行時間）\n "},
  };
  for (const TimeCase& c : cases) {
    // lang 0 expects the Japanese text, lang 1 the English one.
    for (int lang = 0; lang < 2; ++lang) {
      SCOPED_TRACE(c.en);
      m->SetLang(lang);
      StdoutCapture cap;
      m->RunTime106Linux(c.first, c.second);
      EXPECT_EQ(cap.Stop(), lang == 0 ? c.ja : c.en);
    }
  }
  // No fixture resets the shared machine m in this test, so language 1 is put back after the loop.
  m->SetLang(1);
}

}  // namespace
