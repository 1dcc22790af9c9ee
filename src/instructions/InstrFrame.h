// What the machine-instruction encoders share: the message record, the
// operand helpers and the steps that every form takes in the same way.
//
// An encoder sets the first word and the word count of its line and
// nothing else: the address pass fills the second word, the link pass puts
// the words into memory. Every encoder first runs the operand-1 check of its
// form; that check returns the checker's running error count, and once any
// error stands the line is left unencoded.
#pragma once

#include <cstddef>
#include <string>

#include "analysis/TCorrectScode.h"
#include "foundation/CharClass.h"
#include "foundation/Records.h"

namespace qel {
namespace instr {

// The operand-1 checks of the register forms share this signature.
using Operand1Check = int (TCorrectScode::*)(int, std::wstring, std::wstring, std::wstring);

// One error message of an encoder and how it leaves the console line.
struct Say {
  Msg text;
  // A line end closes the message; without it the next output goes on on
  // the same console line.
  bool endl;
  // The English head ends with a blank instead of ": ".
  bool bareHeadEn;
};

// s begins with "G", "R" and a digit from '0' to maxDigit.
bool BeginsWithReg(const std::wstring& s, wchar_t maxDigit);

// s is a register name GR0 to GR<maxDigit> standing alone: after the digit
// comes the end of the text, a blank or a comma.
bool IsRegName(const std::wstring& s, wchar_t maxDigit);

// The number of the register whose digit is at position 2 of s; 0 when
// there is no digit there.
int RegNr(const std::wstring& s);

// Prints the error `say` about the line and counts it.
void SayErr(TCorrectScode& c, int line, const Say& say);

// Operand 1's register into bits 7-4 of first_word, and operand 1 cut after
// the register digit (its separating comma goes). Returns the register.
int TakeR1(TSrcDataW& rec);

// Address operand k and index register k + 1. The address-form code goes
// into bits 15-8 of first_word before the address check (codeFirst), or
// after it only when the check accepted the operand (word count 2).
// Returns 1 when the index register was refused, else 0.
int AddressPath(TCorrectScode& c, int line, int k, int code, bool codeFirst);

// The register forms without a register pair (ST, LAD and the shifts).
struct RegAdrOnlyRow {
  const wchar_t* op;
  Operand1Check check;
  int code;
  // The highest digit that makes operand 2 a register and so a refused
  // register pair.
  wchar_t pairMaxDigit;
  // Operand 2 GR8 or GR9 is explained with a warning (LAD).
  bool gr89Warning;
  Say missing;
  Say pairRefused;
};

// r,adr[,x] only: a missing operand 2 is reported and the statement still
// encoded; a register as operand 2 is refused.
int RegAdrOnlyFrame(TCorrectScode& c, int line, const RegAdrOnlyRow& row);

}  // namespace instr
}  // namespace qel
