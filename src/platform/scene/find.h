#pragma once

#include <map>

#include "platform/scene/scene_object.h"

// Finding sees active objects only, in all scenes, in order of creation. Each is a look-up in an index.
namespace redoubt {

Ref<SceneObject> findByName(std::string_view name);
Ref<SceneObject> findByTag(std::string_view tag);
std::vector<Ref<SceneObject>> findAllByTag(std::string_view tag);

/// Sends a message to every active object.
void sendToAll(std::string_view message, const MessageArgument& argument = {});

/// The components of one kind on active objects, by id.
class TypeIndex {
public:
    using Test = bool (*)(const Component&);

    explicit TypeIndex(Test test);

    Test isOfKind;
    std::map<std::uint64_t, Component*> members;
};

template <class T>
struct IndexOf : TypeIndex {
    IndexOf() : TypeIndex([](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }) {}
};

template <class T>
Ref<T> findFirst() {
    const auto& members = perRun<IndexOf<T>>().members;
    return members.empty() ? nullptr : static_cast<T*>(members.begin()->second);
}

template <class T>
std::vector<Ref<T>> findAll() {
    std::vector<Ref<T>> found;
    for (const auto& [id, component] : perRun<IndexOf<T>>().members) found.emplace_back(static_cast<T*>(component));
    return found;
}

} // namespace redoubt
