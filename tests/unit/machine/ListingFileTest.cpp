// The listing file: its label column, as wide as the longest label list of
// the image, the last word of the last program included; the file itself,
// which must be a regular file and written whole; and the source name in
// its header.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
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

TEST_F(ListingFile, AListingCutShortIsNotWritten) {
  // Under a file-size limit the listing of a 3000-word image cannot be
  // written whole: the same message as a file that does not open, and 1.
  // In a child, so that the limit stays there.
  std::vector<TSrcDataW>& v = bd->vecSrcW;
  v.push_back(Line(L"P", L"START", L"", 0, 1));
  v.push_back(Line(L"", L"RET", L"", 0, 1));
  v.push_back(Line(L"AREA", L"DS", L"3000", 1, 3000));
  v.push_back(Line(L"", L"END", L"", 3001, 0));
  TPrgDataW p;
  p.EndLine = 3;
  p.AbAdrAtLiteConst = 3001;
  p.AbAdrAtEnd = 3000;
  bd->vecPrgW.push_back(p);
  bd->SetMaxReservedMemoryKazuNW(3001, "");
  auto check = [&](rlim_t limit) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit r = {limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &r) != 0) std::exit(2);
    StdoutCapture cap;
    const int result = m->DspRegMemoryNW(file_.c_str());
    const std::string out = cap.Stop();
    std::exit(result == 1 && out == file_ + " does not open.\n" ? 0 : 1);
  };
  // Cut in the middle of the memory rows, and at the very last bytes.
  EXPECT_EXIT(check(40 * 1024), ::testing::ExitedWithCode(0), "");
  StdoutCapture cap;
  ASSERT_EQ(m->DspRegMemoryNW(file_.c_str()), 0);
  EXPECT_EQ(cap.Stop(), "");
  struct stat st;
  ASSERT_EQ(stat(file_.c_str(), &st), 0);
  EXPECT_EXIT(check(static_cast<rlim_t>(st.st_size) - 1), ::testing::ExitedWithCode(0), "");
}

TEST(ListingFileName, CutOnACharacterBoundary) {
  // At most 255 bytes of the source name, never part of a character.
  const std::string a253(253, 'a');
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {a253 + "bc", a253 + "bc"},               // fits exactly
      {a253 + "bcd", a253 + "bc"},              // one byte over
      {a253 + u8"\u6f22", a253},                // 3 bytes from byte 254
      {a253 + "b" + u8"\u6f22", a253 + "b"},    // from byte 255
      {a253 + "bc" + u8"\u6f22", a253 + "bc"},  // right after the limit
      {std::string(251, 'a') + u8"\U0001F600x", std::string(251, 'a') + u8"\U0001F600"},
      {std::string(252, 'a') + u8"\U0001F600", std::string(252, 'a')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qel::Tcomet2::CutFileName(c.name, 255), c.shown) << c.name.size();
  }
}

TEST_F(ListingFile, TheHeaderShowsTheNameCutOnACharacterBoundary) {
  m->SrcFileName = std::string(254, 'd') + u8"\u6f22\u5b57.casl";
  const std::string text = Write(1, 1);
  EXPECT_NE(text.find("\nSrc. File: " + std::string(254, 'd') + "    "), std::string::npos)
      << text.substr(0, 400);
}

}  // namespace
