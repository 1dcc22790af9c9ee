#include "driver/TGame.h"
#include "foundation/Memory.h"

int main() {
  TGame game;
  game.FightNW();
  return 0;
}
