/*
 * Tests of the TGame driver. They cover the closing summary that DspMsg prints for each language,
 * count and mode, and the run-or-return prompt that OnWarnKazu reads from stdin. They also cover
 * the tavrelon.ini text that WriteIniFileGM and SaveChangedIni write, and what a start without a
 * file prints. Each test works in a temporary folder of its own and captures stdout to compare it
 * whole. Tests set the public counters and language directly, so DspMsg and OnWarnKazu run without
 * any assembly. Failing writes are forced with a file-size limit while SIGXFSZ is ignored, so the
 * write fails instead of killing the test process.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
  // The English file is written before the constructor reads it, so the game starts in English
  // without the missing-file messages. The constructor's output is captured and dropped.
  void SetUp() override {
    WriteFile("tavrelon.ini", "Lang=ENU\n");
    StdoutCapture cap;
    game = new TGame();
    cap.Stop();
  }
  // TearDown runs before the fixture's members are destroyed, so anything the destructor writes
  // still lands in tmp's folder.
  void TearDown() override { delete game; }
  // The arguments map in order to ErrKazu, WarnKazu, NoteKazu and MemoKazu, after the language is
  // set.
  void Counts(int lang, int e, int w, int c, int m) {
    game->SetLang(lang);
    game->ErrKazu = e;
    game->WarnKazu = w;
    game->NoteKazu = c;
    game->MemoKazu = m;
  }
  // tmp is declared before game, so the folder exists before SetUp builds the game.
  InTempDir tmp;
  TGame* game = nullptr;
};

// One expected DspMsg call: the language (0 gives the Japanese texts, 1 the English), the four
// counts, the mode 'h' or 'f', the exact stdout and the return value.
struct SummaryCase {
  int lang, e, w, c, m;
  char mode;
  const char* out;
  int result;
};

TEST_F(Driver, Summaries) {
  // This is the error sentence that the Japanese 'h' cases pass in; it reappears verbatim in their
  // expected output after the count.
  const std::wstring jaText = L" 個の エラー があるので修正が必要です。 ";
  // First row: English with one error in mode 'h' prints the singular "There is 1 error" and
  // returns 1. In every 'h' row the return equals the error count. Every 'f' row returns 0, and
  // 'f' prints nothing once there is an error (last row). 'h' with no errors prints nothing
  // either.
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
    // Every other case passes an empty wide text.
    const int r = game->DspMsg(c.mode == 'h' && c.lang == 0 ? jaText : L"", c.mode);
    EXPECT_EQ(cap.Stop(), c.out) << c.lang << c.mode << c.e << c.w;
    EXPECT_EQ(r, c.result);
  }
}

// OnWarnKazu consumes exactly one input line however long it is, leaving the following lines
// unread.
TEST_F(Driver, RunOrReturnPromptReadsItsWholeLine) {
  // English with one warning, so the prompt is shown.
  Counts(1, 0, 1, 0, 0);
  // The answer word and the rest of a long line are one answer.
  StdinFeed in("1 " + std::string(100, 'x') + " 2\nhello\n");
  StdoutCapture cap;
  // The answer word "1" on that line chooses to go on, which returns 0.
  EXPECT_EQ(game->OnWarnKazu(), 0);
  EXPECT_EQ(cap.Stop(),
            "\n\n\nMenu:\n1.  Go on this execution. \n2.  Go back to Main Menu. \n"
            "Input a menu number. \n");
  // What follows is left for the program that runs.
  char next[20] = {};
  // The line after the answer must still be on stdin, which shows only one line was taken.
  ASSERT_NE(std::fgets(next, sizeof next, stdin), nullptr);
  EXPECT_STREQ(next, "hello\n");
  EXPECT_FALSE(game->InputEnded);
}

TEST_F(Driver, RunOrReturnAnswers) {
  struct Answer {
    const char* text;
    int result;
  };
  // "2", "abc" and "12" all give 3. Blank lines before an answer are skipped, and leading spaces
  // or trailing words after a 1 still give 0.
  const Answer answers[] = {{"2\n", 3},         {"abc\n", 3},        {"12\n", 3},
                            {"\n\n  1 x\n", 0}, {"4294967297\n", 0}, {"+1\n", 0}};
  for (const Answer& a : answers) {
    // Japanese with three warnings, so the prompt appears in Japanese. The expected output is the
    // same for every answer.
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
  // With no warnings OnWarnKazu returns 0 without printing or reading stdin; no feed is set up
  // here.
  Counts(1, 0, 0, 0, 0);
  EXPECT_EQ(game->OnWarnKazu(), 0);  // no warning: no prompt
}

// Input that ends with only blank lines makes OnWarnKazu return 2 and set InputEnded.
TEST_F(Driver, EndOfInputAtTheRunOrReturnPromptEndsTheProgram) {
  Counts(1, 0, 2, 0, 0);
  StdinFeed in("\n \n");
  StdoutCapture cap;
  EXPECT_EQ(game->OnWarnKazu(), 2);
  cap.Stop();
  EXPECT_TRUE(game->InputEnded);
}

// A 600-character path and an editor path with a space survive a write and a fresh read.
TEST_F(Driver, ConfigurationWrittenAtExitKeepsLongNames) {
  game->LastAssembledSrcFilePath = std::string(600, 'a') + ".txt";
  game->TextEditorPath[2] = "/usr/bin/ed it";
  game->TextEditorFlag = 2;
  ASSERT_EQ(game->WriteIniFileGM("test"), 0);
  // Keys come in a fixed order with empty values kept, followed by the English comment block.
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
  // A new TGame rereads the file. The named editor does not exist, so it prints the notice and
  // resets the flag to 0 but keeps the path text.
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

// A write cut short must leave the previous file byte for byte.
TEST_F(Driver, ConfigurationThatCannotBeWrittenWholeLeavesTheOldOne) {
  const std::string old = "Lang=ENU\nLastAssembledSrcFilePath=keep.casl\n";
  WriteFile("tavrelon.ini", old);
  game->LastAssembledSrcFilePath = "new.casl";
  // A file-size limit cuts the new text (about 400 bytes) short, while the
  // message, a hundred bytes, still reaches the captured output.
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // SIGXFSZ is ignored so that going over the limit fails the write instead of ending the process.
  // Both settings are restored right after the call, in reverse order.
  void (*was)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 200;
  StdoutCapture cap;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The argument appears at the start of the second message line, ahead of the fixed text.
  const int r = game->WriteIniFileGM("~TGame();");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, was);
  EXPECT_EQ(cap.Stop(),
            "Fail to open tavrelon.ini to write.\n"
            "~TGame(); IniFileGM WriteIniFileGM(); B1C11A424F64\n");
  // -1 reports the failed write.
  EXPECT_EQ(r, -1);
  EXPECT_EQ(ReadFile("tavrelon.ini"), old);
  // No partial or temporary file is left beside the old one.
  EXPECT_EQ(drivertest::FolderNames(), std::vector<std::string>{"tavrelon.ini"});
}

// Locale "C" is set only around the write. The Japanese comment lines must still come out intact.
TEST_F(Driver, FixedLinesOfTheConfigurationAreUtf8InAnyLocale) {
  // Even where the locale knows no Japanese, the comment lines are whole.
  game->SetLang(0);
  std::setlocale(LC_ALL, "C");
  ASSERT_EQ(game->WriteIniFileGM("test"), 0);
  // "" restores the locale named by the environment.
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

// Runs body with files limited to `bytes` (SIGXFSZ ignored, so that a write
// over the limit fails instead of ending the tests).
template <typename Body>
void WithFileSizeLimit(rlim_t bytes, Body body) {
  struct rlimit saved;
  // If an assertion fails here, the function returns before body runs and before anything is
  // changed.
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  void (*was)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = bytes;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  body();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, was);
}

// Without a file, the game starts in Japanese and writes one whose first line is Lang=JPN. The
// message says "generated" twice, and the SetInit line follows.
TEST(DriverStart, ANewFileIsSaidToBeGeneratedOnlyWhenItWasWritten) {
  InTempDir tmp;
  // The first start writes a fresh file.
  StdoutCapture cap;
  TGame* game = new TGame();
  EXPECT_EQ(cap.Stop(),
            "1. There does not exisit tavrelon.ini.\n"
            "A new ini-file has been generated.\n"
            "A new ini-file has been generated.\n"
            "SetInit(), Game20   18E5E63F\n");
  EXPECT_EQ(ReadFile("tavrelon.ini").substr(0, 9), "Lang=JPN\n");
  delete game;
  // The file is removed so the second start again finds none.
  ASSERT_EQ(unlink("tavrelon.ini"), 0);
  // Where it cannot be written, no line says it was. (The limit lets the
  // console text, a file here, through, but not the new file.)
  std::string out;
  // game is reassigned inside the lambda through the reference capture, so the outer pointer holds
  // the new object.
  WithFileSizeLimit(300, [&] {
    StdoutCapture cap2;
    game = new TGame();
    out = cap2.Stop();
  });
  EXPECT_EQ(out,
            "1. There does not exisit tavrelon.ini.\n"
            "Fail to open tavrelon.ini to write.\n"
            "Game(), Game20 IniFileGM WriteIniFileGM(); B1C11A424F64\n"
            "SetInit(), Game20   18E5E63F\n");
  // The failed write leaves the folder empty.
  EXPECT_EQ(drivertest::FolderNames(), std::vector<std::string>{});
  // The destructor's output is captured so it stays out of the test log.
  StdoutCapture cap3;
  delete game;
  cap3.Stop();
}

// SaveChangedIni writes only when the game's settings differ from those it last read or saved.
TEST_F(Driver, ChangedSettingsAreSavedOnceAndOnlyWhenChanged) {
  // A file in the user's own form: read, it is known as the settings it
  // holds, and nothing has changed.
  const std::string mine = "## my settings\nLang=ENU\nLastAssembledSrcFilePath=old.casl\n";
  delete game;  // (which writes the file at its end)
  WriteFile("tavrelon.ini", mine);
  game = new TGame();
  // A file read in an unfamiliar layout counts as unchanged, so it is not rewritten into the
  // standard form.
  EXPECT_EQ(game->SaveChangedIni("test"), 0);
  EXPECT_EQ(ReadFile("tavrelon.ini"), mine);
  // A new source: written at once.
  game->LastAssembledSrcFilePath = "loop.casl";
  EXPECT_EQ(game->SaveChangedIni("test"), 0);
  // IniText is the text that was saved.
  EXPECT_EQ(ReadFile("tavrelon.ini"), game->IniText());
  EXPECT_NE(game->IniText().find("\nLastAssembledSrcFilePath=loop.casl\n"), std::string::npos);
  // The same settings again: no second write.
  WriteFile("tavrelon.ini", mine);
  EXPECT_EQ(game->SaveChangedIni("test"), 0);
  EXPECT_EQ(ReadFile("tavrelon.ini"), mine);
}

TEST(DriverStart, SettingsAreSavedInAFolderTheUserMayNotWrite) {
  InTempDir tmp;
  // The folder is the user's to read, the file the user's to write (as
  // root, the user is the unprivileged one the check drops to).
  const bool root = geteuid() == 0;
  // The folder ends up 0555, so the unprivileged user can read it but cannot create a new file in
  // it. The file itself stays writable at 0644 and owned by that user.
  ASSERT_EQ(chmod(".", 0755), 0);
  ASSERT_EQ(mkdir("ro", 0700), 0);
  WriteFile("ro/tavrelon.ini", "Lang=ENU\nLastAssembledSrcFilePath=old.casl\n");
  ASSERT_EQ(chmod("ro/tavrelon.ini", 0644), 0);
  if (root) {
    const uid_t user = testsupport::kUnprivilegedId;
    ASSERT_EQ(chown("ro/tavrelon.ini", user, user), 0);
  }
  ASSERT_EQ(chmod("ro", 0555), 0);
  struct stat before;
  ASSERT_EQ(stat("ro/tavrelon.ini", &before), 0);
  // RunUnprivileged's result is expected true.
  EXPECT_TRUE(testsupport::RunUnprivileged([] {
    ASSERT_EQ(chdir("ro"), 0);
    StdoutCapture cap;
    TGame* game = new TGame();
    EXPECT_EQ(game->LastAssembledSrcFilePath, "old.casl");
    game->LastAssembledSrcFilePath = "new.casl";
    EXPECT_EQ(game->SaveChangedIni("test"), 0);
    delete game;
    // Neither the save nor the destructor prints anything.
    EXPECT_EQ(cap.Stop(), "");
  }));
  EXPECT_NE(ReadFile("ro/tavrelon.ini").find("\nLastAssembledSrcFilePath=new.casl\n"),
            std::string::npos);
  struct stat after;
  ASSERT_EQ(stat("ro/tavrelon.ini", &after), 0);
  // The same inode and owner show the file was written in place, not replaced by a new one.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(testsupport::FolderNames("ro"), std::vector<std::string>{"tavrelon.ini"});
  // Write permission is restored so the temporary folder can be removed.
  ASSERT_EQ(chmod("ro", 0755), 0);
}

}  // namespace
