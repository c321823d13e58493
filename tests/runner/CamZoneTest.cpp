/*
 * Moves tagged bodies in and out of trigger volumes and checks what the volumes do to the camera
 * rig. Entry by the player can lock the rig's X, set the dolly's pattern offset or redirect the
 * follow; other tags are ignored. The rig is built before the zones, since a zone looks up the
 * mover as soon as it is added. Effects show only after a physics step, so each move is followed
 * by several frames.
 */
#include <gtest/gtest.h>

#include "harness/AppRun.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/CamOffsetterZoo.h"
#include "runner/CamRig.h"
#include "runner/CamZone.h"

namespace {

class CamZoneTest : public AppRun {
protected:
    // A kinematic body with a small box, tagged as given, standing well outside every zone.
    SceneObject* MakeMover(const char* name, const char* tag) {
        SceneObject* o = world().CreateObject(name);
        o->tag = tag;
        o->transform.SetPosition({0, 0, -50});
        o->AddComponent<Rigidbody>()->isKinematic = true;
        o->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.5f));
        return o;
    }
    // A trigger volume 20 x 10 x 10 centred on `pos`, optionally under a template root.
    template <class T>
    T* MakeZone(const glm::vec3& pos, SceneObject* parent = nullptr) {
        SceneObject* o = world().CreateObject("CamZone", parent ? &parent->transform : nullptr);
        // The position is set in world space after parenting, so a template root placed elsewhere
        // does not shift the volume. Centred on z = 20, it spans z 15 to 25, and the later moves
        // to z = 40 are clearly outside.
        o->transform.SetPosition(pos);
        o->transform.SetLocalScale({20, 10, 10});
        o->AddComponent<BoxCollider>()->isTrigger = true;
        return o->AddComponent<T>();
    }
    void MoveTo(SceneObject* o, const glm::vec3& p) {
        o->transform.SetPosition(p);
        RunFrames(3);  // at least one physics step
    }
};

TEST_F(CamZoneTest, PatternWidthGivesTheDollyOffset) {
    struct Case {
        float width, offset;
    };
    // Above a width of 10 the offset is -2 * (width - 10), held between 0 and -100. Width 35 gives
    // -50, 60 reaches the limit and 100 stays there.
    const Case cases[] = {{8, 0}, {10, 0}, {35, -50}, {60, -100}, {100, -100}};
    CamZone zone;
    for (const Case& c : cases) {
        zone.SetCamOffset(c.width);
        EXPECT_FLOAT_EQ(zone.camOffset, c.offset) << "width " << c.width;
    }
}

TEST_F(CamZoneTest, PlayerEntryLocksXToTheZoneAndSetsTheOffsetExitUnlocks) {
    for (const bool prevented : {false, true}) {
        SCOPED_TRACE(prevented ? "X locks prevented (zoo)" : "ordinary level");
        World::Get().Reset();
        log.Clear();
        CamRig r = CamRig::Build();
        r.mover->preventXLock = prevented;
        SceneObject* player = MakeMover("Player", "Player");
        SceneObject* puck = MakeMover("Puck", "Puck");
        auto* zone = MakeZone<CamZone>({5, 0, 20});
        zone->SetCamOffset(35);
        // No frame has run yet, so this shows that the zone finds the mover while it is being
        // added.
        ASSERT_EQ(zone->camMover.get(), r.mover);
        RunFrames(1);

        MoveTo(puck, {5, 0, 20});  // only the player counts
        EXPECT_FALSE(r.mover->lockedX);
        EXPECT_EQ(r.dolly->patternOffsetZ, 0.0f);

        MoveTo(player, {5, 0, 20});
        EXPECT_EQ(r.mover->lockedX, !prevented);
        // With locks prevented, neither the flag nor the lock position changes, yet the dolly
        // offset below is still applied.
        EXPECT_EQ(r.mover->lockedXCamPos, prevented ? 0.0f : 5.0f);
        EXPECT_FLOAT_EQ(r.dolly->patternOffsetZ, -50);
        EXPECT_TRUE(log.Contains("CAM ZONE > Setting CAMLOCALZ, setting PATTERN OFFSET Z"));
        RunSeconds(2);
        EXPECT_NEAR(r.root->transform.position().x, prevented ? 0.0f : 5.0f, 1e-3f);

        r.mover->lockedX = true;  // as the ready-time set-up leaves it
        MoveTo(player, {5, 0, 40});
        EXPECT_FALSE(r.mover->lockedX);
        EXPECT_FLOAT_EQ(r.dolly->patternOffsetZ, -50);  // kept until the next zone
    }
}

TEST_F(CamZoneTest, FixedCamZonePointsTheRigAheadWhileThePlayerIsInside) {
    for (const bool underRoot : {true, false}) {
        SCOPED_TRACE(underRoot ? "zone under its template root" : "zone with no parent");
        World::Get().Reset();
        CamRig r = CamRig::Build();
        SceneObject* player = MakeMover("Player", "Player");
        SceneObject* root = nullptr;
        if (underRoot) {
            root = world().CreateObject("CamZoneRoot");
            root->transform.SetPosition({2, 0, 14});
        }
        auto* zone = MakeZone<CamZone>({2, 0, 20}, root);
        zone->SetFixedCam(true);
        RunFrames(1);
        ASSERT_TRUE(zone->point);
        EXPECT_EQ(zone->point->name, "FixedCamPoint");
        // The point lies 10 ahead along Z of the template root, 14 + 10 = 24, or of the zone
        // itself when it has no parent, 20 + 10 = 30.
        EXPECT_EQ(zone->point->transform.position(), glm::vec3(2, 0, underRoot ? 24 : 30));

        MoveTo(player, {2, 0, 20});
        EXPECT_EQ(r.mover->objectToFollow.get(), zone->point.get());
        MoveTo(player, {2, 0, 40});
        // Leaving hands the follow back to the stack target that was in use before the zone.
        EXPECT_EQ(r.mover->objectToFollow.get(), r.target);
    }
}

TEST_F(CamZoneTest, ZooOffsetterSetsTheDollyOffsetOnPlayerEntryOnly) {
    CamRig r = CamRig::Build();
    SceneObject* player = MakeMover("Player", "Player");
    SceneObject* puck = MakeMover("Puck", "Puck");
    auto* zoo = MakeZone<CamOffsetterZoo>({0, 0, 20});
    zoo->camOffset = -12;
    RunFrames(1);
    MoveTo(puck, {0, 0, 20});
    EXPECT_EQ(r.dolly->patternOffsetZ, 0.0f);
    MoveTo(player, {0, 0, 20});
    EXPECT_FLOAT_EQ(r.dolly->patternOffsetZ, -12);
    // Unlike the pattern zone, this one never touches the X lock, and its offset of -12 also
    // outlasts the exit.
    EXPECT_FALSE(r.mover->lockedX);
    MoveTo(player, {0, 0, 40});
    EXPECT_FLOAT_EQ(r.dolly->patternOffsetZ, -12);
}

}  // namespace
