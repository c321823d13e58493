#pragma once
// The one sound-effect player of a scene: every subsystem calls it by event name. Two sources: the
// default one (clip and pitch set at each call) and the bumps one (clip set at each call, pitch as
// set in the scene). Each call replaces what its source was playing.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

struct AudioClip;
class AudioSource;

class SoundManager : public Component {
public:
    static inline Ref<SoundManager> instance;

    Ref<AudioSource> audioSourceDefault, audioSourceBumps;
    AudioClip *sound_GetPuck = nullptr, *sound_SingleCoin = nullptr, *sound_RemovePuck = nullptr,
                    *sound_ConfettiBurst = nullptr, *sound_Bump = nullptr, *sound_Fall = nullptr,
                    *sound_Clear = nullptr, *sound_Bumper = nullptr, *sound_Teleport = nullptr,
                    *sound_Stop = nullptr, *sound_Unlock = nullptr, *sound_OpenChest = nullptr,
                    *sound_GetCoinsUI = nullptr, *sound_GetKey = nullptr, *sound_OpenCage = nullptr,
                    *sound_OpenLock = nullptr, *sound_UpgradeZoo = nullptr, *sound_SpawnDiamond = nullptr,
                    *sound_UiClick = nullptr, *sound_GetDiamond = nullptr, *sound_HitBomb = nullptr,
                    *sound_TileEaten = nullptr, *sound_BreakBox = nullptr, *sound_CannonShoot = nullptr,
                    *sound_PlayButton = nullptr;
    // The fanfare of a level won and the fall of a level lost.
    AudioClip *sound_Victory = nullptr, *sound_Defeat = nullptr;
    bool soundIsAlreadyPlaying = false;  // latch of the puck pick-up sound

    // Pitches of the pick-up and removal sounds for n stacked pucks.
    static float TakingPuckPitch(bool isBonusStage, int stackedPucks);
    static float TakingPuckOnBridgePitch(bool isBonusStage, int stackedPucks);
    static float RemovePuckPitch(int stackedPucks);

    void OnTakingPuck(bool isBonusStage, int stackedPucks);
    void OnTakingPuckOnBridge(bool isBonusStage, int stackedPucks);
    void OnRemovePuck(int stackedPucks);
    void OnGetCoin();
    void PlaySound_SpawnDiamond();
    void PlaySoundSingleCoin();
    void OnConfettis();
    void OnFall();
    void PlaySound_HitBomb();
    void PlaySound_OpenCage();
    void PlaySound_GetDiamond();
    void PlaySoundUiClicks();
    void PlaySoundUnlock();
    void OnUnlockSkinOrDecor();
    void OnOpenTreasure();
    void OnBumper();
    void OnTeleporter();
    void PlaySoundStop();
    void OnStop();
    void OnPatternClear();
    void PlaySound_BreakBox();
    void PlaySound_TileEaten();
    void PlaySound_CannonShoot();
    void PlaySound_GetKey();
    void PlaySound_OpenLocks();
    void PlaySound_UpgradeZoo();
    void PlaySound_PlayButton();
    void OnVictory();
    void OnDefeat();

    void PlaySoundDefault(AudioClip* sound, float pitch);
    void PlaySoundBumps(AudioClip* sound);

    void Awake() override;
    void Start() override;

private:
    void TakePuck(AudioClip* clip, float pitch);
    Routine ClearLatch();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("audioSourceDefault", audioSourceDefault);
        l.Required("audioSourceBumps", audioSourceBumps);
    }
};
