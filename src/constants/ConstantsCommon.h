// Small helpers shared by the constant and literal checks: the 64-bit
// reading of a decimal, the low bits of a value, and the look-up of a name
// that an operand refers to.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/CTool.h"
#include "foundation/CharClass.h"
#include "foundation/TextFill.h"

namespace qel {
namespace constants {

// A decimal text (an optional sign, then digits) read as a 64-bit value; a
// value beyond the 64-bit range takes the nearest limit. Reading stops at
// the first character that is not a digit.
std::int64_t ReadDec64(const std::wstring& text);

// The low 16 bits of v as a memory word 0..65535.
inline int Low16(std::int64_t v) {
  return static_cast<int>(static_cast<std::uint64_t>(v) & 0xFFFFu);
}

// The low 32 bits of v as a signed int, without relying on a narrowing
// conversion.
inline int Low32(std::int64_t v) {
  const std::uint32_t u = static_cast<std::uint32_t>(static_cast<std::uint64_t>(v));
  if (u <= 0x7FFFFFFFu) return static_cast<int>(u);
  return -static_cast<int>(~u) - 1;
}

// False for a line whose opcode never takes a literal operand (DC, DS,
// NOP, RPUSH, RPOP, RET, START, END, or none).
bool MayHoldLiteral(const std::wstring& op);

// The error of a character literal without a character (='').
extern const Msg kEmptyCharLiteral;

// What a name in an operand of program prg refers to.
struct NameRef {
  int prg = -1;   // another program of the file, by its name
  int line = -1;  // else the line of program prg that defines the label
  bool Found() const { return prg >= 0 || line >= 0; }
};

// Looks name up for an operand of program prg: the names of the other
// programs first, then the labels of the lines StartLine to EndLine - 1 of
// prg (the first that matches). A prg of -1 (a line in no program) finds
// no label. The shared label index answers inside a pass that opened it.
NameRef FindName(const std::wstring& name, int prg);

}  // namespace constants
}  // namespace qel
