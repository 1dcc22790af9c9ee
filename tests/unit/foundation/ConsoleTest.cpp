#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "foundation/CToolStd.h"
#include "foundation/Console.h"

namespace {

TEST(ConsoleReadLine, KeepsAtMostTheLimitAndDropsTheRestOfTheLine) {
  const std::string longLine(qel::con::kMaxConsoleLine + 5000, 'a');
  testsupport::StdinFeed feed(longLine + "\nnext\r\nlast");
  std::string line;
  ASSERT_TRUE(qel::con::ReadLine(line));
  EXPECT_EQ(line, longLine.substr(0, qel::con::kMaxConsoleLine));
  ASSERT_TRUE(qel::con::ReadLine(line));
  EXPECT_EQ(line, "next\r");
  ASSERT_TRUE(qel::con::ReadLine(line));
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(qel::con::ReadLine(line));
  EXPECT_EQ(line, "");
}

}  // namespace

namespace {

// Writes bytes to a fresh temporary file and opens it for reading.
std::FILE* FileOf(const std::string& bytes) {
  std::FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

TEST(ConsoleReadLineUpTo, StopsAfterTheLimitAndTellsSo) {
  std::FILE* f = FileOf("abcd\nabcde\nabc");
  std::string line;
  bool longer = true;
  ASSERT_TRUE(qel::con::ReadLineUpTo(f, line, 4, longer));
  EXPECT_EQ(line, "abcd");
  EXPECT_FALSE(longer);
  ASSERT_TRUE(qel::con::ReadLineUpTo(f, line, 4, longer));
  EXPECT_EQ(line, "abcd");
  EXPECT_TRUE(longer);
  // The rest of the longer line is left where it stands.
  ASSERT_TRUE(qel::con::ReadLineUpTo(f, line, 4, longer));
  EXPECT_EQ(line, "");
  EXPECT_FALSE(longer);
  ASSERT_TRUE(qel::con::ReadLineUpTo(f, line, 4, longer));
  EXPECT_EQ(line, "abc");
  EXPECT_FALSE(qel::con::ReadLineUpTo(f, line, 4, longer));
  std::fclose(f);
}

TEST(OpenRegularFile, PipesDevicesAndFoldersAreNotOpened) {
  char dir[] = "/tmp/tavrelon-console-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string base = dir;
  const std::string file = base + "/file";
  const std::string pipe = base + "/pipe";
  const std::string link = base + "/zero";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", link.c_str()), 0);
  for (const char* mode : {"r", "w"}) {
    for (const std::string& name : {pipe, link, base, std::string("/dev/null")}) {
      std::FILE* f = qel::OpenRegularFile(name, mode);
      EXPECT_EQ(f, nullptr) << name << " " << mode;
      if (f != nullptr) std::fclose(f);
    }
  }
  // A regular file is created, replaced and read.
  for (const char* text : {"first text\n", "two\n"}) {
    std::FILE* w = qel::OpenRegularFile(file, "w");
    ASSERT_NE(w, nullptr);
    std::fputs(text, w);
    std::fclose(w);
  }
  std::FILE* r = qel::OpenRegularFile(file, "r");
  ASSERT_NE(r, nullptr);
  std::string line;
  ASSERT_TRUE(qel::con::ReadLine(r, line));
  EXPECT_EQ(line, "two");
  EXPECT_FALSE(qel::con::ReadLine(r, line));
  std::fclose(r);
  EXPECT_EQ(qel::OpenRegularFile(base + "/missing", "r"), nullptr);
  for (const std::string& name : {file, pipe, link}) unlink(name.c_str());
  rmdir(dir);
}

// A fresh folder for one test, removed with all it holds afterwards.
class ReplaceFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/tavrelon-replace-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    base_ = dir;
  }
  void TearDown() override {
    const std::string cmd = "rm -rf '" + base_ + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
  }
  std::string At(const char* name) const { return base_ + "/" + name; }
  // The names in the folder, sorted: a left-over new file would show here.
  std::vector<std::string> Names() const { return testsupport::FolderNames(base_); }
  static std::string Text(const std::string& name) {
    std::string out;
    if (std::FILE* f = std::fopen(name.c_str(), "rb")) {
      for (int c; (c = std::fgetc(f)) != EOF;) out.push_back(static_cast<char>(c));
      std::fclose(f);
    }
    return out;
  }
  static void Write(const std::string& name, const std::string& text, mode_t mode) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
    ASSERT_EQ(chmod(name.c_str(), mode), 0);
  }
  static mode_t Mode(const std::string& name) {
    struct stat st;
    return stat(name.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }
  std::string base_;
};

