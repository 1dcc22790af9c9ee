// The listing file: its label column, as wide as the longest label list of
// the image, the last word of the last program included; and the file
// itself, which must be a regular file.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "MachineFixture.h"

using machinetest::Line;
using machinetest::MachineTest;
using qel::bd;
using qel::m;
using qel::TPrgDataW;
using qel::TSrcDataW;
using testsupport::StdoutCapture;

namespace {

class ListingFile : public MachineTest {
 protected:
  std::string file_ = std::string("tavrelon-width-") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
  void TearDown() override {
    std::remove(file_.c_str());
    MachineTest::TearDown();
  }

  // P START / RET / three labels on the word at `at` (two DS 0 and a DC) /
  // END, the program ending at `lastEnd`.
  std::string Write(int at, int lastEnd) {
    std::vector<TSrcDataW>& v = bd->vecSrcW;
    v.clear();
    bd->vecPrgW.clear();
    v.push_back(Line(L"P", L"START", L"", 0, 1));
    v.push_back(Line(L"", L"RET", L"", 0, 1));
    v.push_back(Line(L"LASTWORD1", L"DS", L"0", at, 0));
    v.push_back(Line(L"LASTWORD2", L"DS", L"0", at, 0));
    v.push_back(Line(L"LASTWORD3", L"DC", L"5", at, 1));
    v.push_back(Line(L"", L"END", L"", at + 1, 0));
    TPrgDataW p;
    p.StartLine = 0;
    p.EndLine = 5;
    p.AbAdrAtLiteConst = lastEnd + 1;
    p.AbAdrAtEnd = lastEnd;
    bd->vecPrgW.push_back(p);
    bd->SetMaxReservedMemoryKazuNW(lastEnd + 1, "");
    Load(0, {0x8100, 5});
    StdoutCapture cap;
    EXPECT_EQ(m->DspRegMemoryNW(file_.c_str()), 0);
    EXPECT_EQ(cap.Stop(), "");
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream os;
    os << in.rdbuf();
    return os.str();
  }
};

TEST_F(ListingFile, LabelsOnTheLastWordWidenTheColumn) {
  // The 29 characters of the list make the wide layout: a field of 30 for
  // the list, of 24 for the heading, and stack rows padded to match.
  const std::string text = Write(1, 1);
  const std::string pad(29, ' ');
  EXPECT_NE(text.find("  Address" + std::string(21, ' ') +
                      "Label   Char  Hex    UD     SD       Binary Code*\n"
                      "#0000:" +
                      pad + "P:    :#8100:"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n#0001: LASTWORD1 LASTWORD2 LASTWORD3:    :#0005:    5:    +5: "
                      "0000 0000 0000 0101:      0:LASTWORD3 DC 5\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n#FFFF:65535:" + std::string(24, ' ') + ":    :#0000:"), std::string::npos)
      << text;
}

TEST_F(ListingFile, WordsAfterTheLastProgramDoNotCount) {
  // The same list one word past the image keeps the narrow layout.
  const std::string text = Write(2, 1);
  EXPECT_NE(text.find("  Address    Label  Char  Hex    UD     SD       Binary Code*\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n#FFFF:65535:     :    :#0000:"), std::string::npos) << text;
}

TEST_F(ListingFile, OnlyARegularFileIsWritten) {
  // A pipe in place of the listing would hold the program until something
  // reads it, a device would swallow it: neither is opened.
  ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);
  for (const std::string& name : {file_, std::string("/dev/null")}) {
    StdoutCapture cap;
    EXPECT_EQ(m->DspRegMemoryNW(name.c_str()), 1);
    EXPECT_EQ(cap.Stop(), name + " does not open.\n");
  }
  struct stat st;
  ASSERT_EQ(stat(file_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
