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

// The whole of the file `name` ("" where it cannot be read).
std::string FileBytes(const std::string& name);
// Makes the file `name` hold exactly `bytes`; false where it cannot.
bool WriteFileBytes(const std::string& name, const std::string& bytes);

// The names in a folder, sorted, without "." and "..".
std::vector<std::string> FolderNames(const std::string& dir);

// The unit tests' operator new is the standard one (malloc; while it
// fails, the installed new handler, or std::bad_alloc where none is) but
// for a countdown: once FailAllocationsAfter(n) has been called, n more
// allocations go as usual and every one after them fails as when memory
// has run out. A negative n makes them go as usual again.
void FailAllocationsAfter(long n);
// The number of allocations made so far through operator new.
long AllocationsMade();

// The unit tests' write() is the system's but for a signal raised from
// inside it: once RaiseInWrite(sig, n) has been called, the n-th write from
// then on (1: the next) first raises sig on the process, as if it arrived
// right then, while a file is being written. n = 0 raises none.
void RaiseInWrite(int sig, long n);

// How a child process ended: its wait status and what it wrote on
// standard output.
struct ChildEnd {
  int status = 0;
  std::string out;
};

// Runs body in a child process with its standard output on a pipe; the
// child ends with status 0 after body unless body ends it.
ChildEnd RunInChild(const std::function<void()>& body);

// Another run writing the file `name`: it holds the file's lock (flock)
// while body runs in a child process, and after a moment writes `text`
// over the file and lets it go. True when the child ended with status 0
// (body's result).
bool WhileAnotherRunWrites(const std::string& name, const std::string& text,
                           const std::function<int()>& body);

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
