/*
 * Tests IniFileStd reading tavrelon.ini, each test in a fresh folder. Loaded writes the text and
 * runs both passes, with PrepToGetIniData between them. The tests then look values up by key text
 * with KeyToValStr or KeyValStr and check the LineKazu and RowKazu counts. The cases cover where a
 * key may sit in a row, which row wins, "##" comments, carriage returns, a byte-order mark, the
 * size bounds and files that cannot be read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "DriverTestSupport.h"
#include "TestSupport.h"
#include "driver/IniFileStd.h"

using drivertest::InTempDir;
using drivertest::WriteFile;
using qel::IniFileStd;
using testsupport::StdoutCapture;

namespace {

// Reads the given text as tavrelon.ini through both passes.
struct Loaded {
  explicit Loaded(const std::string& text) {
    WriteFile("tavrelon.ini", text);
    EXPECT_EQ(r.ReadIniFileAndGetBasicDataOfIniFile(), 0);
    r.PrepToGetIniData();
    EXPECT_EQ(r.ReadIniFileAgain(), 0);
  }
  IniFileStd r;
};

// Turns a null lookup into "<null>", so a missing key compares as a plain string and no
// std::string is built from a null pointer.
std::string Val(const IniFileStd& r, const char* key) {
  const char* v = r.KeyToValStr(key);
  return v == nullptr ? std::string("<null>") : std::string(v);
}

// Eight lines give seven rows, because only the "##" row is dropped and the blank line still
// counts. A key must open its row, after any blanks or tabs, so "xTextEditorPath1=" misses. The
// first matching row gives "first" and the later "second" is ignored. An empty value is "" rather
// than null, and trailing blanks of a value stay.
TEST(IniFileStd, KeysAreMatchedAtTheStartOfTheFirstRowHoldingThem) {
  InTempDir tmp;
  Loaded l(
      "## Lang=JPN --- Japanese \n"
      "NoEqualSign TextEditorPath1\n"
      "xTextEditorPath1=inside\n"
      " \tTextEditorPath1=first\n"
      "TextEditorPath1=second\n"
      "TextEditorFlag=\n"
      "\n"
      "LastAssembledSrcFilePath=src/a b.txt  ");
  EXPECT_EQ(l.r.LineKazu, 8);
  EXPECT_EQ(l.r.RowKazu, 7);  // the comment line is not kept
  EXPECT_EQ(l.r.KeyValStr("Lang=JPN"), nullptr);
  EXPECT_EQ(Val(l.r, "TextEditorPath1="), "first");
  EXPECT_EQ(Val(l.r, "TextEditorFlag="), "");
  EXPECT_EQ(Val(l.r, "LastAssembledSrcFilePath="), "src/a b.txt  ");
  EXPECT_EQ(Val(l.r, "TextEditorPath2="), "<null>");
}

// This gives four rows. "##" after leading blanks still marks a comment, while "# #..." and
// "#TextEditorFlag=1" are rows that simply do not start with a key.
TEST(IniFileStd, ValuesAreTakenWholeWhateverTheyHold) {
  InTempDir tmp;
  // A value holding "=", "##" or another key's text is the value, and no
  // other key is found in it.
  Loaded l(
      "LastAssembledSrcFilePath=Lang=JPN/TextEditorFlag=2/a=b ## c.casl\n"
      "TextEditorPath1=/opt/a=b\n"
      "  ## TextEditorPath2=comment\n"
      "# #TextEditorPath2=not a comment\n"
      "#TextEditorFlag=1\n");
  StdoutCapture cap;
  EXPECT_EQ(l.r.RowKazu, 4);
  EXPECT_EQ(l.r.KeyValStr("Lang=JPN"), nullptr);
  EXPECT_EQ(Val(l.r, "LastAssembledSrcFilePath="), "Lang=JPN/TextEditorFlag=2/a=b ## c.casl");
  EXPECT_EQ(Val(l.r, "TextEditorPath1="), "/opt/a=b");
  EXPECT_EQ(Val(l.r, "TextEditorPath2="), "<null>");
  EXPECT_EQ(Val(l.r, "TextEditorFlag="), "<null>");
  // A key given without its "=" still wants one right after it.
  EXPECT_EQ(Val(l.r, "TextEditorPath1"), "/opt/a=b");
  EXPECT_EQ(Val(l.r, "TextEditor"), "<null>");
  EXPECT_EQ(cap.Stop(), "");
}

// The value "a\rb" shows that only a carriage return right before the line end is removed.
TEST(IniFileStd, CarriageReturnsAtLineEndsAreDropped) {
  InTempDir tmp;
  Loaded l("Lang=JPN\r\nLastAssembledSrcFilePath=prog.txt\r\nTextEditorPath1=a\rb\r\n");
  EXPECT_EQ(Val(l.r, "LastAssembledSrcFilePath="), "prog.txt");
  EXPECT_EQ(Val(l.r, "TextEditorPath1="), "a\rb");  // only the one at the end
  ASSERT_NE(l.r.KeyValStr("Lang=JPN"), nullptr);
  EXPECT_STREQ(l.r.KeyValStr("Lang=JPN"), "Lang=JPN");
}

// Only a mark at offset 0 is skipped. A mark that starts a later row, or a second mark, stays in
// that row's text, so the row's key is not found.
TEST(IniFileStd, AByteOrderMarkIsSkippedAtTheVeryStartOnly) {
  const std::string bom = "\xEF\xBB\xBF";
  struct Row {
    std::string text;
    bool japanese;
    std::string path;
  };
  const Row rows[] = {
      {bom + "Lang=JPN\r\nLastAssembledSrcFilePath=a.casl\r\n", true, "a.casl"},
      {bom + "## comment\r\nLang=JPN\r\n", true, "<null>"},
      {bom, false, "<null>"},
      // Anywhere else the mark is text of its row.
      {"Lang=ENU\n" + bom + "Lang=JPN\n" + bom + "LastAssembledSrcFilePath=b\n", false, "<null>"},
      {bom + bom + "Lang=JPN\n", false, "<null>"},
  };
  for (const Row& row : rows) {
    InTempDir tmp;
    Loaded l(row.text);
    SCOPED_TRACE(row.text);
    EXPECT_EQ(l.r.KeyValStr("Lang=JPN") != nullptr, row.japanese);
    EXPECT_EQ(Val(l.r, "LastAssembledSrcFilePath="), row.path);
  }
}

// The 500 comment rows drop out of 1001 lines, leaving 500 filler rows plus the last one.
TEST(IniFileStd, LongAndManyLinesAreKeptWhole) {
  InTempDir tmp;
  std::string text;
  for (int i = 0; i < 500; ++i) text += "## comment\nfiller=" + std::to_string(i) + "\n";
  const std::string longName(3000, 'n');
  text += "LastAssembledSrcFilePath=" + longName + "\n";
  Loaded l(text);
  EXPECT_EQ(l.r.RowKazu, 501);
  EXPECT_EQ(Val(l.r, "LastAssembledSrcFilePath="), longName);
}

// The first line is cut to kMaxLineBytes bytes, so its value is kMaxLineBytes minus the 16-byte
// key. The cut-off tail of the comment line does not come back as a row. "Lang=JPN" is line
// kMaxLineKazu + 1 and is never read.
TEST(IniFileStd, HugeFilesAreReadUpToTheirBounds) {
  InTempDir tmp;
  // A line longer than the bound keeps its first bytes.
  const std::string longPath(IniFileStd::kMaxLineBytes, 'p');
  std::string text = "TextEditorPath1=" + longPath + "\n";
  text += "## " + std::string(IniFileStd::kMaxLineBytes, ' ') + "TextEditorPath2=x\n";
  // Lines past the most that is read count for nothing.
  for (int i = 2; i < IniFileStd::kMaxLineKazu; ++i) text += "\n";
  text += "Lang=JPN\n";
  Loaded l(text);
  EXPECT_EQ(l.r.LineKazu, IniFileStd::kMaxLineKazu);
  EXPECT_EQ(Val(l.r, "TextEditorPath1="),
            longPath.substr(0, IniFileStd::kMaxLineBytes - std::string("TextEditorPath1=").size()));
  EXPECT_EQ(Val(l.r, "TextEditorPath2="), "<null>");
  EXPECT_EQ(l.r.KeyValStr("Lang=JPN"), nullptr);
}

// Both passes treat a FIFO with no writer and a link to /dev/zero as a missing file and return -1.
// The test only ends if neither pass blocks on the pipe or reads the device without end.
TEST(IniFileStd, PipeOrDeviceIsAMissingFile) {
  InTempDir tmp;
  ASSERT_EQ(mkfifo("tavrelon.ini", 0600), 0);
  for (int round = 0; round < 2; ++round) {
    IniFileStd r;
    StdoutCapture cap;
    EXPECT_EQ(r.ReadIniFileAndGetBasicDataOfIniFile(), -1);
    EXPECT_EQ(cap.Stop(), "1. There does not exisit tavrelon.ini.\n");
    StdoutCapture cap2;
    EXPECT_EQ(r.ReadIniFileAgain(), -1);
    EXPECT_EQ(cap2.Stop(),
              "Fail to open tavrelon.ini.\nIniFileStd::ReadIniFileAgain(),   076602A9\n");
    // Then a link to a device that reads without end.
    ASSERT_EQ(unlink("tavrelon.ini"), 0);
    ASSERT_EQ(symlink("/dev/zero", "tavrelon.ini"), 0);
  }
}

TEST(IniFileStd, MissingFileIsReported) {
  InTempDir tmp;
  IniFileStd r;
  StdoutCapture cap;
  EXPECT_EQ(r.ReadIniFileAndGetBasicDataOfIniFile(), -1);
  // (Whether a new file is made is told by its writer.)
  EXPECT_EQ(cap.Stop(), "1. There does not exisit tavrelon.ini.\n");
}

}  // namespace
