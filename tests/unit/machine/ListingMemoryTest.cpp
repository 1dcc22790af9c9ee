// Memory that runs out while a listing is written over an earlier one: at
// whichever allocation of the writer it happens, the listing is afterwards
// the earlier one as it was or the whole new one, never one emptied or cut
// short: nothing is asked for once the file is open, not even for text
// that must be converted.
#include <sys/stat.h>
#include <sys/wait.h>

#include <string>

#include "ListingFixture.h"
#include "foundation/Memory.h"

using machinetest::ListingFixture;

namespace {

class ListingMemory : public ListingFixture {};

TEST_F(ListingMemory, RunningOutLeavesTheEarlierListingOrTheWholeNewOne) {
  // The Japanese text of the DC and a label column wider than the buffer
  // are written while the file is open.
  AddLine(L"P", L"START", L"", 0, 1);
  AddLine(L"", L"RET", L"", 0, 1);
  AddLine(std::wstring(70000, L'W').c_str(), L"DS", L"0", 1, 0);
  AddLine(L"MSG", L"DC", L"'\u6f22\u5b57'", 1, 2);
  AddLine(L"", L"END", L"", 3, 0);
  AddProgram(0, 4, 3, 2);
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
      qel::b->SetLang(1);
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
  // Memory ran out only before the file was opened, and the last run had
  // all it asked for.
  EXPECT_EQ(seen, std::string(static_cast<std::size_t>(count), 'E') + 'W');
}

}  // namespace
