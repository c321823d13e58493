#include "app/AutoplayRoad.h"

#include <algorithm>

#include "app/FrameStats.h"
#include "flow/GameStateController.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"
#include "platform/ui/TapCheck.h"

namespace autoplay {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStuckFrames = 60 * 60;  // a minute of game time with nothing to take and nothing moving
constexpr int kLookEvery = 5;          // frames between two looks at the screen
constexpr int kAfterTap = 15;          // frames the screen is given to answer a tap
constexpr int kTapAgainFrames = 180;   // frames before the same control is tapped again

// How a player takes a control, in the order a look goes through them.
enum class Take {
    Dismiss,  // a panel's OK over the screen: taken whenever it shows
    Video,    // a rewarded video offered: watched once per showing, only when accepting offers
    Once,     // a reward or a way the player takes anyway (claims, keys): once per scene
    WayOn,    // the decline, close or continue control
};

struct Control {
    const char* screen;
    Take take;
    const char* path;
};

// Every control the road can show; content as the game scene lays it out.
constexpr Control kControls[] = {
    {"extra-puck offer", Take::Video, "CanvasGame/AddExtraPuckEndOffer/WatchVideo"},
    {"extra-puck offer", Take::WayOn, "CanvasGame/AddExtraPuckEndOffer/NoThanks"},
    {"rescue", Take::Video, "CanvasVictory/PanelGeneral/UnlockAnimalPanel/OpenCageVideo"},
    {"rescue", Take::Once, "CanvasVictory/PanelGeneral/UnlockAnimalPanel/OpenLocks"},
    {"rescue", Take::WayOn, "CanvasVictory/PanelGeneral/UnlockAnimalPanel/LeaveItHere"},
    {"victory", Take::Video, "CanvasVictory/PanelGeneral/PanelMiniGame/Gauge/TapToStop"},
    {"victory", Take::WayOn, "CanvasVictory/PanelGeneral/TapToContinue"},
    {"bonus offer", Take::Video, "CanvasNewBonusLevel/OfferWindow/PlayBonusButton"},
    {"bonus offer", Take::WayOn, "CanvasNewBonusLevel/OfferWindow/NoThanksButton"},
    {"skin offer", Take::Video, "CanvasNewSkinOffer/OfferWindow/AddPercentageButton"},
    {"skin offer", Take::Video, "CanvasNewSkinOffer/OfferWindow/ClaimSkinButton"},
    {"skin offer", Take::WayOn, "CanvasNewSkinOffer/OfferWindow/NoThanksButton"},
    {"missions", Take::Dismiss, "CanvasDailyMissions/RewardPanel/OkButton"},
    {"missions", Take::Video, "CanvasDailyMissions/Panel/MissionPanel0/SkipButton"},
    {"missions", Take::Video, "CanvasDailyMissions/Panel/MissionPanel1/SkipButton"},
    {"missions", Take::Video, "CanvasDailyMissions/Panel/MissionPanel2/SkipButton"},
    {"missions", Take::Once, "CanvasDailyMissions/Panel/MissionPanel0/ClaimButton"},
    {"missions", Take::Once, "CanvasDailyMissions/Panel/MissionPanel1/ClaimButton"},
    {"missions", Take::Once, "CanvasDailyMissions/Panel/MissionPanel2/ClaimButton"},
    {"missions", Take::Once, "CanvasDailyMissions/Panel/ClaimBigPrizeButton"},
    {"missions", Take::WayOn, "CanvasDailyMissions/Panel/TapToContinue"},
    {"free puck", Take::WayOn, "CanvasNewPuckPopUp/OfferWindow/NoThanksButton"},
    {"decoration offer", Take::Video, "CanvasNewDecorOffer/OfferWindow/TryButton"},
    {"decoration offer", Take::WayOn, "CanvasNewDecorOffer/OfferWindow/NoThanks"},
    {"zoo map", Take::Dismiss, "CanvasZooMap/NewAnimalPanel/OkButton"},
    {"zoo map", Take::Video, "CanvasZooMap/DiamondBoostButton"},
    {"zoo map", Take::WayOn, "CanvasZooMap/LeaveButton"},
    {"reward", Take::Dismiss, "CanvasRewardPopUp/OkButton"},
    {"no-ads offer", Take::WayOn, "CanvasNoAdsPopUp/OfferWindow/NoThanks"},
    {"bundle offer", Take::WayOn, "CanvasBundlePopUp/CloseButton"},
    {"daily gifts", Take::Once, "CanvasDailyRewards/DailyRewardsPanel/RewardPanel/CollectButton"},
    {"daily gifts", Take::WayOn, "CanvasDailyRewards/DailyRewardsPanel/CloseButton"},
};

bool AdUp() {
    const SimAdMediation& ads = Services::sim().ads;
    return ads.interstitialShowing() || ads.rewardedShowing();
}

std::string TopState() {
    GameStateController* c = GameStateController::instance();
    AState* s = c ? c->topState() : nullptr;
    return s ? s->GetName() : "none";
}

// Where a finger would tap the control now; nothing when it is not shown or a tap would not reach it.
std::optional<glm::vec2> Tappable(const Control& c) {
    SceneObject* o = World::Get().Find(c.path);
    if (!o) return std::nullopt;
    const TapAim aim = AimAt(*o);
    if (!aim.problem.empty()) return std::nullopt;
    return aim.point;
}

void Tap(const glm::vec2& p) {
    Input::FeedPointer(p, true);
    Input::FeedPointer(p, false);
}

const char* Leaf(const char* path) {
    const char* slash = nullptr;
    for (const char* c = path; *c; ++c)
        if (*c == '/') slash = c;
    return slash ? slash + 1 : path;
}

}  // namespace

