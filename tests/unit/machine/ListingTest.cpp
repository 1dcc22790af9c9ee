/*
 * Checks the exact text of the listing that DspRegMemoryNW writes: a header with the source name
 * and a time stamp, the register block, one row per memory word up to a dashed boundary, more rows
 * past it, and the stack rows. Each fixture test builds an image with AddLine, WithLiteral and
 * AddProgram, loads its words and sets registers. It then writes the listing through the fixture's
 * Write and compares it after Masked hides the stamp. Other tests cover the console notes shown
 * once per process, the five-notation word format, label look-ups, the listing index against the
 * single look-ups, and the time a full image takes.
 */
#include <chrono>
#include <cstdio>
#include <sstream>

#include "ListingFixture.h"
#include "machine/TListingIndex.h"

using machinetest::Line;
using machinetest::ListingFixture;
using qel::m;
using qel::TPrgDataW;
using testsupport::StdoutCapture;

namespace {

// The listing with its time stamp masked, and the stamp.
std::string Masked(const std::string& text, std::string* stamp = nullptr) {
  // The stamp starts after the first four spaces of the "Src. File: " line and ends at that line's
  // newline, so "Src. File: prog.cas    <time>\n" becomes "Src. File: prog.cas    <STAMP>\n"; text
  // without that line comes back unchanged.
  const std::size_t line = text.find("Src. File: ");
  if (line == std::string::npos) return text;
  const std::size_t from = text.find("    ", line) + 4;
  const std::size_t to = text.find('\n', from);
  // Only the stamp itself is handed out, so a test can check its fields apart from the rest of the
  // text.
  if (stamp) *stamp = text.substr(from, to - from);
  return text.substr(0, from) + "<STAMP>" + text.substr(to);
}

class ListingTest : public ListingFixture {
 protected:
  // PRG START / A LD GR1,=5 / X DS 0 / Y ST GR1,Z / LD GR2,='Ab' / RET /
  // Z DC -1,''' / END, with its pool of 5, 'A' and 'b' at 10 to 12.
  void SmallImage() {
    AddLine(L"PRG", L"START", L"", 0, 1);
    AddLine(L"A", L"LD", L"GR1,=5", 1, 2);
    // The pool word 5 sits at 10, the address that the LD's second word names; the listing marks
    // that row "Literal:(A LD GR1,=5)".
    WithLiteral(10, 5);
    AddLine(L"X", L"DS", L"0", 3, 0);
    AddLine(L"Y", L"ST", L"GR1,Z", 3, 2);
    AddLine(L"", L"LD", L"GR2,='Ab'", 5, 2);
    // Two characters from 11 on, 'A' and 'b', listed at #000B and #000C as 65 and 98; only the
    // first row carries the Literal note.
    WithLiteral(11, 0, L"Ab");
    AddLine(L"", L"RET", L"", 7, 1);
    AddLine(L"Z", L"DC", L"-1,'''", 8, 2);
    AddLine(L"", L"END", L"", 10, 0);
    AddProgram(0, 7, 10, 12);
    // Words 0 to 12: each two-word instruction's second word is the address it names, 10 for =5, 8
    // for Z and 11 for ='Ab'; -1 and 39 are Z's two words, 39 showing as a quoted apostrophe, and
    // 5, 65 and 98 are the pool.
    Load(0, {0, 0x1010, 10, 0x1110, 8, 0x1020, 11, 0x8100, -1, 39, 5, 65, 98});
    m->SrcFileName = "prog.cas";
    m->PR = 7;
    // The values exercise the register rows: 32 shows as ' ', 0x8000 as -32768, -1 as #FFFF, and
    // 0x12345 keeps only its low 16 bits, #2345 or 9029.
    const int regs[8] = {32, 5, 0x7F, 0x8000, -1, 39, 0x12345, 0};
    for (int i = 0; i < 8; ++i) m->SetReg(i, regs[i]);
    m->SetFovf(1);
    m->SetFsign(1);
    // Execution counts are indexed by address and fill the count column of the memory rows: 1 at
    // #0000 and #0001, 12345 at #0003, 0 everywhere else.
    m->ExecKazuH[0] = 1;
    m->ExecKazuH[1] = 1;
    m->ExecKazuH[3] = 12345;
  }
};

const std::string kHead =
    "//------------------------------------------------\n"
    "Src. File: prog.cas    <STAMP>\n";
// The "VM COMET2:" line names the listing file, which the fixture derives from the test's name, so
// this block matches only in SmallImageInBothLanguages.
const std::string kRegs =
    "VM COMET2: tavrelon-listing-SmallImageInBothLanguages.txt\n"
    "//-------------------------------------------------\n"
    "      Char  Hex    UD     SD       Binary Code\n"
    "   PR:    :#0007:    7:    +7: 0000 0000 0000 0111:\n"
    "  GR0: ' ':#0020:   32:   +32: 0000 0000 0010 0000:\n"
    "  GR1:    :#0005:    5:    +5: 0000 0000 0000 0101:\n"
    "  GR2:    :#007F:  127:  +127: 0000 0000 0111 1111:\n"
    "  GR3:    :#8000:32768:-32768: 1000 0000 0000 0000:\n"
    "  GR4:    :#FFFF:65535:    -1: 1111 1111 1111 1111:\n"
    "  GR5: ''':#0027:   39:   +39: 0000 0000 0010 0111:\n"
    "  GR6:    :#2345: 9029: +9029: 0010 0011 0100 0101:\n"
    "  GR7:    :#0000:    0:    +0: 0000 0000 0000 0000:\n"
    "Flags:    Fovf=1, Fsign=1(minus), Fzero=0(non zero).\n"
    "   SP:    :#FFFF:65535:    -1: 1111 1111 1111 1111:\n"
    "\n"
    "//------------------------------------------------------------\n";
const std::string kZeroRows =
    "#000D:   13:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#000E:   14:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#000F:   15:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#0010:   16:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#0011:   17:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#0012:   18:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#0013:   19:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#0014:   20:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#0015:   21:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#0016:   22:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#0017:   23:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#0018:   24:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#0019:   25:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#001A:   26:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#001B:   27:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#001C:   28:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#001D:   29:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#001E:   30:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#001F:   31:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
    "#0020:   32:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n";
// Shared by each test that compares a whole listing; the stack pointer line and the stack rows
// follow it.
const std::string kNote =
    "The dashed line shows a boundary between \"Reserved Area\", which is\n"
    "reserved by your program, and non-Reserved one in Main Memory.\n"
    "\n"
    "           Stack Area in Main Memory\n";

TEST_F(ListingTest, SmallImageInBothLanguages) {
  SmallImage();
  // Rows with labels show them right-aligned in place of the decimal address, both labels of
  // address 3 together as "X Y"; second words of instructions carry no source text.
  const std::string memory =
      "  Address    Label  Char  Hex    UD     SD       Binary Code*\n"
      "#0000:          PRG:    :#0000:    0:    +0: 0000 0000 0000 0000:      1:PRG START \n"
      "#0001:            A:    :#1010: 4112: +4112: 0001 0000 0001 0000:      1:A  LD GR1,=5\n"
      "#0002:    2:       :    :#000A:   10:   +10: 0000 0000 0000 1010:      0:\n"
      "#0003:          X Y:    :#1110: 4368: +4368: 0001 0001 0001 0000:  12345:Y  ST GR1,Z\n"
      "#0004:    4:       :    :#0008:    8:    +8: 0000 0000 0000 1000:      0:\n"
      "#0005:    5:       :    :#1020: 4128: +4128: 0001 0000 0010 0000:      0:   LD GR2,='Ab'\n"
      "#0006:    6:       :    :#000B:   11:   +11: 0000 0000 0000 1011:      0:\n"
      "#0007:    7:       :    :#8100:33024:-32512: 1000 0001 0000 0000:      0:   RET \n"
      "#0008:            Z:    :#FFFF:65535:    -1: 1111 1111 1111 1111:      0:Z  DC -1,'''\n"
      "#0009:    9:       : ''':#0027:   39:   +39: 0000 0000 0010 0111:      0:\n"
      "#000A:   10:       :    :#0005:    5:    +5: 0000 0000 0000 0101:      0:"
      "Literal:(A LD GR1,=5)\n"
      "#000B:   11:       : 'A':#0041:   65:   +65: 0000 0000 0100 0001:      0:"
      "Literal:(LD GR2,='Ab')\n"
      "#000C:   12:       : 'b':#0062:   98:   +98: 0000 0000 0110 0010:      0:\n"
      "//---------------------------------------------------------------\n" +
      kZeroRows + kNote +
      "The Stack Pointer(SP) has pointed at #FFFF at present. \n"
      "#FFFB:65531:     :    :#0000:    0:    +0: 0000 0000 0000 0000:\n"
      "#FFFC:65532:     :    :#0000:    0:    +0: 0000 0000 0000 0000:\n"
      "#FFFD:65533:     :    :#0000:    0:    +0: 0000 0000 0000 0000:\n"
      "#FFFE:65534:     :    :#0000:    0:    +0: 0000 0000 0000 0000:\n"
      "#FFFF:65535:     :    :#0000:    0:    +0: 0000 0000 0000 0000:\n"
      "//------------------------------------------------------------\n";

  // English: the stamp ends with its own line end.
  std::string stamp;
  const std::string en = Write();
  EXPECT_EQ(Masked(en, &stamp), kHead + "\n" + kRegs + memory);
  // The English stamp must read as day, month, date, time and year: seven fields and 24 characters
  // in all.
  char day[4] = "", month[4] = "";
  int date = 0, h = 0, min = 0, sec = 0, year = 0;
  EXPECT_EQ(std::sscanf(stamp.c_str(), "%3s %3s %d %d:%d:%d %d", day, month, &date, &h, &min, &sec,
                        &year),
            7)
      << stamp;
  EXPECT_EQ(stamp.size(), 24u) << stamp;

  // Language 0 gives the Japanese stamp, which has no line end of its own, so the blank line after
  // the header is gone.
  m->SetLang(0);
  const std::string ja = Write();
  EXPECT_EQ(Masked(ja, &stamp), kHead + kRegs + memory);
  // Six conversions and not seven: the stamp ends right after the seconds, leaving nothing for the
  // final %c.
  EXPECT_EQ(std::sscanf(stamp.c_str(), "作成日時：%d年%d月%d日  %d時%d分%d秒%c", &year, &h, &date,
                        &h, &min, &sec, day),
            6)
      << stamp;
}

TEST_F(ListingTest, ResultantListingAfterARun) {
  // PRG START / LD GR1,=5 / PUSH 65 / PUSH #8000 / PUSH 3 / RET / END, run
  // and then listed: registers, execution counts and the pushed words.
  AddLine(L"PRG", L"START", L"", 0, 0);
  // START takes no word here, so the code begins at 0 and the label PRG lands on the LD row.
  AddLine(L"", L"LD", L"GR1,=5", 0, 2);
  WithLiteral(9, 5);
  AddLine(L"", L"PUSH", L"65", 2, 2);
  AddLine(L"", L"PUSH", L"#8000", 4, 2);
  AddLine(L"", L"PUSH", L"3", 6, 2);
  AddLine(L"", L"RET", L"", 8, 1);
  AddLine(L"", L"END", L"", 9, 0);
  AddProgram(0, 6, 9, 9);
  Load(0, {0x1010, 9, 0x7000, 65, 0x7000, 0x8000, 0x7000, 3, 0x8100, 5});
  m->SrcFileName = "run.cas";
  // Running sets PR, GR1 and SP and brings the execution counts of the five executed instructions
  // to 1, as their rows show.
  Run();

  std::string zeroRows;
  // As in SmallImage, twenty zero rows follow the boundary: here 10 to 29, after the last word 9.
  for (int a = 10; a <= 29; ++a) {
    char row[96];
    std::snprintf(row, sizeof row,
                  "#%04X:%5d:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n", a,
                  a);
    zeroRows += row;
  }
  const std::string zeroReg = ":    :#0000:    0:    +0: 0000 0000 0000 0000:\n";
  const std::string zeroStack = "     :    :#0000:    0:    +0: 0000 0000 0000 0000:\n";
  // Three pushes leave SP at #FFFC; the rows show 3 at #FFFC, #8000 at #FFFD and 65 at #FFFE, the
  // last push lowest, with #FFFF still 0.
  EXPECT_EQ(
      Masked(Write()),
      "//------------------------------------------------\n"
      "Src. File: run.cas    <STAMP>\n"
      "\n"
      "VM COMET2: tavrelon-listing-ResultantListingAfterARun.txt\n"
      "//-------------------------------------------------\n"
      "      Char  Hex    UD     SD       Binary Code\n"
      "   PR:    :#0008:    8:    +8: 0000 0000 0000 1000:\n"
      "  GR0" +
          zeroReg + "  GR1:    :#0005:    5:    +5: 0000 0000 0000 0101:\n" + "  GR2" + zeroReg +
          "  GR3" + zeroReg + "  GR4" + zeroReg + "  GR5" + zeroReg + "  GR6" + zeroReg + "  GR7" +
          zeroReg +
          "Flags:    Fovf=0, Fsign=0(plus), Fzero=0(non zero).\n"
          "   SP:    :#FFFC:65532:    -4: 1111 1111 1111 1100:\n"
          "\n"
          "//------------------------------------------------------------\n"
          "  Address    Label  Char  Hex    UD     SD       Binary Code*\n"
          "#0000:          PRG:    :#1010: 4112: +4112: 0001 0000 0001 0000:      1:   LD GR1,=5\n"
          "#0001:    1:       :    :#0009:    9:    +9: 0000 0000 0000 1001:      0:\n"
          "#0002:    2:       :    :#7000:28672:+28672: 0111 0000 0000 0000:      1:   PUSH 65\n"
          "#0003:    3:       : 'A':#0041:   65:   +65: 0000 0000 0100 0001:      0:\n"
          "#0004:    4:       :    :#7000:28672:+28672: 0111 0000 0000 0000:      1:   PUSH #8000\n"
          "#0005:    5:       :    :#8000:32768:-32768: 1000 0000 0000 0000:      0:\n"
          "#0006:    6:       :    :#7000:28672:+28672: 0111 0000 0000 0000:      1:   PUSH 3\n"
          "#0007:    7:       :    :#0003:    3:    +3: 0000 0000 0000 0011:      0:\n"
          "#0008:    8:       :    :#8100:33024:-32512: 1000 0001 0000 0000:      1:   RET \n"
          "#0009:    9:       :    :#0005:    5:    +5: 0000 0000 0000 0101:      0:"
          "Literal:(LD GR1,=5)\n"
          "//---------------------------------------------------------------\n" +
          zeroRows + kNote +
          "The Stack Pointer(SP) has pointed at #FFFC at present. \n"
          "#FFF7:65527:" +
          zeroStack + "#FFF8:65528:" + zeroStack + "#FFF9:65529:" + zeroStack +
          "#FFFA:65530:" + zeroStack + "#FFFB:65531:" + zeroStack +
          "#FFFC:65532:     :    :#0003:    3:    +3: 0000 0000 0000 0011:\n"
          "#FFFD:65533:     :    :#8000:32768:-32768: 1000 0000 0000 0000:\n"
          "#FFFE:65534:     : 'A':#0041:   65:   +65: 0000 0000 0100 0001:\n"
          "#FFFF:65535:" +
          zeroStack + "//------------------------------------------------------------\n");
}

TEST_F(ListingTest, WideLabelsAndStackRows) {
  // LABEL001 DS 0 / LABEL002 DC 1 / RET: 17 characters of labels at 0.
  AddLine(L"LABEL001", L"DS", L"0", 0, 0);
  // The DS 0 and the DC share address 0, so their labels join into 17 characters, wider than the
  // default column; the heading and the stack rows' blank label field widen with it, while the
  // decimal rows keep their width.
  AddLine(L"LABEL002", L"DC", L"1", 0, 1);
  AddLine(L"", L"RET", L"", 1, 1);
  AddLine(L"", L"END", L"", 2, 0);
  AddProgram(0, 3, 2, 1);
  Load(0, {1, 0x8100});
  // SP at #FFFD; StackArea index k shows at address 65535 - k, so [1]=0x41 is #FFFE, [2]=7 is
  // #FFFD and [499]=2 is #FE0C.
  m->SP = 65533;
  m->StackArea[1] = 0x41;
  m->StackArea[2] = 7;
  for (int k = 3; k < 500; ++k) m->StackArea[k] = k % 2 + 1;  // no four zeros in a row
  const std::string text = Masked(Write());
  const std::string want =
      "     Label   Char  Hex    UD     SD       Binary Code*\n"
      "#0000: LABEL001 LABEL002:    :#0001:    1:    +1: 0000 0000 0000 0001:      0:"
      "LABEL002 DC 1\n"
      "#0001:    1:       :    :#8100:33024:-32512: 1000 0001 0000 0000:      0:   RET \n"
      "//---------------------------------------------------------------\n"
      "#0002:    2:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n";
  // The memory block, from its heading to the first row past the boundary, must appear in one
  // piece.
  EXPECT_NE(text.find("  Address    " + want), std::string::npos) << text;
  // Below the filled entries the rows reach #FE0B, the word for index 500, which the loop left at
  // zero.
  EXPECT_NE(text.find("The Stack Pointer(SP) has pointed at #FFFD at present. \n"
                      "#FE0B:65035:            :    :#0000:    0:    +0: 0000 0000 0000 0000:\n"
                      "#FE0C:65036:            :    :#0002:    2:    +2: 0000 0000 0000 0010:\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("#FFFD:65533:            :    :#0007:    7:    +7: 0000 0000 0000 0111:\n"
                      "#FFFE:65534:            : 'A':#0041:   65:   +65: 0000 0000 0100 0001:\n"
                      "#FFFF:65535:            :    :#0000:    0:    +0: 0000 0000 0000 0000:\n"
                      "//------------------------------------------------------------\n"),
            std::string::npos);
}

TEST_F(ListingTest, UnopenableFileAndTheConsoleNotes) {
  StdoutCapture cap;
  // The folder does not exist, so the file cannot be opened: the result is 1, with one line on the
  // console.
  EXPECT_EQ(m->DspRegMemoryNW("/nonexistent-dir/x.txt"), 1);
  EXPECT_EQ(cap.Stop(), "/nonexistent-dir/x.txt does not open.\n");
}

// The Japanese notes come once per process: each check runs in a child
// process of its own.
TEST(ListingNotesDeathTest, OncePerProcess) {
  // The fast style forks without running the binary again, so each child starts from this
  // process's state, and whatever note it shows stays in that child.
  GTEST_FLAG_SET(death_test_style, "fast");
  auto check = [](bool executed) {
    const char* kName = executed ? "aaResultantRegMry.txt" : "aaAssembledRegMry.txt";
    // The arrow before the listing is written, the note after it.
    auto call = [&](const char* name) {
      executed ? m->DspExecutedMsg(name) : m->DspAssembledMsg(name);
      executed ? m->DspExecutedSaved() : m->DspAssembledSaved();
    };
    const std::string note = executed ? "\n実行後のメモリの全容が保存してあります。"
                                      : "\nアセンブルされたメモリの全容が保存してあります。";
    StdoutCapture cap;
    m->SetLang(1);
    call(kName);
    m->SetLang(0);
    call(kName);
    call(kName);
    m->SetLang(1);
    call(kName);
    // Traced: language 1 gives "---> name \n", the first language 0 call gives "---> name " and
    // the note, the second one nothing after the arrow, and language 1 again "---> name \n".
    const std::string want = std::string("---> ") + kName + " \n" + "---> " + kName + " " + note +
                             "---> " + kName + " " + "---> " + kName + " \n";
    std::exit(cap.Stop() == want ? 0 : 1);
  };
  // The assembled and the executed note are each checked in a child of their own, so neither finds
  // the other already shown.
  EXPECT_EXIT(check(false), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(check(true), ::testing::ExitedWithCode(0), "");
}

TEST(ListingWords, TheFiveNotationsOfTheLow16Bits) {
  struct Case {
    int v;
    const char* row;
  };
  const Case cases[] = {
      {0, "    :#0000:    0:    +0: 0000 0000 0000 0000:"},
      {10, "    :#000A:   10:   +10: 0000 0000 0000 1010:"},
      {31, "    :#001F:   31:   +31: 0000 0000 0001 1111:"},
      {32, " ' ':#0020:   32:   +32: 0000 0000 0010 0000:"},
      {65, " 'A':#0041:   65:   +65: 0000 0000 0100 0001:"},
      {126, " '~':#007E:  126:  +126: 0000 0000 0111 1110:"},
      {127, "    :#007F:  127:  +127: 0000 0000 0111 1111:"},
      {9999, "    :#270F: 9999: +9999: 0010 0111 0000 1111:"},
      {10000, "    :#2710:10000:+10000: 0010 0111 0001 0000:"},
      {32767, "    :#7FFF:32767:+32767: 0111 1111 1111 1111:"},
      {32768, "    :#8000:32768:-32768: 1000 0000 0000 0000:"},
      {40000, "    :#9C40:40000:-25536: 1001 1100 0100 0000:"},
      {65526, "    :#FFF6:65526:   -10: 1111 1111 1111 0110:"},
      {65535, "    :#FFFF:65535:    -1: 1111 1111 1111 1111:"},
      // Only the low 16 bits count.
      {-1, "    :#FFFF:65535:    -1: 1111 1111 1111 1111:"},
      {0x12345, "    :#2345: 9029: +9029: 0010 0011 0100 0101:"},
  };
  for (const Case& c : cases) {
    std::ostringstream os;
    // Char is quoted only from 32 to 126 (31 and 127 show blank), UD is the unsigned value in five
    // places and SD the signed one in six with its sign, so 40000 gives 40000 and 40000 - 65536 =
    // -25536.
    m->DspMryOn4Mode(os, c.v);
    EXPECT_EQ(os.str(), c.row) << c.v;
  }
}

TEST(MachineLabels, CollectAllLabelsAtSameAbAdr) {
  qel::TBasicData s;
  s.vecSrcW.push_back(Line(L"X", L"DS", L"0", 5, 0));
  s.vecSrcW.push_back(Line(L"", L"NOP", L"", 5, 1));
  s.vecSrcW.push_back(Line(L"Y", L"LD", L"GR1,Z", 5, 2));
  s.vecSrcW.push_back(Line(L"W", L"DC", L"1", 9, 1));
  s.vecSrcW.push_back(Line(L"V", L"DC", L"1", 7, 1));  // after a higher address
  // Labels of all lines at the address join with one space; the unlabeled NOP adds nothing.
  EXPECT_EQ(s.CollectAllLabelsAtSameAbAdr(5), L"X Y");
  EXPECT_EQ(s.CollectAllLabelsAtSameAbAdr(9), L"W");
  // V's address 7 comes only after a line at 9, and no label is collected for it; address 6 has no
  // line at all.
  EXPECT_EQ(s.CollectAllLabelsAtSameAbAdr(7), L"");
  EXPECT_EQ(s.CollectAllLabelsAtSameAbAdr(6), L"");
}

TEST(MachineLabels, TheListingIndexAgreesWithTheLookUps) {
  // Two programs with overlapping and odd records: every address must give
  // what the single look-ups give.
  qel::TBasicData s;
  // Each record is a one-line DC with the given label, address and word count; an empty label
  // means none.
  auto add = [&](const wchar_t* label, int adr, int words) {
    s.vecSrcW.push_back(Line(label, L"DC", L"1", adr, words));
  };
  add(L"", 0, 0);
  add(L"P", 1, 3);
  add(L"Q", 2, 2);
  add(L"R", 4, 0);
  add(L"S", 4, 1);
  // A pool number at 8 whose line's own address is 0.
  add(L"", 0, 1);
  s.vecSrcW.back().vecLiteConst.resize(1);
  s.vecSrcW.back().vecLiteConst[0].abAdr = 8;
  add(L"T", 3, 1);
  add(L"", 20, 2);
  s.vecSrcW.back().vecLiteConst.resize(1);
  // A character pool at 30 to 32, past the first program's literal address.
  s.vecSrcW.back().vecLiteConst[0].vecBin = {{1, 30}, {2, 31}, {3, 32}};
  add(L"U", 65535, 4);
  add(L"", 40, 0);
  // After the last program: a line before address 0, and a label and a line
  // beyond the memory.
  add(L"", -2, 4);
  add(L"W", 70000, 1);
  TPrgDataW p1;
  p1.StartLine = 1;
  p1.EndLine = 7;
  p1.AbAdrAtLiteConst = 6;
  p1.AbAdrAtEnd = 31;
  TPrgDataW p2;
  p2.StartLine = 7;
  p2.EndLine = 9;
  p2.AbAdrAtLiteConst = 25;
  p2.AbAdrAtEnd = 40;
  s.vecPrgW = {p1, p2};
  const qel::TListingIndex index(s);
  // Step 1 up to 100, then 97: the last address reached is 65478, so 65535 is checked on its own
  // below.
  for (int a = 0; a <= 65535; a += a < 100 ? 1 : 97) {
    ASSERT_EQ(index.LineAt(a), s.GetLineAtAbAdrNW(a)) << a;
    ASSERT_EQ(index.LabelsAt(a), s.CollectAllLabelsAtSameAbAdr(a)) << a;
  }
  ASSERT_EQ(index.LineAt(65535), 8);
}

TEST_F(ListingTest, FullImageIsFast) {
  // 65035 words in DC statements of ten words, each with a label.
  for (int a = 0; a < 65035; a += 10) {
    // 6504 lines from 0 to 65030; the last gets 65035 - 65030 = 5 words, so the words end at
    // 65034.
    AddLine((L"L" + std::to_wstring(a)).c_str(), L"DC", L"1,2,3,4,5,6,7,8,9,10", a,
            a + 10 <= 65035 ? 10 : 65035 - a);
  }
  AddLine(L"", L"END", L"", 65035, 0);
  // The program covers every line up to END, its pool at 65035 and its last word at 65034.
  AddProgram(0, static_cast<int>(qel::bd->vecSrcW.size()) - 1, 65035, 65034);
  const auto t0 = std::chrono::steady_clock::now();
  // Two listings, so the time also counts one written over the first.
  const std::string first = Write();
  const std::string second = Write();
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  // The time is printed for whoever reads the output; the test fails only beyond 10 s.
  std::printf("two full listings: %.3f s\n", s);
  EXPECT_LT(s, 10.0);
  // Nothing is loaded, so every word is 0; the row at #FE06 (65030) carries its label, and the
  // next row its decimal address.
  EXPECT_NE(first.find("#FE06:       L65030:    :#0000:    0:    +0: 0000 0000 0000 0000:      0:"
                       "L65030 DC 1,2,3,4,5,6,7,8,9,10\n"
                       "#FE07:65031:       :"),
            std::string::npos);
  // The boundary falls after #FE0A, 65034, the program's last word.
  EXPECT_NE(first.find("#FE0A:65034:       :    :#0000:    0:    +0: 0000 0000 0000 0000:      0:\n"
                       "//---------------------------------------------------------------\n"
                       "#FE0B:65035:       :"),
            std::string::npos);
}

}  // namespace
