// Helpers for unit tests: capture what the program prints on standard
// output, feed text to its standard input, and run a check as a user
// without privileges.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Redirects standard output (file descriptor 1) into a temporary file from
// construction until Stop(), which returns everything printed meanwhile.
class StdoutCapture {
 public:
  StdoutCapture();
  ~StdoutCapture();
  std::string Stop();

 private:
  int saved_ = -1;
  int fd_ = -1;
  bool active_ = false;
};

// Replaces standard input with the given text (through a pipe) until
// destruction; the C stream's state is cleared on both ends.
class StdinFeed {
 public:
  explicit StdinFeed(const std::string& text);
  ~StdinFeed();

 private:
  int saved_ = -1;
};

// Wide text to UTF-8 through the program's own conversion (the tests run
// under LC_ALL=C.UTF-8).
std::string U8(const std::wstring& ws);

// The names in a folder, sorted, without "." and "..".
std::vector<std::string> FolderNames(const std::string& dir);

// The user and group that RunUnprivileged takes when the tests run as root
// (nobody, nogroup).
constexpr unsigned kUnprivilegedId = 65534;

// Runs body in a child process and tells whether it passed: it ended
// normally and no check in it failed (its failures are printed as they
// happen). When the tests run as root, the child first drops to an
// unprivileged user, so that permissions hold for it as for any user;
// files it must reach need permissions for that user.
bool RunUnprivileged(const std::function<void()>& body);

}  // namespace testsupport