bool Road::AnswerOnce() {
    if (AdUp()) return false;
    for (Take take : {Take::Dismiss, Take::Video, Take::Once, Take::WayOn}) {
        if (take == Take::Video && !acceptOffers_) continue;
        for (const Control& c : kControls) {
            if (c.take != take) continue;
            const bool once = take == Take::Video || take == Take::Once;
            if (once && std::find(taken_.begin(), taken_.end(), c.path) != taken_.end()) continue;
            if (take == Take::Video && std::find(declined_.begin(), declined_.end(), c.path) != declined_.end())
                continue;
            // A screen takes its time to go after its control was tapped: a second tap only if it stays.
            if (c.path == lastPath_ && frame_ - lastFrame_ < kTapAgainFrames) continue;
            const auto at = Tappable(c);
            if (!at) continue;
            Tap(*at);
            lastPath_ = c.path;
            lastFrame_ = frame_;
            if (once) taken_.emplace_back(c.path);
            if (take == Take::Video) ++videos_;
            tapLog_.push_back(std::string(c.screen) + ": " + Leaf(c.path));
            return true;
        }
    }
    return false;
}

bool Road::AnswerUntil(const std::function<bool()>& done, std::string& why) {
    int still = 0;
    std::string state = TopState();
    for (int frame = 0; !done(); ++frame) {
        if (frame % kLookEvery == 0 && AnswerOnce()) {
            for (int i = 0; i < kAfterTap && !done(); ++i) Frame();
            still = 0;
            continue;
        }
        Frame();
        if (const std::string now = TopState(); now != state) {
            state = now;
            still = 0;
        } else if (++still >= kStuckFrames) {
            why = Stuck();
            return false;
        }
    }
    return true;
}

namespace {
FrameStats* measured = nullptr;
}  // namespace

void MeasureFrames(FrameStats* stats) { measured = stats; }

void StepFrame() {
    if (measured) measured->Begin(FrameStats::Game);
    World::Get().Frame(kFrame);
    if (measured) {
        measured->End(FrameStats::Game);
        measured->FrameDone();
    }
}

void Road::Frame() {
    StepFrame();
    ++frame_;
}

std::string Road::Stuck() const {
    std::string s = "stuck on state " + TopState();
    if (AdUp()) s += " under an ad that stays up";
    for (const Control& c : kControls) {
        SceneObject* o = World::Get().Find(c.path);
        if (!o) continue;
        const TapAim aim = AimAt(*o);
        s += "; " + std::string(c.screen) + " " + Leaf(c.path) + ": ";
        if (aim.problem.empty()) {
            s += c.take == Take::Video ? (acceptOffers_ ? "video already watched" : "a video, declined") : "taken";
        } else {
            s += aim.problem;
        }
    }
    return s;
}

std::vector<std::string> Road::TakeTapLog() {
    std::vector<std::string> out;
    out.swap(tapLog_);
    return out;
}

}  // namespace autoplay
