// The driver: configuration, the menu loop and the steps of one assembly.
#pragma once

#include "foundation/CTool.h"

class TGame : public qel::CTool {
 public:
  TGame();
  ~TGame();

  int FightNW();
};
