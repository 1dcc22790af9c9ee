// The intake object: banner and menu, source reading and first edit, and
// the split of the file into programs. Members are declared in the section
// of the folder that defines them.
#pragma once

#include <string>

#include "foundation/CTool.h"

namespace qel {

class CTakePrgOut : public CTool {
 public:
  CTakePrgOut();
  ~CTakePrgOut();

  int Lang;
  void SetLang(int lang) {
    Lang = lang;
    SetLangTL(lang);
  }
  int GetLang() const { return Lang; }

  // --- intake/: source reading (SourceReader.cpp) ------------------------

  // --- intake/: program split ----------------------------------------------

  // --- driver/: banner and menu --------------------------------------------
};

extern CTakePrgOut TakePrgOut;
extern CTakePrgOut* const tp;

}  // namespace qel
