#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "DriverTestSupport.h"
#include "TestSupport.h"
#include "foundation/TBasicData.h"
#include "intake/CTakePrgOut.h"

using drivertest::InTempDir;
using drivertest::WriteFile;
using qel::b;
using qel::tp;
using testsupport::StdinFeed;
using testsupport::StdoutCapture;

namespace {

class Menu : public ::testing::Test {
 protected:
  void SetUp() override {
    b->BasicDataInitW();
    b->SetLang(1);
    tp->TakePrgOutInitW();
    tp->SetLang(1);
    tp->SetKazuZero();
  }
  InTempDir tmp;
};

TEST_F(Menu, NamesLongerThanAnyFixedBufferAreKeptWhole) {
  std::string path;
  for (int i = 0; i < 4; ++i) {
    path += std::string(100, static_cast<char>('a' + i));
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    path += "/";
  }
  path += std::string(120, 'f');
  WriteFile((path + ".casl").c_str(), "; comment\nP START\n");
  StdinFeed in("\n1\n" + path + "  \n");
  StdoutCapture cap;
  EXPECT_EQ(tp->FileInNW(b->SrcFileName), 0);
  const std::string out = cap.Stop();
  EXPECT_NE(out.find("\nReading " + path + ".casl.\n"), std::string::npos);
  EXPECT_EQ(b->SrcFileName, path + ".casl");
  EXPECT_EQ(tp->FilenameAru, path + ".casl");
  ASSERT_EQ(b->vecSrcW.size(), 2u);
  EXPECT_EQ(b->vecSrcW[1].Src, L"P START");
}

TEST_F(Menu, MenuNumbersAreJudgedAlikeOnEveryBuild) {
  struct NrCase {
    std::string answer;
    int code;
    const char* said;
  };
  // Each answer is followed by 123, which ends the menu when the answer did
  // not; item 2 would start the editor, item 55 too: items 11 and 123 are
  // enough to see the choice.
  const NrCase cases[] = {
      {"4294967307", 0, "\nReading .\n"},   // 2^32 + 11: item 11
      {"-4294967285", 0, "\nReading .\n"},  // low 32 bits 11
      {"4294967296", 123123, "Try it again!\n"},
      {"99999999999999999999999", 123123, "Try it again!\n"},
      {"0x1", 123123, "You are expected to input a good menu number.\n"},
      // A line of 41 characters or more is one answer, never a number.
      {"1234567890123456789012345678901234567890", 123123, "Try it again!\n"},
      {"1234567890123456789012345678901234567890123", 123123,
       "You are expected to input a good menu number.\n"},
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx123", 123123,
       "You are expected to input a good menu number.\n"},
      {"                                        11", 123123,
       "You are expected to input a good menu number.\n"},
      {std::string("11\0", 3), 123123, "You are expected to input a good menu number.\n"},
  };
  for (const NrCase& c : cases) {
    StdinFeed in("\n" + c.answer + "\n123\n");
    StdoutCapture cap;
    EXPECT_EQ(tp->FileInGccNW(b->SrcFileName), c.code) << c.answer;
    const std::string out = cap.Stop();
    EXPECT_NE(out.find(std::string("Input a menu number.\n") + c.said), std::string::npos)
        << c.answer << "\n"
        << out;
  }
}

// Item 11 on a remembered name: the code and what follows the prompt for
// the menu number.
struct RerunCase {
  const char* name;
  int lang;
  int code;
  std::string said;
};

void ExpectRerun(const RerunCase& c) {
  tp->SetLang(c.lang);
  tp->GetFilenameAruFromGame(c.name);
  StdinFeed in("\n11\n");
  StdoutCapture cap;
  EXPECT_EQ(tp->FileInGccNW(b->SrcFileName), c.code) << c.name;
  const std::string out = cap.Stop();
  const std::string prompt =
      c.lang ? "Input a menu number.\n" : "メニュー番号を入力してください：\n";
  EXPECT_EQ(out.substr(out.find(prompt) + prompt.size()), c.said) << c.name;
  // The name stays remembered for another try.
  EXPECT_EQ(tp->FilenameAru, c.name);
}

TEST_F(Menu, RerunOfWhatTheSearchWouldNotTakeIsToldAsTheSearchTellsIt) {
  ASSERT_EQ(mkdir("src.casl", 0700), 0);
  ASSERT_EQ(mkfifo("pipe.casl", 0600), 0);
  const RerunCase cases[] = {
      {"src.casl", 1, 1, "The file is not found there. *"},
      {"src.casl", 0, 1, "ファイルが見つかりませんでした。\n"},
      {"pipe.casl", 1, 1, "The file is not found there. *"},
      // A name that is gone is the reader's to tell.
      {"gone.casl", 1, 0,
       "\nReading gone.casl.\n\nThe file gone.casl does not open. "
       "Misspellings?  Or the file does not exist there.\n"},
  };
  for (const RerunCase& c : cases) ExpectRerun(c);
  EXPECT_TRUE(b->vecSrcW.empty());
}

TEST_F(Menu, RerunOfAFileThatMayNotBeReadIsToldAsTheSearchTellsIt) {
  WriteFile("secret.casl", "P START\n RET\n END\n");
  ASSERT_EQ(chmod("secret.casl", 0), 0);
  // The folder is open to the user the check runs as (root reads every
  // file: the check drops to an unprivileged user then).
  ASSERT_EQ(chmod(".", 0755), 0);
  EXPECT_TRUE(testsupport::RunUnprivileged([] {
    ExpectRerun({"secret.casl", 1, 1, "The file is not found there. *"});
    EXPECT_TRUE(b->vecSrcW.empty());
  }));
}

TEST_F(Menu, TheRestOfALongLineIsNeverTheNextAnswer) {
  // At the Enter prompt: the whole line goes, the menu waits for its own.
  StdinFeed in(std::string(100, 'x') + "11\n123\n");
  StdoutCapture cap;
  EXPECT_EQ(tp->FileInGccNW(b->SrcFileName), 123123);
  const std::string out = cap.Stop();
  EXPECT_EQ(out.find("You are expected"), std::string::npos) << out;
  EXPECT_EQ(out.find("Reading"), std::string::npos) << out;
}

TEST_F(Menu, EndOfInputActsAsExit) {
  const char* const answers[] = {"", "\n", "\n1\n \n\n", "\n5\n", "\n4\n", "\n7\n"};
  for (const char* a : answers) {
    StdinFeed in(a);
    StdoutCapture cap;
    EXPECT_EQ(tp->FileInGccNW(b->SrcFileName), 123123) << a;
    cap.Stop();
  }
}

}  // namespace
