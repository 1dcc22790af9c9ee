// Statement dispatch: every line of a program goes to the checker of its
// opcode. NOP, RET, EXIT and END are completed here.
#include <string_view>
#include <unordered_map>

#include "analysis/TCorrectScode.h"
#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/LineRange.h"
#include "foundation/TBasicData.h"

namespace qel {

namespace {

using Checker = int (TCorrectScode::*)(int);

// One row per mnemonic. OpCkNW runs the checkers on a line in the order first, second, third, and
// skips a null slot.
struct Entry {
  const wchar_t* op;
  Checker first;
  Checker second;
  Checker third;
};

// Only DC and DS fill all three slots: canonical form of the field, then its check, then its word
// count. IN and OUT share one checker, and so do RPUSH and RPOP.
const Entry kDispatch[] = {
    {L"LD", &TCorrectScode::ld2NW, nullptr, nullptr},
    {L"ST", &TCorrectScode::st2NW, nullptr, nullptr},
    {L"LAD", &TCorrectScode::lad2NW, nullptr, nullptr},
    {L"ADDA", &TCorrectScode::adda2NW, nullptr, nullptr},
    {L"SUBA", &TCorrectScode::suba2NW, nullptr, nullptr},
    {L"ADDL", &TCorrectScode::addl2NW, nullptr, nullptr},
    {L"SUBL", &TCorrectScode::subl2NW, nullptr, nullptr},
    {L"AND", &TCorrectScode::and2NW, nullptr, nullptr},
    {L"OR", &TCorrectScode::or2NW, nullptr, nullptr},
    {L"XOR", &TCorrectScode::xor2NW, nullptr, nullptr},
    {L"CPA", &TCorrectScode::cpa2NW, nullptr, nullptr},
    {L"CPL", &TCorrectScode::cpl2NW, nullptr, nullptr},
    {L"SLA", &TCorrectScode::sla2NW, nullptr, nullptr},
    {L"SRA", &TCorrectScode::sra2NW, nullptr, nullptr},
    {L"SLL", &TCorrectScode::sll2NW, nullptr, nullptr},
    {L"SRL", &TCorrectScode::srl2NW, nullptr, nullptr},
    {L"POP", &TCorrectScode::pop2NW, nullptr, nullptr},
    {L"JMI", &TCorrectScode::jmi2NW, nullptr, nullptr},
    {L"JNZ", &TCorrectScode::jnz2NW, nullptr, nullptr},
    {L"JZE", &TCorrectScode::jze2NW, nullptr, nullptr},
    {L"JUMP", &TCorrectScode::jump2NW, nullptr, nullptr},
    {L"JPL", &TCorrectScode::jpl2NW, nullptr, nullptr},
    {L"JOV", &TCorrectScode::jov2NW, nullptr, nullptr},
    {L"PUSH", &TCorrectScode::push2NW, nullptr, nullptr},
    {L"CALL", &TCorrectScode::call2NW, nullptr, nullptr},
    {L"SVC", &TCorrectScode::svc2NW, nullptr, nullptr},
    {L"DC", &TCorrectScode::OprndAtDCtoChH_NW, &TCorrectScode::OprndAtDC_NW,
     &TCorrectScode::SetWordKazuAtDC_NW},
    {L"DS", &TCorrectScode::OprndAtDCtoChH_NW, &TCorrectScode::OprndAtDS_NW,
     &TCorrectScode::SetWordKazuAtDS_NW},
    {L"IN", &TCorrectScode::macro2NW, nullptr, nullptr},
    {L"OUT", &TCorrectScode::macro2NW, nullptr, nullptr},
    {L"RPUSH", &TCorrectScode::macroR2NW, nullptr, nullptr},
    {L"RPOP", &TCorrectScode::macroR2NW, nullptr, nullptr},
    {L"NOP", &TCorrectScode::nop1NW, nullptr, nullptr},
    {L"RET", &TCorrectScode::ret1NW, nullptr, nullptr},
    {L"EXIT", &TCorrectScode::exit1NW, nullptr, nullptr},
    {L"START", &TCorrectScode::start2NW, nullptr, nullptr},
    {L"END", &TCorrectScode::end1NW, nullptr, nullptr},
};

// The table's row of mnemonic op, or nullptr: one look-up in place of a
// walk through the table for every line.
const Entry* FindEntry(const std::wstring& op) {
  // Built once, on the first call. The keys view the table's string literals, which have static
  // storage, so the views stay valid for the whole run.
  static const std::unordered_map<std::wstring_view, const Entry*> kIndex = [] {
    std::unordered_map<std::wstring_view, const Entry*> index;
    for (const Entry& e : kDispatch) index.emplace(e.op, &e);
    return index;
  }();
  // The wstring converts to a wstring_view for the look-up. The match is exact, so an opcode in
  // small letters such as "ld" finds no row.
  const auto it = kIndex.find(op);
  return it == kIndex.end() ? nullptr : it->second;
}

// Between the head and the quoted opcode, then after it.
const Msg kNoSuchOpLead = {L": ", L""};
// Each Msg holds the Japanese text first and the English text second.
const Msg kNoSuchOp = {L" に該当する命令がない。", L" is not an instruction of casl2. "};

// The message quotes the stray operand text first, then adds this line and the example below.
const Msg kNoOperand1 = {
    L"オペランドをとらない命令（NOP, RET, END）の右のコメントには"
    L"必ず一個の空白とセミコロン（；）が必要。 ",
    L"NOP, RET, and END do not take any operand. One space and a comment mark(;) are expected "
    L"between the instruction code and a comment description. "};
const Msg kNoOperand2 = {L"例： RET ;コメント (仕様２．１の（４）)   ",
                         L"Good Example: RET ;Comment (Spec. of CASL2 2.1 (4)) "};

}  // namespace

// Lines are walked in order, and a line with an empty opcode is skipped.
int TCorrectScode::OpCkNW(int prg) {
  const LineRange r = LineRange::Of(*b, prg, true);
  for (int line = r.first; line < r.last; ++line) {
    const std::wstring& op = b->vecSrcW[line].OpStr;
    if (op.empty()) continue;
    const Entry* hit = FindEntry(op);
    // The first unknown opcode is reported, its full-width blanks are explained and it is counted
    // as one error. The walk then ends with -2, and lines already dispatched keep what their
    // checkers set.
    if (hit == nullptr) {
      con::Put("Prg. Error: ");
      DspHead(Sev::Err, line);
      con::Put(T(kNoSuchOpLead) + QoteStr(op) + T(kNoSuchOp));
      con::Endl();
      ZenKakuSpaceAnalystNW(op, line);
      CountUp(Sev::Err);
      return -2;
    }
    // The checkers' return values are dropped here, so a failing statement does not stop the walk.
    for (Checker c : {hit->first, hit->second, hit->third})
      if (c != nullptr) (this->*c)(line);
  }
  return 0;
}

int TCorrectScode::NoOperandAnalystNW(int line, const wchar_t* text) {
  // Both null and empty text return 0 and print nothing; only real operand text draws the message.
  if (text == nullptr || text[0] == L'\0') return 0;
  DspHead(Sev::Err, line);
  con::Put(QoteStr(text) + T(kNoOperand1));
  con::Endl();
  con::Put(T(kNoOperand2));
  DiagEnd(Sev::Err);
  return 1;
}

namespace {

// An operand-less statement: complete with its word unless it carries an
// operand.
int NoOperandStatement(TCorrectScode& c, int line, int code) {
  // A line index outside the store returns 1 and changes nothing.
  if (!b->IsLineIndex(line)) return 1;
  TSrcDataW& rec = b->vecSrcW[line];
  // When an operand follows the opcode, it is reported and the line's fields are left as they
  // were.
  if (c.NoOperandAnalystNW(line, rec.Oprnd1ChH.c_str()) != 0) return 1;
  // All four operand slots are emptied, so later passes find no operand on this line.
  for (int n = 1; n <= 4; ++n) rec.OprndChH(n)->clear();
  // The statement takes one word: its code goes into first_word and sec_word is zeroed.
  rec.word_kazu = 1;
  rec.first_word = code;
  rec.sec_word = 0;
  return 0;
}

}  // namespace

// NOP and END both encode 0x0000, RET encodes 0x8100 and EXIT encodes 0x8800, each as a single
// word.
int TCorrectScode::nop1NW(int line) { return NoOperandStatement(*this, line, 0x0000); }
int TCorrectScode::ret1NW(int line) { return NoOperandStatement(*this, line, 0x8100); }
int TCorrectScode::exit1NW(int line) { return NoOperandStatement(*this, line, 0x8800); }
int TCorrectScode::end1NW(int line) { return NoOperandStatement(*this, line, 0x0000); }

}  // namespace qel
