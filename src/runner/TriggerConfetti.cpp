#include "runner/TriggerConfetti.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Services.h"

namespace {
// The first activation plays a burst; an active one is played again, so each entry shows it.
void Fire(SceneObject* burst) {
    if (!burst) return;
    if (!burst->activeSelf()) {
        burst->SetActive(true);
        return;
    }
    if (auto* p = burst->GetComponent<ParticleSystem>()) p->Play();
}
}  // namespace

void TriggerConfetti::OnTriggerEnter(Collider* other) {
    if (!other->gameObject()->CompareTag("Player")) return;
    Fire(confetti1.get());
    Fire(confetti2.get());
    if (auto* audio = GetComponent<AudioSource>()) audio->Play();
    Services::haptics().Pulse(HapticPulse::Medium);
}
