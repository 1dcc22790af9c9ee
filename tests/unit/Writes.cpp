// The unit tests' write(): the program's calls of it reach it through the
// linker (--wrap=write), and it is the system's but for a signal raised
// from inside it on request (see TestSupport.h).
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>

#include "TestSupport.h"

namespace {

std::atomic<long> writesBeforeSignal{0};
std::atomic<int> signalToRaise{0};

}  // namespace

extern "C" ssize_t __real_write(int fd, const void* buf, std::size_t n);

extern "C" ssize_t __wrap_write(int fd, const void* buf, std::size_t n) {
  if (writesBeforeSignal.load() > 0 && writesBeforeSignal.fetch_sub(1) == 1)
    raise(signalToRaise.load());
  return __real_write(fd, buf, n);
}

namespace testsupport {

void RaiseInWrite(int sig, long n) {
  signalToRaise.store(sig);
  writesBeforeSignal.store(n);
}

}  // namespace testsupport
