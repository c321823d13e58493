#pragma once
// LevelLinks: what the level build reads from the rest of the game (session data, the publisher
// SDK's A/B values, the selected puck skin and decoration, the character). The scene content points
// these at the real sources; the defaults build a normal level 1 with the SDK ready, which is what
// the runner's own tests start from. A fresh app run puts the defaults back.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/World.h"

struct Themes;

struct LevelLinks {
    std::function<int()> currentLevel = [] { return 1; };           // Data.GetCurrentLevel
    std::function<bool()> isBonusLevel = [] { return false; };      // Data.isBonusLevel
    std::function<bool()> isZooMap = [] { return false; };          // Data.isZooMap
    std::function<bool()> isTimeAttackMode = [] { return false; };  // Data.isTimeAttackMode
    std::function<int()> timeAttackLevel = [] { return 1; };        // TimeAttackData.GetCurrentLevel
    std::function<bool()> sdkReady = [] { return true; };           // AdsManager.instance.corvidaReady
    std::function<int()> showAnimalsFromLevel = [] { return 3; };   // AdsManager.instance.showAnimalsFromLevel
    std::function<float()> puckHeight = [] { return 0.2f; };        // Player.puckHeight
    // The selected puck skin's template (PuckManager.GOPucks[selectionnedPuckSaved]).
    std::function<Template()> puckTemplate;
    // The decoration's objects: element 0 the ground, the others scenery (DecorsManager.WhatDecorToLoad).
    std::function<std::vector<Template>()> decorObjects;
    // The selected decoration (0: default) and its colour patterns (ground, walls, arrow, puck, endWalls).
    std::function<int()> selectedDecor = [] { return 0; };
    std::function<std::vector<Themes>(int decor)> decorColorPatterns;
    // Called once the level is placed: slopes show their colliders, the decoration trial is used up.
    std::function<void()> levelPlaced;
    // Player.MovePlayerToStartPosition.
    std::function<void(glm::vec3)> movePlayerToStart;
    std::function<void(int)> addDiamonds;  // DiamondsData.AddDiamonds

    static LevelLinks& Get();
};
