#include "runner/TriggerConfetti.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/services/Services.h"

void TriggerConfetti::OnTriggerEnter(Collider* other) {
    if (!other->gameObject()->CompareTag("Player")) return;
    if (confetti1) confetti1->SetActive(true);
    if (confetti2) confetti2->SetActive(true);
    if (auto* audio = GetComponent<AudioSource>()) audio->Play();
    Services::haptics().Pulse(HapticPulse::Medium);
}
