// Memory that runs out while a listing is written over an earlier one: at
// whichever allocation of the writer it happens, the listing is afterwards
// the earlier one as it was, the whole new one or none, never one emptied
// or cut short.
#include <sys/stat.h>
#include <sys/wait.h>

#include <string>

#include "ListingFixture.h"
#include "foundation/Memory.h"

using machinetest::ListingFixture;

namespace {

// The listing without its time stamp, the rest of the "Src. File: " line.
std::string WithoutStamp(std::string text) {
  const std::size_t from = text.find("Src. File: ");
  const std::size_t end = text.find('\n', from);
  if (from == std::string::npos || end == std::string::npos) return text;
  const std::size_t stamp = text.rfind("    ", end);
  if (stamp != std::string::npos && stamp > from) text.erase(stamp, end - stamp);
  return text;
}

class ListingMemory : public ListingFixture {};

TEST_F(ListingMemory, RunningOutLeavesTheEarlierListingTheWholeNewOneOrNone) {
  // The Japanese text of the DC is converted while the file is open.
  AddLine(L"P", L"START", L"", 0, 1);
  AddLine(L"", L"RET", L"", 0, 1);
  AddLine(L"MSG", L"DC", L"'\u6f22\u5b57'", 1, 2);
  AddLine(L"", L"END", L"", 3, 0);
  AddProgram(0, 3, 3, 2);
  const std::string whole = WithoutStamp(Write());
  long count = 0;
  {
    testsupport::StdoutCapture cap;
    const long before = testsupport::AllocationsMade();
    qel::m->DspRegMemoryNW(name_);
    count = testsupport::AllocationsMade() - before;
  }
  const std::string earlier = "the earlier listing\n";
  const std::string message = "\nThere is not enough memory for this work. The program stops.\n";
  // Per allocation: E the earlier listing, N none, W the whole new one.
  std::string seen;
  for (long n = 0; n <= count; ++n) {
    ASSERT_TRUE(testsupport::WriteFileBytes(file_, earlier));
    const testsupport::ChildEnd end = testsupport::RunInChild([&] {
      qel::InstallNoMemoryHandler();
      qel::b->Lang = 1;
      testsupport::FailAllocationsAfter(n);
      qel::m->DspRegMemoryNW(name_);
    });
    struct stat st;
    const bool exists = stat(name_, &st) == 0;
    const std::string text = FileText();
    const char left = !exists                       ? 'N'
                      : text == earlier             ? 'E'
                      : WithoutStamp(text) == whole ? 'W'
                                                    : '?';
    seen += left;
    const int rc = WIFEXITED(end.status) ? WEXITSTATUS(end.status) : -1;
    const bool stopped = rc == 1 && end.out == message;
    const bool ran = rc == 0 && end.out.empty() && left == 'W';
    EXPECT_TRUE(left != '?' && (stopped || ran))
        << "after " << n << " allocations: status " << end.status << ", output \"" << end.out
        << "\", listing of " << text.size() << " bytes:\n"
        << text.substr(0, 200);
  }
  // Memory ran out both before the file was opened and while it was open,
  // and the last run had all it asked for.
  EXPECT_NE(seen.find('E'), std::string::npos) << seen;
  EXPECT_NE(seen.find('N'), std::string::npos) << seen;
  EXPECT_EQ(seen.back(), 'W') << seen;
}

}  // namespace
