#pragma once
// Plays clips bound in the scene on the character's own audio source.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

struct AudioClip;
class AudioSource;

class Player_Audio : public Component {
public:
    Ref<AudioSource> audioSource;  // own, at the first frame

    void PlayAudioclip(AudioClip* clip);
    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Optional("audioSource", audioSource, "own, at the first frame");
    }
};
