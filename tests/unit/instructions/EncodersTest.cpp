// The machine-instruction encoders on hand-filled lines: first word, word
// count, result, console text and counters, one row per statement.
#include "analysis/AnalysisFixture.h"

namespace {

using qel::cs;
using testsupport::StdoutCapture;

// One row of an encoder table: the statement to encode, then what the record, the return value,
// the three counters on cs and the captured stdout must hold afterwards.
struct Case {
  const wchar_t* op;
  // The operands as the operand split leaves them (separating commas kept).
  const wchar_t* o1;
  const wchar_t* o2;
  const wchar_t* o3;
  // Expected first_word after the run; rows for refused operands still carry whatever register
  // digits the encoder had stored, e.g. 0x0012.
  int first;
  // Expected word_kazu after the run; rows where the encoder never sets it show the value
  // ArrivingWordKazu gave.
  int words;
  // Expected return value; rows that refuse the statement expect 1 or 2, yet some rows with
  // errors, such as LD with no operand 2, expect 0.
  int result;
  // Expected totals of ErrKazu, WarnKazu and MemoKazu on cs after the run, not increments.
  int errors;
  int warnings;
  int memos;
  // Exact console text; a message that ends without a newline leaves the line open, so the next
  // message follows on it.
  const char* out;
};

// The word count the statement analysis leaves before the dispatch.
int ArrivingWordKazu(const std::wstring& op) {
  // POP and START arrive with one word, ops accepted by IsJumpGroupOp or IsCallPushSvcGroupOp with
  // two, and all others with zero, so for LD and the like the expected count comes only from the
  // encoder.
  if (op == L"POP" || op == L"START") return 1;
  if (qel::CTool::IsJumpGroupOp(op) || qel::CTool::IsCallPushSvcGroupOp(op)) return 2;
  return 0;
}

class EncodersTest : public AnalysisTest {
 public:
  // Puts the statement on line 2 of a small program and dispatches it.
  static int Encode(const Case& c, std::string& out) {
    Reset();
    // Cleared so that a value set by an earlier test or row does not carry into this one;
    // MissingAddressIgnoresTheCommaOfAnEarlierLine sets it to 1 on purpose.
    cs->CommaAriFlagForNextOprnd = 0;
    Program({L"PRG\tSTART", L"", L"\tEND"});
    qel::TSrcDataW& rec = Line(1);
    rec.OpStr = c.op;
    rec.Oprnd1ChH = c.o1;
    rec.Oprnd2ChH = c.o2;
    rec.Oprnd3ChH = c.o3;
    rec.word_kazu = ArrivingWordKazu(c.op);
    // The 0x7777 sentinel shows which encoders leave the word alone: both START rows still expect
    // 0x7777.
    rec.first_word = 0x7777;  // every encoder starts the word afresh
    StdoutCapture cap;
    // The capture covers only the dispatch, so any output from Reset and Program never reaches the
    // comparison.
    const int r = Dispatch(c.op);
    out = cap.Stop();
    return r;
  }

  // Maps an op name to its TCorrectScode member through a fixed table and calls it on cs with
  // argument 1, the same index as the record Encode fills and Run checks.
  static int Dispatch(const std::wstring& op) {
    using E = int (qel::TCorrectScode::*)(int);
    const struct {
      const wchar_t* op;
      E e;
    } kTable[] = {
        {L"LD", &qel::TCorrectScode::ld2NW},       {L"ST", &qel::TCorrectScode::st2NW},
        {L"LAD", &qel::TCorrectScode::lad2NW},     {L"ADDA", &qel::TCorrectScode::adda2NW},
        {L"SUBA", &qel::TCorrectScode::suba2NW},   {L"ADDL", &qel::TCorrectScode::addl2NW},
        {L"SUBL", &qel::TCorrectScode::subl2NW},   {L"AND", &qel::TCorrectScode::and2NW},
        {L"OR", &qel::TCorrectScode::or2NW},       {L"XOR", &qel::TCorrectScode::xor2NW},
        {L"CPA", &qel::TCorrectScode::cpa2NW},     {L"CPL", &qel::TCorrectScode::cpl2NW},
        {L"SLA", &qel::TCorrectScode::sla2NW},     {L"SRA", &qel::TCorrectScode::sra2NW},
        {L"SLL", &qel::TCorrectScode::sll2NW},     {L"SRL", &qel::TCorrectScode::srl2NW},
        {L"POP", &qel::TCorrectScode::pop2NW},     {L"JMI", &qel::TCorrectScode::jmi2NW},
        {L"JNZ", &qel::TCorrectScode::jnz2NW},     {L"JZE", &qel::TCorrectScode::jze2NW},
        {L"JUMP", &qel::TCorrectScode::jump2NW},   {L"JPL", &qel::TCorrectScode::jpl2NW},
        {L"JOV", &qel::TCorrectScode::jov2NW},     {L"PUSH", &qel::TCorrectScode::push2NW},
        {L"CALL", &qel::TCorrectScode::call2NW},   {L"SVC", &qel::TCorrectScode::svc2NW},
        {L"START", &qel::TCorrectScode::start2NW},
    };
    // A linear scan over the table; the first exact match wins, and its return value passes
    // straight back to the caller.
    for (const auto& t : kTable)
      if (op == t.op) return (cs->*t.e)(1);
    // An op with no table entry fails the current test but still returns -1, so the caller's own
    // checks run and show the mismatch too.
    ADD_FAILURE() << "no encoder for " << U8(op);
    return -1;
  }

