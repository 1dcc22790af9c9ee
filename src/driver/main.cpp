#include <csignal>

#include "driver/TGame.h"

int main() {
  // A write over a file-size limit fails (EFBIG) instead of killing the
  // program mid-write: a listing cut short is then removed and said so, and
  // tavrelon.ini is kept whole.
  std::signal(SIGXFSZ, SIG_IGN);
  TGame game;
  game.FightNW();
  return 0;
}
