// The programs the menu starts meet the signals as the program's caller
// left them, though the program itself ignores SIGXFSZ.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

#include "DriverTestSupport.h"
#include "driver/Launcher.h"
#include "foundation/Signals.h"

namespace {

// The ignored signals of a program, from its "SigIgn:" line in
// /proc/<pid>/status (bit n-1 for signal n); -1 where there is none.
long long IgnoredSignals(const std::string& status) {
  const std::size_t at = status.find("SigIgn:");
  if (at == std::string::npos) return -1;
  return std::strtoll(status.c_str() + at + 7, nullptr, 16);
}

TEST(Launcher, StartedProgramsFindFileSizeSignalsAsTheCallerLeftThem) {
  drivertest::InTempDir dir;
  // Stand-ins for ls and gedit that print their own signal state.
  ASSERT_EQ(mkdir("bin", 0755), 0);
  for (const char* name : {"bin/ls", "bin/gedit"}) {
    drivertest::WriteFile(name, "#!/bin/sh\nexec cat /proc/self/status\n");
    ASSERT_EQ(chmod(name, 0755), 0);
  }
  const std::string path = "bin:" + std::string(std::getenv("PATH"));
  const struct {
    const char* what;
    std::function<void()> start;
  } programs[] = {
      {"ls", [] { qel::ListFolder(""); }},
      {"gedit", [] { qel::StartEditor({"a.casl"}); }},
  };
  for (const bool callerIgnores : {false, true}) {
    for (const auto& c : programs) {
      const testsupport::ChildEnd end = testsupport::RunInChild([&] {
        setenv("PATH", path.c_str(), 1);
        std::signal(SIGXFSZ, callerIgnores ? SIG_IGN : SIG_DFL);
        qel::IgnoreFileSizeSignal();
        c.start();
      });
      const long long ignored = IgnoredSignals(end.out);
      EXPECT_GE(ignored, 0) << c.what << ":\n" << end.out;
      EXPECT_EQ((ignored & (1LL << (SIGXFSZ - 1))) != 0, callerIgnores)
          << c.what << ", caller ignores: " << callerIgnores << ":\n"
          << end.out;
    }
  }
}

}  // namespace
