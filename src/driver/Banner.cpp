// The banner of the intake object, printed once before the first menu.
#include "BuildInfo.h"
#include "foundation/Console.h"
#include "intake/CTakePrgOut.h"

namespace qel {

int CTakePrgOut::DspTitle() {
  static int callKazu = 0;
  if (callKazu == 0 || callKazu == 1) {
    con::Endl();
    con::Put("TAVRELON  Ver. " TAVRELON_VERSION " R");
    con::Endl();
    con::Endl();
    con::Put("Assembler, Linker, Debugger & Simulator");
    con::Endl();
    con::Put("Compiled in " TAVRELON_COMPILER ", " TAVRELON_TARGET);
    con::Endl();
  }
  con::Endl();
  ++callKazu;
  return 0;
}

}  // namespace qel
