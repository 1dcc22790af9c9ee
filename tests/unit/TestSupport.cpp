/*
 * Implements the header's helpers on POSIX descriptors and processes: whole-file reads and writes,
 * stdout and stdin redirected by dup2 with the old descriptor saved for restoring, child processes
 * whose stdout returns over a pipe, flock inspection through /proc, and temporary folders.
 * StartChild and FinishChild work as a pair: the first forks and hands back the pipe's read end,
 * the second drains it to end of file before waiting, so a child blocked on a full pipe can still
 * finish. WhileAnotherRunHolds and RunUnprivileged build on that pair, and LocksOn gives the
 * condition that WhileAnotherRunHolds polls.
 */
#include "TestSupport.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <stdio_ext.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "foundation/CToolStd.h"

namespace testsupport {

std::string FileBytes(const std::string& name) {
  std::string out;
  if (std::FILE* f = std::fopen(name.c_str(), "rb")) {
    char buf[4096];
    // Reads 4096-byte chunks until fread returns 0, at end of file or on an error; bytes read
    // before an error are kept.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    std::fclose(f);
  }
  return out;
}

bool WriteFileBytes(const std::string& name, const std::string& bytes) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose runs even after a short fwrite, so the stream is always closed, and an error while
  // flushing at close also counts as failure.
  return std::fclose(f) == 0 && ok;
}

Child StartChild(const std::function<int()>& body) {
  Child child;
  int p[2];
  if (pipe(p) != 0) return child;
  // Flushed before fork so that output still buffered here is not printed twice, once by each
  // process.
  std::fflush(stdout);
  std::fflush(stderr);
  child.pid = fork();
  if (child.pid == 0) {
    close(p[0]);
    dup2(p[1], 1);
    close(p[1]);
    const int status = body();
    std::fflush(stdout);
    // _exit skips exit handlers and the flushing of other streams, so stdout is flushed by hand
    // first.
    _exit(status);
  }
  // The parent closes its write end so that the read end sees end of file once the child's copy
  // closes.
  close(p[1]);
  child.out = p[0];
  return child;
}

