/*
 * Checks how mesh renderers share and copy materials, how a gradient blends between its keys, when
 * a particle system plays, and which camera counts as main. Each test builds what it needs in the
 * fixture's world or as a local value and reads the state back directly.
 */
#include "harness/AppRun.h"
#include "platform/render/Camera.h"
#include "platform/render/Gradient.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {

using Render = AppRun;

TEST_F(Render, SharedMaterialChangesEveryUserButAnOwnCopyDoesNot) {
    auto wall = Material::Shared("Wall");
    auto* a = world().CreateObject("A")->AddComponent<MeshRenderer>();
    auto* b = world().CreateObject("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(wall);
    b->SetSharedMaterial(wall);
    Material::Shared("Wall")->color = Color::red();
    EXPECT_EQ(b->sharedMaterial->color, Color::red());
    a->material().color = Color::blue();  // a copies on first use
    EXPECT_TRUE(a->hasOwnMaterial());
    EXPECT_EQ(wall->color, Color::red());
    EXPECT_EQ(a->material().color, Color::blue());
    // The red set above must not carry over, so the material is looked up by name again after the
    // reset instead of being read through wall.
    world().Reset();  // a new app run starts from fresh shared materials
    EXPECT_EQ(Material::Shared("Wall")->color, Color::white());
}

TEST_F(Render, GradientBlendsBetweenKeysAndHoldsItsEnds) {
    Gradient g{{{0.25f, Color::black()}, {0.75f, Color::white()}}};
    EXPECT_EQ(g.Evaluate(0), Color::black());
    // Halfway between the keys: (0.5 - 0.25) / (0.75 - 0.25) = 0.5, so black to white gives 0.5
    // per colour channel.
    EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(g.Evaluate(1), Color::white());
}

TEST_F(Render, ParticlesPlayOnWakeAndStopAfterTheirDurationUnlessLooping) {
    SceneObject* o = world().CreateObject("Puff");
    auto* p = o->AddComponent<ParticleSystem>();
    // Adding the component is enough to start it; this start is the first of the two plays counted
    // below.
    EXPECT_TRUE(p->isPlaying());
    p->loop = false;
    p->duration = 0.5f;
    RunSeconds(0.6);
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    p->emissionEnabled = false;
    // Emission is off while the system has just been started again, so playing alone does not make
    // it emit.
    EXPECT_FALSE(p->isEmitting());
    EXPECT_EQ(p->playCount, 2);

    SceneObject* cam = world().CreateObject("Main Camera");
    cam->AddComponent<Camera>();
    // An untagged camera is not main. The tag is set after the component was added, so a result
    // fixed at that moment would fail the next check.
    EXPECT_EQ(Camera::main(), nullptr);
    cam->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), cam->GetComponent<Camera>());
}

}  // namespace
