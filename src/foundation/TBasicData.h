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

  // --- analysis/ -----------------------------------------------------------

  // --- operands/ -----------------------------------------------------------

  // --- constants/ ----------------------------------------------------------

  // --- link/ ---------------------------------------------------------------

  // --- machine/ ------------------------------------------------------------
};

extern TBasicData BasicData;
extern TBasicData* const b;
extern TBasicData* const bd;

}  // namespace qel
