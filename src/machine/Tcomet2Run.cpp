// The run loop of the machine and its stop messages.
#include <array>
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

namespace {

// The flags while a run is under way.
struct Flags {
  int of;
  int sf;
  int zf;
};

// The flag rules: of a signed value, of an exact arithmetic result, of an
// exact logical result, and of a bitwise result.
inline void SetFlag1(Flags& f, int v) {
  f.sf = v < 0;
  f.zf = v == 0;
  f.of = 0;
}
inline void SetFlagA(Flags& f, int v) {
  f.sf = static_cast<int>((static_cast<std::uint32_t>(v) >> 15) & 1u);
  f.zf = (static_cast<std::uint32_t>(v) & 0xFFFFu) == 0;
  f.of = v < -32768 || v > 32767;
}
inline void SetFlagAlogic(Flags& f, int v) {
  f.sf = static_cast<int>((static_cast<std::uint32_t>(v) >> 15) & 1u);
  f.zf = (static_cast<std::uint32_t>(v) & 0xFFFFu) == 0;
  f.of = static_cast<std::uint32_t>(v) > 65535u;
}
inline void SetFlag2logic(Flags& f, std::int32_t v) { SetFlag1(f, Tcomet2::S16(v)); }
inline void cpa544(Flags& f, std::int32_t r1, std::int32_t r2) {
  SetFlag1(f, Tcomet2::S16(r1) - Tcomet2::S16(r2));
}

// Whether the conditional jumps are taken.
inline bool jmi561(const Flags& f) { return f.sf == 1; }
inline bool jze563(const Flags& f) { return f.zf == 1; }
inline bool jpl565(const Flags& f) { return f.sf == 0 && f.zf == 0; }

// The shifts of a register cell by n bits (n the effective address): the new
// cell, and the flags.
std::int32_t sla550(std::int32_t cell, int n, Flags& f) {
  const std::uint32_t v = static_cast<std::uint32_t>(cell) & 0xFFFFu;
  std::uint32_t res = v;
  f.of = 0;
  if (1 <= n && n <= 15) {
    res = (v & 0x8000u) | ((v << n) & 0x7FFFu);
    f.of = static_cast<int>((v >> (15 - n)) & 1u);
  } else if (n >= 16) {
    res = v & 0x8000u;
  }
  f.sf = static_cast<int>(v >> 15);
  f.zf = res == 0;
  return Tcomet2::S16(static_cast<std::int32_t>(res));
}

std::int32_t sra551(std::int32_t cell, int n, Flags& f) {
  const std::uint32_t v = static_cast<std::uint32_t>(cell) & 0xFFFFu;
  const std::uint32_t sign = v >> 15;
  std::uint32_t res = v;
  f.of = 0;
  if (1 <= n && n <= 15) {
    res = v >> n;
    if (sign != 0) res |= (0xFFFFu << (16 - n)) & 0xFFFFu;
    f.of = static_cast<int>((v >> (n - 1)) & 1u);
  } else if (n >= 16) {
    res = sign != 0 ? 0xFFFFu : 0u;
    f.of = static_cast<int>(sign);
  }
  f.sf = static_cast<int>(sign);
  f.zf = res == 0;
  return Tcomet2::S16(static_cast<std::int32_t>(res));
}

std::int32_t sll652(std::int32_t cell, int n, Flags& f) {
  const std::uint32_t v = static_cast<std::uint32_t>(cell) & 0xFFFFu;
  std::uint32_t res = v;
  f.of = 0;
  if (1 <= n && n <= 16) {
    res = (v << n) & 0xFFFFu;
    f.of = static_cast<int>((v >> (16 - n)) & 1u);
  } else if (n >= 17) {
    res = 0;
  }
  f.sf = static_cast<int>(res >> 15);
  f.zf = res == 0;
  return static_cast<std::int32_t>(res);
}

std::int32_t srl653(std::int32_t cell, int n, Flags& f) {
  const std::uint32_t v = static_cast<std::uint32_t>(cell) & 0xFFFFu;
  std::uint32_t res = v;
  f.of = 0;
  if (1 <= n && n <= 16) {
    res = v >> n;
    f.of = static_cast<int>((v >> (n - 1)) & 1u);
  } else if (n >= 17) {
    res = 0;
  }
  f.sf = static_cast<int>(res >> 15);
  f.zf = res == 0;
  return Tcomet2::S16(static_cast<std::int32_t>(res));
}

using Registers = std::array<std::int32_t, 8>;

// Writes the loop's copies back into the machine. Out of line, and handed
// values rather than the loop's own variables, so that the compiler keeps
// those in registers.
[[gnu::noinline, gnu::cold]] void Settle(Tcomet2& c, std::uint32_t pc, std::uint32_t ea, int of,
                                         int sf, int zf, Registers reg) {
  c.PR = static_cast<int>(pc);
  c.AdrEf = static_cast<int>(ea);
  c.Fovf = of;
  c.Fsign = sf;
  c.Fzero = zf;
  for (int i = 0; i < 8; ++i) c.Reg[i] = reg[i];
}

}  // namespace

