// The DS statement: the check of its count text and the word count.
#include "dcds/DcdsFixture.h"

namespace {

using qel::cs;
using testsupport::StdoutCapture;

// words is word_kazu after both calls, and errors and warnings are the counts; printed set to
// nullptr skips the output check.
struct DsCase {
  const wchar_t* count;
  int check;  // result of the check; -1 stands for "minus the error count"
  int limit;  // result of the word count
  int words;
  int errors;
  int warnings;
  const char* printed;
};

// Shared tail of the non-numeral message; the offending character and the quoted count come before
// it.
const char* const kNonNumeral =
    ": Non numerical character is detected. An operand at DS must be specified in decimal "
    "number. And it must be positive or zero. It cannot be specified in hexadecimal. Spec. of "
    "casl2  2.3 (3) \n";

TEST_F(DcdsTest, DsCountAndItsLimits) {
  // Each message names the first character that stops the count after an optional leading '+',
  // then the quoted count. Most add a strtol line whose buf shows the value read before that
  // character, or 0 when there is none. "-5" gets no strtol line.
  const std::string plus12 = std::string("Error : line 2: +:  \"1+2\" ") + kNonNumeral +
                             "Prg. Error: Fail to strtol(); buf=1\n";
  const std::string oneA = std::string("Error : line 2: A:  \"1A\" ") + kNonNumeral +
                           "Prg. Error: Fail to strtol(); buf=1\n";
  const std::string hash = std::string("Error : line 2: #:  \"#10\" ") + kNonNumeral +
                           "Prg. Error: Fail to strtol(); buf=0\n";
  const std::string minus = std::string("Error : line 2: -:  \"-5\" ") + kNonNumeral;
  const std::string sign = std::string("Error : line 2: +:  \"+\" ") + kNonNumeral +
                           "Prg. Error: Fail to strtol(); buf=0\n";
  const std::string twice = std::string("Error : line 2: +:  \"++5\" ") + kNonNumeral +
                            "Prg. Error: Fail to strtol(); buf=0\n";
  // Leading zeros and one '+' are accepted, text after a blank is ignored ("10 XYZ") and a
  // trailing comma only warns. word_kazu still takes a value after an error ("1A" gives 1, "-5"
  // gives -5). Above 65035 the word count returns -2, and above 65535 it returns -1, each with one
  // error. An overlong count saturates at 2147483647.
  const DsCase cases[] = {
      {L"10", 0, 0, 10, 0, 0, ""},
      {L"010", 0, 0, 10, 0, 0, ""},
      {L"09", 0, 0, 9, 0, 0, ""},
      {L"+5", 0, 0, 5, 0, 0, ""},
      {L"0", 0, 0, 0, 0, 0, ""},
      {L"", -1, 0, 0, 1, 0,
       "Error : line 2: The operand is empty. A constant in decimal number is expected at the "
       "right side of DS assembler instruction. \n"},
      {L"1A", -1, 0, 1, 1, 0, oneA.c_str()},
      {L"#10", -1, 0, 0, 1, 0, hash.c_str()},
      {L"-5", -1, 0, -5, 1, 0, minus.c_str()},
      {L"1+2", -1, 0, 1, 1, 0, plus12.c_str()},
      {L"+", -1, 0, 0, 1, 0, sign.c_str()},
      {L"++5", -1, 0, 0, 1, 0, twice.c_str()},
      {L"10 ,", 0, 0, 10, 0, 1,
       "Warning : line 2: A comma is of no use at the end of the operand of DS assembler "
       "instruction. It could be deleted. \n"},
      {L"10 XYZ", 0, 0, 10, 0, 0, ""},
      {L"65035", 0, 0, 65035, 0, 0, ""},
      {L"65036", 0, -2, 65036, 1, 0,
       "Error : line 2: More than 65035 words cannot be reserved, because 500 words has been "
       "prereserved for Stack Area in comet2. \n"},
      {L"65535", 0, -2, 65535, 1, 0, nullptr},
      {L"65536", 0, -1, 65536, 1, 0,
       "Error : line 2: More than 65535 words cannot be reserved, because the come2 is a "
       "16-bit machine. \n"},
      {L"99999999999999999999", 0, -1, 2147483647, 1, 0, nullptr},
  };
  for (const DsCase& c : cases) {
    SCOPED_TRACE(U8(c.count));
    Reset();
    const int line = FieldLine(L"DS", c.count);
    // The DS checks read Oprnd1ChH, so the count goes there as well.
    Line(line).Oprnd1ChH = c.count;
    StdoutCapture cap;
    const int check = cs->OprndAtDS_NW(line);
    // A failing check returns minus the error count, which after Reset is -1.
    EXPECT_EQ(check, c.check < 0 ? -cs->ErrKazu : 0);
    // The word count runs and sets word_kazu even after a failed check.
    EXPECT_EQ(cs->SetWordKazuAtDS_NW(line), c.limit);
    const std::string printed = cap.Stop();
    if (c.printed != nullptr) {
      EXPECT_EQ(printed, c.printed);
    }
    EXPECT_EQ(Line(line).word_kazu, c.words);
    EXPECT_EQ(cs->ErrKazu, c.errors);
    EXPECT_EQ(cs->WarnKazu, c.warnings);
  }
}

// Each call sees only the changed Oprnd1ChH, and the counts add up across the calls; the 65535
// limit message stays in English.
TEST_F(DcdsTest, DsMessagesInJapanese) {
  cs->SetLang(0);
  FieldLine(L"DS", L"");
  StdoutCapture cap;
  cs->OprndAtDS_NW(1);
  Line(1).Oprnd1ChH = L"1+2";
  cs->OprndAtDS_NW(1);
  Line(1).Oprnd1ChH = L"3 ,";
  cs->OprndAtDS_NW(1);
  Line(1).Oprnd1ChH = L"70000";
  cs->SetWordKazuAtDS_NW(1);
  EXPECT_EQ(cap.Stop(),
            "エラー： 2 行目： DS 命令 の 右に オペランド（10 進定数）の記述がない。 \n"
            "エラー： 2 行目： : +:  \"1+2\" : DS 命令のオペランドに正の十進数以外の文字がある。 "
            "DS アセンブラ命令のオペランドは、ゼロまたはゼロ以上の正の十進数で指定する。 "
            "CASL2の仕様：２．３　アセンブラ命令（３）\n"
            "警告： 2 行目： DS 命令のオペランドの場合、数字の右に( ,) は不要。 空白でよい。\n"
            "Error : line 2: More than 65535 words cannot be reserved, because the come2 is a "
            "16-bit machine. \n");
  EXPECT_EQ(cs->ErrKazu, 3);
  EXPECT_EQ(cs->WarnKazu, 1);
}

// On a DC line the DS check returns -1 and the word count returns 0; both print internal messages
// and count no error.
TEST_F(DcdsTest, DsStepsOnAnotherLine) {
  FieldLine(L"DC", L"1");
  StdoutCapture cap;
  EXPECT_EQ(cs->OprndAtDS_NW(1), -1);
  EXPECT_EQ(cs->SetWordKazuAtDS_NW(1), 0);
  EXPECT_EQ(cap.Stop(), "Prg. Error: DC should have been DS.\nPrg. Error: ");
  EXPECT_EQ(cs->ErrKazu, 0);
}

}  // namespace
