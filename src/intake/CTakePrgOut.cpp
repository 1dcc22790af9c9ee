/*
 * Builds and resets the intake object. Every reset sets the locale from the environment again and
 * zeroes the last START line, last END line and program count. All but SetZero10 also empty the
 * remembered file name.
 */
#include "intake/CTakePrgOut.h"

#include "foundation/Console.h"

namespace qel {

CTakePrgOut::CTakePrgOut()
    : LastStartLine(0), LastEndLine(0), PrgKazuInFile(0), Lang(0), TextEditorFlag(0) {
  SetLocaleFromEnv();
  SetTakePrgOut();
}

CTakePrgOut::~CTakePrgOut() { SetTakePrgOut(); }

int CTakePrgOut::SetTakePrgOut() {
  SetZero10();
  FilenameAru.clear();
  return 0;
}

int CTakePrgOut::SetZero10() {
  SetLocaleFromEnv();
  LastStartLine = 0;
  LastEndLine = 0;
  PrgKazuInFile = 0;
  return 0;
}

void CTakePrgOut::TakePrgOutInitW() {
  SetLocaleFromEnv();
  SetZero10();
  FilenameAru.clear();
}

void CTakePrgOut::TakePrgOutUnSetW() { TakePrgOutInitW(); }

}  // namespace qel
