#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace redoubt {

class SceneObject;

/// A name, and a function that builds a tree on an inactive root of that name. It is empty by default.
struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a copy that stays switched off, for the caller to finish and activate.
SceneObject& instantiateInactive(const Template& source);
/// Builds, places and activates a copy; its components come alive inside the call.
SceneObject& instantiate(const Template& source);
SceneObject& instantiate(const Template& source, Vec3 position, Quat rotation = noRotation);
/// The same as the last child of `parent`, keeping the local place that the template gave it.
SceneObject& instantiate(const Template& source, SceneObject& parent);

/// Makes a template loadable by a resource path such as "EnemyModels/1/2". Its name is the path's last part.
void registerTemplate(const std::string& path, std::function<void(SceneObject&)> build);
/// Empty when there is none.
Template findTemplate(std::string_view path);

} // namespace redoubt
