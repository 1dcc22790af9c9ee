/*
 * Checks that FillSlots replaces each slot once, left to right, never refilling inserted text, and
 * leaves unknown braces alone.
 */
#include <gtest/gtest.h>

#include "foundation/TextFill.h"

namespace {

TEST(TextFill, SlotsAreFilledOnceFromLeftToRight) {
  using qel::FillSlots;
  EXPECT_EQ(FillSlots(L"{K}: {Q} and {Q}", {{L"{K}", L"{Q}"}, {L"{Q}", L"x{K}"}}),
            L"{Q}: x{K} and x{K}");
  EXPECT_EQ(FillSlots(L"{none} {", {{L"{K}", L"1"}}), L"{none} {");
}

}  // namespace
