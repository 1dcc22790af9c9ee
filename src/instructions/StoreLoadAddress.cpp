// ST and LAD: r,adr[,x] only. A register as operand 2 is refused, for ST
// also GR8 and GR9; LAD explains GR8 and GR9 with a warning and takes them
// as labels.
#include "instructions/InstrFrame.h"

namespace qel {

namespace {

// clang-format off
const instr::RegAdrOnlyRow kST = {
    L"ST", &TCorrectScode::CkOpType12OprndOneIsGRXNW, 0x11, L'9', false,
    {{L"ストア ST 先を示す記述が必要。",
      L"The 2nd operand is expected for the ST instruction. "}, true, false},
    {{L"ST 命令は ST r1,r2 形式をとらない。",
      L"ST instruction does not take a format of ST r1, r2. "}, true, false}};
const instr::RegAdrOnlyRow kLAD = {
    L"LAD", &TCorrectScode::CkOpType12OprndOneIsGRX, 0x12, L'7', true,
    {{L"LAD するアドレスを示す記述が必要。",
      L"The 2nd operand of LAD is expected. "}, true, false},
    {{L"LAD 命令は LAD r1,r2 形式をとらない。",
      L"* LAD cannot be written in a format of LAD r1, r2. "}, true, false}};
// clang-format on

}  // namespace

int TCorrectScode::st2NW(int line) { return instr::RegAdrOnlyFrame(*this, line, kST); }
int TCorrectScode::lad2NW(int line) { return instr::RegAdrOnlyFrame(*this, line, kLAD); }

}  // namespace qel
