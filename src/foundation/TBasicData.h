// The per-file store: the lines and programs of the source file being
// assembled, with the look-ups that several steps share. Members that other
// steps of the assembly define are declared here in the section of the
// folder that defines them.
#pragma once

#include <string>
#include <vector>

#include "foundation/CTool.h"
#include "foundation/Records.h"

namespace qel {

class TBasicData : public CTool {
 public:
  TBasicData();
  ~TBasicData();

  int Lang;
  std::string TextEdPathH[3];
  int TextEdInUseIndex;
  std::vector<TSrcDataW> vecSrcW;
  int MaxReservedMemoryKazu;
  std::vector<TPrgDataW> vecPrgW;
  std::string SrcFileName;
  int PrgKazuInFile;
  int StartLine[7];
  int EndLine[7];

  void SetBasicData();
  void BasicDataInitW();
  void BasicDataUnSetW();
  void SetLang(int lang);
  int GetLang() const { return Lang; }
  void SetTextEdInUseIndex(int i);
  void SetTextEdPathH(const std::string& path, int i);
  void SetPrgKazuInFile(int n);
  int GetPrgKazuInFile() const { return PrgKazuInFile; }
  int GetPrgNrAtLineNW(int line) const;
  int GetLineAtAbAdrNW(int adr) const;
  // True when line is an index into vecSrcW.
  bool IsLineIndex(int line) const { return 0 <= line && line < static_cast<int>(vecSrcW.size()); }
  // Operand slot k (0 the whole field, 1 to 4 the operands) of the line;
  // nullptr for a line or slot that does not exist.
  std::wstring* OprndSlot(int line, int k) {
    return IsLineIndex(line) ? vecSrcW[line].OprndChH(k) : nullptr;
  }

  // --- analysis/ -----------------------------------------------------------
  // tSrc := Src for every line of the file.
  int CopySrcTo_tSrcNW();
  // Splits every line of program prg into label, opcode and operand field.
  int TakeOutOpOprndComStrNW(int prg);
  int TakeOutOpStrNW(int prg);
  int TakeOutOprndComStrNW(int prg);
  // tSrc := the operand field, for the operand-text phases.
  int MoveOprndComStrTo_tSrcNW(int prg);
  // The operand field into its character buffer; the longest field length.
  int CopyOprndComStrToWChH(int prg);

  // --- operands/ -----------------------------------------------------------
  // Two programs with the same name: 0, or negative at the first pair.
  int CkPrgNameDoubleNW();
  // Cautions for labels that nothing refers to.
  int CkLabelInUseNW();
  // Warnings for programs after the first that no program calls.
  int CkPrgNameInUseNW();

  // --- constants/ ----------------------------------------------------------
  // The character literal of line from text (the operand after its "="):
  // 0 when the line's literal record is rebuilt, -1 for fewer than 3 chars.
  int SetLiteCharConstMryInNW(int line, std::wstring text);

  // --- link/ ---------------------------------------------------------------
  // The size of the whole file against the memory: 0 when it fits in 65035
  // words, -2 up to 65535 words, -1 beyond (after the message).
  int CkMaxMrySizeNW();

  // --- machine/ ------------------------------------------------------------
  // Prepares the machine for a run: PR 0, SP 65535, registers and flags 0,
  // memory words 0 to 999 and 65035 to 65534 cleared.
  int InitRegMryNW();
  // The number of words the assembled file occupies (the text is not used).
  void SetMaxReservedMemoryKazuNW(int n, const char* unused = "");
  int GetMaxReservedMemoryKazuNW(const char* unused = "") const;
  // The labels of the lines at address adr, separated by one blank.
  std::wstring CollectAllLabelsAtSameAbAdr(int adr) const;
};

extern TBasicData BasicData;
extern TBasicData* const b;
extern TBasicData* const bd;

}  // namespace qel
