/*
 * Tests of the tStd string helpers: trimming at each end, decimal and ordinal formatting, copies
 * bounded by a capacity, and conversion between UTF-8 and wide strings. Conversions are also
 * checked under the plain "C" locale, and the environment locale is restored afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <clocale>

#include "TestSupport.h"
#include "foundation/CToolStd.h"

using qel::tStd;

namespace {

TEST(CToolStdTrim, EachTrimTouchesOnlyItsEnds) {
  // TrimSpTab strips spaces and tabs at both ends; the L and R variants strip one end only.
  EXPECT_EQ(tStd->TrimSpTab(L"\t a b \t"), L"a b");
  EXPECT_EQ(tStd->TrimSpTabL(L"\t a b \t"), L"a b \t");
  EXPECT_EQ(tStd->TrimSpTabR(L"\t a b \t"), L"\t a b");
  // TrimR also removes the ideographic space U+3000, which TrimSpTab keeps (next case).
  EXPECT_EQ(tStd->TrimR(L"abc \t\x3000"), L"abc");
  EXPECT_EQ(tStd->TrimSpTab(L"\x3000"
                            L"a"),
            L"\x3000"
            L"a");
  EXPECT_EQ(tStd->TrimSpCrTabR(L"abc\r"), L"abc");
  // A carriage return is stripped only when it is last: here the newline is not trimmed, so the CR
  // before it stays.
  EXPECT_EQ(tStd->TrimSpCrTabR(L"abc\r\n"), L"abc\r\n");
  EXPECT_EQ(tStd->TrimSpTab(L" \t \t"), L"");
  EXPECT_EQ(tStd->TrimR(L""), L"");
}

TEST(CToolStdNumbers, DecimalAndOrdinals) {
  EXPECT_EQ(tStd->IntToStr(-32768), "-32768");
  for (const int n : {0, 7, -7, 10, 65535, -32768, INT_MAX, INT_MIN})
    EXPECT_EQ(tStd->IntToWStr(n), std::to_wstring(n));
  EXPECT_EQ(tStd->IntToStrW(65535), L"65535");
  // Only 1, 2 and 3 get "st", "nd" and "rd". All other values, including 21, 22, 0 and -1, get
  // "th".
  const std::pair<int, const wchar_t*> ords[] = {
      {1, L"1st"},   {2, L"2nd"},   {3, L"3rd"},   {4, L"4th"}, {11, L"11th"}, {12, L"12th"},
      {13, L"13th"}, {21, L"21th"}, {22, L"22th"}, {0, L"0th"}, {-1, L"-1th"}};
  for (const auto& o : ords) EXPECT_EQ(tStd->GetOrdinalNrStrW(o.first), o.second) << o.first;
  EXPECT_EQ(tStd->GetOrdinalNrStr(23), "23th");
}

TEST(CToolStdCopy, CopiesHonourTheirCapacity) {
  char n[8];
  // A capacity of 5 keeps 4 characters plus the terminator, so "abcdefgh" becomes "abcd".
  tStd->StrNCpyS(n, "abcdefgh", 5);
  EXPECT_STREQ(n, "abcd");
  tStd->StrNCpyS(n, "ab", 5);
  EXPECT_STREQ(n, "ab");
  // The capacity is sizeof n = 8, so seven digits are kept.
  tStd->StrCpyS(n, sizeof n, "0123456789");
  EXPECT_STREQ(n, "0123456");

  wchar_t w[4] = {L'x', L'x', L'x', L'x'};
  // CopyStrS returns its destination and truncates to capacity 4 minus the terminator.
  EXPECT_EQ(tStd->CopyStrS(w, 4, L"abcdef"), w);
  EXPECT_STREQ(w, L"abc");
  tStd->WCsCpyS(w, 4, L"z");
  EXPECT_STREQ(w, L"z");
  // A null source leaves an empty string.
  tStd->CopyStrS(w, 4, nullptr);
  EXPECT_STREQ(w, L"");
  tStd->StrCpyS(w, 4, L"ab");
  EXPECT_STREQ(w, L"ab");
}

TEST(CToolStdConvert, RoundTripAndValidPrefix) {
  const std::string ja = "アセンブル成功 é";
  std::wstring w = tStd->strTOwstr(ja);
  EXPECT_EQ(w, L"アセンブル成功 é");
  // The string has nine wide characters: seven Japanese, a space and é.
  EXPECT_EQ(w.size(), 9u);
  EXPECT_EQ(tStd->wstrTOstr(w), ja);
  EXPECT_EQ(tStd->strTOwstr(""), L"");
  EXPECT_EQ(tStd->wstrTOstr(L""), "");
  // An invalid byte ends the conversion; a truncated sequence too.
  EXPECT_EQ(tStd->strTOwstr("ab\xff"
                            "cd"),
            L"ab");
  EXPECT_EQ(tStd->strTOwstr("ab\xe3\x82"), L"ab");
  // A NUL is shown as "?" and the text goes on, so no message is cut at it.
  EXPECT_EQ(tStd->wstrTOstr(std::wstring(L"ab\0cd", 5)), "ab?cd");
  // Every length of UTF-8 sequence; a code that is no character is "?".
  EXPECT_EQ(tStd->wstrTOstr(L"A\u00E9\u90CE\U0001F600"), "A\xC3\xA9\xE9\x83\x8E\xF0\x9F\x98\x80");
  // A lone surrogate value is not a character, so it becomes "?".
  EXPECT_EQ(tStd->wstrTOstr(std::wstring{L'a', static_cast<wchar_t>(0xD800), L'b'}), "a?b");
  // A character the locale cannot encode becomes "?", and the rest follows.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(tStd->wstrTOstr(L"abé"), "ab?");
  EXPECT_EQ(tStd->wstrTOstr(L"Stop！ Correct it."), "Stop? Correct it.");
  EXPECT_EQ(tStd->wstrTOstr(L"メニュー:"), "????:");
  EXPECT_EQ(tStd->wstrTOstr(std::wstring(L"\0a\0", 3)), "?a?");
  std::setlocale(LC_ALL, "");
}

}  // namespace
