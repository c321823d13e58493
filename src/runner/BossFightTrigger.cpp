/*
 * Connects the two fighters when the character enters: the warrior receives its boss before either
 * target search starts.
 */
#include "runner/BossFightTrigger.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "runner/Boss.h"
#include "runner/CharacterWarrior.h"
#include "runner/HealthBar.h"

void BossFightTrigger::OnTriggerEnter(Collider* other) {
    if (fightStarted || !other || other->gameObject()->tag != "Player") return;
    auto* warrior = other->gameObject()->GetComponentInParent<CharacterWarrior>();
    if (!boss || !warrior) return;
    // Set only after boss and warrior are both found, so an entry lacking one leaves the trigger
    // ready for another.
    fightStarted = true;
    Log::Info("BOSS FIGHT - the character is on the island");
    warrior->SetBoss(boss.get());
    if (boss->healthBar) boss->healthBar->gameObject()->SetActive(true);
    boss->EnemyStartLookingForTarget();
    warrior->EnemyStartLookingForTarget();
}