  // Runs each row in order through Encode and checks every column; the SCOPED_TRACE names the op
  // and operands so a failure points at its row.
  static void Run(const Case* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      const Case& c = cases[i];
      SCOPED_TRACE(U8(std::wstring(c.op) + L" " + c.o1 + c.o2 + c.o3));
      std::string out;
      const int r = Encode(c, out);
      EXPECT_EQ(out, c.out);
      // On a mismatch the actual word is also printed in hex, the form the table uses.
      EXPECT_EQ(Line(1).first_word, c.first) << std::hex << Line(1).first_word;
      EXPECT_EQ(Line(1).word_kazu, c.words);
      EXPECT_EQ(r, c.result);
      EXPECT_EQ(cs->ErrKazu, c.errors);
      EXPECT_EQ(cs->WarnKazu, c.warnings);
      EXPECT_EQ(cs->MemoKazu, c.memos);
    }
  }
};

// In the register form both register digits fill the low byte: LD GR1,GR2 gives 0x1412 in one
// word. The address form keeps r1 and the index register there: LD GR3,BUF,GR4 gives 0x1034 in two
// words. Names that are not exact registers, such as GR2X, GR10 or GR8, take the address way, and
// the jump rows carry only the index register: JUMP LOOP,GR3 gives 0x6403.
TEST_F(EncodersTest, SoundStatementsGetTheirFirstWordAndWordCount) {
  const Case cases[] = {
      {L"LD", L"GR1,", L"GR2", L"", 0x1412, 1, 0, 0, 0, 0, ""},
      {L"LD", L"GR3,", L"BUF,", L"GR4", 0x1034, 2, 0, 0, 0, 0, ""},
      {L"LD", L"GR1,", L"GR2X", L"", 0x1010, 2, 0, 0, 0, 0, ""},
      {L"LD", L"GR1,", L"GR10", L"", 0x1010, 2, 0, 0, 0, 0, ""},
      // GR2, is an address text for LD, GR3 its index register.
      {L"LD", L"GR1,", L"GR2,", L"GR3", 0x1013, 2, 0, 0, 0, 0, ""},
      {L"ADDA", L"GR1,", L"GR2", L"", 0x2412, 1, 0, 0, 0, 0, ""},
      {L"SUBA", L"GR6,", L"=5", L"", 0x2160, 2, 0, 0, 0, 0, ""},
      {L"ADDL", L"GR0,", L"GR7", L"", 0x2607, 1, 0, 0, 0, 0, ""},
      {L"SUBL", L"GR3,", L"GR4", L"", 0x2734, 1, 0, 0, 0, 0, ""},
      {L"SUBL", L"GR3,", L"BUF", L"", 0x2330, 2, 0, 0, 0, 0, ""},
      {L"SUBL", L"GR3,", L"BUF,", L"GR5", 0x2335, 2, 0, 0, 0, 0, ""},
      {L"AND", L"GR1,", L"GR8", L"", 0x3010, 2, 0, 0, 0, 0, ""},
      {L"OR", L"GR2,", L"GR3", L"", 0x3523, 1, 0, 0, 0, 0, ""},
      {L"XOR", L"GR4,", L"#FFFF", L"", 0x3240, 2, 0, 0, 0, 0, ""},
      {L"CPA", L"GR5,", L"GR6", L"", 0x4456, 1, 0, 0, 0, 0, ""},
      {L"CPL", L"GR7,", L"A,", L"GR1", 0x4171, 2, 0, 0, 0, 0, ""},
      {L"ST", L"GR1,", L"BUF", L"", 0x1110, 2, 0, 0, 0, 0, ""},
      {L"ST", L"GR1,", L"BUF,", L"GR2", 0x1112, 2, 0, 0, 0, 0, ""},
      {L"ST", L"GR1,", L"GR2X", L"", 0x1110, 2, 0, 0, 0, 0, ""},
      {L"LAD", L"GR3,", L"5", L"", 0x1230, 2, 0, 0, 0, 0, ""},
      {L"SLA", L"GR1,", L"3", L"", 0x5010, 2, 0, 0, 0, 0, ""},
      {L"SRA", L"GR2,", L"1", L"", 0x5120, 2, 0, 0, 0, 0, ""},
      {L"SRA", L"GR1,", L"GR8", L"", 0x5110, 2, 0, 0, 0, 0, ""},
      {L"SLL", L"GR3,", L"N", L"", 0x5230, 2, 0, 0, 0, 0, ""},
      {L"SRL", L"GR7,", L"1,", L"GR2", 0x5372, 2, 0, 0, 0, 0, ""},
      {L"JMI", L"L", L"", L"", 0x6100, 2, 0, 0, 0, 0, ""},
      {L"JNZ", L"L", L"", L"", 0x6200, 2, 0, 0, 0, 0, ""},
      {L"JZE", L"L", L"", L"", 0x6300, 2, 0, 0, 0, 0, ""},
      {L"JUMP", L"LOOP,", L"GR3", L"", 0x6403, 2, 0, 0, 0, 0, ""},
      {L"JPL", L"LOOP", L"", L"", 0x6500, 2, 0, 0, 0, 0, ""},
      {L"JOV", L"L", L"", L"", 0x6600, 2, 0, 0, 0, 0, ""},
      {L"PUSH", L"0,", L"GR1", L"", 0x7001, 2, 0, 0, 0, 0, ""},
      {L"CALL", L"SUB", L"", L"", 0x8000, 2, 0, 0, 0, 0, ""},
      {L"POP", L"GR3", L"", L"", 0x7130, 1, 0, 0, 0, 0, ""},
      {L"START", L"", L"", L"", 0x7777, 1, 0, 0, 0, 0, ""},
      {L"START", L"MAIN", L"", L"", 0x7777, 2, 0, 0, 0, 0, ""},
  };
  Run(cases, sizeof cases / sizeof cases[0]);
}

