#pragma once

namespace redoubt {

class SceneObject;

/// Puts the audio service, with all its music, effects and voice lines, on an object of its own.
void buildSoundService(SceneObject& object);

} // namespace redoubt
