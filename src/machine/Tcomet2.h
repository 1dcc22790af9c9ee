// The COMET II machine: memory, registers, flags, stack area and the
// execution counters, with its run loop, its console services and its
// listing writer.
#pragma once

#include <cstdint>
#include <ctime>
#include <iosfwd>
#include <string>

#include "foundation/CTool.h"

namespace qel {

class Tcomet2 {
 public:
  // Memory cells and execution counters; addresses 0 to 65535 are used.
  static constexpr int kMemoryCells = 65634;
  // Stack slots; slots 0 to 500 are used.
  static constexpr int kStackCells = 510;
  static constexpr int kStackKazu = 500;
  // The highest address that an instruction or a memory operand may have.
  static constexpr int kMaxAdr = 65000;
  // The longest source file name kept for the listing headers.
  static constexpr std::size_t kSrcFileNameMax = 255;

  Tcomet2();
  ~Tcomet2();

  // Call depth: CALLs executed and not yet left by a RET.
  int OS;
  // Main memory: the low 16 bits of a cell are the COMET II word.
  std::int32_t Memory[kMemoryCells];
  // How many times the instruction at each address has been executed.
  std::uint32_t ExecKazuH[kMemoryCells];
  // The stack, apart from Memory: slot k holds the word of address 65535 - k.
  std::int32_t StackArea[kStackCells];
  // GR0 to GR7.
  std::int32_t Reg[8];
  int PR;
  // Effective address of the current instruction; also the shift count and
  // the number of an SVC.
  int AdrEf;
  int SP;
  int Fovf;
  int Fsign;
  int Fzero;
  // 0 Japanese, any other value English.
  int Lang;
  // The source file name shown in the listing headers (the first 255
  // characters are shown).
  std::string SrcFileName;

  int SetComet2();
  int UnSetComet2();
  void SetLang(int lang) { Lang = lang; }
  int GetLang() const { return Lang; }

  int SetMemoryNW(int adr, int v) {
    Memory[adr] = v;
    zeroed_ = false;
    return 0;
  }
  int SetMemory(int adr, int v) {
    Memory[adr] = v;
    zeroed_ = false;
    return 0;
  }
  int SetReg(int i, int v) {
    Reg[i] = v;
    return 0;
  }
  int SetPR(int v) {
    PR = v;
    return 0;
  }
  int SetSP(int v) {
    SP = v;
    return 0;
  }
  int SetFovf(int v) {
    Fovf = v;
    return 0;
  }
  int SetFsign(int v) {
    Fsign = v;
    return 0;
  }
  int SetFzero(int v) {
    Fzero = v;
    return 0;
  }
  void AddOneAtExecKazuH(int adr) { ++ExecKazuH[adr]; }
  int GetExecKazuHAtAdr(int adr) const { return static_cast<int>(ExecKazuH[adr]); }
  int ResetExecKazuH(int n);

  // The pushes of PUSH and CALL: 0, or 9999 when the stack is full (the
  // message has then been printed and the run must stop).
  int SetStackArea();
  int SetStackAreaCall();
  // RET's pop: PR := the word on top of the stack.
  int GetStackAreaRet();

  // Runs the memory image from address 0; 1 when it stopped at an
  // unregistered operation code, else 0.
  int RunNW();

  // Console services of SVC.
  int svc5f0(int n);
  int svcIN(int n);
  int svcOUT(int n);
  // Prints the time between two readings of the processor clock, in
  // microseconds.
  int RunTime106Linux(int first, int second);

  // A cell as a 16-bit word: signed, and unsigned.
  static int S16(std::int32_t v) {
    return static_cast<int>((static_cast<std::uint32_t>(v) & 0xFFFFu) ^ 0x8000u) - 0x8000;
  }
  static int U16(std::int32_t v) {
    return static_cast<int>(static_cast<std::uint32_t>(v) & 0xFFFFu);
  }
  // A value kept to one word: a cell from -32768 to 65535 already is one
  // (sign- or zero-extended) and stays as it is; anything wider becomes
  // its low 16 bits.
  static int W16(std::int32_t v) {
    return static_cast<std::uint32_t>(v) + 0x8000u <= 0x17FFFu ? v : U16(v);
  }

  // Listing files.
  // "---> " and the listing's name, before the listing is written; the
  // Japanese note that it is saved follows once it has been written whole.
  int DspAssembledMsg(const char* name);
  int DspExecutedMsg(const char* name);
  void DspAssembledSaved();
  void DspExecutedSaved();
  int DspRegMemoryNW(const char* name);
  int DspMryOn4Mode(std::ostream& os, int v) const;
  void DspExecKazuHAtAdr(std::ostream& os, int adr) const;
  static void DspDash(std::ostream& os, int n);
  char* AscTimePrint(char* buf, unsigned long size) const;
  // The file name cut to at most max bytes on a character boundary.
  static std::string CutFileName(const std::string& name, std::size_t max);

 private:
  // How a run ends.
  enum class End { Normal, MemoryLimit, Unregistered };

  const wchar_t* T(const Msg& msg) const { return Lang == 0 ? msg.ja : msg.en; }

  // The run loop proper; the start and end texts are RunNW's. For a stop
  // at the memory limit it takes the second clock reading itself.
  End Exec(std::clock_t& clockEnd);
  // The register check of a fetched word whose r or x is 8 or more.
  static bool CkOpGoodReg(unsigned op, unsigned r, unsigned x);
  // ST with an index register at AdrEf: 999 after the store stop, else 0
  // (and the store warning once per run).
  int st511NW(int reserved, bool& warned);
  int ret581() { return GetStackAreaRet(); }

  void DspStackMsg(int adr);
  void DspPrLimitStop();
  void DspRegisterStop(int w);
  void DspNopStop(int w);
  void DspMemoryLimitStop(int a);
  void DspUnregisteredStop(int w);
  void DspRetStop();
  // The listing could not be written: the message, and 1.
  static int DspNotOpen(const char* name);

  // Memory and ExecKazuH still hold the zeros they started with: the first
  // reset need not clear them (and so touch every page of them).
  bool zeroed_ = true;
};

extern Tcomet2 comet2;
extern Tcomet2* const m;

}  // namespace qel
