/*
 * Builds object trees from templates and keeps a registry of templates by path. Every way of
 * instantiating goes through instantiateInactive, which switches the root off before the build
 * function adds to it, so components come alive only when the root is switched on, after it has
 * been placed or given its parent.
 */
#include "platform/scene/template.h"

#include <map>

#include "platform/scene/scenes.h"

namespace redoubt {
namespace {

PerRun<std::map<std::string, Template, std::less<>>> templatesByPath;

} // namespace

SceneObject& instantiateInactive(const Template& source) {
    if (!source) throw std::logic_error("used an empty template");
    SceneObject& root = createObject(source.name);
    root.setActive(false);
    source.build(root);
    return root;
}

SceneObject& instantiate(const Template& source) {
    SceneObject& root = instantiateInactive(source);
    root.setActive(true);
    return root;
}

SceneObject& instantiate(const Template& source, Vec3 position, Quat rotation) {
    SceneObject& root = instantiateInactive(source);
    // Follows the build, so it overrides a place the template set on its root.
    root.place(position, rotation);
    root.setActive(true);
    return root;
}

SceneObject& instantiate(const Template& source, SceneObject& parent) {
    SceneObject& root = instantiateInactive(source);
    root.setParent(&parent, SceneObject::Keep::localPlace);
    root.setActive(true);
    return root;
}

void registerTemplate(const std::string& path, std::function<void(SceneObject&)> build) {
    // "EnemyModels/1/2" gives the name "2". Without a slash, rfind returns npos, which plus one
    // wraps to 0, so the whole path is the name.
    templatesByPath()[path] = {path.substr(path.rfind('/') + 1), std::move(build)};
}

Template findTemplate(std::string_view path) {
    const auto found = templatesByPath().find(path);
    return found == templatesByPath().end() ? Template{} : found->second;
}

} // namespace redoubt
