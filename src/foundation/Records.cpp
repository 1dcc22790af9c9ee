/*
 * Member functions of the program and line records: a start-address getter that reports a negative
 * value on the console, and a numbered index over a line's five operand texts.
 */
#include "foundation/Records.h"

#include "foundation/Console.h"

namespace qel {

int TPrgDataW::GetAbAdrAtStart() const {
  // A negative address is only reported: the same negative value is still returned to the caller.
  if (AbAdrAtStart < 0) {
    con::Put("Prg. Error: ");
    con::Put(AbAdrAtStart);
    con::Put("=AbAdrAtStart < 0");
    con::Endl();
  }
  return AbAdrAtStart;
}

std::wstring* TSrcDataW::OprndChH(int k) {
  switch (k) {
    case 0:
      return &OprndComChH;
    case 1:
      return &Oprnd1ChH;
    case 2:
      return &Oprnd2ChH;
    case 3:
      return &Oprnd3ChH;
    case 4:
      return &Oprnd4ChH;
    default:
      return nullptr;
  }
}

const std::wstring* TSrcDataW::OprndChH(int k) const {
  // Reuses the non-const table, so both forms map the same k to the same field.
  return const_cast<TSrcDataW*>(this)->OprndChH(k);
}

}  // namespace qel
