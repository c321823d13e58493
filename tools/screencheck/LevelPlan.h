#pragma once
// The swipes the walk plays a save's level with: the shortest win, a perfect end (on an animal
// level, for the cage's rescue) and a fall. They are searched in a process of their own, started as
// `screencheck --plan KIND NUMBER PERFECT`, whose objects live in the snapshot heap as the level
// checker's do, so each move is tried from a level put back instead of one built and played again;
// where that process cannot run, the search runs here.
#include <optional>
#include <string>
#include <vector>

#include "content/LevelSim.h"
#include "runner/Direction.h"

struct LevelPlan {
    bool finishable = false;
    std::vector<Direction> win, perfect, fall;  // perfect: only when it differs from the win
    std::string level;                          // the level as the search describes it
};

// Searches the plan in this process.
LevelPlan PlanLevel(const LevelSpec& spec, bool seekPerfect);
// Searches it in the search process, or here when that fails.
LevelPlan PlanLevelApart(const LevelSpec& spec, bool seekPerfect);
// The search process's main: the plan written on the standard output; nothing for any other
// command line.
std::optional<int> PlanMain(int argc, char** argv);

// Set in the search process's environment: its operator new keeps the snapshot heap.
inline constexpr const char* kPlanProcessVariable = "SCREENCHECK_PLAN_PROCESS";