void FinishChild(const Child& child, ChildEnd& end, bool ended) {
  char buf[4096];
  ssize_t n;
  while (child.out >= 0 &&
         ((n = read(child.out, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)))
    if (n > 0) end.out.append(buf, static_cast<std::size_t>(n));
  if (child.out >= 0) close(child.out);
  // With `ended`, the status is already in end.status from an earlier waitpid; waiting again for a
  // reaped child would fail.
  if (ended) return;
  // Stays -1 when there is no child or waitpid fails with anything but EINTR.
  end.status = -1;
  while (child.pid > 0 && waitpid(child.pid, &end.status, 0) < 0 && errno == EINTR) {
  }
}

ChildEnd RunInChild(const std::function<void()>& body) {
  ChildEnd end;
  FinishChild(StartChild([&body] {
                body();
                return 0;
              }),
              end);
  return end;
}

StdoutCapture::StdoutCapture() {
  std::fflush(stdout);
  char name[] = "/tmp/tavrelon-capture-XXXXXX";
  fd_ = mkstemp(name);
  // Unlinked at once, so the file lives only through fd_ and vanishes when it is closed.
  unlink(name);
  saved_ = dup(1);
  dup2(fd_, 1);
  active_ = true;
}

StdoutCapture::~StdoutCapture() { Stop(); }

std::string StdoutCapture::Stop() {
  // Only the first call restores and reads; later calls, the destructor's included, return "".
  if (!active_) return std::string();
  std::fflush(stdout);
  dup2(saved_, 1);
  close(saved_);
  active_ = false;
  std::string out;
  // fd_ shares its file offset with the writes made through descriptor 1, so it is rewound to read
  // from the start.
  lseek(fd_, 0, SEEK_SET);
  char buf[4096];
  ssize_t n;
  while ((n = read(fd_, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  close(fd_);
  return out;
}

StdinFeed::StdinFeed(const std::string& text) {
  int p[2];
  if (pipe(p) != 0) std::abort();
  saved_ = dup(0);
  dup2(p[0], 0);
  close(p[0]);
  // A writer thread, so that texts longer than the pipe's buffer work.
  std::thread([fd = p[1], text]() {
    size_t off = 0;
    while (off < text.size()) {
      ssize_t n = write(fd, text.data() + off, text.size() - off);
      if (n <= 0) break;
      off += static_cast<size_t>(n);
    }
    close(fd);
  }).detach();
  // Clears an end-of-file flag left by an earlier feed, so stdin reads again.
  clearerr(stdin);
}

StdinFeed::~StdinFeed() {
  // Drop what the C stream still buffers from the pipe.
  __fpurge(stdin);
  dup2(saved_, 0);
  close(saved_);
  clearerr(stdin);
}

std::string U8(const std::wstring& ws) { return qel::tStd->wstrTOstr(ws); }

std::vector<std::string> FolderNames(const std::string& dir) {
  std::vector<std::string> out;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
        out.push_back(e->d_name);
    closedir(d);
  }
  // readdir's order is unspecified; sorting makes the result stable.
  std::sort(out.begin(), out.end());
  return out;
}

namespace {

// Reads "FLOCK ADVISORY WRITE 1234 fe:00:5678 ..." from `kind` on (the
// device as major:minor in hexadecimal, as the kernel prints locks).
bool ParseFlock(const char* kind, unsigned& maj, unsigned& min, unsigned long long& ino) {
  char advisory[16], mode[16];
  long pid = 0;
  // All six fields must convert; a null `kind` (a line without "FLOCK") gives false.
  return kind != nullptr && std::sscanf(kind, "FLOCK %15s %15s %ld %x:%x:%llu", advisory, mode,
                                        &pid, &maj, &min, &ino) == 6;
}

// The device of the file system that holds `name` as the kernel prints it
// with a lock: that of the file system itself, which is not always the one
// stat() gives (btrfs, an overlay). Read off a shared lock of this
// process's own on the folder that holds the file, in
// /proc/self/fdinfo. (Through opendir and closedir, whose close is never
// one that FailClose counts.) Where none can be had, stat()'s.
void LockDevice(const std::string& name, const struct stat& st, unsigned& maj, unsigned& min) {
  maj = major(st.st_dev);
  min = minor(st.st_dev);
  char real[PATH_MAX];
  if (realpath(name.c_str(), real) == nullptr) return;
  std::string folder = real;
  // Cuts the real path at its last slash: "/tmp/x/f" gives "/tmp/x", and a file in the root keeps
  // "/" because position 0 becomes 1.
  folder.resize(std::max<std::size_t>(folder.rfind('/'), 1));
  DIR* d = opendir(folder.c_str());
  if (d == nullptr) return;
  // Non-blocking, so when another process holds the folder exclusively stat()'s device stays;
  // closedir releases the shared lock.
  if (flock(dirfd(d), LOCK_SH | LOCK_NB) == 0) {
    const std::string info = "/proc/self/fdinfo/" + std::to_string(dirfd(d));
    if (std::FILE* f = std::fopen(info.c_str(), "r")) {
      char line[256];
      unsigned long long ino = 0;
      while (std::fgets(line, sizeof line, f) != nullptr)
        if (std::strncmp(line, "lock:", 5) == 0 &&
            ParseFlock(std::strstr(line, "FLOCK"), maj, min, ino))
          break;
      std::fclose(f);
    }
  }
  closedir(d);
}

}  // namespace

LocksOnFile LocksOn(const std::string& name) {
  LocksOnFile locks;
  struct stat st;
  if (stat(name.c_str(), &st) != 0) return locks;
  unsigned dev_major, dev_minor;
  LockDevice(name, st, dev_major, dev_minor);
  std::FILE* f = std::fopen("/proc/locks", "r");
  if (f == nullptr) return locks;
  // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF", a waiter with "->"
  // before FLOCK.
  char line[256];
  while (std::fgets(line, sizeof line, f) != nullptr) {
    const char* kind = std::strstr(line, "FLOCK");
    unsigned maj = 0, min = 0;
    unsigned long long ino = 0;
    // Only flock lines whose device and inode match the file's count.
    if (!ParseFlock(kind, maj, min, ino) || maj != dev_major || min != dev_minor ||
        ino != st.st_ino)
      continue;
    const char* arrow = std::strstr(line, "->");
    (arrow != nullptr && arrow < kind ? locks.waited : locks.held) = true;
  }
  std::fclose(f);
  return locks;
}

bool WaitUntil(const std::function<bool()>& done, int ms) {
  // done() is checked before each 5 ms sleep, so ms = 0 checks once; time is counted in sleeps, so
  // the real wait can be longer.
  for (int waited = 0;; waited += 5) {
    if (done()) return true;
    if (waited >= ms) return false;
    usleep(5 * 1000);
  }
}

TempFolder::TempFolder() {
  char dir[] = "/tmp/tavrelon-test-XXXXXX";
  if (mkdtemp(dir) == nullptr) std::abort();
  path_ = dir;
}

TempFolder::~TempFolder() {
  // (Folders closed to their own user are opened again first.)
  const std::string cmd = "chmod -R u+rwX '" + path_ + "' && rm -rf '" + path_ + "'";
  if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << path_ << " left behind";
}

InTempDir::InTempDir() {
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd) != nullptr) saved_ = cwd;
  // folder_ is built before this body runs, so its path exists; a failed chdir aborts.
  if (chdir(folder_.Path().c_str()) != 0) std::abort();
}

// (Back in the earlier folder before the folder goes.)
InTempDir::~InTempDir() {
  const int back = chdir(saved_.c_str());
  static_cast<void>(back);
}

namespace {

// Whether pid has ended within `ms` milliseconds; its status in `status`.
bool EndsWithin(pid_t pid, int ms, int& status) {
  // Once waitpid returns pid the child is reaped, so the caller must pass `ended` to FinishChild.
  return WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, ms);
}

}  // namespace

