/*
 * Declares a state that owns no scene objects itself but holds links to them, switching them when
 * the state is entered and left. DeclareLinks tells which links the scene has to provide and which
 * may be empty.
 */
#pragma once
// The challenge selection screen state: its own canvas and camera, the swipe hint hidden meanwhile.
#include <string>

#include "flow/AState.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class ChallengeManager;
class GraphicRaycaster;

class ChallengeModeSelectionState : public AState {
public:
    Ref<SceneObject> challengeSelectionCanvas;
    Ref<SceneObject> cameraChallengeSelection;
    Ref<GraphicRaycaster> graphicRaycaster;
    Ref<ChallengeManager> challengeManager;
    Ref<SceneObject> directionsSwipe;

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    // Empty because the switching happens in Enter and is undone in Exit, with nothing to advance
    // per frame.
    void Tick() override {}
    std::string GetName() const override { return "ChallengeSelection"; }
    void DeclareLinks(LinkList& l) const override {
        l.Required("challengeSelectionCanvas", challengeSelectionCanvas);
        // May stay unset: Enter and Exit both test it before use.
        l.Optional("cameraChallengeSelection", cameraChallengeSelection,
                   "the screen is a full-screen canvas over the run's view, and the game draws through its main camera only");
        l.Required("graphicRaycaster", graphicRaycaster);
        l.Required("challengeManager", challengeManager);
        l.Required("directionsSwipe", directionsSwipe);
    }
};
