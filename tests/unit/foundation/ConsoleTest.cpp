#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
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
