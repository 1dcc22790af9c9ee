// The statement checker: every check of the source that is not a member of
// the store or of the intake object. Members are declared in the section of
// the folder that defines them.
#pragma once

#include <string>

#include "foundation/CTool.h"

namespace qel {

class TCorrectScode : public CTool {
 public:
  TCorrectScode();
  ~TCorrectScode();

  int Lang;
  void SetLang(int lang) {
    Lang = lang;
    SetLangTL(lang);
  }
  int GetLang() const { return Lang; }

  // --- analysis/ -----------------------------------------------------------

  // --- intake/ -------------------------------------------------------------

  // --- operands/ -----------------------------------------------------------

  // --- constants/ ----------------------------------------------------------

  // --- instructions/ -------------------------------------------------------

  // --- dcds/ ---------------------------------------------------------------

  // --- link/ ---------------------------------------------------------------
};

extern TCorrectScode CorrectScode;
extern TCorrectScode* const cs;

}  // namespace qel
