/*
 * Small scene behaviours around decorations, each working on its own linked objects and mostly
 * doing its work once, at start or on opening. The offer popup is the one that depends on outside
 * state: it asks DecorsManager for a locked decoration and displays the answer. The offer state
 * opens and closes the screen around it.
 */
#include "zoo/DecorComponents.h"

#include "flow/VersionConstants.h"
#include "platform/system/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/WindowToggle.h"
#include "screens/LevelPopUp.h"
#include "zoo/DecorsManager.h"

namespace {
void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void NewDecorOfferPopUp::OnEnable() {
    if (!decorsManager) decorsManager = FindObjectOfType<DecorsManager>(true);
    if (!decorsManager) return;
    // The call draws at random and stores its pick for the trial, so it is made once per opening;
    // a second draw could differ from the picture shown.
    const int next = decorsManager->WhatIsTheNextDecorAvailable();
    const auto& decors = decorsManager->decors;
    if (imageDecor && next >= 0 && next < static_cast<int>(decors.size()) && decors[static_cast<size_t>(next)])
        imageDecor->sprite = decors[static_cast<size_t>(next)]->imageButton;
    // Pictures are matched by index: with next at 3, only pictures[3] is visible.
    for (size_t i = 0; i < pictures.size(); ++i) Show(pictures[i], static_cast<int>(i) == next);
}

void NewDecorOfferState::Enter(AState*) {
    Show(newDecorOfferCanvas, true);
    Show(cameraDecorOffer, true);
    if (offerWindow) offerWindow->TurnOn();
    if (levelPopUp) StartRoutine(levelPopUp->ShowNoThanks());
}

void NewDecorOfferState::Exit(AState*) {
    Show(newDecorOfferCanvas, false);
    Show(cameraDecorOffer, false);
    if (offerWindow) offerWindow->TurnOff();
}

void PanelBuyDecor::Start() {
    if (!buyWindow) buyWindow = GetComponent<WindowToggle>();
}

void PanelBuyDecor::CloseWindow() {
    if (buyWindow) buyWindow->TurnOff();
}

void SpawnerDecor::Start() {
    if (decorToSpawn) Instantiate(decorToSpawn, transform().position(), glm::quat(1, 0, 0, 0));
}

void FlowerPicker::Start() {
    const int n = static_cast<int>(allFlowers.size());
    for (int i = 0; i < n; ++i)
        if (allFlowers[static_cast<size_t>(i)]) allFlowers[static_cast<size_t>(i)]->flowerId = i;
    if (n == 0) return;
    // With three flowers the draw is 0, 1 or 2. If the drawn slot is empty, no flower is shown.
    const int shown = Random::Range(0, n);
    for (const Ref<Flower>& f : allFlowers)
        if (f) f->gameObject()->SetActive(f->flowerId == shown);
}

void DecorShopButton::Start() {
    const bool chinese = VersionConstants::instance && VersionConstants::instance->chineseVersion;
    Show(decorShopButtonCN, chinese);
    Show(decorShopButton, !chinese);
}
