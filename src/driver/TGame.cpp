#include "driver/TGame.h"

TGame::TGame() {}

TGame::~TGame() = default;

int TGame::FightNW() { return 0; }
