#include "driver/TGame.h"

int main() {
  TGame game;
  game.FightNW();
  return 0;
}
