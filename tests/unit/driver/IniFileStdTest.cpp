#include <gtest/gtest.h>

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

std::string Val(const IniFileStd& r, const char* key) {
  const char* v = r.KeyToValStr(key);
  return v == nullptr ? std::string("<null>") : std::string(v);
}

TEST(IniFileStd, LookUpsFindTheFirstKeptLineHoldingTheKey) {
  InTempDir tmp;
  Loaded l(
      "## Lang=JPN --- Japanese \n"
      "NoEqualSign TextEditorPath1\n"
      "  xTextEditorPath1=first\n"
      "TextEditorPath1=second\n"
      "TextEditorFlag=\n"
      "\n"
      "LastAssembledSrcFilePath=src/a b.txt  ");
  EXPECT_EQ(l.r.LineKazu, 7);
  EXPECT_EQ(l.r.RowKazu, 6);  // the comment line is not kept
  EXPECT_EQ(l.r.KeyValStr("Lang=JPN"), nullptr);
  EXPECT_EQ(Val(l.r, "TextEditorPath1="), "first");
  EXPECT_EQ(Val(l.r, "TextEditorFlag="), "");
  EXPECT_EQ(Val(l.r, "LastAssembledSrcFilePath="), "src/a b.txt  ");
  EXPECT_EQ(Val(l.r, "TextEditorPath2="), "<null>");
}

TEST(IniFileStd, CarriageReturnsAtLineEndsAreDropped) {
  InTempDir tmp;
  Loaded l("Lang=JPN\r\nLastAssembledSrcFilePath=prog.txt\r\nTextEditorPath1=a\rb\r\n");
  EXPECT_EQ(Val(l.r, "LastAssembledSrcFilePath="), "prog.txt");
  EXPECT_EQ(Val(l.r, "TextEditorPath1="), "a\rb");  // only the one at the end
  ASSERT_NE(l.r.KeyValStr("Lang=JPN"), nullptr);
  EXPECT_STREQ(l.r.KeyValStr("Lang=JPN"), "Lang=JPN");
}

TEST(IniFileStd, TwoEqualSignsWarnAndTheFirstOneCounts) {
  InTempDir tmp;
  Loaded l("TextEditorPath1=/opt/a=b\n");
  StdoutCapture cap;
  EXPECT_EQ(Val(l.r, "TextEditorPath1="), "/opt/a=b");
  EXPECT_EQ(cap.Stop(),
            "Warning: There are two '='s in a line in tavrelon.ini.\n"
            "TextEditorPath1=/opt/a=b\n"
            "pch1 != pch2, KeyToValStrIniStd, 15343094\n");
}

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

TEST(IniFileStd, MissingFileIsReported) {
  InTempDir tmp;
  IniFileStd r;
  StdoutCapture cap;
  EXPECT_EQ(r.ReadIniFileAndGetBasicDataOfIniFile(), -1);
  EXPECT_EQ(cap.Stop(),
            "1. There does not exisit tavrelon.ini.\nA new ini-file has been generated.\n");
}

}  // namespace
