#pragma once
// Answers to the simulated services, as a person gives them on the overlay or a script line does.
// Each goes through the back end's answer method (delivered at the next frame's service step) and
// is false when nothing of that kind waits.
namespace answers {

bool CloseAd();
bool RewardAd();  // the reward of the video on screen, then close
bool Purchase(bool confirm);
bool Restore(bool success);

}  // namespace answers
