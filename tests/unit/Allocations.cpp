// The unit tests' operator new and operator delete (see TestSupport.h), in
// a file of their own: the compiler sees no allocation paired with them.
#include <atomic>
#include <cstdlib>
#include <new>

#include "TestSupport.h"

namespace {

std::atomic<long> allocationsLeft{-1};
std::atomic<long> allocationsMade{0};

}  // namespace

// The replacement of the standard library's operator new (its other forms
// call this one) and operator delete.
void* operator new(std::size_t size) {
  if (size == 0) size = 1;
  for (;;) {
    long left = allocationsLeft.load(std::memory_order_relaxed);
    if (left != 0) {
      if (void* p = std::malloc(size)) {
        if (left > 0) allocationsLeft.store(left - 1, std::memory_order_relaxed);
        allocationsMade.fetch_add(1, std::memory_order_relaxed);
        return p;
      }
    }
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace testsupport {

void FailAllocationsAfter(long n) { allocationsLeft.store(n < 0 ? -1 : n); }

long AllocationsMade() { return allocationsMade.load(); }

}  // namespace testsupport
