#include "machine/Tcomet2.h"

#include <algorithm>

#include "foundation/Console.h"
#include "machine/MachineText.h"

namespace qel {

// The one machine is a global object, so its arrays are zero before the
// constructor runs: clearing them here would only touch half a megabyte at
// every start.
Tcomet2::Tcomet2() : OS(0), PR(0), AdrEf(0), SP(0), Fovf(0), Fsign(0), Fzero(0), Lang(0) {
  std::fill(StackArea, StackArea + kStackCells, 0);
  std::fill(Reg, Reg + 8, 0);
  SetLocaleFromEnv();
}

Tcomet2::~Tcomet2() = default;

int Tcomet2::SetComet2() {
  OS = 0;
  if (!zeroed_) {
    std::fill(Memory, Memory + kMemoryCells, 0);
    std::fill(ExecKazuH, ExecKazuH + kMemoryCells, 0u);
  }
  // From here on the link pass and the run write them.
  zeroed_ = false;
  std::fill(StackArea, StackArea + kStackCells, 0);
  std::fill(Reg, Reg + 8, 0);
  PR = 0;
  AdrEf = 0;
  Fovf = Fsign = Fzero = 0;
  SP = 65535;
  SrcFileName.clear();
  return 0;
}

int Tcomet2::UnSetComet2() { return 0; }

int Tcomet2::ResetExecKazuH(int n) {
  if (n > kMemoryCells) n = kMemoryCells;
  if (n > 0) std::fill(ExecKazuH, ExecKazuH + n, 0u);
  return 0;
}

// The slot of the word on top of the stack, or -1 when SP stands above the
// stack (more pops than pushes): that word does not exist.
static inline int SlotOfSP(int sp) { return sp > 65535 ? -1 : 65535 - sp; }

int Tcomet2::SetStackArea() {
  --SP;
  const long long k = 65535LL - SP;
  if (k > kStackKazu) {
    DspStackMsg(PR - 1);
    return 9999;
  }
  if (k >= 0) StackArea[k] = AdrEf & 0xFFFF;
  return 0;
}

int Tcomet2::SetStackAreaCall() {
  --SP;
  const long long k = 65535LL - SP;
  if (k > kStackKazu) {
    DspStackMsg(PR - 1);
    return 9999;
  }
  ++PR;
  if (k >= 0) StackArea[k] = PR;
  return 0;
}

int Tcomet2::GetStackAreaRet() {
  const int k = SlotOfSP(SP);
  PR = k < 0 ? 0 : StackArea[k];
  if (SP < 0x7FFFFFFF) ++SP;
  return 0;
}

static const Msg kStackMsg = {
    L"スタックエリア（このシミレイターでは 500 個）をこえて"
    L"スタックしようとしたので実行を中止しました。"
    L"#{1}=Dec{2}番地の実行で発生。",
    L"The virtual OS has terminated the comet2. "
    L"Because the comet2 was going to save a data "
    L"into an inappropriate memory area "
    L"beyond the so-called stack area. "
    L"It has happened when an opcode at address "
    L"of #{1} is executed. "
    L"The stack area is allocated between "
    L"#FFFF and (#FFFF(hex)-500(dec)) in memory. "};

void Tcomet2::DspStackMsg(int adr) {
  con::Put(mtext::Fill(T(kStackMsg),
                       {mtext::Hex(static_cast<std::uint32_t>(adr), 1, false), mtext::Dec(adr)}));
  con::Flush();
}

}  // namespace qel
