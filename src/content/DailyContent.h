#pragma once
// The daily login calendar on the home screen (its panel, tiles, badge and midnight countdown) and
// the reward burst of the victory screen's coins.
namespace content {

// Binds to the home and victory screens already in the scene.
void BuildDailyContent();

}  // namespace content