TEST_F(EncodersTest, OperandsAreCutAsTheEncoderReadsThem) {
  // Encode is called directly, so the expected columns of these rows stay zero and unused; only
  // the text and the record fields checked below matter.
  std::string out;
  // Operand 1 loses its comma once its digit has been read.
  Encode({L"LD", L"GR5,", L"GR2", L"", 0, 0, 0, 0, 0, 0, ""}, out);
  EXPECT_EQ(Line(1).Oprnd1ChH, L"GR5");
  // GR5 then GR2 give the register-form word 0x1452, the same layout as LD GR1,GR2 above.
  EXPECT_EQ(Line(1).first_word, 0x1452);
  // POP drops whatever follows its register.
  Encode({L"POP", L"GR1,", L"GR2", L"", 0, 0, 0, 0, 0, 0, ""}, out);
  EXPECT_EQ(out, "Warning : line 2: A comma at the right side of GR1 is of no use. \n");
  EXPECT_EQ(Line(1).first_word, 0x7110);
  EXPECT_EQ(Line(1).Oprnd1ChH, L"GR1");
  EXPECT_EQ(Line(1).Oprnd2ChH, L"");
  // With operand 2 cleared, the second word stays 0 and POP keeps its one-word 0x7110.
  EXPECT_EQ(Line(1).sec_word, 0);
}

// An exact second register followed by a comma or a blank still encodes in one word, with a
// warning or a note. When the name itself is not exact, no opcode byte is set: the word holds only
// r1 and the character after GR, so GR12 gives 0x0011, and the count stays 0.
TEST_F(EncodersTest, SecondRegisterOfAPair) {
  const Case cases[] = {
      {L"ADDA", L"GR1,", L"GR2,", L"", 0x2412, 1, 0, 0, 1, 0,
       "Warning : line 2: A comma is of no use at the right side of the 2nd operand register. "
       "Either a space or a semicolon is suitable at the right side of the 2nd operand "
       "register. The following description is regarded as a comment in the line. \n"},
      {L"SUBA", L"GR1,", L"GR2 ,", L"X", 0x2512, 1, 0, 0, 0, 1,
       "Note : line 2: When there is a space at the right side of the 2nd operand register, "
       "the following in the line is regarded as a comment. \n"},
      {L"CPL", L"GR1,", L"GR2,", L"GR3", 0x4512, 1, 0, 0, 1, 0,
       "Warning : line 2: The comma is of no use at the right side of the 2nd operand "
       "register. Either a space or a semicolon is suitable at the right side of the 2nd "
       "operand register. The following in the line is regarded as a comment. \n"},
      {L"ADDA", L"GR1,", L"GR2X", L"", 0x0012, 0, 1, 1, 0, 0,
       "Error : line 2: An exact general register name is expected. \n"},
      {L"AND", L"GR1,", L"GR12", L"", 0x0011, 0, 1, 1, 0, 0,
       "Error : line 2: An exact general register name is expected. \n"},
      {L"XOR", L"GR1,", L"GR2,X", L"", 0x0012, 0, 1, 1, 0, 0,
       "Error : line 2: An exact general register name is expected. \n"},
      {L"OR", L"GR1,", L"GR2\u3000", L"", 0x0012, 0, 1, 2, 0, 0,
       "Error : line 2: An exact general register name is expected. \n"
       "Error : line 2:  \"GR2\u3000\" : There is a 2-byte space in the word. A 2-byte space is "
       "not allowed to be used in casl2. A 1-byte space is allowed to be used in casl2.  Remove "
       "off the 2-byte space in the word. \n"},
  };
  // In the OR row a full-width space after GR2 draws a second error of its own, so ErrKazu reaches
  // 2 while the return value stays 1.
  Run(cases, sizeof cases / sizeof cases[0]);
}

// A comma after an exact second register is dropped, together with operand 3, when operand 3 holds
// something; with operand 3 empty the comma stays in Oprnd2ChH.
TEST_F(EncodersTest, SecondRegisterTailIsCut) {
  std::string out;
  Encode({L"CPL", L"GR1,", L"GR2,", L"GR3", 0, 0, 0, 0, 0, 0, ""}, out);
  EXPECT_EQ(Line(1).Oprnd2ChH, L"GR2");
  EXPECT_EQ(Line(1).Oprnd3ChH, L"");
  Encode({L"CPL", L"GR1,", L"GR2 ,", L"GR3", 0, 0, 0, 0, 0, 0, ""}, out);
  EXPECT_EQ(Line(1).Oprnd2ChH, L"GR2");
  EXPECT_EQ(Line(1).Oprnd3ChH, L"");
  Encode({L"CPL", L"GR1,", L"GR2,", L"", 0, 0, 0, 0, 0, 0, ""}, out);
  EXPECT_EQ(Line(1).Oprnd2ChH, L"GR2,");
}

