// LD, ADDA, SUBA, ADDL, SUBL, AND, OR, XOR, CPA and CPL: r,adr[,x] in two
// words, or the register pair r1,r2 in one word with its own code; and the
// judgement of what follows the second register of a pair.
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "instructions/InstrFrame.h"

namespace qel {

namespace {

using instr::Say;

// What makes operand 2 the second register of a pair.
enum class Pair {
  Begins,  // begins with GR0 to GR7; the rest is judged by r2NW
  Exact,   // GR0 to GR7 and nothing more (LD: GR2X or GR2, is a label)
};

// After the message for a missing operand 2.
enum class Missing {
  // With GoesOn the encoder does not stop after the message. It falls through to AddressPath, so
  // one line can report the missing operand twice. LD, ADDA, OR, CPA and CPL take this path.
  GoesOn,  // the address check runs and reports the missing operand too
  Stops,   // the encoder returns 1
};

// One row per opcode. adrCode is handed to AddressPath for the r,adr[,x] form. pairCode becomes
// the high byte of the one-word r1,r2 form. In every row pairCode is adrCode + 4 (LD 0x10/0x14,
// CPL 0x41/0x45).
struct Row {
  const wchar_t* op;
  instr::Operand1Check check;
  int adrCode;
  int pairCode;
  Pair pair;
  Missing after;
  Say missing;
};

// LD alone checks operand 1 with kGRX; every other row uses the NW form.
constexpr auto kGRX = &TCorrectScode::CkOpType12OprndOneIsGRX;
constexpr auto kGRXNW = &TCorrectScode::CkOpType12OprndOneIsGRXNW;
// These fill the second member of each row's Say. kEndl ends the console line after the
// missing-operand message, and kOpen leaves it open.
constexpr bool kEndl = true;
constexpr bool kOpen = false;

// clang-format off
const Row kLD = {L"LD", kGRX, 0x10, 0x14, Pair::Exact, Missing::GoesOn,
    {{L"ロード LD 元を示すレジスター名又はアドレス定数（ラベル）が必要。",
      L"The 2nd operand of LD should be either an address constant(label) or GR0-GR7. "},
     kEndl, false}};
const Row kADDA = {L"ADDA", kGRXNW, 0x20, 0x24, Pair::Begins, Missing::GoesOn,
    {{L"算術加算 ADDA 元を示すレジスター名又はアドレス名（ラベル）が必要。",
      L"ADDA Add Arithmetic: Either a general register or a label is expected as the 2nd "
      L"operand. "},
     kEndl, false}};
const Row kSUBA = {L"SUBA", kGRXNW, 0x21, 0x25, Pair::Begins, Missing::Stops,
    {{L"算術減算命令  SUBA の２番目のオペランドを示すレジスター名又はアドレス名（ラベル）が必要。",
      L"SUBA: Either a general register or an address constant is expected as the 2nd operand "
      L"of the SUBA. "},
     kOpen, false}};
const Row kADDL = {L"ADDL", kGRXNW, 0x22, 0x26, Pair::Begins, Missing::Stops,
    {{L"論理加算 ADDL 元を示すレジスター名又はアドレス名（ラベル）が必要。",
      L"ADDL Add Logical: Either a general register or a label (an address constant) is "
      L"expected as the 2nd operand. "},
     kOpen, false}};
const Row kSUBL = {L"SUBL", kGRXNW, 0x23, 0x27, Pair::Begins, Missing::Stops,
    {{L"論理減算 SUBL の２番目のレジスター名又はアドレス名（ラベル）が必要。",
      L"SUBL: Either a general register or an address constant is expected as the 2nd operand "
      L"of the SUBL. "},
     kOpen, false}};
const Row kAND = {L"AND", kGRXNW, 0x30, 0x34, Pair::Begins, Missing::Stops,
    {{L"論理積 AND の第２オペランドを示すレジスター名又はアドレス名（ラベル）が必要。",
      L"Either GRn or an address constant (or a label) is expected as the 2nd operand of AND. "},
     kEndl, false}};
const Row kOR = {L"OR", kGRXNW, 0x31, 0x35, Pair::Begins, Missing::GoesOn,
    {{L"論理和命令  OR の右にレジスター名又はアドレス名（ラベル）が必要。",
      L"Either a general register or an address constan is expected as the 2nd operand of OR. "},
     kOpen, false}};
const Row kXOR = {L"XOR", kGRXNW, 0x32, 0x36, Pair::Begins, Missing::Stops,
    {{L"排他的論理和 XOR 元を示すレジスター名又はアドレス名（ラベル）が必要。",
      L"Either a general register or a label is expected as the 2nd operand. "},
     kEndl, false}};
const Row kCPA = {L"CPA", kGRXNW, 0x40, 0x44, Pair::Begins, Missing::GoesOn,
    {{L"算術比較 CPA の第2オペランドとしてレジスター名又はアドレス名（ラベル）が必要。",
      L"Compare Arithmetic CPA needs the 2nd operand. It is either a general register or an "
      L"address constant(or a label) . "},
     kEndl, false}};
const Row kCPL = {L"CPL", kGRXNW, 0x41, 0x45, Pair::Begins, Missing::GoesOn,
    {{L"論理比較 CPL 元を示すレジスター名又はアドレス名（ラベル）が必要。",
      L"An operand is expected at the right side of the CPL.The operand is either a GRn or an "
      L"address constant or a label. "},
     kEndl, false}};
// clang-format on

// What follows the second register of a pair.
const Msg kCommaOfNoUse = {
    L"２つ目のレジスターの右にコンマは不要です。"
    L"２つ目のレジスターの右には空白又はセミコロンの記述が適正です。"
    L"空白以降はコメントとなる。 ",
    L"A comma is of no use at the right side of the 2nd operand register. "
    L"Either a space or a semicolon is suitable at the right side of the 2nd operand register. "
    L"The following description is regarded as a comment in the line. "};
const Msg kBlankAfterReg = {L"２つ目のレジスターの右に空白があれば以降はコメントとみなされる。",
                            L"When there is a space at the right side of the 2nd operand register, "
                            L"the following in the line is regarded as a comment. "};
const Msg kThirdDropped = {
    L"２つ目のレジスターの右にコンマは不要です。"
    L"コンマがあるとオペランドがさらに続くと読める。"
    L"２つ目のレジスターの右には空白又はセミコロンの記述が適正です。"
    L"空白以降はコメントとなる。 ",
    L"The comma is of no use at the right side of the 2nd operand register. "
    L"Either a space or a semicolon is suitable at the right side of the 2nd operand register. "
    L"The following in the line is regarded as a comment. "};
const Msg kInexactReg = {L"レジスタ名 (GR0 - GR7) が正しくない。",
                         L"An exact general register name is expected. "};

// r,adr[,x] or r1,r2.
int RegAdrFrame(TCorrectScode& c, int line, const Row& row) {
  if (!b->IsLineIndex(line)) return 1;
  TSrcDataW& rec = b->vecSrcW[line];
  // The pair path builds the word by OR-ing register and code bits into first_word, so it must
  // start from zero.
  rec.first_word = 0;
  // The operand-1 check reports its own errors. Any count above zero is returned as it stands, and
  // nothing is encoded.
  const int errors = (c.*row.check)(line, row.op, L"", L"");
  if (errors > 0) return errors;
  const int r1 = instr::TakeR1(rec);

  const std::wstring& op2 = rec.Oprnd2ChH;
  if (op2.empty()) {
    instr::SayErr(c, line, row.missing);
    if (row.after == Missing::Stops) return 1;
  } else if (instr::BeginsWithReg(op2, L'7') &&
             (row.pair == Pair::Begins || c.IsGRxLen3NW(line, 2))) {
    // Operand 2 begins with GR0 to GR7. For LD it must also pass IsGRxLen3NW. Its digit becomes r2
    // in the low four bits.
    const int r2 = instr::RegNr(op2);
    rec.first_word |= r2;
    // r2NW may trim operand 2 or clear operands 3 and 4. If it rejects the text, the encoder
    // returns 1 and word_kazu is not set here.
    if (c.r2NW(line) != 0) return 1;
    rec.word_kazu = 1;
    // Example: ADDA GR1,GR2 gives r1 = 1 and r2 = 2, so the word is (0x24 << 8) + (1 << 4) + 2 =
    // 0x2412.
    rec.first_word |= (row.pairCode << 8) + (r1 << 4) + r2;
    return 0;
  }
  // This is reached when operand 2 is no pair register, or when it is missing under GoesOn. The
  // line is then encoded as r,adr[,x] from operand 2 with adrCode.
  return instr::AddressPath(c, line, 2, row.adrCode, false);
}

}  // namespace

// Judges what follows the GRn of operand 2 by its characters at index 3 and 4, where L'\0' counts
// as the end. It returns 0 when the pair stands and 1 for an inexact register name.
int TCorrectScode::r2NW(int line) {
  if (!b->IsLineIndex(line)) return 1;
  TSrcDataW& rec = b->vecSrcW[line];
  std::wstring& op2 = rec.Oprnd2ChH;
  const wchar_t c3 = CharAt(op2, 3);
  const wchar_t c4 = CharAt(op2, 4);
  const bool commaOnly = c3 == L',' && c4 == L'\0';

  // This case has to come before the general commaOnly case below. Otherwise 'GR2,' with no
  // operand 3 would be cut and reported as a dropped third operand.
  if (commaOnly && rec.Oprnd3ChH.empty()) {
    // GRn, and nothing after it: the comma stays, only the digit is read.
    Diag(Sev::Warn, line, kCommaOfNoUse);
    return 0;
  }
  // 'GR2 ,': the blank ends the register, so operand 2 is cut to 'GR2' and operands 3 and 4 are
  // cleared. Only a memo is given.
  if (IsBlank(c3) && c4 == L',') {
    op2.resize(3);
    Diag(Sev::Memo, line, kBlankAfterReg);
    rec.Oprnd3ChH.clear();
    rec.Oprnd4ChH.clear();
    return 0;
  }
  if (commaOnly) {
    // A third operand after the pair is dropped.
    op2.resize(3);
    rec.Oprnd3ChH.clear();
    Diag(Sev::Warn, line, kThirdDropped);
    return 0;
  }
  if (c3 == L'\0') {
    rec.Oprnd4ChH.clear();
    return 0;
  }
  // Anything else at index 3 is an inexact register name, e.g. 'GR2X', 'GR25' or 'GR2 ;'.
  // ZenKakuSpaceAnalystNW looks at operand 2 before the error is counted.
  DspHead(Sev::Err, line);
  con::Put(T(kInexactReg));
  con::Endl();
  ZenKakuSpaceAnalystNW(op2, line);
  CountUp(Sev::Err);
  return 1;
}

// Each encoder is RegAdrFrame with its own row.
int TCorrectScode::ld2NW(int line) { return RegAdrFrame(*this, line, kLD); }
int TCorrectScode::adda2NW(int line) { return RegAdrFrame(*this, line, kADDA); }
int TCorrectScode::suba2NW(int line) { return RegAdrFrame(*this, line, kSUBA); }
int TCorrectScode::addl2NW(int line) { return RegAdrFrame(*this, line, kADDL); }
int TCorrectScode::subl2NW(int line) { return RegAdrFrame(*this, line, kSUBL); }
int TCorrectScode::and2NW(int line) { return RegAdrFrame(*this, line, kAND); }
int TCorrectScode::or2NW(int line) { return RegAdrFrame(*this, line, kOR); }
int TCorrectScode::xor2NW(int line) { return RegAdrFrame(*this, line, kXOR); }
int TCorrectScode::cpa2NW(int line) { return RegAdrFrame(*this, line, kCPA); }
int TCorrectScode::cpl2NW(int line) { return RegAdrFrame(*this, line, kCPL); }

}  // namespace qel
