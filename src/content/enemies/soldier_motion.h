#pragma once

#include <string>
#include <string_view>

namespace redoubt {

class Animator;
class SceneObject;

/// Gives a body built from one of the "soldiers/" models its state machine, its pace and its footsteps.
/// `throwTrigger` is the trigger that makes it throw a grenade.
Animator& animateSoldier(SceneObject& body, std::string_view model, const std::string& throwTrigger);

} // namespace redoubt
