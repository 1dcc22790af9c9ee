// Steps of the assembly that are not built yet. Each does nothing, prints
// nothing and reports success, so that the driver can call every step in
// its place. A step leaves this file when its folder defines it.
#include "analysis/TCorrectScode.h"
#include "driver/TGame.h"
#include "foundation/TBasicData.h"

namespace qel {

// --- operands/ ---------------------------------------------------------------
int TCorrectScode::CkPrgNameNW(int) { return 0; }
int TCorrectScode::Label30GNW(int, int) { return 0; }
int TBasicData::CkPrgNameDoubleNW() { return 0; }
int TBasicData::CkLabelInUseNW() { return 0; }
int TBasicData::CkPrgNameInUseNW() { return 0; }

// --- constants/ --------------------------------------------------------------
int TCorrectScode::CkLiteralNW(int) { return 0; }
int TCorrectScode::CkStrConstLiteralNW(int) { return 0; }

// --- instructions/ -----------------------------------------------------------
// Each machine-instruction checker runs its operand-1 check and no more.
int TCorrectScode::ld2NW(int line) { return CkOpType12OprndOneIsGRX(line, L"LD", L"", L"LoaD"); }
int TCorrectScode::lad2NW(int line) { return CkOpType12OprndOneIsGRX(line, L"LAD", L"", L""); }
int TCorrectScode::st2NW(int line) { return CkOpType12OprndOneIsGRXNW(line, L"ST", L"", L""); }
int TCorrectScode::adda2NW(int line) { return CkOpType12OprndOneIsGRXNW(line, L"ADDA", L"", L""); }
int TCorrectScode::suba2NW(int line) { return CkOpType12OprndOneIsGRXNW(line, L"SUBA", L"", L""); }
int TCorrectScode::addl2NW(int line) { return CkOpType12OprndOneIsGRXNW(line, L"ADDL", L"", L""); }
int TCorrectScode::subl2NW(int line) { return CkOpType12OprndOneIsGRXNW(line, L"SUBL", L"", L""); }
int TCorrectScode::and2NW(int line) { return CkOpType12OprndOneIsGRXNW(line, L"AND", L"", L""); }
int TCorrectScode::or2NW(int line) { return CkOpType12OprndOneIsGRXNW(line, L"OR", L"", L""); }
int TCorrectScode::xor2NW(int line) { return CkOpType12OprndOneIsGRXNW(line, L"XOR", L"", L""); }
int TCorrectScode::cpa2NW(int line) { return CkOpType12OprndOneIsGRXNW(line, L"CPA", L"", L""); }
int TCorrectScode::cpl2NW(int line) { return CkOpType12OprndOneIsGRXNW(line, L"CPL", L"", L""); }
int TCorrectScode::sla2NW(int line) { return CkOpType12OprndOneIsGRXNW(line, L"SLA", L"", L""); }
int TCorrectScode::sra2NW(int line) { return CkOpType12OprndOneIsGRXNW(line, L"SRA", L"", L""); }
int TCorrectScode::sll2NW(int line) { return CkOpType12OprndOneIsGRXNW(line, L"SLL", L"", L""); }
int TCorrectScode::srl2NW(int line) { return CkOpType12OprndOneIsGRXNW(line, L"SRL", L"", L""); }
int TCorrectScode::pop2NW(int line) { return CkOpType4OprndOneGRxOnlyNW(line, L"POP"); }
int TCorrectScode::jmi2NW(int line) {
  return CkOpType3OprndOneIsAdrNW(line, L"JMI", L"負分岐命令", L"Jump on Minus JMI");
}
int TCorrectScode::jnz2NW(int line) {
  return CkOpType3OprndOneIsAdrNW(line, L"JNZ", L"非ゼロ分岐命令", L"Jump on Non Zero");
}
int TCorrectScode::jze2NW(int line) {
  return CkOpType3OprndOneIsAdrNW(line, L"JZE", L"ゼロ分岐命令", L"Jump on Zero");
}
int TCorrectScode::jump2NW(int line) {
  return CkOpType3OprndOneIsAdrNW(line, L"JUMP", L"無条件分岐命令", L"Unconditional Jump");
}
int TCorrectScode::jpl2NW(int line) {
  return CkOpType3OprndOneIsAdrNW(line, L"JPL", L"正分岐命令", L"Jump on PLus");
}
int TCorrectScode::jov2NW(int line) {
  return CkOpType3OprndOneIsAdrNW(line, L"JOV", L"オーバフロー分岐命令", L"Jump on OverFlow");
}
int TCorrectScode::push2NW(int line) {
  return CkOpType3OprndOneIsAdrNW(line, L"PUSH", L"プッシュ", L"PUSH");
}
int TCorrectScode::call2NW(int line) {
  return CkOpType3OprndOneIsAdrNW(line, L"CALL", L"コール", L"CALL subroutine");
}
int TCorrectScode::svc2NW(int line) {
  return CkOpType3OprndOneIsAdrNW(line, L"SVC", L"スーパバイザコール命令", L"SuperVisor Call");
}
int TCorrectScode::start2NW(int) { return 0; }

// --- dcds/ -------------------------------------------------------------------
int TCorrectScode::OprndAtDCtoChH_NW(int) { return 0; }
int TCorrectScode::OprndAtDC_NW(int) { return 0; }
int TCorrectScode::OprndAtDS_NW(int) { return 0; }
int TCorrectScode::SetWordKazuAtDC_NW(int) { return 0; }
int TCorrectScode::SetWordKazuAtDS_NW(int) { return 0; }
int TCorrectScode::macro2NW(int) { return 0; }
int TCorrectScode::macroR2NW(int) { return 0; }

// --- link/ -------------------------------------------------------------------
int TCorrectScode::SetMryInAtDS_NW(int) { return 0; }
int TCorrectScode::SetMryInAtDC_NW(int) { return 0; }
int TCorrectScode::AdrCkNW(int) { return 0; }

}  // namespace qel

int TGame::LinkNW() { return 0; }
