#include "runner/StackMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "runner/Player.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kLean = 0.6f;     // the top's sway, per unit of the stack's height at a full blend
constexpr float kMaxLean = 1.2f;  // no stack sways its top farther than this
constexpr float kSquash = 0.12f;  // the press at a full blend, a share of the height

// A damped swing: out, a smaller swing back, settled at 0 by share 1.
float Swing(float f) { return std::sin(2 * kPi * f) * (1 - f) * (1 - f); }

}  // namespace

glm::vec3 StackMotion::Displacement(glm::vec2 blend, float share, float height, float total) {
    const float f = std::clamp(share, 0.0f, 1.0f);
    if (total <= 0 || f >= 1) return glm::vec3(0);
    const float h = std::clamp(height / total, 0.0f, 1.0f);
    // The sway lags the press a little, so the stack first lands, then tips over.
    const float late = std::clamp((f - 0.15f) / 0.85f, 0.0f, 1.0f);
    const float top = std::min(kLean * total, kMaxLean) * Swing(late);
    const glm::vec3 lean = glm::vec3(blend.x, 0, blend.y) * (top * h * h);  // bends more toward the top
    return lean - glm::vec3(0, height * Squash(glm::length(blend), f), 0);
}

float StackMotion::Squash(float blendSize, float share) {
    const float f = std::clamp(share, 0.0f, 1.0f);
    if (f >= 1) return 0;
    return kSquash * std::min(blendSize, 1.0f) * Swing(std::min(1.0f, f * 2));
}

StackMotion::Posed* StackMotion::Find(MeshRenderer* r) {
    for (Posed& p : posed_)
        if (p.renderer.get() == r) return &p;
    return nullptr;
}

void StackMotion::Release() {
    for (Posed& p : posed_)
        if (MeshRenderer* r = p.renderer.get()) {
            r->meshCenter = p.center;
            r->meshSize = p.size;
        }
    posed_.clear();
    if (riderPosed_ && rider) rider->transform.SetLocalPosition(riderBase_);
    riderPosed_ = false;
}

void StackMotion::LateUpdate() {
    const Animator* a = animator.get();
    const Player* p = player.get();
    const bool playing = a && p && a->IsInState("StopAnims") && a->normalizedTime() < 1;
    if (!playing) {
        if (!posed_.empty() || riderPosed_) Release();
        return;
    }
    const float f = a->normalizedTime();
    const glm::vec2 blend{a->GetFloat("blendX"), a->GetFloat("blendY")};
    const float foot = p->transform().position().y;
    const float total = p->puckHeight * static_cast<float>(p->count());
    const float squash = Squash(glm::length(blend), f);
    // A puck that left the stack this clip is drawn where it stands again.
    std::erase_if(posed_, [&](Posed& q) {
        MeshRenderer* r = q.renderer.get();
        if (!r) return true;
        const bool stacked = std::any_of(p->stackedPucks.begin(), p->stackedPucks.end(),
                                         [&](const Ref<SceneObject>& s) { return s.get() == r->gameObject(); });
        if (stacked) return false;
        r->meshCenter = q.center;
        r->meshSize = q.size;
        return true;
    });
    for (const Ref<SceneObject>& s : p->stackedPucks) {
        SceneObject* o = s.get();
        MeshRenderer* r = o ? o->GetComponent<MeshRenderer>() : nullptr;
        if (!r) continue;
        Posed* q = Find(r);
        if (!q) q = &posed_.emplace_back(Posed{Ref<MeshRenderer>(r), r->meshCenter, r->meshSize});
        const Transform& t = o->transform;
        const glm::vec3 world = Displacement(blend, f, t.position().y - foot, total);
        // Into the puck's own space, where its mesh is placed.
        const glm::vec3 local = glm::inverse(t.rotation()) * world / glm::max(t.lossyScale(), glm::vec3(1e-3f));
        r->meshCenter = q->center + local;
        r->meshSize = q->size * glm::vec3(1, 1 - squash, 1);
    }
    if (rider) {
        if (!riderPosed_) riderBase_ = rider->transform.localPosition();
        riderPosed_ = true;
        const Transform* parent = rider->transform.parent();
        const glm::vec3 world = Displacement(blend, f, total, total);
        rider->transform.SetLocalPosition(riderBase_ + (parent ? glm::inverse(parent->rotation()) * world : world));
    }
}
