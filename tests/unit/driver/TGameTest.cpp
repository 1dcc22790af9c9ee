#include <gtest/gtest.h>
#include <sys/resource.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "DriverTestSupport.h"
#include "TestSupport.h"
#include "driver/TGame.h"
#include "foundation/TBasicData.h"
#include "intake/CTakePrgOut.h"

using drivertest::InTempDir;
using drivertest::ReadFile;
using drivertest::WriteFile;
using testsupport::StdinFeed;
using testsupport::StdoutCapture;

namespace {

// A driver read from a quiet configuration in a folder of its own.
class Driver : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile("tavrelon.ini", "Lang=ENU\n");
    StdoutCapture cap;
    game = new TGame();
    cap.Stop();
  }
  void TearDown() override { delete game; }
  void Counts(int lang, int e, int w, int c, int m) {
    game->SetLang(lang);
    game->ErrKazu = e;
    game->WarnKazu = w;
    game->NoteKazu = c;
    game->MemoKazu = m;
  }
  InTempDir tmp;
  TGame* game = nullptr;
};

struct SummaryCase {
  int lang, e, w, c, m;
  char mode;
  const char* out;
  int result;
};

TEST_F(Driver, Summaries) {
  const std::wstring jaText = L" 個の エラー があるので修正が必要です。 ";
  const SummaryCase cases[] = {
      {1, 1, 0, 0, 0, 'h',
       "\n\nThere is 1 error to be corrected. \n\nCorrect the codes and assemble them again. ", 1},
      {1, 2, 1, 0, 1, 'h',
       "\n\nThere are 2 errors to be corrected. \n\n\n\nCorrect the codes and assemble them "
       "again. ",
       2},
      {0, 1, 0, 0, 0, 'h',
       "\n\n 1 個の エラー があるので修正が必要です。 修正の後アセンブルされる。 \n", 1},
      {0, 3, 1, 1, 0, 'h',
       "\n\n 3 個の エラー があるので修正が必要です。 \n\n修正の後アセンブルされる。 \n", 3},
      {1, 0, 2, 0, 0, 'h', "", 0},
      {1, 0, 1, 0, 0, 'f', "1 warning: \n", 0},
      {1, 0, 2, 1, 1, 'f', "2 warnings: \n\n\n", 0},
      {1, 0, 0, 0, 0, 'f', "", 0},
      {0, 0, 0, 0, 0, 'f', "\n\n", 0},
      {0, 0, 2, 1, 0, 'f', "\n\n2 個の 警告 がある。 \n\n", 0},
      {1, 1, 2, 0, 0, 'f', "", 0},
  };
  for (const SummaryCase& c : cases) {
    Counts(c.lang, c.e, c.w, c.c, c.m);
    StdoutCapture cap;
    const int r = game->DspMsg(c.mode == 'h' && c.lang == 0 ? jaText : L"", c.mode);
    EXPECT_EQ(cap.Stop(), c.out) << c.lang << c.mode << c.e << c.w;
    EXPECT_EQ(r, c.result);
  }
}

TEST_F(Driver, RunOrReturnPromptReadsItsWholeLine) {
  Counts(1, 0, 1, 0, 0);
  // The answer word and the rest of a long line are one answer.
  StdinFeed in("1 " + std::string(100, 'x') + " 2\nhello\n");
  StdoutCapture cap;
  EXPECT_EQ(game->OnWarnKazu(), 0);
  EXPECT_EQ(cap.Stop(),
            "\n\n\nMenu:\n1.  Go on this execution. \n2.  Go back to Main Menu. \n"
            "Input a menu number. \n");
  // What follows is left for the program that runs.
  char next[20] = {};
  ASSERT_NE(std::fgets(next, sizeof next, stdin), nullptr);
  EXPECT_STREQ(next, "hello\n");
  EXPECT_FALSE(game->InputEnded);
}

TEST_F(Driver, RunOrReturnAnswers) {
  struct Answer {
    const char* text;
    int result;
  };
  const Answer answers[] = {{"2\n", 3},         {"abc\n", 3},        {"12\n", 3},
                            {"\n\n  1 x\n", 0}, {"4294967297\n", 0}, {"+1\n", 0}};
  for (const Answer& a : answers) {
    Counts(0, 0, 3, 1, 1);
    StdinFeed in(a.text);
    StdoutCapture cap;
    EXPECT_EQ(game->OnWarnKazu(), a.result) << a.text;
    const std::string out = cap.Stop();
    EXPECT_EQ(out,
              "\n\n\n\n\nメニュー:\n１ このまま実行する。 \n２ メイン メニューにもどる。 \n"
              "メニュウ番号を入力してください。 \n");
    EXPECT_FALSE(game->InputEnded);
  }
  Counts(1, 0, 0, 0, 0);
  EXPECT_EQ(game->OnWarnKazu(), 0);  // no warning: no prompt
}

