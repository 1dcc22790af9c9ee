/*
 * Ignores the file-size signal, then runs the driver's cycle loop until it returns.
 */
#include "driver/TGame.h"
#include "foundation/Signals.h"

int main() {
  qel::IgnoreFileSizeSignal();
  TGame game;
  game.FightNW();
  return 0;
}
