#pragma once
// A marker seen only while a scene is built: its mesh renderer goes off at the first frame, while
// the object stays active with its colliders. The developer menu's trigger view keeps the markers
// drawn for the rest of the app run, to show where the level's triggers act.
#include "platform/core/Component.h"
#include "platform/core/Statics.h"

class HideAtStart : public Component {
public:
    void Start() override;

    // The developer's trigger view: every marker, of this scene and of those loaded after it,
    // drawn (on) or off.
    static void ShowMarkers(bool on);
    static bool markersShown() { return shown_; }

private:
    static inline Static<bool> shown_{false};
};