// The operation codes that the loop executes, with the names of their
// handlers.
// clang-format off
#define COMET2_OPCODES(X)                                                              \
  X(0x00, Nop)                                                                         \
  X(0x10, Ld) X(0x11, St) X(0x12, Lad) X(0x14, LdR)                                    \
  X(0x20, Adda) X(0x21, Suba) X(0x22, Addl) X(0x23, Subl)                              \
  X(0x24, AddaR) X(0x25, SubaR) X(0x26, AddlR) X(0x27, SublR)                          \
  X(0x30, And) X(0x31, Or) X(0x32, Xor) X(0x34, AndR) X(0x35, OrR) X(0x36, XorR)       \
  X(0x40, Cpa) X(0x41, Cpl) X(0x44, CpaR) X(0x45, CplR)                                \
  X(0x50, Sla) X(0x51, Sra) X(0x52, Sll) X(0x53, Srl)                                  \
  X(0x61, Jmi) X(0x62, Jnz) X(0x63, Jze) X(0x64, Jump) X(0x65, Jpl) X(0x66, Jov)       \
  X(0x70, Push) X(0x71, Pop) X(0x80, Call) X(0x81, Ret) X(0x88, End) X(0xF0, Svc)
// clang-format on

// Where the compiler can take the address of a label (GCC and Clang), each
// instruction ends with the next step and a jump through the table of
// handlers, so that the processor learns each instruction's own successors;
// elsewhere every step goes through one switch.
#if defined(__GNUC__) && !defined(TAVRELON_SWITCH_DISPATCH)
#define COMET2_THREADED 1
#else
#define COMET2_THREADED 0
#endif

