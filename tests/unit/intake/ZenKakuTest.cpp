/*
 * Tests the checks for full-width (two-byte) spaces and characters in a word: the two wide-string
 * forms, the pointer form and the reporter of a two-byte character. Every check takes a line index
 * and prints it 1-based. The wide forms return the position of the first U+3000, while the pointer
 * form returns 1 when one is found. A printed message counts one error in `ErrKazu`.
 */
#include <gtest/gtest.h>

#include <string>

#include "IntakeTestSupport.h"
#include "TestSupport.h"

using intaketest::Load;
using qel::cs;
using testsupport::StdoutCapture;
using testsupport::U8;

namespace {

constexpr int EN = 1;
constexpr int JA = 0;

// Message tails that follow the line prefix and the quoted word in the expected output.
const char* const kSpaceEn =
    "There is a 2-byte space in the word. A 2-byte space is not allowed to be used in casl2. A "
    "1-byte space is allowed to be used in casl2.  Remove off the 2-byte space in the word. \n";
const char* const kSpaceJa =
    " の中に全角の空白がある。 CASL2には全角の空白は使えない。　 CASL2では半角の空白を使う。\n";

TEST(ZenKakuSpaceAnalyst, WideStringForms) {
  struct Case {
    std::wstring word;
    int lang;
    int rc;
    std::string out;
  };
  const Case cases[] = {
      {L"AB\x3000"
       L"C",
       EN, 2, std::string("Error : line 4:  \"AB　C\" : ") + kSpaceEn},
      {L"AB\x3000"
       L"C",
       JA, 2, std::string("エラー： 4 行目： エラー：  \"AB　C\" ") + kSpaceJa},
      {L"\x3000LD", EN, 0, std::string("Error : line 4:  \"　LD\" : ") + kSpaceEn},
      {L"ABC\x3000X\x3000", EN, 3, std::string("Error : line 4:  \"ABC　X　\" : ") + kSpaceEn},
      {L"ABC", EN, 0, ""},
      {L"", JA, 0, ""},
  };
  for (const Case& c : cases) {
    // Form 0 calls `ZenKakuSpaceAnalystNW` and form 1 calls `ZenKakuSpaceAnalystNAW`; both must
    // give the same result and text for every case.
    for (int form = 0; form < 2; ++form) {
      Load({L"", L"", L"", L" X"}, c.lang);
      StdoutCapture cap;
      EXPECT_EQ(
          form == 0 ? cs->ZenKakuSpaceAnalystNW(c.word, 3) : cs->ZenKakuSpaceAnalystNAW(c.word, 3),
          c.rc);
      EXPECT_EQ(cap.Stop(), c.out) << U8(c.word);
      EXPECT_EQ(cs->ErrKazu, c.out.empty() ? 0 : 1);
    }
  }
}

TEST(ZenKakuSpaceAnalyst, PointerForm) {
  Load({L" X"}, JA);
  StdoutCapture cap;
  EXPECT_EQ(cs->ZenKakuSpaceAnalyst(L"GR\x3000"
                                    L"1",
                                    0),
            1);
  EXPECT_EQ(cap.Stop(), std::string("エラー： 1 行目： エラー：  \"GR　1\" : ") + kSpaceJa);
  cs->SetLang(EN);
  StdoutCapture cap2;
  EXPECT_EQ(cs->ZenKakuSpaceAnalyst(L"\x3000", 0), 1);
  // A null pointer, an empty string and a word without U+3000 all return 0 and print nothing.
  EXPECT_EQ(cs->ZenKakuSpaceAnalyst(nullptr, 0), 0);
  EXPECT_EQ(cs->ZenKakuSpaceAnalyst(L"", 0), 0);
  EXPECT_EQ(cs->ZenKakuSpaceAnalyst(L"GR1", 0), 0);
  EXPECT_EQ(cap2.Stop(), std::string("Error : line 1:  \"　\" : ") + kSpaceEn);
  // Two faults were printed, one in each language, and both are counted.
  EXPECT_EQ(cs->ErrKazu, 2);
}

TEST(ZenKakuMoziAnalyst, ReportsTheFirstTwoByteCharacter) {
  struct Case {
    std::wstring word;
    int lang;
    int rc;
    std::string out;
  };
  // "Aé" gives -2 and a message that also echoes the loaded source line. Plain ASCII gives 1. A
  // word holding a full-width letter or hiragana gives 0 and prints nothing, as does an empty
  // word.
  const Case cases[] = {
      {L"A\x00E9", EN, -2,
       "Error : line 1:  \"Aé\" : LAB LD GR1,Aé: \n"
       "There is a 2-byte character in the word. This character is not allowed to use in CASL2. "
       "Remove off the 2-byte character. \n"},
      {L"A\x00E9", JA, -2,
       "エラー： 1 行目：  \"Aé\" :  の中に全角の文字がある。 CASL2では全角の文字は使えない。\n"},
      {L"ABC", EN, 1, ""},
      {L"\xFF21\x00E9", EN, 0, ""},  // a full-width letter first ends the look
      {L"A\x3042", EN, 0, ""},
      {L"", EN, 0, ""},
  };
  for (const Case& c : cases) {
    // The loaded line is what the English message echoes; the word under test is passed
    // separately.
    Load({L"LAB LD GR1,A\x00E9"}, c.lang);
    StdoutCapture cap;
    EXPECT_EQ(cs->ZenKakuMoziAnalyst(c.word.c_str(), 0, L""), c.rc);
    EXPECT_EQ(cap.Stop(), c.out) << U8(c.word);
    EXPECT_EQ(cs->ErrKazu, c.rc == -2 ? 1 : 0);
  }
  // A line index outside the table reads nothing of it.
  Load({}, EN);
  StdoutCapture cap;
  EXPECT_EQ(cs->ZenKakuMoziAnalyst(L"\x00E9", 5, L""), -2);
  EXPECT_EQ(cap.Stop().substr(0, 27), "Error : line 6:  \"é\" : : \n");
}

}  // namespace
