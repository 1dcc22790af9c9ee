#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "driver/TGame.h"

namespace {

// A large source makes the store hold tens of megabytes of small records
// and texts. The heap is grown in one large step and offered huge pages
// where the system gives them on request: the first touch of that memory
// then costs a small part of what it costs in 4 KiB pages. Nothing else
// changes; where huge pages are not offered, the heap works as before.
void PrepareHeap() {
  constexpr std::size_t kPad = std::size_t{64} << 20;
  constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kPad));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kPad));
  mallopt(M_TOP_PAD, static_cast<int>(kPad));
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // (Through a volatile pointer, so that the compiler keeps the pair.)
  void* volatile step = std::malloc(kPad / 2);
  std::free(step);
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t lo = (before + kHuge - 1) & ~(kHuge - 1);
  if (after > lo + kHuge) madvise(reinterpret_cast<void*>(lo), after - lo, MADV_HUGEPAGE);
}

}  // namespace

int main() {
  PrepareHeap();
  TGame game;
  game.FightNW();
  return 0;
}
