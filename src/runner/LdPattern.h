#pragma once
// LdPattern: on the root of every pattern template; its size, entry and exit and mirroring.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"


class CubeBottom;
class Slope;

class LdPattern : public Component {
public:
    static inline Event<> OnClear;

    float patternLength = 0;
    float patternWidth = 0;
    float startXOffset = 0;
    float endXOffset = 0;
    Ref<SceneObject> tiles;
    Ref<SceneObject> ground;
    bool isMirror = false;
    bool cantMirror = false;
    bool dontAddBorders = false;
    bool isStartPattern = false;
    int numberOfPuck = 0;
    std::vector<Ref<CubeBottom>> cubesBottom;  // the floor blocks below it, gathered as it is made
    std::vector<Ref<Slope>> slopes;            // its ramps, whose ends the builder shows once the level is placed

    void SetMirror(bool on) { isMirror = on; }
    bool GetMirrorBool() const { return isMirror; }
    // Counts one puck off; true (and OnClear raised) when it was the last.
    bool TestIsPatternOver() {
        const bool last = numberOfPuck == 1;
        --numberOfPuck;
        if (last) OnClear.Raise();
        return last;
    }
    void DeclareLinks(LinkList& l) const override {
        l.Required("tiles", tiles);
        l.Required("ground", ground);
    }
};
