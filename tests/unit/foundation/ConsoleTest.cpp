#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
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