// What follows a third operand: dropped after an exact second register and
// after a blank, kept when only the third operand is dropped.
TEST_F(EncodersTest, SecondRegisterAndTheRestOfTheField) {
  // Each row starts from Reset and Program directly rather than Encode, because Oprnd4ChH must be
  // set too and Case has no column for it.
  const struct {
    const wchar_t* o2;
    const wchar_t* o3;
    const wchar_t* o4;
  } cases[] = {
      {L"GR2", L"", L""},
      {L"GR2 ,", L"", L""},
      {L"GR2,", L"GR3,", L"REST"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.o2));
    Reset();
    Program({L"PRG\tSTART", L"", L"\tEND"});
    Line(1).OpStr = L"ADDA";
    Line(1).Oprnd1ChH = L"GR1,";
    Line(1).Oprnd2ChH = c.o2;
    Line(1).Oprnd3ChH = c.o3;
    Line(1).Oprnd4ChH = L"REST";
    StdoutCapture cap;
    EXPECT_EQ(Dispatch(L"ADDA"), 0);
    // The text is captured only to keep it off the console; this test checks the record fields
    // alone.
    cap.Stop();
    // All three rows encode ADDA GR1,GR2 the same way, so only what happens to operand 4 tells
    // them apart.
    EXPECT_EQ(Line(1).first_word, 0x2412);
    EXPECT_EQ(Line(1).Oprnd4ChH, c.o4);
  }
}

TEST_F(EncodersTest, MissingSecondOperand) {
  // LD, OR, ST, SLA and SRL print their own message followed by the shared kAdr2 text, two errors
  // in all, then return 0 and reach two words. SUBA and AND stop after their own message with one
  // error, return 1 and leave the count at 0.
  const char* kAdr2 = "Error : line 2: The 2nd operand is expected. \n";
  const std::string ld = std::string(
                             "Error : line 2: The 2nd operand of LD should be either an address "
                             "constant(label) or GR0-GR7. \n") +
                         kAdr2;
  // The OR message ends without a newline, so kAdr2 continues on the same console line; SRL below
  // does the same.
  const std::string orr = std::string(
                              "Error : line 2: Either a general register or an address "
                              "constan is expected as the 2nd operand of OR. ") +
                          kAdr2;
  // ST, SLA and SRL keep their opcode byte in the expected word (0x1110, 0x5010, 0x5310), while LD
  // and OR end with r1 alone, 0x0010.
  const std::string st =
      std::string("Error : line 2: The 2nd operand is expected for the ST instruction. \n") + kAdr2;
  const std::string sla = std::string(
                              "Error : line 2: SLA : An address constant is expected as the "
                              "2nd operand. It specifies the number of shift-left arithmetic "
                              "conversion. \n") +
                          kAdr2;
  const std::string srl = std::string(
                              "Error : line 2 SRL : An address constant is expected as the "
                              "2nd operand of the SRL, which specifies the number of "
                              "shift-right logical conversion. ") +
                          kAdr2;
  // The address check refuses the operand, so the register forms of LD and
  // OR get no code; the empty index register then sets the word count.
  const Case cases[] = {
      {L"LD", L"GR1,", L"", L"", 0x0010, 2, 0, 2, 0, 0, ld.c_str()},
      {L"OR", L"GR1,", L"", L"", 0x0010, 2, 0, 2, 0, 0, orr.c_str()},
      {L"SUBA", L"GR1,", L"", L"", 0x0010, 0, 1, 1, 0, 0,
       "Error : line 2: SUBA: Either a general register or an address constant is expected as "
       "the 2nd operand of the SUBA. "},
      {L"AND", L"GR1,", L"", L"", 0x0010, 0, 1, 1, 0, 0,
       "Error : line 2: Either GRn or an address constant (or a label) is expected as the 2nd "
       "operand of AND. \n"},
      {L"ST", L"GR1,", L"", L"", 0x1110, 2, 0, 2, 0, 0, st.c_str()},
      {L"SLA", L"GR1,", L"", L"", 0x5010, 2, 0, 2, 0, 0, sla.c_str()},
      {L"SRL", L"GR1,", L"", L"", 0x5310, 2, 0, 2, 0, 0, srl.c_str()},
  };
  Run(cases, sizeof cases / sizeof cases[0]);
}

