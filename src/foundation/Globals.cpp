// The program's global objects, all in one translation unit so that their
// order of construction is fixed: the string tools first, since the
// constructors of the others already use them. The pointers are constant
// initialised and so are valid before any constructor runs.
#include "analysis/TCorrectScode.h"
#include "foundation/CToolStd.h"
#include "foundation/TBasicData.h"
#include "intake/CTakePrgOut.h"
#include "machine/Tcomet2.h"

namespace qel {

CToolStd ToolStd;
CToolStd* const tStd = &ToolStd;

TBasicData BasicData;
TBasicData* const b = &BasicData;
TBasicData* const bd = &BasicData;

CTakePrgOut TakePrgOut;
CTakePrgOut* const tp = &TakePrgOut;

TCorrectScode CorrectScode;
TCorrectScode* const cs = &CorrectScode;

Tcomet2 comet2;
Tcomet2* const m = &comet2;

}  // namespace qel
