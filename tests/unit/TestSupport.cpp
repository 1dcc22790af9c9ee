#include "TestSupport.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <stdio_ext.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    std::fclose(f);
  }
  return out;
}

bool WriteFileBytes(const std::string& name, const std::string& bytes) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

namespace {

// A child process that runs body with its standard output on a pipe, and
// ends with body's result as its exit status.
struct Child {
  pid_t pid = -1;
  int out = -1;  // the pipe's reading end
};

Child StartChild(const std::function<int()>& body) {
  Child child;
  int p[2];
  if (pipe(p) != 0) return child;
  std::fflush(stdout);
  std::fflush(stderr);
  child.pid = fork();
  if (child.pid == 0) {
    close(p[0]);
    dup2(p[1], 1);
    close(p[1]);
    const int status = body();
    std::fflush(stdout);
    _exit(status);
  }
  close(p[1]);
  child.out = p[0];
  return child;
}

// Reads all the child wrote and waits for its end, unless it has been
// waited for already (`ended`, its status then in end.status).
void FinishChild(const Child& child, ChildEnd& end, bool ended = false) {
  char buf[4096];
  ssize_t n;
  while (child.out >= 0 &&
         ((n = read(child.out, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)))
    if (n > 0) end.out.append(buf, static_cast<std::size_t>(n));
  if (child.out >= 0) close(child.out);
  if (ended) return;
  end.status = -1;
  while (child.pid > 0 && waitpid(child.pid, &end.status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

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
  unlink(name);
  saved_ = dup(1);
  dup2(fd_, 1);
  active_ = true;
}

StdoutCapture::~StdoutCapture() { Stop(); }

std::string StdoutCapture::Stop() {
  if (!active_) return std::string();
  std::fflush(stdout);
  dup2(saved_, 1);
  close(saved_);
  active_ = false;
  std::string out;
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
  std::sort(out.begin(), out.end());
  return out;
}

namespace {

// Whether process pid waits for a lock: a line "N: -> FLOCK ... pid ..."
// of /proc/locks.
bool WaitsForLock(pid_t pid) {
  std::FILE* f = std::fopen("/proc/locks", "r");
  if (f == nullptr) return false;
  bool waits = false;
  char line[256];
  while (!waits && std::fgets(line, sizeof line, f) != nullptr) {
    const char* arrow = std::strstr(line, "->");
    char kind[16], advisory[16], mode[16];
    long who = 0;
    waits = arrow != nullptr &&
            std::sscanf(arrow + 2, "%15s %15s %15s %ld", kind, advisory, mode, &who) == 4 &&
            std::strcmp(kind, "FLOCK") == 0 && who == static_cast<long>(pid);
  }
  std::fclose(f);
  return waits;
}

// Whether pid has ended within `ms` milliseconds; its status in `status`.
bool EndsWithin(pid_t pid, int ms, int& status) {
  for (int waited = 0;; waited += 5) {
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return true;
    if ((r < 0 && errno != EINTR) || waited >= ms) return false;
    usleep(5 * 1000);
  }
}

}  // namespace

WaitEnd WhileAnotherRunHolds(const std::string& name, const OtherRun& other,
                             const std::function<int()>& body) {
  WaitEnd result;
  result.end.status = -1;
  const int held = open(name.c_str(), O_WRONLY | O_CLOEXEC);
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
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
    return body();
  });
  bool waiting = false;
  for (int waited = 0; child.pid > 0 && !waiting && waited < 20000; waited += 5) {
    waiting = WaitsForLock(child.pid);
    if (!waiting) usleep(5 * 1000);
  }
  bool ended = false;
  if (waiting) {
    switch (other.what) {
      case OtherRun::Writes:
        result.acted = pwrite(held, other.text.data(), other.text.size(), 0) ==
                           static_cast<ssize_t>(other.text.size()) &&
                       ftruncate(held, static_cast<off_t>(other.text.size())) == 0;
        break;
      case OtherRun::Removes:
        result.acted = unlink(name.c_str()) == 0;
        break;
      case OtherRun::Signals:
        result.acted = kill(child.pid, other.sig) == 0;
        ended = EndsWithin(child.pid, 1000, result.end.status);
        result.endedWhileHeld = ended;
        break;
    }
  }
  close(held);
  FinishChild(child, result.end, ended);
  return result;
}

bool RunUnprivileged(const std::function<void()>& body) {
  const ChildEnd end = RunInChild([&] {
    if (geteuid() == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(kUnprivilegedId)) != 0 ||
          setuid(static_cast<uid_t>(kUnprivilegedId)) != 0 || geteuid() == 0) {
        std::fprintf(stderr, "the child cannot drop to an unprivileged user\n");
        _exit(2);
      }
    }
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    const testing::TestResult* result = info != nullptr ? info->result() : nullptr;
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
  return WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0;
}

}  // namespace testsupport
