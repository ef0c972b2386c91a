#pragma once

#include "studio/sound.h"

namespace art {

/// Plays one note, held for `seconds`; it may ring on after that.
using Instrument = Sound (*)(float hz, float seconds);

Sound strings(float hz, float seconds);
Sound shortStrings(float hz, float seconds);
Sound horn(float hz, float seconds);
Sound trumpet(float hz, float seconds);
Sound bass(float hz, float seconds);
Sound guitar(float hz, float seconds);
/// A muted, overdriven root and fifth.
Sound powerChord(float hz, float seconds);
Sound bell(float hz, float seconds);

Sound kickDrum();
Sound warDrum(float hz);
Sound snareDrum();
Sound hiHat();
Sound cymbal();
/// A cymbal roll that grows for `seconds` and stops.
Sound swell(float seconds);

} // namespace art
