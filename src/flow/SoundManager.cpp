/*
 * Plays the game's sound effects through two audio sources: one is given a pitch with each sound,
 * the other plays at the pitch it already has. The two puck-taking methods turn a count into a
 * pitch and pass through a short latch; the other triggers go straight to a source. Each source
 * holds one clip at a time, so a new sound replaces the clip of the last one there. A source that
 * is absent makes its sounds do nothing.
 */
#include "flow/SoundManager.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/system/Random.h"

// A bonus stage starts at 0.7 and rises 0.005 per puck without a ceiling, so 20 gives 0.8.
// Otherwise the pitch starts at 0.4 and rises 0.01 per puck: 20 gives 0.6, and from 100 on it
// stays at 1.4. A negative count gives the 0.4 base.
float SoundManager::TakingPuckPitch(bool isBonusStage, int n) {
    if (isBonusStage) return 0.7f + 0.005f * static_cast<float>(n);
    if (n < 0) return 0.4f;
    return 0.4f + std::min(0.01f * static_cast<float>(n), 1.0f);
}

// The bonus curve equals the one off the bridge. The normal one starts higher and climbs faster,
// with no ceiling: 20 gives 0.8.
float SoundManager::TakingPuckOnBridgePitch(bool isBonusStage, int n) {
    if (isBonusStage) return 0.7f + 0.005f * static_cast<float>(n);
    return 0.5f + 0.015f * static_cast<float>(n);
}

// Linear in the count: 0 gives 0.5 and 10 gives 1.0.
float SoundManager::RemovePuckPitch(int n) { return 0.5f + 0.05f * static_cast<float>(n); }

void SoundManager::Awake() {
    if (instance && instance.get() != this) {
        // The whole object goes, not just this component, and the first manager stays in use.
        Destroy(gameObject());
        return;
    }
    instance = this;
}

void SoundManager::Start() { soundIsAlreadyPlaying = false; }

void SoundManager::TakePuck(AudioClip* clip, float pitch) {
    // Pickups arriving while the latch is closed are dropped, not queued: three in one frame sound
    // once, at the first one's pitch.
    if (soundIsAlreadyPlaying) return;
    PlaySoundDefault(clip, pitch);
    soundIsAlreadyPlaying = true;
    // Without this the latch would stay closed and later pickups would be silent.
    StartRoutine(ClearLatch());
}

Routine SoundManager::ClearLatch() {
    co_await WaitForSeconds(0.02);
    soundIsAlreadyPlaying = false;
}

// The bonus flag picks both the clip and the pitch curve, so the two change together.
void SoundManager::OnTakingPuck(bool bonus, int n) {
    TakePuck(bonus ? sound_SingleCoin : sound_GetPuck, TakingPuckPitch(bonus, n));
}
void SoundManager::OnTakingPuckOnBridge(bool bonus, int n) {
    TakePuck(bonus ? sound_SingleCoin : sound_GetPuck, TakingPuckOnBridgePitch(bonus, n));
}
void SoundManager::OnRemovePuck(int n) { PlaySoundDefault(sound_RemovePuck, RemovePuckPitch(n)); }
void SoundManager::OnGetCoin() { PlaySoundDefault(sound_GetCoinsUI, 0.8f); }
// The random pitch makes repeated spawns differ slightly.
void SoundManager::PlaySound_SpawnDiamond() { PlaySoundDefault(sound_SpawnDiamond, Random::Range(0.9f, 1.1f)); }
void SoundManager::PlaySoundSingleCoin() { PlaySoundDefault(sound_SingleCoin, 1); }
void SoundManager::OnConfettis() { PlaySoundDefault(sound_ConfettiBurst, 1); }
void SoundManager::OnFall() { PlaySoundDefault(sound_Fall, 1); }
void SoundManager::PlaySound_HitBomb() { PlaySoundDefault(sound_HitBomb, 1); }
void SoundManager::PlaySound_OpenCage() { PlaySoundDefault(sound_OpenCage, 1); }
void SoundManager::PlaySound_GetDiamond() { PlaySoundDefault(sound_GetDiamond, 1); }
void SoundManager::PlaySoundUiClicks() { PlaySoundDefault(sound_UiClick, 1); }
// This and the triggers after it use the second source, so they leave the clip and pitch of the
// default source alone.
void SoundManager::PlaySoundUnlock() { PlaySoundBumps(sound_Unlock); }
void SoundManager::OnUnlockSkinOrDecor() { PlaySoundBumps(sound_Unlock); }
void SoundManager::OnOpenTreasure() { PlaySoundBumps(sound_OpenChest); }
void SoundManager::OnBumper() { PlaySoundBumps(sound_Bumper); }
void SoundManager::OnTeleporter() { PlaySoundBumps(sound_Teleport); }
void SoundManager::PlaySoundStop() { PlaySoundBumps(sound_Stop); }
void SoundManager::OnStop() { PlaySoundBumps(sound_Stop); }
void SoundManager::OnPatternClear() { PlaySoundBumps(sound_Clear); }
void SoundManager::PlaySound_BreakBox() { PlaySoundBumps(sound_BreakBox); }
void SoundManager::PlaySound_TileEaten() { PlaySoundBumps(sound_TileEaten); }
void SoundManager::PlaySound_CannonShoot() { PlaySoundBumps(sound_CannonShoot); }
void SoundManager::PlaySound_GetKey() { PlaySoundBumps(sound_GetKey); }
void SoundManager::PlaySound_OpenLocks() { PlaySoundBumps(sound_OpenLock); }
void SoundManager::PlaySound_UpgradeZoo() { PlaySoundBumps(sound_UpgradeZoo); }
void SoundManager::PlaySound_PlayButton() { PlaySoundBumps(sound_PlayButton); }
void SoundManager::OnVictory() { PlaySoundBumps(sound_Victory); }
void SoundManager::OnDefeat() { PlaySoundBumps(sound_Defeat); }

void SoundManager::PlaySoundDefault(AudioClip* sound, float pitch) {
    AudioSource* s = audioSourceDefault.get();
    if (!s) return;
    s->clip = sound;
    // The pitch stays on the source between sounds, so it is set each time; otherwise a click
    // after OnGetCoin would play at 0.8.
    s->pitch = pitch;
    s->Play();
}

// Takes no pitch, so a change to the source's own pitch affects all the sounds sent here.
void SoundManager::PlaySoundBumps(AudioClip* sound) {
    AudioSource* s = audioSourceBumps.get();
    if (!s) return;
    s->clip = sound;
    s->Play();
}