// A plain register as operand 2 is refused by these instructions even when it is GR9 or carries a
// comma; each row leaves only r1 in the word, 0x0010, with no word count and one error.
TEST_F(EncodersTest, RegisterPairRefused) {
  const char* kSt = "Error : line 2: ST instruction does not take a format of ST r1, r2. \n";
  const char* kLad = "Error : line 2: * LAD cannot be written in a format of LAD r1, r2. \n";
  const Case cases[] = {
      {L"ST", L"GR1,", L"GR2", L"", 0x0010, 0, 1, 1, 0, 0, kSt},
      {L"ST", L"GR1,", L"GR9", L"", 0x0010, 0, 1, 1, 0, 0, kSt},
      {L"ST", L"GR1,", L"GR2,", L"", 0x0010, 0, 1, 1, 0, 0, kSt},
      {L"LAD", L"GR1,", L"GR2", L"", 0x0010, 0, 1, 1, 0, 0, kLad},
      {L"LAD", L"GR1,", L"GR2,", L"", 0x0010, 0, 1, 1, 0, 0, kLad},
      {L"SLA", L"GR1,", L"GR2,", L"GR3", 0x0010, 0, 1, 1, 0, 0,
       "Error : line 2: SLA does not take a format of SLA r1, r2. \n"},
      {L"SLL", L"GR1,", L"GR9", L"", 0x0010, 0, 1, 1, 0, 0,
       "Error : line 2: SLL instruction does not take a format of SLL r1, r2. \n"},
      {L"SRA", L"GR1,", L"GR2", L"", 0x0010, 0, 1, 1, 0, 0,
       "Error : line 2: SRA does not take a format of SRA r1, r2. Format1: SRA r1,adr\n"
       "Format2: SRA r1,adr,r2\n\n"},
      {L"SRL", L"GR1,", L"GR2", L"", 0x0010, 0, 1, 1, 0, 0,
       "Error : line 2: SRL instruction does not take a format of SRL r1, r2. "},
  };
  Run(cases, sizeof cases / sizeof cases[0]);
}

// Unlike ST with GR9, refused above, LAD reads GR8 as a label: the address form 0x1210 in two
// words, with one warning and no error.
TEST_F(EncodersTest, LadTakesGR8AsALabelWithAWarning) {
  const Case cases[] = {
      {L"LAD", L"GR1,", L"GR8", L"", 0x1210, 2, 0, 0, 1, 0,
       "Warning : line 2: GR8 : The comet2 has eight general registers of GR0-GR7. Neither GR8 "
       "nor GR9 is a general register of the comet2. GR0-GR7 are reserved words, but GR8-GR9 "
       "are not reserved ones. A description of GR8 or GR9 is regarded as a label. Using "
       "GR8-GR9 as a label would decrease readability of the source codes.  It would be "
       "better for you not to use GR8 or GR9 as a label. (Recommended) \n"},
  };
  Run(cases, sizeof cases / sizeof cases[0]);
}

// SVC always warns and encodes as 0xF000 in two words. Its warning has no newline, so a following
// error joins the same line; GR0 as index register adds such an error and makes the result 1.
TEST_F(EncodersTest, SvcWarnsAndLeavesTheLineOpen) {
  const char* kWarn =
      "Warning : line 2: Do not write SVC 1 in the source code, or the comet2 will run out of "
      "control. SVC 1 expanded in Macro IN and OUT instructions does not cause this problem. "
      "There is not any exact definition about SVC in the casl2 specification at present. ";
  const std::string withIndex0 =
      std::string(kWarn) + "Error : line 2: GR0 cannnot be used as an index register. \n";
  const Case cases[] = {
      {L"SVC", L"2", L"", L"", 0xF000, 2, 0, 0, 1, 0, kWarn},
      {L"SVC", L"7,", L"GR0", L"", 0xF000, 2, 1, 1, 1, 0, withIndex0.c_str()},
  };
  Run(cases, sizeof cases / sizeof cases[0]);
}

// A fault in operand 1 stops the encoder before any register digit reaches the word. first_word
// stays 0, except for POP, whose 0x7100 is already set, and the word count stays at its arriving
// value. In each row here the return value equals the number of errors printed.
TEST_F(EncodersTest, Operand1FaultLeavesTheLineUnencoded) {
  const Case cases[] = {
      {L"JZE", L"GR1", L"", L"", 0, 2, 2, 2, 0, 0,
       "Error : line 2: The opcode JZE does not take a register name but an address constant "
       "as the first operand.  \n"
       "Error : line 2: JZE does not take one of the general registers GR0-GR7 as the 1st "
       "operand. \n"},
      {L"JMI", L"", L"", L"", 0, 2, 1, 1, 0, 0,
       "Error : line 2 Jump on Minus JMI:  \n"
       "An operand is expected at the right side of the JMI. The operand specifies a branching "
       "address. \n"},
      {L"LD", L"GR1", L"", L"", 0, 0, 2, 2, 0, 0,
       "Error : line 2: A comma is expected at the right side of GR1. \n"
       "Error : line 2: An operand is expected at the right side of LD. \n"},
      {L"POP", L"", L"", L"", 0x7100, 1, 2, 2, 0, 0,
       "Error : line 2: There is not any GRn at the right side of POP. \n"
       "Error : line 2: : An exact register name is expected at the right side of POP. \n"},
  };
  Run(cases, sizeof cases / sizeof cases[0]);
}

