#pragma once
// A test scene for the presentation back end (option --demo-scene N): a camera and a light over a
// grid of about N primitives in theme colours, a world text, a particle stream, a trail circling the
// grid, and a canvas with a panel, texts, a button (its path is kDemoButton; a press recolours the
// title bar), fill bars, a slider and a scroll view. Benchmarks and the screenshot test draw it.
namespace demo {

constexpr const char* kDemoButton = "DemoCanvas/Panel/PlayButton";

void Build(int primitives);

}  // namespace demo