TEST_F(Driver, EndOfInputAtTheRunOrReturnPromptEndsTheProgram) {
  Counts(1, 0, 2, 0, 0);
  StdinFeed in("\n \n");
  StdoutCapture cap;
  EXPECT_EQ(game->OnWarnKazu(), 2);
  cap.Stop();
  EXPECT_TRUE(game->InputEnded);
}

TEST_F(Driver, ConfigurationWrittenAtExitKeepsLongNames) {
  game->LastAssembledSrcFilePath = std::string(600, 'a') + ".txt";
  game->TextEditorPath[2] = "/usr/bin/ed it";
  game->TextEditorFlag = 2;
  ASSERT_EQ(game->WriteIniFileGM("test"), 0);
  EXPECT_EQ(ReadFile("tavrelon.ini"),
            "Lang=ENU\nLangFlip=\nLastAssembledSrcFilePath=" + std::string(600, 'a') +
                ".txt\nTextEditorFlag=2\nTextEditorPath1=\nTextEditorPath2=/usr/bin/ed it\n"
                "##------------------------\n"
                "## The tavrelon.ini should be edited and saved \n"
                "## while the tavrelon.exe is closed.（大事） Otherwise, \n"
                "## the update of the ini-file would not be effective.\n"
                "## Lang=JPN --- Japanese \n"
                "## Lang=ENU --- English \n"
                "##--------EOF-----------------\n");
  delete game;
  StdoutCapture cap;
  game = new TGame();
  EXPECT_EQ(cap.Stop(),
            "The text editor specified in tavrelon.ini does not exists.\n/usr/bin/ed it\n"
            "Notepad has been set to be used in tavrelon_*.exe.\n");
  EXPECT_EQ(game->LastAssembledSrcFilePath, std::string(600, 'a') + ".txt");
  EXPECT_EQ(game->GetTextEditorFlag(), 0);
  EXPECT_EQ(game->GetTextEditorPath(2), "/usr/bin/ed it");
}

TEST_F(Driver, ConfigurationThatCannotBeWrittenWholeLeavesTheOldOne) {
  const std::string old = "Lang=ENU\nLastAssembledSrcFilePath=keep.casl\n";
  WriteFile("tavrelon.ini", old);
  game->LastAssembledSrcFilePath = "new.casl";
  // A file-size limit cuts the new text (about 400 bytes) short, while the
  // message, a hundred bytes, still reaches the captured output.
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  void (*was)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 200;
  StdoutCapture cap;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int r = game->WriteIniFileGM("~TGame();");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, was);
  EXPECT_EQ(cap.Stop(),
            "Fail to open tavrelon.ini to write.\n"
            "~TGame(); IniFileGM WriteIniFileGM(); B1C11A424F64\n");
  EXPECT_EQ(r, -1);
  EXPECT_EQ(ReadFile("tavrelon.ini"), old);
  EXPECT_EQ(drivertest::FolderNames(), std::vector<std::string>{"tavrelon.ini"});
}

TEST_F(Driver, FixedLinesOfTheConfigurationAreUtf8InAnyLocale) {
  // Even where the locale knows no Japanese, the comment lines are whole.
  game->SetLang(0);
  std::setlocale(LC_ALL, "C");
  ASSERT_EQ(game->WriteIniFileGM("test"), 0);
  std::setlocale(LC_ALL, "");
  const std::string text = ReadFile("tavrelon.ini");
  EXPECT_NE(text.find("##------------------------\n"
                      "## tavrelon.ini を書き直し、上書き保存をする場合、\n"
                      "## 必ず tavrelon_*.exe を終了させた後に行うこと！（大事）\n"
                      "## tavrelon_*.exe 実行中に書き直すと、変更が実現しない。\n"
                      "## Lang=JPN --- 日本語表示\n"
                      "## Lang=ENU --- 英語表示\n"
                      "##--------EOF-----------------\n"),
            std::string::npos)
      << text;
}

}  // namespace
