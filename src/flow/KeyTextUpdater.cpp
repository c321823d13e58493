/*
 * Writes the key total into the Text on its own object, once from KeysData at the first frame and
 * then from each OnAddingKey event; the owner tag lets OnDisable drop the subscription.
 */
#include "flow/KeyTextUpdater.h"

#include <string>

#include "flow/KeysData.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

void KeyTextUpdater::OnEnable() {
    KeysData::OnAddingKey.Add([this](int total) { Show(total); }, this);
}

void KeyTextUpdater::Start() {
    if (KeysData::instance) Show(KeysData::instance->numberOfKeys);
}

void KeyTextUpdater::OnDisable() {
    KeysData::OnAddingKey.RemoveOwner(this);
}

void KeyTextUpdater::Show(int keys) {
    if (auto* t = GetComponent<Text>()) t->text = std::to_string(keys);
}
