#include "foundation/Memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <new>

#include "foundation/CTool.h"
#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/RegularFile.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qel {

namespace {

const Msg kNoMemory = {L"この作業に必要なメモリが足りない。プログラムを終了する。",
                       L"There is not enough memory for this work. The program stops."};

#if defined(__GLIBC__)

// A line of a large source takes about this much in the store, its working
// texts and the listing's index together.
constexpr std::size_t kBytesPerLine = 1024;
// Below this the heap's own growth is cheap enough.
constexpr std::size_t kLeastPad = std::size_t{8} << 20;
constexpr std::size_t kMostPad = std::size_t{64} << 20;
// What glibc's allocator uses when nothing is set.
constexpr int kGlibcDefault = 128 * 1024;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// The pad the heap grows by, while one is set.
std::size_t heapPad = 0;

// The allocator's own sizes again: every growth asks only what it needs.
void DropPad() {
  mallopt(M_TOP_PAD, kGlibcDefault);
  mallopt(M_MMAP_THRESHOLD, kGlibcDefault);
  mallopt(M_TRIM_THRESHOLD, kGlibcDefault);
  heapPad = 0;
}

// Bytes the process may still map under its address-space and data limits
// (SIZE_MAX when neither is set); 0 when it cannot be told.
std::size_t RoomUnderLimits() {
  struct rlimit as, data;
  if (getrlimit(RLIMIT_AS, &as) != 0 || getrlimit(RLIMIT_DATA, &data) != 0) return 0;
  if (as.rlim_cur == RLIM_INFINITY && data.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
  // The process's size and its data, in pages: the first and sixth numbers.
  char text[256] = {};
  const int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  const ssize_t n = read(fd, text, sizeof text - 1);
  close(fd);
  unsigned long long f[6] = {};
  if (n <= 0 || std::sscanf(text, "%llu %llu %llu %llu %llu %llu", &f[0], &f[1], &f[2], &f[3],
                            &f[4], &f[5]) != 6)
    return 0;
  const unsigned long long page = static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
  auto left = [](rlim_t limit, unsigned long long used) -> unsigned long long {
    if (limit == RLIM_INFINITY) return ~0ULL;
    return limit > used ? limit - used : 0;
  };
  const unsigned long long room =
      std::min(left(as.rlim_cur, f[0] * page), left(data.rlim_cur, f[5] * page));
  return room > SIZE_MAX ? SIZE_MAX : static_cast<std::size_t>(room);
}

#endif

// The file being written, while one is.
const OwnFile* writing = nullptr;

// The language of the message: constant-initialised, so that it reads 0,
// Japanese, before any global object has been made.
int messageLang = 0;

// Memory has run out. With a pad set, the pad goes and the allocation is
// tried once more; otherwise the program ends here.
void OnNoMemory() {
#if defined(__GLIBC__)
  if (heapPad != 0) {
    DropPad();
    return;
  }
#endif
  // Nothing below asks for memory: the file being written is found by what
  // was noted when it was opened, and the message is converted into a
  // buffer of its own and written directly, after what the console still
  // holds.
  if (writing != nullptr) RemoveOwnFile(*writing);
  std::fflush(stdout);
  const wchar_t* text = messageLang == 0 ? kNoMemory.ja : kNoMemory.en;
  // In the plain C locale (before the program has set its own, which reads
  // that locale as UTF-8) the text is written as UTF-8.
  const bool utf8 = IsPlainCType();
  char out[512];
  std::size_t n = 0;
  out[n++] = '\n';
  std::mbstate_t st{};
  for (const wchar_t* p = text; *p != L'\0' && n + MB_LEN_MAX + 1 < sizeof out; ++p)
    n = static_cast<std::size_t>(PutMultibyte(out + n, *p, st, utf8) - out);
  out[n++] = '\n';
  WriteAll(STDOUT_FILENO, out, n);
  _exit(EXIT_FAILURE);
}

}  // namespace

void InstallNoMemoryHandler() { std::set_new_handler(OnNoMemory); }

void SetNoMemoryMessageLang(int lang) { messageLang = lang; }

namespace {

// Installs the handler ahead of every other object of the program with a
// constructor: objects of the first priority are made before all others.
struct InstalledAtStart {
  InstalledAtStart() { InstallNoMemoryHandler(); }
};
#if defined(__GNUC__)
__attribute__((init_priority(101)))
#endif
InstalledAtStart installedAtStart;

}  // namespace

RemovedOnNoMemory::RemovedOnNoMemory(const OwnFile& own) : before_(writing) { writing = &own; }

RemovedOnNoMemory::~RemovedOnNoMemory() { writing = before_; }

void PrepareHeapForLines(std::size_t lines) {
#if defined(__GLIBC__)
  if (heapPad != 0) return;  // already grown for an earlier source
  const std::size_t want = lines < kMostPad / kBytesPerLine ? lines * kBytesPerLine : kMostPad;
  if (want < kLeastPad) return;
  // The heap then reaches about twice the pad: the work and a pad above it.
  const std::size_t room = RoomUnderLimits();
  if (room / 2 < want + kLeastPad) return;

  // Every growth of the heap asks for the pad beyond what it needs, blocks
  // up to the pad come from the heap rather than from mappings of their
  // own, and the heap is not given back until twice the pad is free: a few
  // large steps instead of thousands of small ones.
  heapPad = want;
  if (mallopt(M_MMAP_THRESHOLD, static_cast<int>(want)) == 0 ||
      mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * want)) == 0 ||
      mallopt(M_TOP_PAD, static_cast<int>(want)) == 0) {
    DropPad();
    return;
  }
  // The first step now, so that the range can be offered huge pages: the
  // first touch of that memory then costs a small part of what it costs in
  // 4 KiB pages. (Through a volatile pointer, so that the pair is kept.)
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  void* volatile step = std::malloc(want / 2);
  if (step == nullptr) {
    DropPad();
    return;
  }
  std::free(step);
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t lo = (before + kHugePage - 1) & ~(kHugePage - 1);
  // Where the system offers no huge pages on request, nothing changes.
  if (after > lo + kHugePage) madvise(reinterpret_cast<void*>(lo), after - lo, MADV_HUGEPAGE);
#else
  (void)lines;
#endif
}

}  // namespace qel
