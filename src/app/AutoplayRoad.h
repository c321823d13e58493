#pragma once
// The screens of the road around a level, answered as a player would: the extra-puck offer, the
// victory screen and its rescue, the popups after it, the zoo map, the home screen's own popups.
// Each control is tapped as a finger taps it (the middle of the button through the hit test), only
// while no ad is up. A player who declines takes each screen's way on; one who accepts offers first
// watches each video the screen offers, once per showing, and takes its reward.
#include <functional>
#include <string>
#include <vector>

class FrameStats;

namespace autoplay {

// One frame of the game at the fixed step: every frame autoplay runs goes through here, so that
// --stats measures them (MeasureFrames; none: not measured).
void StepFrame();
void MeasureFrames(FrameStats* stats);

class Road {
public:
    // `declined`: control paths of offers declined even when accepting offers.
    Road(bool acceptOffers, std::vector<std::string> declined)
        : acceptOffers_(acceptOffers), declined_(std::move(declined)) {}

    // Runs frames until `done` holds, answering the screens on the way. False when nothing moved
    // for a minute of game time: `why` then says what the screen holds and why no control was taken.
    bool AnswerUntil(const std::function<bool()>& done, std::string& why);
    // A new scene: its offers have not been shown yet.
    void NewScene() { taken_.clear(); }

    int videosWatched() const { return videos_; }
    // What was tapped, in order, since the last call ("victory: TapToContinue").
    std::vector<std::string> TakeTapLog();

private:
    // Taps the control a player would take now; false when there is none.
    bool AnswerOnce();
    std::string Stuck() const;
    void Frame();

    bool acceptOffers_;
    std::vector<std::string> declined_;
    std::vector<std::string> taken_;  // the videos watched in this scene
    std::vector<std::string> tapLog_;
    int videos_ = 0;
    long frame_ = 0;  // frames run by the road
    const char* lastPath_ = nullptr;
    long lastFrame_ = 0;
};

}  // namespace autoplay
