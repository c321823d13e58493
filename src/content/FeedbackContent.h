#pragma once
// The in-level feedback and the props of the final line: the grading, "clear" and go-back texts
// of the run screen, the pool of floating points, the debug time-scale keys, and the big treasure
// of the chest room with its praise, confetti and perfect-end check.
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace content {

// Adds the run screen's feedback to "CanvasGame"; call once the screens exist.
void BuildFeedback();

// The chest room with the big treasure beyond its far wall.
Template WithTreasure(Template room);

// Every word the grading and the praise can draw, in one edition.
std::vector<std::string> FeedbackWords(bool chinese);

}  // namespace content