// With ErrKazu already 1, each encoder returns 1, prints nothing, adds no warning and leaves the
// word count as it arrived, even for operands it would otherwise encode.
TEST_F(EncodersTest, AfterAnErrorOnlyTheOperand1CheckRuns) {
  const wchar_t* ops[] = {L"LD", L"ST", L"LAD", L"SRL", L"SVC", L"CALL", L"POP"};
  for (const wchar_t* op : ops) {
    SCOPED_TRACE(U8(op));
    // SVC and CALL take an address first, so they get "1" and no operand 2; POP takes a bare
    // register, and the rest take a register with a comma followed by GR2.
    const bool adr = std::wstring(op) == L"SVC" || std::wstring(op) == L"CALL";
    const std::wstring o1 = adr ? L"1" : (std::wstring(op) == L"POP" ? L"GR1" : L"GR1,");
    Reset();
    Program({L"PRG\tSTART", L"", L"\tEND"});
    Line(1).OpStr = op;
    Line(1).Oprnd1ChH = o1;
    Line(1).Oprnd2ChH = adr ? L"" : L"GR2";
    Line(1).word_kazu = ArrivingWordKazu(op);
    cs->ErrKazu = 1;
    StdoutCapture cap;
    EXPECT_EQ(Dispatch(op), 1);
    EXPECT_EQ(cap.Stop(), "");
    // Only POP shows its opcode byte, 0x7100, with no register digit; every other op leaves
    // first_word 0.
    EXPECT_EQ(Line(1).first_word, std::wstring(op) == L"POP" ? 0x7100 : 0);
    EXPECT_EQ(Line(1).word_kazu, ArrivingWordKazu(op));
    EXPECT_EQ(cs->ErrKazu, 1);
    EXPECT_EQ(cs->WarnKazu, 0);
  }
}

