// Helpers for unit tests: capture what the program prints on standard
// output, feed text to its standard input, and run a check as a user
// without privileges.
#pragma once

#include <sys/types.h>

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

// The unit tests' close() is the system's but for a failure on request:
// once FailClose(n) has been called, the n-th close from then on (1: the
// next) closes the file and then reports EIO, as a network file system
// reports a write-back error. n = 0 fails none. `before` runs just before
// that close, `after` between the close and its report: what another
// process does meanwhile.
void FailClose(long n, std::function<void()> before = nullptr,
               std::function<void()> after = nullptr);

// The unit tests' fdatasync() is the system's but for a failure on
// request, in the same way: once FailSync(n) has been called, the n-th
// sync from then on (1: the next) syncs and then reports EIO, as a network
// file system reports a write-back error to the first that asks. n = 0
// fails none. `before` runs just before that sync.
void FailSync(long n, std::function<void()> before = nullptr);

// How a child process ended: its wait status and what it wrote on
// standard output.
struct ChildEnd {
  int status = 0;
  std::string out;
};

// Runs body in a child process with its standard output on a pipe; the
// child ends with status 0 after body unless body ends it.
ChildEnd RunInChild(const std::function<void()>& body);

// A child process running on beside the test: its process number and the
// reading end of the pipe on its standard output.
struct Child {
  pid_t pid = -1;
  int out = -1;
};

// Starts body in a child process with its standard output on a pipe; the
// child ends with body's result as its exit status.
Child StartChild(const std::function<int()>& body);

// Reads all the child writes and waits for its end, unless it has been
// waited for already (`ended`, its status then in end.status).
void FinishChild(const Child& child, ChildEnd& end, bool ended = false);

// The flock locks that /proc/locks shows on the file `name` (found by its
// file system's device as the kernel prints it, whatever stat() says of
// it, and its inode, whatever process numbers the reader sees): whether a
// process holds one, and whether one waits for one.
struct LocksOnFile {
  bool held = false;
  bool waited = false;
};
LocksOnFile LocksOn(const std::string& name);

// Whether `done` holds within `ms` milliseconds, asked every 5.
bool WaitUntil(const std::function<bool()>& done, int ms);

// A fresh folder under /tmp of its own, made for one test and removed with
// all it holds afterwards (also when its permissions were taken away).
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }
  std::string At(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A TempFolder that is the current folder while it lives, for code that
// reads and writes its files in the current folder: a run killed midway
// leaves nothing where the next one runs.
class InTempDir {
 public:
  InTempDir();
  ~InTempDir();
  InTempDir(const InTempDir&) = delete;
  InTempDir& operator=(const InTempDir&) = delete;

 private:
  std::string saved_;
  TempFolder folder_;
};

// What another run does to a file while it holds the file's lock (flock)
// and the run under test waits for it.
struct OtherRun {
  enum What { Writes, Removes, Replaces, Signals };
  What what;
  std::string text;  // Writes, Replaces: the text it leaves at the name
  int sig = 0;       // Signals: what it sends the waiting run
};

// How the waiting run ended.
struct WaitEnd {
  bool acted = false;           // it was seen waiting for the lock, and
                                // the other then did what it was to do
  bool endedWhileHeld = false;  // it ended within a second of the signal
  ChildEnd end;
};

// Another run holds the lock of the file `name` while body runs in a child
// process (its result the exit status; SIGINT, SIGTERM and SIGHUP at their
// defaults there). Once a process is seen waiting for the lock (a waiter
// line of the file in /proc/locks), the other does what `other` says (a
// replacement is a new file renamed over the name) and then lets the lock
// go; after a signal it first keeps the lock up to a second for the child
// to end.
WaitEnd WhileAnotherRunHolds(const std::string& name, const OtherRun& other,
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
