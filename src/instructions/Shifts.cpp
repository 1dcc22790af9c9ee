// SLA, SRA, SLL and SRL: r,adr[,x] only, the effective address being the
// number of bit positions. A register pair is refused; SRA alone takes GR8
// and GR9 as labels.
#include "instructions/InstrFrame.h"

namespace qel {

namespace {

// clang-format off
const instr::RegAdrOnlyRow kSLA = {
    L"SLA", &TCorrectScode::CkOpType12OprndOneIsGRXNW, 0x50, L'9', false,
    {{L"算術左シフト SLA するビット数を示すアドレス定数の記述が必要。",
      L"SLA : An address constant is expected as the 2nd operand. "
      L"It specifies the number of shift-left arithmetic conversion. "}, true, false},
    {{L"SLA 命令は SLA r1,r2 形式をとらない。",
      L"SLA does not take a format of SLA r1, r2. "}, true, false}};
// SRA's register bound is L'7', where the other three shifts have L'9'. Its r1,r2 message also
// prints both accepted formats on lines of their own.
const instr::RegAdrOnlyRow kSRA = {
    L"SRA", &TCorrectScode::CkOpType12OprndOneIsGRXNW, 0x51, L'7', false,
    {{L"算術右シフト SRA するビット数を示すアドレスの記述が必要。",
      L"SRA: An address constant is expected as the 2nd operand of the SRA.  "
      L"It specifies the number of shift-right arithmetic conversion. "}, true, false},
    {{L": SRA 命令は SRA r1,r2 形式をとらない。"
      L"Format1: SRA r1,adr\nFormat2: SRA r1,adr,r2\n",
      L"SRA does not take a format of SRA r1, r2. "
      L"Format1: SRA r1,adr\nFormat2: SRA r1,adr,r2\n"}, true, false}};
// SLL shares its check, bound and flags with SLA. GR8 or GR9 as operand 2 is therefore read as a
// register and refused as an r1,r2 form, as for SLA and SRL.
const instr::RegAdrOnlyRow kSLL = {
    L"SLL", &TCorrectScode::CkOpType12OprndOneIsGRXNW, 0x52, L'9', false,
    {{L"論理左シフト SLL するビット数を示すアドレスの記述が必要。",
      L"An address constant is expected as the 2nd operand of the SLL, "
      L"which specifies the number of shift-left logical conversion. "}, true, false},
    {{L"SLL 命令は SLL r1,r2 形式をとらない。",
      L"SLL instruction does not take a format of SLL r1, r2. "}, true, false}};
// SRL's messages leave the console line open.
const instr::RegAdrOnlyRow kSRL = {
    L"SRL", &TCorrectScode::CkOpType12OprndOneIsGRXNW, 0x53, L'9', false,
    {{L"論理右シフト SRL するビット数を示すアドレスの記述が必要。",
      L"SRL : An address constant is expected as the 2nd operand of the SRL, "
      L"which specifies the number of shift-right logical conversion. "}, false, true},
    {{L" SRL 命令は SRL r1,r2 形式をとらない。",
      L"SRL instruction does not take a format of SRL r1, r2. "}, false, false}};
// clang-format on

}  // namespace

// Each shift encoder is RegAdrOnlyFrame with its row. The opcodes are 0x50 to 0x53 in the order
// SLA, SRA, SLL, SRL. Apart from name and opcode, the rows differ only in register bound, message
// text and the console flags after each message.
int TCorrectScode::sla2NW(int line) { return instr::RegAdrOnlyFrame(*this, line, kSLA); }
int TCorrectScode::sra2NW(int line) { return instr::RegAdrOnlyFrame(*this, line, kSRA); }
int TCorrectScode::sll2NW(int line) { return instr::RegAdrOnlyFrame(*this, line, kSLL); }
int TCorrectScode::srl2NW(int line) { return instr::RegAdrOnlyFrame(*this, line, kSRL); }

}  // namespace qel
