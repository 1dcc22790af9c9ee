#include "driver/TGame.h"
#include "foundation/Memory.h"

int main() {
  qel::InstallNoMemoryHandler();
  TGame game;
  game.FightNW();
  return 0;
}
