/*
 * Exercises the character-class scanners, the decimal and hexadecimal literal checks with their
 * converters, and the 64-bit reader and bit truncations in qel::constants. The check functions
 * return 0 or a negative code and print errors. The converters return the value and print a range
 * note. The second and third arguments of each check appear in its messages as the line index plus
 * one and the constant index plus one.
 */
#include <cstdint>
#include <limits>

#include "ConstantsFixture.h"
#include "constants/ConstantsCommon.h"

namespace {

using qel::cs;

TEST_F(ConstantsTest, CharacterClassPositions) {
  struct Row {
    const wchar_t* text;
    int daiNr, ko, daiNrAny;
  };
  // CkDaiNrMoziNAW gives the 0-based position of the first character that is not a capital letter
  // or digit ("AB-C" gives 2, "LABEL１" gives 5). Position 0 is ambiguous between "none" and
  // "first", which CkDaiNrMozi settles with 1 or 0. CkKoMoziNAW gives the position of a lower-case
  // letter the same way.
  const Row rows[] = {
      {L"", 0, 0, 0},        {L"AB12", 0, 0, 0},  {L"AB-C", 2, 0, 1}, {L"-ABC", 0, 0, 1},
      {L"LABEL１", 5, 0, 1}, {L"ABc", 2, 2, 1},   {L"abc", 0, 0, 1},  {L"AＢ", 1, 0, 1},
      {L"GR1", 0, 0, 0},     {L"BUF+1", 3, 0, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(U8(r.text));
    EXPECT_EQ(cs->CkDaiNrMoziNAW(r.text), r.daiNr);
    EXPECT_EQ(cs->CkKoMoziNAW(r.text), r.ko);
    EXPECT_EQ(cs->CkDaiNrMozi(r.text), r.daiNrAny);
  }
  EXPECT_EQ(cs->CkMoziKazu(L""), 0);
  EXPECT_EQ(cs->CkMoziKazu(L"ABCDEFGHI"), 9);

  // Positions count the '#', so "#12G4" gives 3. Lower-case hex digits are flagged, and a bare "#"
  // gives 0.
  const std::pair<const wchar_t*, int> hex[] = {
      {L"#1234", 0}, {L"#12G4", 3}, {L"#G123", 1}, {L"#ff00", 1}, {L"#", 0}};
  for (const auto& h : hex) EXPECT_EQ(cs->CkHexMoziNAW(h.first), h.second) << U8(h.first);
}

// Decimal literals: check, value and range caution, message by message.
TEST_F(ConstantsTest, DecimalLiterals) {
  struct Row {
    const wchar_t* text;
    int check;
    int value;
    const char* out;
  };
  // Leading zeros and a plus sign are accepted. Values outside -32768 to 32767 return at full
  // width with one note. 4294967296 returns its low 32 bits, 0. The 20-digit value saturates to
  // the int64 maximum, which the note prints, and whose low 32 bits are -1. For "-1x" the error
  // quotes the text without its sign.
  const Row rows[] = {
      {L"123", 0, 123, ""},
      {L"+5", 0, 5, ""},
      {L"-32768", 0, -32768, ""},
      {L"32767", 0, 32767, ""},
      {L"010", 0, 10, ""},
      {L"0009", 0, 9, ""},
      {L"32768", 0, 32768,
       "Note : line 3:  Constant Nr=2: 32768 The decimal number constant is out of range. It "
       "should be between -32768 and 32767. So its lower 16-bits are saved in a memory. (Spec. "
       "2.3 (4)) \n"},
      {L"-40000", 0, -40000,
       "Note : line 3:  Constant Nr=2: -40000 The decimal number constant is out of range. It "
       "should be between -32768 and 32767. So its lower 16-bits are saved in a memory. (Spec. "
       "2.3 (4)) \n"},
      // The whole value is judged, whatever its size; the low 32 bits return.
      {L"4294967296", 0, 0,
       "Note : line 3:  Constant Nr=2: 4294967296 The decimal number constant is out of range. "
       "It should be between -32768 and 32767. So its lower 16-bits are saved in a memory. "
       "(Spec. 2.3 (4)) \n"},
      {L"99999999999999999999", 0, -1,
       "Note : line 3:  Constant Nr=2: 9223372036854775807 The decimal number constant is out "
       "of range. It should be between -32768 and 32767. So its lower 16-bits are saved in a "
       "memory. (Spec. 2.3 (4)) \n"},
      {L"12a", -1, 0,
       "Error : line 3:  Constant Nr=2:  \"12a\" : There is non-numerical letter in the decimal "
       "constant. \n"},
      {L"-1x", -1, 0,
       "Error : line 3:  Constant Nr=2:  \"1x\" : There is non-numerical letter in the decimal "
       "constant. \n"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(U8(r.text));
    cs->SetKazuZero();
    const std::string out = Printed([&] {
      // An ASSERT failure here leaves only the lambda, so the conversion is skipped for a failed
      // check.
      ASSERT_EQ(cs->CkDecConstG(r.text, 2, 1), r.check);
      if (r.check == 0) {
        EXPECT_EQ(cs->DecStrToIntG(r.text, 2, 1), r.value);
      }
    });
    EXPECT_EQ(out, r.out);
    EXPECT_EQ(cs->ErrKazu, r.check < 0 ? 1 : 0);
    // A note is counted only for a valid value that printed a range note.
    EXPECT_EQ(cs->NoteKazu, r.check == 0 && out.size() > 0 ? 1 : 0);
  }
}

TEST_F(ConstantsTest, HexadecimalLiterals) {
  struct Row {
    const wchar_t* text;
    int check;
    int value;
    const char* out;
  };
  // Codes: -1 for a bad or lower-case digit, -2 for more than four digits, -3 for nothing after
  // '#', -4 for fewer than four. "#12G45" is both too long and has a bad digit, but reports only
  // the -1 error once.
  const Row rows[] = {
      {L"#00FF", 0, 255, ""},
      {L"#FFFF", 0, 65535, ""},
      {L"#ffff", -1, 0,
       "Error : line 1:  Constant Nr=1:  \"ffff\" : A hexadecimal number is written in 0-9 and "
       "A-F. A hexadecimal number is written in capital letter. \n"},
      {L"#", -3, 0, "There is no description at the right side of #. \n"},
      {L"#12345", -2, 0,
       "Error : line 1:  Constant Nr=1  \"12345\"  A hexadecimal number should be written in "
       "four letters. There are 5 letters in it. \n"},
      {L"#1", -4, 0,
       "Error : line 1:  Constant Nr=1:  \"1\"  A hexadecimal number is written in four "
       "letters. There is only one letter in it. \n"},
      {L"#123", -4, 0,
       "Error : line 1:  Constant Nr=1:  \"123\"  A hexadecimal number is written in four "
       "letters. There are only 3 letters in it. \n"},
      {L"#12G45", -1, 0,
       "Error : line 1:  Constant Nr=1:  \"12G45\" : A hexadecimal number is written in 0-9 and "
       "A-F. A hexadecimal number is written in capital letter. \n"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(U8(r.text));
    cs->SetKazuZero();
    const std::string out = Printed([&] {
      ASSERT_EQ(cs->CkHexConstG(r.text, 0, 0), r.check);
      if (r.check == 0) {
        EXPECT_EQ(cs->HexStrToIntG(r.text, 0, 0), r.value);
      }
    });
    EXPECT_EQ(out, r.out);
    EXPECT_EQ(cs->ErrKazu, r.check < 0 ? 1 : 0);
  }
}

TEST_F(ConstantsTest, LiteralMessagesInJapanese) {
  Reset(0);
  // Counters accumulate over the five calls: four errors from the checks and one note from
  // converting 40000.
  EXPECT_EQ(
      Printed([] { cs->CkDecConstG(L"-1x", 4, 0); }),
      U8(L"エラー： 5 行目： 1 番目の定数： : \"1x\" : 10進定数の中に数字以外の文字がある。\n"));
  EXPECT_EQ(Printed([] { cs->DecStrToIntG(L"40000", 4, 1); }),
            U8(L"注意： 5 行目： : 2 番目の定数： : 十進定数 40000 が -32768 から 32767 "
               L"までの範囲にないので、その下位１６ビットが格納される。（仕様2・3（４））  \n"));
  EXPECT_EQ(Printed([] { cs->CkHexConstG(L"#12G", 4, 0); }),
            U8(L"エラー： 5 行目： : 1 番目の定数： :  \"12G\" :  16進数は 0-9 の数字と "
               L"A-F の英大文字で記述する。\n"));
  EXPECT_EQ(
      Printed([] { cs->CkHexConstG(L"#12345", 4, 0); }),
      U8(L"エラー： 5 行目： 1 番目の定数：  \"12345\"  16進数は4文字で記述する。5 文字ある。\n"));
  EXPECT_EQ(
      Printed([] { cs->CkHexConstG(L"#1", 4, 0); }),
      U8(L"エラー： 5 行目： 1 番目の定数：  \"1\"  16進数は4文字で記述する。1 文字しかない。\n"));
  EXPECT_EQ(cs->ErrKazu, 4);
  EXPECT_EQ(cs->NoteKazu, 1);
}

// ReadDec64 clamps at the int64 limits instead of overflowing. Low16 and Low32 keep the low bits
// as a two's-complement int, so -32769 gives 0x7FFF and 2147483648 gives INT_MIN.
TEST_F(ConstantsTest, DecimalReadingSaturatesWithoutOverflow) {
  using qel::constants::ReadDec64;
  const std::int64_t mx = std::numeric_limits<std::int64_t>::max();
  const std::int64_t mn = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(ReadDec64(L"9223372036854775807"), mx);
  EXPECT_EQ(ReadDec64(L"9223372036854775808"), mx);
  EXPECT_EQ(ReadDec64(L"-9223372036854775808"), mn);
  EXPECT_EQ(ReadDec64(L"-9223372036854775809"), mn);
  EXPECT_EQ(ReadDec64(L"-123456789012345678901234567890"), mn);
  EXPECT_EQ(ReadDec64(L"+0042"), 42);
  EXPECT_EQ(qel::constants::Low16(-32769), 0x7FFF);
  EXPECT_EQ(qel::constants::Low16(mn), 0);
  EXPECT_EQ(qel::constants::Low32(4294967295LL), -1);
  EXPECT_EQ(qel::constants::Low32(mn), 0);
  EXPECT_EQ(qel::constants::Low32(2147483648LL), std::numeric_limits<int>::min());
}

}  // namespace
