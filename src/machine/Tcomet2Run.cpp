// The run loop of the machine and its stop messages.
#include <ctime>

#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "machine/MachineText.h"
#include "machine/Tcomet2.h"

namespace qel {

using mtext::Dec;
using mtext::Fill;
using mtext::Hex4;
using mtext::Hex4l;

static const Msg kStart = {L"\n演算実行 開始、しばらくお待ちください。\nCOMET2 実行中 ",
                           L"The comet2 starts running, please wait for a moment ...,\n"};
static const Msg kEnd = {L"--> 終了\n", L"and it has come to an end of the program\nin "};

static int ClockToInt(std::clock_t c) {
  return static_cast<int>(static_cast<std::uint32_t>(static_cast<unsigned long>(c)));
}

int Tcomet2::RunNW() {
  con::Put(T(kStart));
  con::Flush();
  PR = 0;
  AdrEf = 0;
  ResetExecKazuH(65000);
  const std::clock_t first = std::clock();
  std::clock_t second = first;
  switch (Exec(second)) {
    case End::Normal:
      second = std::clock();
      con::Put(T(kEnd));
      RunTime106Linux(ClockToInt(first), ClockToInt(second));
      return 0;
    case End::MemoryLimit:
      RunTime106Linux(ClockToInt(first), ClockToInt(second));
      return 0;
    case End::Unregistered:
      break;
  }
  con::Flush();
  return 1;
}

bool Tcomet2::CkOpGoodReg(unsigned op, unsigned r, unsigned x) {
  if (r < 8 && x < 8) return true;
  switch (op) {
    case 0x00:
    case 0x81:
      return true;
    case 0x61:
    case 0x62:
    case 0x63:
    case 0x64:
    case 0x65:
    case 0x66:
    case 0x70:
    case 0x80:
    case 0xF0:
      return x < 8;
    case 0x71:
      return r < 8;
    default:
      return false;
  }
}

Tcomet2::End Tcomet2::Exec(std::clock_t& clockEnd) {
  const int reserved = bd->GetMaxReservedMemoryKazuNW();
  bool storeWarned = false;
  for (;;) {
    if (PR > kMaxAdr) {
      DspPrLimitStop();
      return End::Normal;
    }
    const std::int32_t w = Memory[PR];
    const unsigned uw = static_cast<std::uint32_t>(w);
    const unsigned op = (uw >> 8) & 0xFFu;
    const unsigned r = (uw >> 4) & 0xFu;
    const unsigned x = uw & 0xFu;
    if ((uw & 0x88u) != 0 && !CkOpGoodReg(op, r, x)) {
      DspRegisterStop(w);
      return End::Normal;
    }
    ++ExecKazuH[PR];

// The memory operand of a two-word instruction: PR onto the second word,
// AdrEf, and the memory-limit stop.
#define MEMORY_OPERAND()                 \
  GetAdrEf(x);                           \
  if (AdrEf > kMaxAdr) {                 \
    clockEnd = std::clock();             \
    DspMemoryLimitStop(PR - 1);          \
    return End::MemoryLimit;             \
  }                                      \
  const std::int32_t mv = Memory[AdrEf]; \
  ++PR

    switch (op) {
      case 0x00:  // NOP
        if (w != 0) {
          DspNopStop(w);
          return End::Normal;
        }
        ++PR;
        break;
      case 0x10: {  // LD r,adr,x
        MEMORY_OPERAND();
        Reg[r] = S16(mv);
        SetFlag1(Reg[r]);
        break;
      }
      case 0x11:  // ST r,adr,x
        if (x == 0) {
          Memory[U16(Memory[PR + 1])] = Reg[r];
          PR += 2;
        } else {
          GetAdrEf(x);
          if (st511NW(reserved, storeWarned) != 0) return End::Normal;
          Memory[AdrEf] = Reg[r];
          ++PR;
        }
        break;
      case 0x12: {  // LAD r,adr,x
        std::uint32_t v = static_cast<std::uint32_t>(Memory[PR + 1]);
        if (x != 0) v += static_cast<std::uint32_t>(Reg[x]);
        Reg[r] = static_cast<int>(v & 0xFFFFu);
        PR += 2;
        break;
      }
      case 0x14:  // LD r1,r2
        Reg[r] = S16(Reg[x]);
        SetFlag1(Reg[r]);
        ++PR;
        break;
      case 0x20: {  // ADDA r,adr,x
        MEMORY_OPERAND();
        const int v = S16(Reg[r]) + S16(mv);
        Reg[r] = S16(v);
        SetFlagA(v);
        break;
      }
      case 0x21: {  // SUBA r,adr,x
        MEMORY_OPERAND();
        const int v = S16(Reg[r]) - S16(mv);
        Reg[r] = S16(v);
        SetFlagA(v);
        break;
      }
      case 0x22: {  // ADDL r,adr,x
        MEMORY_OPERAND();
        const int v = U16(mv) + U16(Reg[r]);
        Reg[r] = U16(v);
        SetFlagAlogic(v);
        break;
      }
      case 0x23: {  // SUBL r,adr,x
        MEMORY_OPERAND();
        const int v = U16(Reg[r]) - U16(mv);
        Reg[r] = U16(v);
        SetFlagAlogic(v);
        break;
      }
      case 0x24: {  // ADDA r1,r2
        const int v = S16(Reg[x]) + S16(Reg[r]);
        Reg[r] = S16(v);
        SetFlagA(v);
        ++PR;
        break;
      }
      case 0x25: {  // SUBA r1,r2
        const int v = S16(Reg[r]) - S16(Reg[x]);
        Reg[r] = S16(v);
        SetFlagA(v);
        ++PR;
        break;
      }
      case 0x26: {  // ADDL r1,r2
        const int v = U16(Reg[x]) + U16(Reg[r]);
        Reg[r] = U16(v);
        SetFlagAlogic(v);
        ++PR;
        break;
      }
      case 0x27: {  // SUBL r1,r2
        const int v = U16(Reg[r]) - U16(Reg[x]);
        Reg[r] = U16(v);
        SetFlagAlogic(v);
        ++PR;
        break;
      }
      case 0x30: {  // AND r,adr,x
        MEMORY_OPERAND();
        Reg[r] &= mv;
        SetFlag2logic(Reg[r]);
        break;
      }
      case 0x31: {  // OR r,adr,x
        MEMORY_OPERAND();
        Reg[r] |= mv;
        SetFlag2logic(Reg[r]);
        break;
      }
      case 0x32: {  // XOR r,adr,x
        MEMORY_OPERAND();
        Reg[r] ^= mv;
        SetFlag2logic(Reg[r]);
        break;
      }
      case 0x34:  // AND r1,r2
        Reg[r] &= Reg[x];
        SetFlag2logic(Reg[r]);
        ++PR;
        break;
      case 0x35:  // OR r1,r2
        Reg[r] |= Reg[x];
        SetFlag2logic(Reg[r]);
        ++PR;
        break;
      case 0x36:  // XOR r1,r2
        Reg[r] ^= Reg[x];
        SetFlag2logic(Reg[r]);
        ++PR;
        break;
      case 0x40: {  // CPA r,adr,x
        MEMORY_OPERAND();
        SetFlag1(S16(Reg[r]) - S16(mv));
        break;
      }
      case 0x41: {  // CPL r,adr,x
        MEMORY_OPERAND();
        SetFlag1(U16(Reg[r]) - U16(mv));
        break;
      }
      case 0x44:  // CPA r1,r2
        cpa544(r, x);
        ++PR;
        break;
      case 0x45:  // CPL r1,r2
        SetFlag1(U16(Reg[r]) - U16(Reg[x]));
        ++PR;
        break;
      case 0x50:  // SLA
        GetAdrEf(x);
        sla550(r);
        ++PR;
        break;
      case 0x51:  // SRA
        GetAdrEf(x);
        sra551(r);
        ++PR;
        break;
      case 0x52:  // SLL
        GetAdrEf(x);
        sll652(r);
        ++PR;
        break;
      case 0x53:  // SRL
        GetAdrEf(x);
        srl653(r);
        ++PR;
        break;
      case 0x61:  // JMI
        GetAdrEf(x);
        jmi561();
        break;
      case 0x62:  // JNZ
        GetAdrEf(x);
        JumpIf(Fzero == 0);
        break;
      case 0x63:  // JZE
        GetAdrEf(x);
        jze563();
        break;
      case 0x64:  // JUMP
        GetAdrEf(x);
        PR = AdrEf;
        break;
      case 0x65:  // JPL
        GetAdrEf(x);
        jpl565();
        break;
      case 0x66:  // JOV
        GetAdrEf(x);
        JumpIf(Fovf == 1);
        break;
      case 0x70:  // PUSH adr,x
        GetAdrEf(x);
        if (SetStackArea() != 0) return End::Normal;
        ++PR;
        break;
      case 0x71: {  // POP r
        // Above the stack (more pops than pushes) there is no word: 0.
        Reg[r] = SP > 65535 ? 0 : StackArea[65535 - SP];
        if (SP < 0x7FFFFFFF) ++SP;
        ++PR;
        break;
      }
      case 0x80:  // CALL adr,x
        ++OS;
        GetAdrEf(x);
        if (SetStackAreaCall() != 0) return End::Normal;
        PR = AdrEf;
        break;
      case 0x81:  // RET
        if (OS == 0) return End::Normal;
        --OS;
        if (SP > 65535) {
          DspRetStop();
          return End::Normal;
        }
        ret581();
        break;
      case 0x88:  // the end of the run
        return End::Normal;
      case 0xF0:  // SVC adr,x
        GetAdrEf(x);
        ++PR;
        svc5f0(AdrEf);
        break;
      default:
        DspUnregisteredStop(w);
        return End::Unregistered;
    }
#undef MEMORY_OPERAND
  }
}

void Tcomet2::sla550(unsigned r) {
  const std::uint32_t v = static_cast<std::uint32_t>(Reg[r]) & 0xFFFFu;
  const int n = AdrEf;
  std::uint32_t res = v;
  Fovf = 0;
  if (1 <= n && n <= 15) {
    res = (v & 0x8000u) | ((v << n) & 0x7FFFu);
    Fovf = static_cast<int>((v >> (15 - n)) & 1u);
  } else if (n >= 16) {
    res = v & 0x8000u;
  }
  Reg[r] = S16(static_cast<std::int32_t>(res));
  Fsign = static_cast<int>(v >> 15);
  Fzero = res == 0;
}

void Tcomet2::sra551(unsigned r) {
  const std::uint32_t v = static_cast<std::uint32_t>(Reg[r]) & 0xFFFFu;
  const std::uint32_t sign = v >> 15;
  const int n = AdrEf;
  std::uint32_t res = v;
  Fovf = 0;
  if (1 <= n && n <= 15) {
    res = v >> n;
    if (sign != 0) res |= (0xFFFFu << (16 - n)) & 0xFFFFu;
    Fovf = static_cast<int>((v >> (n - 1)) & 1u);
  } else if (n >= 16) {
    res = sign != 0 ? 0xFFFFu : 0u;
    Fovf = static_cast<int>(sign);
  }
  Reg[r] = S16(static_cast<std::int32_t>(res));
  Fsign = static_cast<int>(sign);
  Fzero = res == 0;
}

void Tcomet2::sll652(unsigned r) {
  const std::uint32_t v = static_cast<std::uint32_t>(Reg[r]) & 0xFFFFu;
  const int n = AdrEf;
  std::uint32_t res = v;
  Fovf = 0;
  if (1 <= n && n <= 16) {
    res = (v << n) & 0xFFFFu;
    Fovf = static_cast<int>((v >> (16 - n)) & 1u);
  } else if (n >= 17) {
    res = 0;
  }
  Reg[r] = static_cast<std::int32_t>(res);
  Fsign = static_cast<int>(res >> 15);
  Fzero = res == 0;
}

void Tcomet2::srl653(unsigned r) {
  const std::uint32_t v = static_cast<std::uint32_t>(Reg[r]) & 0xFFFFu;
  const int n = AdrEf;
  std::uint32_t res = v;
  Fovf = 0;
  if (1 <= n && n <= 16) {
    res = v >> n;
    Fovf = static_cast<int>((v >> (n - 1)) & 1u);
  } else if (n >= 17) {
    res = 0;
  }
  Reg[r] = S16(static_cast<std::int32_t>(res));
  Fsign = static_cast<int>(res >> 15);
  Fzero = res == 0;
}

// --- ST with an index register --------------------------------------------

static const Msg kStoreStop = {
    L"実行時エラー：　中止\n"
    L"#{1} = {2} （10進数）番地の命令の実行時 65000 番地を超えてデータを"
    L"ストア（ＳＴ）しようとしました。"
    L"これは危険なので暴走をしないように実行を停止させました。\n",
    L"Terminated!\n"
    L"The COMET2 has 65536 words in memory. \n"
    L"When an opcode at #{3} was executed, "
    L"a virtual OS in tavrelon has detected the comet2 was "
    L"going to store a data beyond the maximam address "
    L"of 65000. "
    L"So the OS has terminated the comet2; "
    L" otherwise the comet2 would get out of control. \n"};

static const Msg kStoreWarning = {
    L"\n\n 警告： 確保した（comet2の）メモリ領域以外への書き込み！\n"
    L"あなたのプログラムが確保したメモリ領域は {1} （10進数）番地までです。\n"
    L"これを超えて {2} （10進数）番地にデータがストア（ST）されました。\n"
    L"これはあなたが意図したものですか。\n"
    L"(Address, Machine Code）=（#{3}, #{4}）を\n"
    L"{5}回目に実行した時に発生しました。 \n",
    L"\nWarning: Out of Range\n"
    L"Your reserved memory is {6} words in size. \n"
    L"A data has stored in an address of {2}(Dec).\n"
    L"The address is out of the reserved area.\n"
    L"Is this your intention?  "
    L"It has occured when a machine code of \n"
    L"(Address, Machine Code)=(#{3}, #{4})\n"
    L"is done at the {7} execution. \n"};

int Tcomet2::st511NW(int reserved, bool& warned) {
  const int a = PR - 1;
  if (AdrEf >= kMaxAdr) {
    con::Put(Fill(T(kStoreStop),
                  {mtext::Hex(static_cast<std::uint32_t>(a), 1, false), Dec(a), Hex4l(a)}));
    con::Flush();
    return 999;
  }
  if (AdrEf >= reserved && !warned) {
    warned = true;
    const std::uint32_t c = ExecKazuH[a];
    const std::string ordinal =
        c <= 3 ? tStd->GetOrdinalNrStr(static_cast<int>(c)) : std::to_string(c) + "th";
    con::Put(Fill(T(kStoreWarning),
                  {Dec(static_cast<long long>(reserved) - 1), Dec(AdrEf), Hex4l(a),
                   Hex4l(Memory[a]), Dec(c), Dec(reserved), tStd->strTOwstr(ordinal)}));
    con::Flush();
  }
  return 0;
}

// --- Stop messages ----------------------------------------------------------

static const Msg kPrLimitStop = {
    L"--> 中止！\n"
    L"プログラムレジスター(PR)が この COMET2 シミレーター の "
    L"最大メモリー 64700 番地を超えました。 "
    L"そして、最大メモリーを超えてアクセスしようとしたので"
    L"実行を中止しました。  "
    L"本来の COMET2 では もちろん "
    L"PR = 65535 までアクセス可能ですが、Tavrelon では。"
    L"プログラムを工夫修正してご利用ください。 "
    L"PR = #{1} = {2}（十進数）番地 Run. "
    L"おそらく、プログラムの定義域を飛び出して、メモリ後半にある "
    L"NOP=#0000 の連続部分が実行されたものと考えられます。\n",
    L"--> The comet2 is terminated！\n"
    L"Because the Program Register(PR) has exceeded the maximum memory address "
    L"of 64500. "
    L"Your program cannnot access any address over there. "
    L"It might haved executed a lot of opcodes in vain "
    L"in the higher address parts. "
    L"The comet2 has 65536 words in memory in truth. "
    L"But this simulator has only 64000 memories "
    L"for the sake of simplicity. "
    L"PR = #{1} = {2}(dec) Run. \n"};

static const Msg kRegisterStop = {
    L"中止\n"
    L"機械語命令が GR0-GR7 以外のレジスターを指定しているかのように読み取れる。 "
    L"あるいは、機械語命令がそのように変化している。 "
    L"命令コード #{1} を実行しようとしたので実行が中断された。 "
    L"Program Register(PR)=#{2}= {3} （十進数）番地  \n",
    L"The comet2 is terminated! "
    L"There is a machine code instruction to specify "
    L"a non-exisitinggeneral register excluding GR0-GR7. "
    L" Or the instruction has been rewriten so "
    L"during the execution of the comet2. "
    L"The comet2 has been terminated "
    L"because an opcode of #{1} is going to be executed. "
    L"Program Register(PR)=#{2}= {3}(Address in Decimal Number).  \n"};

static const Msg kNopStop = {
    L"An unknown error has happened in Tcomet2::Run(). "
    L"NOP should be #0000. But this NOP is "
    L"#{1} at an address of {2} in the comet2.  8DFA436D\n",
    L"An unknown error has happened in Tcomet2::Run(). "
    L"NOP should be #0000. But this NOP is "
    L"#{1} at an address of {2} in the comet2.  8DFA436D\n"};

static const Msg kMemoryLimitStop = {
    L"-> 中止。  tMaxMemory を超えてロードしようとしたので"
    L"実行を中止しました。 \n"
    L"PR={1} 番地の Memory[{1}]=#{2}={3}(dec) と \n"
    L"PR={4} 番地の Memory[{4}]=#{5}={6}(dec)\n"
    L" を実行により発生。 \n"
    L"Memory[{7}]=#{8}={9}(dec). \n",
    L"--> OS: Termination of the comet2.  "
    L"The virtual OS has detected that the comet2 "
    L"is going to access a memory beyond tMaxMemory. \n"
    L"PR={1} (address), Memory[{1}]=#{2}={3}(dec) and \n"
    L"PR={4} (address), Memory[{4}]=#{5}={6}(dec) \n"
    L"Memory[{7}]=#{8}={9}(dec). \n"};

static const Msg kUnregisteredStop = {
    L"登録されていない命令コード #{1} を実行しようとしたので実行を中止しました。\n"
    L"Program Register(pr)=#{2}=dec{3}\n"
    L" An unknown error has happened in Tcomet2::Run(). \n",
    L"The comet2 has been terminated.  "
    L"Because a non-registered machine code of "
    L"#{1} is going to be executed.  "
    L"Program Register(pr)=#{2}=dec{3} \n"
    L"An unknown error has happened in Tcomet2::Run(). \n"};

static const Msg kRetStop = {
    L"SP=#{1} An unknown error has happened in Tcomet2::ret581(), ret681. \n",
    L"SP=#{1} An unknown error has happened in Tcomet2::ret581(), ret681. \n"};

static void PutStop(const std::wstring& text) {
  con::Put(text);
  con::Flush();
}

void Tcomet2::DspPrLimitStop() { PutStop(Fill(T(kPrLimitStop), {Hex4(PR), Dec(PR)})); }

void Tcomet2::DspRegisterStop(int w) {
  PutStop(Fill(T(kRegisterStop), {Hex4(w), Hex4(PR), Dec(PR)}));
}

void Tcomet2::DspNopStop(int w) { PutStop(Fill(T(kNopStop), {Hex4(w), Dec(PR)})); }

void Tcomet2::DspMemoryLimitStop(int a) {
  const int b = a + 1;
  const int named = U16(Memory[b]);
  const int word = U16(Memory[named]);
  PutStop(
      Fill(T(kMemoryLimitStop), {Dec(a), Hex4(Memory[a]), Dec(Memory[a]), Dec(b), Hex4(Memory[b]),
                                 Dec(Memory[b]), Dec(named), Hex4(word), Dec(word)}));
}

void Tcomet2::DspUnregisteredStop(int w) {
  PutStop(Fill(T(kUnregisteredStop),
               {Hex4l(w), mtext::Hex(static_cast<std::uint32_t>(PR), 1, false), Dec(PR)}));
}

void Tcomet2::DspRetStop() {
  PutStop(Fill(T(kRetStop), {mtext::Hex(static_cast<std::uint32_t>(SP), 1, true)}));
}

}  // namespace qel