// Japanese texts for the same kinds of rows as the English tables; language 0 selects them, and
// the word count is not compared here.
TEST_F(EncodersTest, JapaneseTexts) {
  const Case cases[] = {
      {L"SRA", L"GR1,", L"GR2", L"", 0x0010, 0, 1, 1, 0, 0,
       "エラー： 2 行目： : SRA 命令は SRA r1,r2 形式をとらない。Format1: SRA r1,adr\n"
       "Format2: SRA r1,adr,r2\n\n"},
      {L"SRL", L"GR1,", L"GR2", L"", 0x0010, 0, 1, 1, 0, 0,
       "エラー： 2 行目：  SRL 命令は SRL r1,r2 形式をとらない。"},
      {L"SUBA", L"GR1,", L"", L"", 0x0010, 0, 1, 1, 0, 0,
       "エラー： 2 行目： 算術減算命令  SUBA の２番目のオペランドを示すレジスター名又はアドレス名"
       "（ラベル）が必要。"},
      {L"CPL", L"GR1,", L"GR2 ,", L"", 0x4512, 1, 0, 0, 0, 1,
       "メモ： 2 行目： ２つ目のレジスターの右に空白があれば以降はコメントとみなされる。\n"},
      {L"SVC", L"1", L"", L"", 0xF000, 2, 0, 0, 1, 0,
       "警告： 2 行目：  ソースコードに直接 SVC 命令を記述しないでください。SVC 1 の場合、"
       "COMET2 は暴走します。 （将来のバージョンで修正します。）マクロ命令 IN, OUT の中で"
       "使われる SVC1, SVC2 については問題はおこりません。COMET2 の仕様に現在のところ SVC "
       "の具体的な記述がなく動作は定まっていません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(std::wstring(c.op) + L" " + c.o1 + c.o2));
    std::string out;
    // Setting the language on both sides of Reset keeps language 0 in force whatever Reset does to
    // it.
    cs->SetLang(0);
    Reset();
    cs->SetLang(0);
    // Encode resets the store but keeps the language.
    qel::cs->CommaAriFlagForNextOprnd = 0;
    Program({L"PRG\tSTART", L"", L"\tEND"});
    Line(1).OpStr = c.op;
    Line(1).Oprnd1ChH = c.o1;
    Line(1).Oprnd2ChH = c.o2;
    Line(1).Oprnd3ChH = c.o3;
    Line(1).word_kazu = ArrivingWordKazu(c.op);
    StdoutCapture cap;
    EXPECT_EQ(Dispatch(c.op), c.result);
    EXPECT_EQ(cap.Stop(), c.out);
    EXPECT_EQ(Line(1).first_word, c.first);
    EXPECT_EQ(cs->ErrKazu, c.errors);
    EXPECT_EQ(cs->WarnKazu, c.warnings);
    EXPECT_EQ(cs->MemoKazu, c.memos);
  }
  // English is restored for the tests that follow, whose expected texts are English.
  cs->SetLang(1);
}

// Every message of an encoder's own, in both languages, and whether it
// closes its console line: an open message is followed directly by the next
// diagnostic (or by nothing when the encoder stops there).
TEST_F(EncodersTest, OwnMessagesInBothLanguages) {
  const struct {
    const wchar_t* op;
    const wchar_t* o2;
    const char* en;
    const char* ja;
  } cases[] = {
      // Operand 2 missing.
      {L"LD", L"",
       "Error : line 2: The 2nd operand of LD should be either an address constant(label) or "
       "GR0-GR7. \n",
       "エラー： 2 行目： ロード LD 元を示すレジスター名又はアドレス定数（ラベル）が必要。\n"},
      {L"ADDA", L"",
       "Error : line 2: ADDA Add Arithmetic: Either a general register or a label is expected as "
       "the 2nd operand. \n",
       "エラー： 2 行目： 算術加算 ADDA 元を示すレジスター名又はアドレス名（ラベル）が必要。\n"},
      {L"SUBA", L"",
       "Error : line 2: SUBA: Either a general register or an address constant is expected as "
       "the 2nd operand of the SUBA. ",
       "エラー： 2 行目： 算術減算命令  SUBA の２番目のオペランドを示すレジスター名又はアドレス名"
       "（ラベル）が必要。"},
      {L"ADDL", L"",
       "Error : line 2: ADDL Add Logical: Either a general register or a label (an address "
       "constant) is expected as the 2nd operand. ",
       "エラー： 2 行目： 論理加算 ADDL 元を示すレジスター名又はアドレス名（ラベル）が必要。"},
      {L"SUBL", L"",
       "Error : line 2: SUBL: Either a general register or an address constant is expected as "
       "the 2nd operand of the SUBL. ",
       "エラー： 2 行目： 論理減算 SUBL の２番目のレジスター名又はアドレス名（ラベル）が必要。"},
      {L"AND", L"",
       "Error : line 2: Either GRn or an address constant (or a label) is expected as the 2nd "
       "operand of AND. \n",
       "エラー： 2 行目： 論理積 AND の第２オペランドを示すレジスター名又はアドレス名（ラベル）"
       "が必要。\n"},
      {L"OR", L"",
       "Error : line 2: Either a general register or an address constan is expected as the 2nd "
       "operand of OR. ",
       "エラー： 2 行目： 論理和命令  OR の右にレジスター名又はアドレス名（ラベル）が必要。"},
      {L"XOR", L"",
       "Error : line 2: Either a general register or a label is expected as the 2nd operand. \n",
       "エラー： 2 行目： 排他的論理和 XOR 元を示すレジスター名又はアドレス名（ラベル）が必要。\n"},
      {L"CPA", L"",
       "Error : line 2: Compare Arithmetic CPA needs the 2nd operand. It is either a general "
       "register or an address constant(or a label) . \n",
       "エラー： 2 行目： 算術比較 CPA の第2オペランドとしてレジスター名又はアドレス名（ラベル）"
       "が必要。\n"},
      {L"CPL", L"",
       "Error : line 2: An operand is expected at the right side of the CPL.The operand is "
       "either a GRn or an address constant or a label. \n",
       "エラー： 2 行目： 論理比較 CPL 元を示すレジスター名又はアドレス名（ラベル）が必要。\n"},
      {L"ST", L"", "Error : line 2: The 2nd operand is expected for the ST instruction. \n",
       "エラー： 2 行目： ストア ST 先を示す記述が必要。\n"},
      {L"LAD", L"", "Error : line 2: The 2nd operand of LAD is expected. \n",
       "エラー： 2 行目： LAD するアドレスを示す記述が必要。\n"},
      {L"SLA", L"",
       "Error : line 2: SLA : An address constant is expected as the 2nd operand. It specifies "
       "the number of shift-left arithmetic conversion. \n",
       "エラー： 2 行目： 算術左シフト SLA するビット数を示すアドレス定数の記述が必要。\n"},
      {L"SRA", L"",
       "Error : line 2: SRA: An address constant is expected as the 2nd operand of the SRA.  It "
       "specifies the number of shift-right arithmetic conversion. \n",
       "エラー： 2 行目： 算術右シフト SRA するビット数を示すアドレスの記述が必要。\n"},
      {L"SLL", L"",
       "Error : line 2: An address constant is expected as the 2nd operand of the SLL, which "
       "specifies the number of shift-left logical conversion. \n",
       "エラー： 2 行目： 論理左シフト SLL するビット数を示すアドレスの記述が必要。\n"},
      {L"SRL", L"",
       "Error : line 2 SRL : An address constant is expected as the 2nd operand of the SRL, "
       "which specifies the number of shift-right logical conversion. ",
       "エラー： 2 行目： 論理右シフト SRL するビット数を示すアドレスの記述が必要。"},
      // A register pair where the instruction has none.
      {L"ST", L"GR2", "Error : line 2: ST instruction does not take a format of ST r1, r2. \n",
       "エラー： 2 行目： ST 命令は ST r1,r2 形式をとらない。\n"},
      {L"LAD", L"GR2", "Error : line 2: * LAD cannot be written in a format of LAD r1, r2. \n",
       "エラー： 2 行目： LAD 命令は LAD r1,r2 形式をとらない。\n"},
      {L"SLA", L"GR2", "Error : line 2: SLA does not take a format of SLA r1, r2. \n",
       "エラー： 2 行目： SLA 命令は SLA r1,r2 形式をとらない。\n"},
      {L"SRA", L"GR2",
       "Error : line 2: SRA does not take a format of SRA r1, r2. Format1: SRA r1,adr\n"
       "Format2: SRA r1,adr,r2\n\n",
       "エラー： 2 行目： : SRA 命令は SRA r1,r2 形式をとらない。Format1: SRA r1,adr\n"
       "Format2: SRA r1,adr,r2\n\n"},
      {L"SLL", L"GR2", "Error : line 2: SLL instruction does not take a format of SLL r1, r2. \n",
       "エラー： 2 行目： SLL 命令は SLL r1,r2 形式をとらない。\n"},
      {L"SRL", L"GR2", "Error : line 2: SRL instruction does not take a format of SRL r1, r2. ",
       "エラー： 2 行目：  SRL 命令は SRL r1,r2 形式をとらない。"},
  };
  // Each op runs in English first, then in Japanese, from a fresh Reset and with GR1, as operand
  // 1.
  for (const auto& c : cases) {
    for (const int lang : {1, 0}) {
      SCOPED_TRACE(U8(std::wstring(c.op) + L" GR1," + c.o2) + (lang ? " en" : " ja"));
      Reset();
      cs->SetLang(lang);
      cs->CommaAriFlagForNextOprnd = 0;
      Program({L"PRG\tSTART", L"", L"\tEND"});
      Line(1).OpStr = c.op;
      Line(1).Oprnd1ChH = L"GR1,";
      Line(1).Oprnd2ChH = c.o2;
      StdoutCapture cap;
      Dispatch(c.op);
      const std::string out = cap.Stop();
      const std::string own = lang ? c.en : c.ja;
      const std::string head = lang ? "Error : " : "エラー： ";
      // Once this assertion holds, out is at least as long as own, so the substr below cannot
      // throw out_of_range.
      ASSERT_EQ(out.substr(0, own.size()), own);
      // Whatever follows is the next diagnostic, on the same console line
      // when the message leaves it open.
      const std::string rest = out.substr(own.size());
      // An empty rest covers encoders that stop after their own message, such as SUBA, or SRL with
      // a register pair.
      EXPECT_TRUE(rest.empty() || rest.compare(0, head.size(), head) == 0) << rest;
    }
  }
  cs->SetLang(1);
}

// The names each address-first instruction hands to its operand-1 check
// show when operand 1 is missing.
TEST_F(EncodersTest, JumpFamilyNamesInBothLanguages) {
  const struct {
    const wchar_t* op;
    const char* en;
    const char* ja;
  } cases[] = {
      {L"JMI", "Jump on Minus JMI", "負分岐命令"},
      {L"JNZ", "Jump on Non Zero", "非ゼロ分岐命令"},
      {L"JZE", "Jump on Zero", "ゼロ分岐命令"},
      {L"JUMP", "Unconditional Jump", "無条件分岐命令"},
      {L"JPL", "Jump on PLus", "正分岐命令"},
      {L"JOV", "Jump on OverFlow", "オーバフロー分岐命令"},
      {L"PUSH", "PUSH", "プッシュ"},
      {L"CALL", "CALL subroutine", "コール"},
      {L"SVC", "SuperVisor Call", "スーパバイザコール命令"},
  };
  // Operand 1 is left empty with word_kazu 2, the count these ops arrive with, and only the first
  // line of the report is checked.
  for (const auto& c : cases) {
    for (const int lang : {1, 0}) {
      SCOPED_TRACE(U8(c.op) + (lang ? " en" : " ja"));
      Reset();
      cs->SetLang(lang);
      Program({L"PRG\tSTART", L"", L"\tEND"});
      Line(1).OpStr = c.op;
      Line(1).word_kazu = 2;
      StdoutCapture cap;
      EXPECT_EQ(Dispatch(c.op), 1);
      const std::string out = cap.Stop();
      // The English head has no colon after the line number and closes the console line after the
      // name and its colon; the Japanese check ends at the name.
      const std::string first = lang ? std::string("Error : line 2 ") + c.en + ":  \n"
                                     : std::string("エラー： 2 行目： ") + c.ja;
      EXPECT_EQ(out.substr(0, first.size()), first);
      // The empty operand leaves first_word 0 and the arriving count 2, and no warning is added.
      EXPECT_EQ(Line(1).first_word, 0);
      EXPECT_EQ(Line(1).word_kazu, 2);
      EXPECT_EQ(cs->WarnKazu, 0);
    }
  }
  cs->SetLang(1);
}

// A comma after the address operand of an earlier line does not make a
// missing address operand look like one followed by a comma.
TEST_F(EncodersTest, MissingAddressIgnoresTheCommaOfAnEarlierLine) {
  // LD still prints the same two errors as in MissingSecondOperand, while JUMP with a lone comma
  // reports only the duplicated comma, keeping 0x6400 and returning 0.
  const Case cases[] = {
      {L"LD", L"GR1,", L"", L"", 0x0010, 2, 0, 2, 0, 0,
       "Error : line 2: The 2nd operand of LD should be either an address constant(label) or "
       "GR0-GR7. \nError : line 2: The 2nd operand is expected. \n"},
      {L"JUMP", L",", L"", L"", 0x6400, 2, 0, 1, 0, 0,
       "Error : line 2: Dupulication of comma. Or an operand is expected at the left side of the "
       "comma. \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.op));
    Reset();
    Program({L"PRG\tSTART", L"", L"\tEND"});
    Line(1).OpStr = c.op;
    Line(1).Oprnd1ChH = c.o1;
    Line(1).word_kazu = ArrivingWordKazu(c.op);
    // 1 stands for a comma left after the address operand of an earlier line; Encode would clear
    // it, so this loop fills the record itself.
    cs->CommaAriFlagForNextOprnd = 1;
    StdoutCapture cap;
    EXPECT_EQ(Dispatch(c.op), c.result);
    EXPECT_EQ(cap.Stop(), c.out);
    EXPECT_EQ(Line(1).first_word, c.first);
    EXPECT_EQ(cs->ErrKazu, c.errors);
  }
}

}  // namespace