// The loop holds what nearly every instruction changes - PR, the effective
// address, the flags and the general registers - in locals, and writes it
// back into the machine before anything that reads the machine: all of it
// (SYNC) before a stop, ST's limit and warning, SVC and the end of the run,
// PR and the effective address before the pushes of PUSH and CALL. After
// SVC it reads it all again (RELOAD). Memory, the execution counts, SP and
// the call depth stay in the machine.
Tcomet2::End Tcomet2::Exec(std::clock_t& clockEnd) {
  const int reserved = bd->GetMaxReservedMemoryKazuNW();
  bool storeWarned = false;
  constexpr std::uint32_t kLimit = kMaxAdr;

  std::int32_t* const mem = Memory;
  std::uint32_t* const cnt = ExecKazuH;
  std::uint32_t pc = static_cast<std::uint32_t>(PR);
  std::uint32_t ea = static_cast<std::uint32_t>(AdrEf);
  Flags f = {Fovf, Fsign, Fzero};
  Registers reg;
  for (int i = 0; i < 8; ++i) reg[i] = Reg[i];
  // The word being executed, whole and as bits, and its r and x fields;
  // the memory operand and the exact result of an operation.
  std::int32_t w = 0;
  std::uint32_t uw = 0;
  std::uint32_t r = 0;
  std::uint32_t x = 0;
  std::int32_t mv = 0;
  int v = 0;

#define SYNC() Settle(*this, pc, ea, f.of, f.sf, f.zf, reg)
#define RELOAD()                                 \
  do {                                           \
    pc = static_cast<std::uint32_t>(PR);         \
    ea = static_cast<std::uint32_t>(AdrEf);      \
    f = Flags{Fovf, Fsign, Fzero};               \
    for (int i = 0; i < 8; ++i) reg[i] = Reg[i]; \
  } while (0)
// The start of a step: the PR limit, the fetch, the register check and the
// execution count.
#define STEP()                                                                       \
  if (pc > kLimit) goto stopPrLimit;                                                 \
  w = mem[pc];                                                                       \
  uw = static_cast<std::uint32_t>(w);                                                \
  r = (uw >> 4) & 0xFu;                                                              \
  x = uw & 0xFu;                                                                     \
  if ((uw & 0x88u) != 0 && !CkOpGoodReg((uw >> 8) & 0xFFu, r, x)) goto stopRegister; \
  ++cnt[pc]
// The effective address from the second word and the index register.
#define EFFECTIVE_ADDRESS()                               \
  ((static_cast<std::uint32_t>(mem[pc + 1]) +             \
    (x != 0 ? static_cast<std::uint32_t>(reg[x]) : 0u)) & \
   0xFFFFu)
// The memory operand of a two-word instruction, or the memory-limit stop;
// PR moves past the two words.
#define MEMORY_OPERAND()                 \
  ea = EFFECTIVE_ADDRESS();              \
  if (ea > kLimit) goto stopMemoryLimit; \
  mv = mem[ea];                          \
  pc += 2

#if COMET2_THREADED
  const void* handler[256];
  for (const void*& h : handler) h = &&opUnregistered;
#define X(code, name) handler[code] = &&op##name;
  COMET2_OPCODES(X)
#undef X
#define NEXT() \
  STEP();      \
  goto* handler[(uw >> 8) & 0xFFu]
#else
#define NEXT() goto step
#endif

  NEXT();

#if !COMET2_THREADED
step:
  STEP();
  switch ((uw >> 8) & 0xFFu) {
#define X(code, name) \
  case code:          \
    goto op##name;
    COMET2_OPCODES(X)
#undef X
    default:
      goto opUnregistered;
  }
#endif

// A cell whose word is 0 is NOP; any other word of code 0x00 stops the run.
opNop:
  if ((uw & 0xFFFFu) != 0) {
    SYNC();
    DspNopStop(w);
    return End::Normal;
  }
  ++pc;
  NEXT();

opLd:
  MEMORY_OPERAND();
  reg[r] = S16(mv);
  SetFlag1(f, reg[r]);
  NEXT();

// A register always holds one word (every instruction that sets one keeps
// it so), and ST stores it as it is.
opSt:
  if (x == 0) {
    mem[U16(mem[pc + 1])] = reg[r];
    pc += 2;
  } else {
    ea = EFFECTIVE_ADDRESS();
    ++pc;
    if (ea >= kLimit || (static_cast<int>(ea) >= reserved && !storeWarned)) {
      SYNC();
      if (st511NW(reserved, storeWarned) != 0) return End::Normal;
    }
    mem[ea] = reg[r];
    ++pc;
  }
  NEXT();

opLad:
  reg[r] = static_cast<std::int32_t>(EFFECTIVE_ADDRESS());
  pc += 2;
  NEXT();

opLdR:
  reg[r] = S16(reg[x]);
  SetFlag1(f, reg[r]);
  ++pc;
  NEXT();

opAdda:
  MEMORY_OPERAND();
  v = S16(reg[r]) + S16(mv);
  reg[r] = S16(v);
  SetFlagA(f, v);
  NEXT();

opSuba:
  MEMORY_OPERAND();
  v = S16(reg[r]) - S16(mv);
  reg[r] = S16(v);
  SetFlagA(f, v);
  NEXT();

opAddl:
  MEMORY_OPERAND();
  v = U16(mv) + U16(reg[r]);
  reg[r] = U16(v);
  SetFlagAlogic(f, v);
  NEXT();

opSubl:
  MEMORY_OPERAND();
  v = U16(reg[r]) - U16(mv);
  reg[r] = U16(v);
  SetFlagAlogic(f, v);
  NEXT();

opAddaR:
  v = S16(reg[x]) + S16(reg[r]);
  reg[r] = S16(v);
  SetFlagA(f, v);
  ++pc;
  NEXT();

opSubaR:
  v = S16(reg[r]) - S16(reg[x]);
  reg[r] = S16(v);
  SetFlagA(f, v);
  ++pc;
  NEXT();

opAddlR:
  v = U16(reg[x]) + U16(reg[r]);
  reg[r] = U16(v);
  SetFlagAlogic(f, v);
  ++pc;
  NEXT();

opSublR:
  v = U16(reg[r]) - U16(reg[x]);
  reg[r] = U16(v);
  SetFlagAlogic(f, v);
  ++pc;
  NEXT();

// A bitwise result of two cells that hold their words in different forms
// (one sign-, one zero-extended), or of a cell wider than a word, would
// spread beyond 16 bits: it is kept to its word (W16). The flags come from
// the low 16 bits and are the same either way.
opAnd:
  MEMORY_OPERAND();
  reg[r] = W16(reg[r] & mv);
  SetFlag2logic(f, reg[r]);
  NEXT();

opOr:
  MEMORY_OPERAND();
  reg[r] = W16(reg[r] | mv);
  SetFlag2logic(f, reg[r]);
  NEXT();

opXor:
  MEMORY_OPERAND();
  reg[r] = W16(reg[r] ^ mv);
  SetFlag2logic(f, reg[r]);
  NEXT();

opAndR:
  reg[r] = W16(reg[r] & reg[x]);
  SetFlag2logic(f, reg[r]);
  ++pc;
  NEXT();

opOrR:
  reg[r] = W16(reg[r] | reg[x]);
  SetFlag2logic(f, reg[r]);
  ++pc;
  NEXT();

opXorR:
  reg[r] = W16(reg[r] ^ reg[x]);
  SetFlag2logic(f, reg[r]);
  ++pc;
  NEXT();

opCpa:
  MEMORY_OPERAND();
  cpa544(f, reg[r], mv);
  NEXT();

opCpl:
  MEMORY_OPERAND();
  SetFlag1(f, U16(reg[r]) - U16(mv));
  NEXT();

opCpaR:
  cpa544(f, reg[r], reg[x]);
  ++pc;
  NEXT();

opCplR:
  SetFlag1(f, U16(reg[r]) - U16(reg[x]));
  ++pc;
  NEXT();

opSla:
  ea = EFFECTIVE_ADDRESS();
  reg[r] = sla550(reg[r], static_cast<int>(ea), f);
  pc += 2;
  NEXT();

opSra:
  ea = EFFECTIVE_ADDRESS();
  reg[r] = sra551(reg[r], static_cast<int>(ea), f);
  pc += 2;
  NEXT();

opSll:
  ea = EFFECTIVE_ADDRESS();
  reg[r] = sll652(reg[r], static_cast<int>(ea), f);
  pc += 2;
  NEXT();

opSrl:
  ea = EFFECTIVE_ADDRESS();
  reg[r] = srl653(reg[r], static_cast<int>(ea), f);
  pc += 2;
  NEXT();

// The conditional jumps keep a branch of their own for each way, so that
// the processor predicts them rather than waiting for the flags.
#define JUMP_IF(taken)      \
  ea = EFFECTIVE_ADDRESS(); \
  if (taken) {              \
    pc = ea;                \
    NEXT();                 \
  }                         \
  pc += 2;                  \
  NEXT()

opJmi:
  JUMP_IF(jmi561(f));
opJnz:
  JUMP_IF(f.zf == 0);
opJze:
  JUMP_IF(jze563(f));
opJpl:
  JUMP_IF(jpl565(f));
opJov:
  JUMP_IF(f.of == 1);
#undef JUMP_IF

opJump:
  ea = EFFECTIVE_ADDRESS();
  pc = ea;
  NEXT();

opPush:
  ea = EFFECTIVE_ADDRESS();
  ++pc;
  PR = static_cast<int>(pc);
  AdrEf = static_cast<int>(ea);
  if (SetStackArea() != 0) {
    SYNC();
    return End::Normal;
  }
  ++pc;
  NEXT();

opPop:
  // Above the stack (more pops than pushes) there is no word: 0.
  reg[r] = SP > 65535 ? 0 : StackArea[65535 - SP];
  if (SP < 0x7FFFFFFF) ++SP;
  ++pc;
  NEXT();

opCall:
  if (OS < 0x7FFFFFFF) ++OS;
  ea = EFFECTIVE_ADDRESS();
  ++pc;
  PR = static_cast<int>(pc);
  AdrEf = static_cast<int>(ea);
  if (SetStackAreaCall() != 0) {
    SYNC();
    return End::Normal;
  }
  pc = ea;
  NEXT();

opRet:
  if (OS == 0) {
    SYNC();
    return End::Normal;
  }
  --OS;
  if (SP > 65535) {
    SYNC();
    DspRetStop();
    return End::Normal;
  }
  ret581();
  pc = static_cast<std::uint32_t>(PR);
  NEXT();

opEnd:
  SYNC();
  return End::Normal;

opSvc:
  ea = EFFECTIVE_ADDRESS();
  pc += 2;
  SYNC();
  svc5f0(AdrEf);
  RELOAD();
  NEXT();

opUnregistered:
  SYNC();
  DspUnregisteredStop(w);
  return End::Unregistered;

stopPrLimit:
  SYNC();
  DspPrLimitStop();
  return End::Normal;

stopRegister:
  SYNC();
  DspRegisterStop(w);
  return End::Normal;

stopMemoryLimit:
  // PR stands on the second word.
  ++pc;
  SYNC();
  clockEnd = std::clock();
  DspMemoryLimitStop(PR - 1);
  return End::MemoryLimit;

#undef NEXT
#undef MEMORY_OPERAND
#undef EFFECTIVE_ADDRESS
#undef STEP
#undef RELOAD
#undef SYNC
}

