/*
 * Polls the id and dark callbacks each frame and rebuilds the picture when an answer changes, then
 * turns its models. A rebuild discards the old picture object and lets draw fill a new stretched
 * child.
 */
#include "screens/ItemPreview.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void ItemPreview::Update() {
    const int now = id ? id() : -1;
    if (now != shown_ || isDark() != shownDark_) Refresh();
    if (turnSpeed == 0 || models_.empty()) return;
    // Keeps the angle within one turn: 350 plus a step of 20 gives 10.
    turn_ = std::fmod(turn_ + turnSpeed * Time::deltaTime, 360.0f);
    for (const Ref<Image>& img : models_)
        if (img) img->modelTurn = turn_;
}

void ItemPreview::Refresh() {
    World& w = World::Get();
    if (picture_) {
        picture_->SetActive(false);  // gone from this frame on; removed at its end
        w.Destroy(picture_.get());
        picture_.Reset();
    }
    models_.clear();
    shown_ = id ? id() : -1;
    if (shown_ < 0 || !draw) return;
    SceneObject* p = w.CreateObject("Picture", &transform());
    p->AddComponent<RectTransform>()->StretchFull();
    picture_ = p;
    draw(p, shown_);
    if (turnSpeed != 0)
        for (Image* img : p->GetComponentsInChildren<Image>(true))
            if (img->sprite.starts_with(Image::kModelPrefix)) {
                // A rebuilt picture takes up the current angle instead of jumping back to zero.
                img->modelTurn = turn_;
                models_.emplace_back(img);
            }
    shownDark_ = isDark();
    // The tint multiplies the colours draw has just set, so it must follow draw and run once per
    // picture.
    if (shownDark_)
        for (Image* img : p->GetComponentsInChildren<Image>(true))
            img->color = Color(img->color.r * 0.3f, img->color.g * 0.3f, img->color.b * 0.35f, img->color.a);
}
