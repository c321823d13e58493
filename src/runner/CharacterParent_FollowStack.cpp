/*
 * Keeps the model holder at the position of a followed object and swaps the character model
 * beneath it. The loading event leads to PutFirstCharacter, later swaps go through SetCharacter,
 * and both end in PutModel, which hides the old model, creates the new one and hands its animator
 * to the player.
 */
#include "runner/CharacterParent_FollowStack.h"

#include "platform/anim/Animator.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "runner/Player.h"
#include "screens/PanelProtectionLag.h"

void CharacterParent_FollowStack::OnEnable() {
    PanelProtectionLag::OnProgressBarProgressionComplete.Add([this] { PutFirstCharacter(); }, this);
}

void CharacterParent_FollowStack::OnDisable() {
    PanelProtectionLag::OnProgressBarProgressionComplete.RemoveOwner(this);
}

void CharacterParent_FollowStack::LateUpdate() {
    if (objectToFollow) transform().SetPosition(objectToFollow->transform.position());
}

void CharacterParent_FollowStack::PutFirstCharacter() {
    Log::Info("Initialisation first character Skin");
    // Only the fixed model is resized; a selected skin is passed a scale of 1 and keeps its
    // template's size.
    if (activatePlayableCharacter) PutModel(playableCharacter, sizeCharacterMultiplicator);
    else PutModel(selectionnedSkin ? selectionnedSkin->value : 0, 1);
}

void CharacterParent_FollowStack::SetCharacter() { PutModel(selectionnedSkin ? selectionnedSkin->value : 0, 1); }

void CharacterParent_FollowStack::PutModel(int index, float scale) {
    if (!gameObjectsSkin || gameObjectsSkin->items.empty() || !charRotationOffset) {
        Log::Error("CharacterParent_FollowStack: no skin models");
        return;
    }
    // The new model takes over the old one's world position, so a swap causes no jump; with no
    // model yet it starts at the offset object.
    const glm::vec3 at = character ? character->transform.position() : charRotationOffset->transform.position();
    if (character) character->SetActive(false);  // replaced models are hidden, not destroyed
    // The selected skin comes from the save: an index out of the list falls back to the first model.
    const size_t i = Player::CheckedIndex(index, gameObjectsSkin->items.size());
    Template t = Resources::Load(gameObjectsSkin->items[i]);
    if (!t) return;
    SceneObject* model = Instantiate(t, at, charRotationOffset->transform.rotation(), &charRotationOffset->transform);
    if (!model) return;
    // Multiplies the template's own scale instead of replacing it: 2 with a multiplier of 1.5
    // becomes 3.
    if (scale != 1) model->transform.SetLocalScale(model->transform.localScale() * scale);
    // Each model carries its own animator, so the player has to be given the new one at every
    // swap.
    if (Player* p = FindObjectOfType<Player>()) p->SetAnimatorHero(model->GetComponentInChildren<Animator>());
    model->SetActive(true);
    // Remembered so the next swap can hide this model and reuse its position.
    character = model;
}
