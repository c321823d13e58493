#pragma once
// The game's sounds, made in code at 22050 Hz: each clip name has a recipe of layered oscillators,
// FM bells and filtered noise, with envelopes, pitch glides, vibrato and chords. MakeClipSamples
// fills a clip by its name (any other name gets a short tone pitched from the name), so every clip
// a scene plays is heard; every clip peaks at the same level.
#include <string>

struct AudioClip;

namespace synth {

void MakeClipSamples(AudioClip& clip);
// Whether the name (with or without the "sound_" prefix of the sound manager's fields) has a recipe.
bool HasRecipe(const std::string& name);
// Fills every clip of the known names (done once at start-up).
void MakeAll();

}  // namespace synth
