#pragma once
// LevelLinks: what the level build reads from the rest of the game. By default the session data,
// the time-attack level and the SDK's values come from `Data.instance`, `TimeAttackData.instance`
// and `AdsManager.instance`; without them (the runner's own tests) a normal level 1 is built with
// the SDK ready. The selected puck skin and decoration and the character are set by the scene
// content. Tests replace any of them; a fresh app run puts the defaults back.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/World.h"

class LevelBuilder;

struct Themes;

struct LevelLinks {
    std::function<int()> currentLevel;          // Data.GetCurrentLevel
    std::function<bool()> isBonusLevel;         // Data.isBonusLevel
    std::function<bool()> isZooMap;             // Data.isZooMap
    std::function<bool()> isTimeAttackMode;     // Data.isTimeAttackMode
    std::function<int()> timeAttackLevel;       // TimeAttackData.GetCurrentLevel
    std::function<int()> challengeLevel;        // Data.challengeLevel: -1, or the boss level's challenge
    std::function<bool()> sdkReady;             // AdsManager.instance.corvidaReady
    std::function<int()> showAnimalsFromLevel;  // AdsManager.instance.showAnimalsFromLevel
    std::function<float()> puckHeight = [] { return 0.2f; };        // Player.puckHeight
    // The selected puck skin's template (PuckManager.GOPucks[selectionnedPuckSaved]).
    std::function<Template()> puckTemplate;
    // The puck model at an index of the shop's list (PuckManager.GOPucks).
    std::function<Template(int)> puckModel;
    // The decoration's objects for the builder that asks: element 0 the ground, the others scenery
    // (DecorsManager.WhatDecorToLoad).
    std::function<std::vector<Template>(LevelBuilder&)> decorObjects;
    // The selected decoration (0: default) and its colour patterns (ground, walls, arrow, puck, endWalls).
    std::function<int()> selectedDecor = [] { return 0; };
    std::function<std::vector<Themes>(int decor)> decorColorPatterns;
    // Called once the level is placed: slopes show their colliders, the decoration trial is used up.
    std::function<void()> levelPlaced;
    // Player.MovePlayerToStartPosition.
    std::function<void(glm::vec3)> movePlayerToStart;
    std::function<void(int)> addDiamonds;  // DiamondsData.AddDiamonds

    LevelLinks();
    static LevelLinks& Get();
};
