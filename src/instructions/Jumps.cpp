// JMI, JNZ, JZE, JUMP, JPL, JOV, PUSH, CALL and SVC: adr[,x], two words, no
// general register. SVC also warns that it is not to be written by hand.
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "instructions/InstrFrame.h"

namespace qel {

namespace {

struct Row {
  const wchar_t* op;
  int code;
  // The instruction's names, shown when operand 1 is missing.
  Msg names;
  bool svcWarning;
};

// clang-format off
const Row kJMI  = {L"JMI",  0x61, {L"負分岐命令",               L"Jump on Minus JMI"},  false};
const Row kJNZ  = {L"JNZ",  0x62, {L"非ゼロ分岐命令",           L"Jump on Non Zero"},   false};
const Row kJZE  = {L"JZE",  0x63, {L"ゼロ分岐命令",             L"Jump on Zero"},       false};
const Row kJUMP = {L"JUMP", 0x64, {L"無条件分岐命令",           L"Unconditional Jump"}, false};
const Row kJPL  = {L"JPL",  0x65, {L"正分岐命令",               L"Jump on PLus"},       false};
const Row kJOV  = {L"JOV",  0x66, {L"オーバフロー分岐命令",     L"Jump on OverFlow"},   false};
const Row kPUSH = {L"PUSH", 0x70, {L"プッシュ",                 L"PUSH"},               false};
const Row kCALL = {L"CALL", 0x80, {L"コール",                   L"CALL subroutine"},    false};
const Row kSVC  = {L"SVC",  0xF0, {L"スーパバイザコール命令",   L"SuperVisor Call"},    true};
// clang-format on

// Printed for every SVC that gets past its operand-1 check; it leaves the
// console line open.
const Msg kSvcWarning = {
    L" ソースコードに直接 SVC 命令を記述しないでください。"
    L"SVC 1 の場合、COMET2 は暴走します。 （将来のバージョンで修正します。）"
    L"マクロ命令 IN, OUT の中で使われる SVC1, SVC2 については問題はおこりません。"
    L"COMET2 の仕様に現在のところ SVC の具体的な記述がなく動作は定まっていません。",
    L"Do not write SVC 1 in the source code, or the comet2 will run out of control. "
    L"SVC 1 expanded in Macro IN and OUT instructions does not cause this problem. "
    L"There is not any exact definition about SVC in the casl2 specification at present. "};

// adr[,x].
int AdrFrame(TCorrectScode& c, int line, const Row& row) {
  if (!b->IsLineIndex(line)) return 1;
  TSrcDataW& rec = b->vecSrcW[line];
  rec.first_word = 0;
  const int errors = c.CkOpType3OprndOneIsAdrNW(line, row.op, row.names.ja, row.names.en);
  if (errors > 0) return errors;
  rec.first_word = row.code << 8;
  c.CkAdrOperandNW(line, 1);
  if (row.svcWarning) {
    c.DspHead(Sev::Warn, line);
    con::Put(c.T(kSvcWarning));
    c.CountUp(Sev::Warn);
  }
  return c.RegXNW(line, 2) != 0 ? 1 : 0;
}

}  // namespace

int TCorrectScode::jmi2NW(int line) { return AdrFrame(*this, line, kJMI); }
int TCorrectScode::jnz2NW(int line) { return AdrFrame(*this, line, kJNZ); }
int TCorrectScode::jze2NW(int line) { return AdrFrame(*this, line, kJZE); }
int TCorrectScode::jump2NW(int line) { return AdrFrame(*this, line, kJUMP); }
int TCorrectScode::jpl2NW(int line) { return AdrFrame(*this, line, kJPL); }
int TCorrectScode::jov2NW(int line) { return AdrFrame(*this, line, kJOV); }
int TCorrectScode::push2NW(int line) { return AdrFrame(*this, line, kPUSH); }
int TCorrectScode::call2NW(int line) { return AdrFrame(*this, line, kCALL); }
int TCorrectScode::svc2NW(int line) { return AdrFrame(*this, line, kSVC); }

}  // namespace qel
