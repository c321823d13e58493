#pragma once
// The victory's score count-up, one routine for its sequences and panels: the score grows by 10
// (by 20 when the final score is above 300) every 0.01 s until it reaches the final score, is then
// set to it exactly and kept by the level manager (the high-score check).
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class LevelManager;
struct SharedInt;

Routine CountScoreUp(Ref<LevelManager> levelManager, SharedInt* score, int scoreFinal);
