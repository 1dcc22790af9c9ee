#include <gtest/gtest.h>

#include <string>

#include "foundation/CToolStd.h"

using qel::tStd;

namespace {

// The trim in place gives what the copying trim gives, and leaves a CR, a
// full-width space and the blanks inside the text alone.
TEST(CToolStdTrim, InPlaceMatchesTheCopyingTrim) {
  const wchar_t* const texts[] = {L"",          L" ",           L"\t \t",  L"GR1,GR2",
                                  L"\t a b \t", L"  X",         L"X\t\t",  L"\x3000X\x3000",
                                  L"X\r",       L" 'a b' ; c ", L"\t\tA\t"};
  for (const wchar_t* text : texts) {
    std::wstring s = text;
    tStd->TrimSpTabIn(s);
    EXPECT_EQ(s, tStd->TrimSpTab(text)) << static_cast<int>(std::wstring(text).size());
  }
  std::wstring s = L"  GR1 ,  GR2\t";
  tStd->TrimSpTabIn(s);
  EXPECT_EQ(s, L"GR1 ,  GR2");
}

}  // namespace