#undef COMET2_THREADED
#undef COMET2_OPCODES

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
                   Hex4l(U16(Memory[a])), Dec(c), Dec(reserved), tStd->strTOwstr(ordinal)}));
    con::Flush();
  }
  return 0;
}

// --- Stop messages ----------------------------------------------------------
//
// A cell is shown as the word it holds: four hexadecimal digits of its low
// 16 bits, and in decimal as the word was stored (sign- or zero-extended).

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
  PutStop(Fill(T(kRegisterStop), {Hex4(U16(w)), Hex4(PR), Dec(PR)}));
}

void Tcomet2::DspNopStop(int w) { PutStop(Fill(T(kNopStop), {Hex4(U16(w)), Dec(PR)})); }

void Tcomet2::DspMemoryLimitStop(int a) {
  const int b = a + 1;
  const int named = U16(Memory[b]);
  const int word = U16(Memory[named]);
  PutStop(Fill(T(kMemoryLimitStop),
               {Dec(a), Hex4(U16(Memory[a])), Dec(W16(Memory[a])), Dec(b), Hex4(U16(Memory[b])),
                Dec(W16(Memory[b])), Dec(named), Hex4(word), Dec(word)}));
}

void Tcomet2::DspUnregisteredStop(int w) {
  PutStop(Fill(T(kUnregisteredStop),
               {Hex4l(U16(w)), mtext::Hex(static_cast<std::uint32_t>(PR), 1, false), Dec(PR)}));
}

void Tcomet2::DspRetStop() {
  PutStop(Fill(T(kRetStop), {mtext::Hex(static_cast<std::uint32_t>(SP), 1, true)}));
}

}  // namespace qel
