#pragma once
// The game's sounds, made in code: plucks, chimes, clicks, sweeps and noise bursts, at 22050 Hz.
// MakeClipSamples fills a clip by its name (a known name has its own recipe; any other name gets a
// short tone pitched from the name), so every clip a scene plays is heard.
struct AudioClip;

namespace synth {

void MakeClipSamples(AudioClip& clip);
// Fills every clip of the known names (done once at start-up).
void MakeAll();

}  // namespace synth