WaitEnd WhileAnotherRunHolds(const std::string& name, const OtherRun& other,
                             const std::function<int()>& body) {
  WaitEnd result;
  result.end.status = -1;
  const int held = open(name.c_str(), O_WRONLY | O_CLOEXEC);
  // The exclusive lock is taken before the fork, so the child's body finds the file already
  // locked.
  if (held < 0 || flock(held, LOCK_EX) != 0) {
    if (held >= 0) close(held);
    return result;
  }
  const Child child = StartChild([&] {
    close(held);  // (the lock is the other run's, not this one's)
    sigset_t ending;
    sigemptyset(&ending);
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
      std::signal(sig, SIG_DFL);
      sigaddset(&ending, sig);
    }
    // The signal mask is inherited across fork, so these signals are unblocked in case the parent
    // blocked them.
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
    return body();
  });
  // Up to 20 seconds for a waiter line; if none appears, nothing is done and acted stays false.
  const bool waiting = child.pid > 0 && WaitUntil([&] { return LocksOn(name).waited; }, 20000);
  bool ended = false;
  if (waiting) {
    switch (other.what) {
      case OtherRun::Writes:
        // Written at offset 0 and then truncated to the text's length, so the file holds exactly
        // the text.
        result.acted = pwrite(held, other.text.data(), other.text.size(), 0) ==
                           static_cast<ssize_t>(other.text.size()) &&
                       ftruncate(held, static_cast<off_t>(other.text.size())) == 0;
        break;
      case OtherRun::Removes:
        result.acted = unlink(name.c_str()) == 0;
        break;
      case OtherRun::Replaces: {
        const std::string beside = name + ".new";
        result.acted =
            WriteFileBytes(beside, other.text) && std::rename(beside.c_str(), name.c_str()) == 0;
        break;
      }
      case OtherRun::Signals:
        result.acted = kill(child.pid, other.sig) == 0;
        // Still holding the lock, waits up to a second for the child to die of the signal.
        ended = EndsWithin(child.pid, 1000, result.end.status);
        result.endedWhileHeld = ended;
        break;
    }
  }
  // Closing the only descriptor releases the lock and lets the child go on.
  close(held);
  FinishChild(child, result.end, ended);
  return result;
}

bool RunUnprivileged(const std::function<void()>& body) {
  const ChildEnd end = RunInChild([&] {
    if (geteuid() == 0) {
      // Groups, then group, then user: once the user is unprivileged the other two can no longer
      // be changed.
      if (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(kUnprivilegedId)) != 0 ||
          setuid(static_cast<uid_t>(kUnprivilegedId)) != 0 || geteuid() == 0) {
        std::fprintf(stderr, "the child cannot drop to an unprivileged user\n");
        _exit(2);
      }
    }
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    const testing::TestResult* result = info != nullptr ? info->result() : nullptr;
    // Counts the test parts recorded before body, so only failures recorded during body decide the
    // exit status.
    const int before = result != nullptr ? result->total_part_count() : 0;
    body();
    bool failed = false;
    for (int i = before; result != nullptr && i < result->total_part_count(); ++i)
      failed = failed || result->GetTestPartResult(i).failed();
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(failed ? 1 : 0);
  });
  // The child's failures, as they were printed there.
  std::fputs(end.out.c_str(), stdout);
  // Only a normal exit with status 0 passes; a child killed by a signal fails.
  return WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0;
}

}  // namespace testsupport
