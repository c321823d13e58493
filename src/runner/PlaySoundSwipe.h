#pragma once
// The swipe sound, played by the swipe detector at each swipe.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

struct AudioClip;
class AudioSource;

class PlaySoundSwipe : public Component {
public:
    Ref<AudioSource> audioSourceDefault;  // editor
    AudioClip* soundSwipe = nullptr;      // editor

    void PlaySoundOnDefaultAudioSource();
    void DeclareLinks(LinkList& l) const override {
        l.Required("audioSourceDefault", audioSourceDefault);
    }
};
