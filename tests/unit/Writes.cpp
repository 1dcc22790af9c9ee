// The unit tests' write(), close() and fdatasync(): the program's calls of
// them reach them through the linker (--wrap=write, --wrap=close,
// --wrap=fdatasync), and they are the system's but for a signal raised from
// inside a write, or a close or a sync that fails, on request (see
// TestSupport.h).
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <functional>
#include <utility>

#include "TestSupport.h"

namespace {

std::atomic<long> writesBeforeSignal{0};
std::atomic<int> signalToRaise{0};
std::atomic<long> closesBeforeFailure{0};
std::function<void()> beforeFailedClose;
std::function<void()> afterFailedClose;
std::atomic<long> syncsBeforeFailure{0};
std::function<void()> beforeFailedSync;

// Whether this call is the one a countdown waits for (its last step).
bool Due(std::atomic<long>& countdown) {
  return countdown.load() > 0 && countdown.fetch_sub(1) == 1;
}

// The system's call, made to fail when the countdown says so: it is made
// all the same (a close closes), `before` runs just before it and `after`
// between it and its report of EIO.
template <typename Call>
int FailOnRequest(std::atomic<long>& countdown, const std::function<void()>& before,
                  const std::function<void()>& after, Call call) {
  const bool fail = Due(countdown);
  if (fail && before) before();
  const int r = call();
  if (!fail || r != 0) return r;
  if (after) after();
  errno = EIO;
  return -1;
}

}  // namespace

extern "C" ssize_t __real_write(int fd, const void* buf, std::size_t n);

extern "C" ssize_t __wrap_write(int fd, const void* buf, std::size_t n) {
  if (Due(writesBeforeSignal)) raise(signalToRaise.load());
  return __real_write(fd, buf, n);
}

extern "C" int __real_close(int fd);

extern "C" int __wrap_close(int fd) {
  return FailOnRequest(closesBeforeFailure, beforeFailedClose, afterFailedClose,
                       [fd] { return __real_close(fd); });
}

extern "C" int __real_fdatasync(int fd);

extern "C" int __wrap_fdatasync(int fd) {
  return FailOnRequest(syncsBeforeFailure, beforeFailedSync, nullptr,
                       [fd] { return __real_fdatasync(fd); });
}

namespace testsupport {

void RaiseInWrite(int sig, long n) {
  signalToRaise.store(sig);
  writesBeforeSignal.store(n);
}

void FailClose(long n, std::function<void()> before, std::function<void()> after) {
  beforeFailedClose = std::move(before);
  afterFailedClose = std::move(after);
  closesBeforeFailure.store(n);
}

void FailSync(long n, std::function<void()> before) {
  beforeFailedSync = std::move(before);
  syncsBeforeFailure.store(n);
}

}  // namespace testsupport
