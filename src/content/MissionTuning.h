#pragma once
// The daily missions of the scene: one per kind, with its reward, its growth per mission level,
// the cap of its target and the game level from which it may be drawn. Kinds whose events the
// game does not raise (skins and perfect ends, counted by the skip video only) start beyond any
// reachable level, so a drawn mission can always be finished by playing; keys picked up in levels
// go into the key wallet, so the key mission is drawn with the others.
#include <array>

#include "retention/MissionType.h"
#include "retention/RewardType.h"

namespace content::missions {

struct MissionTuning {
    MissionType type;
    RewardType reward;
    int increment, max, fromLevel;
};

inline constexpr int kNotYet = 1'000'000;

inline constexpr std::array<MissionTuning, 12> kMissions{{
    {MissionType::CollectPucks, RewardType::coins, 50, 1000, 7},
    {MissionType::CompleteLevels, RewardType::coins, 1, 15, 7},
    {MissionType::WatchVideos, RewardType::diamonds, 1, 5, 7},
    {MissionType::AnimalToUnlock, RewardType::diamonds, 1, 10, 7},
    {MissionType::CollectDiamonds, RewardType::diamonds, 5, 300, 7},
    {MissionType::CharactersCollected, RewardType::coins, 0, 1, kNotYet},
    {MissionType::LevelsTimeAttackToComplete, RewardType::coins, 1, 10, 7},
    {MissionType::LevelsBonusToComplete, RewardType::coins, 1, 5, 7},
    // Its target is never capped; the cap is what a completed bar is filled to, so it must not be 0.
    {MissionType::LevelToReach, RewardType::coins, 5, 1000, 7},
    {MissionType::CollectKeys, RewardType::keys, 1, 10, 7},
    {MissionType::TreasureChest, RewardType::keys, 1, 5, 7},
    {MissionType::PerfectEnd, RewardType::diamonds, 0, 1, kNotYet},
}};

}  // namespace content::missions