TEST_F(ReplaceFile, NewTextTakesThePlaceOfTheOldWhole) {
  // A missing file is made, with the usual permissions.
  const mode_t mask = umask(022);
  ASSERT_TRUE(qel::ReplaceRegularFile(At("a.ini"), "first\n"));
  EXPECT_EQ(Text(At("a.ini")), "first\n");
  EXPECT_EQ(Mode(At("a.ini")), 0644u);
  // An old file is replaced and keeps its own permissions.
  ASSERT_EQ(chmod(At("a.ini").c_str(), 0640), 0);
  ASSERT_TRUE(qel::ReplaceRegularFile(At("a.ini"), "second\n"));
  EXPECT_EQ(Text(At("a.ini")), "second\n");
  EXPECT_EQ(Mode(At("a.ini")), 0640u);
  // Through a symbolic link the file it names is replaced; the link stays.
  ASSERT_EQ(symlink("a.ini", At("link.ini").c_str()), 0);
  ASSERT_TRUE(qel::ReplaceRegularFile(At("link.ini"), "third\n"));
  struct stat st;
  ASSERT_EQ(lstat(At("link.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(Text(At("a.ini")), "third\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.ini", "link.ini"}));
  umask(mask);
}

TEST_F(ReplaceFile, WhatCannotBeWrittenLeavesTheOldFileAsItWas) {
  Write(At("a.ini"), "old settings\n", 0644);
  // A write cut short by a file-size limit: the old text stays, and the
  // new file is gone again.
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  void (*was)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool cut = qel::ReplaceRegularFile(At("a.ini"), "new settings, longer than the limit\n");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, was);
  EXPECT_FALSE(cut);
  EXPECT_EQ(Text(At("a.ini")), "old settings\n");
  // A pipe or a folder in its place is no file to replace.
  ASSERT_EQ(mkfifo(At("pipe").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(At("dir").c_str(), 0700), 0);
  for (const char* name : {"pipe", "dir"}) EXPECT_FALSE(qel::ReplaceRegularFile(At(name), "x\n"));
  struct stat st;
  ASSERT_EQ(stat(At("pipe").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  // A read-only file stays as it is (root may write any file: seen only
  // where the tests do not run as root).
  if (geteuid() != 0) {
    Write(At("ro.ini"), "kept\n", 0444);
    EXPECT_FALSE(qel::ReplaceRegularFile(At("ro.ini"), "x\n"));
    EXPECT_EQ(Text(At("ro.ini")), "kept\n");
    ASSERT_EQ(chmod(At("ro.ini").c_str(), 0644), 0);
    ASSERT_EQ(unlink(At("ro.ini").c_str()), 0);
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.ini", "dir", "pipe"}));
}

// Sets the locale variables for one test and restores them afterwards.
class LocaleEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* v = std::getenv(name);
      saved_.emplace_back(v != nullptr, v != nullptr ? v : "");
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i].first)
        setenv(kNames[i], saved_[i].second.c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
    qel::SetLocaleFromEnv();
  }
  // The environment names only the locale given (none when null).
  static void Only(const char* lang) {
    for (const char* name : kNames) unsetenv(name);
    if (lang != nullptr) setenv("LANG", lang, 1);
  }
  static std::string Ctype() { return std::setlocale(LC_CTYPE, nullptr); }

  static constexpr const char* kNames[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::vector<std::pair<bool, std::string>> saved_;
};

TEST_F(LocaleEnv, PlainOrMissingLocalesFallBackToUtf8) {
  for (const char* lang : {static_cast<const char*>(nullptr), "", "C", "POSIX", "xx_XX.UTF-8"}) {
    std::setlocale(LC_ALL, "C");
    Only(lang);
    qel::SetLocaleFromEnv();
    EXPECT_EQ(Ctype(), "C.UTF-8") << (lang ? lang : "(none)");
    EXPECT_EQ(qel::tStd->wstrTOstr(L"メニュー"), "メニュー");
  }
  // The string tools, built before main, take the same fallback.
  std::setlocale(LC_ALL, "C");
  Only("C");
  const qel::CToolStd tools;
  EXPECT_EQ(Ctype(), "C.UTF-8");
  // A locale the machine has is kept as it is.
  Only("C.UTF-8");
  setenv("LC_CTYPE", "C.utf8", 1);
  qel::SetLocaleFromEnv();
  EXPECT_EQ(Ctype(), "C.utf8");
}

}  // namespace
