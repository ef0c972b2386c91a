#pragma once

#include <utility>
#include <vector>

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
    using Member = std::pair<std::uint64_t, Component*>;

    explicit TypeIndex(Test test);

    void add(Component& component);
    void remove(const Component& component);

    Test isOfKind;
    /// In order of id. A list rather than a tree, since systems walk it every frame and it changes far less often.
    std::vector<Member> members;
};

template <class T>
struct IndexOf : TypeIndex {
    IndexOf() : TypeIndex([](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }) {}
};

template <class T>
Ref<T> findFirst() {
    const auto& members = perRun<IndexOf<T>>().members;
    return members.empty() ? nullptr : static_cast<T*>(members.front().second);
}

template <class T>
std::vector<Ref<T>> findAll() {
    std::vector<Ref<T>> found;
    for (const auto& [id, component] : perRun<IndexOf<T>>().members) found.emplace_back(static_cast<T*>(component));
    return found;
}

/// `findAll` for a system that walks the list within the frame, and spares itself the references: a component
/// destroyed meanwhile keeps its memory until the frame is over, and reads as inactive.
template <class T>
std::vector<T*> findAllThisFrame() {
    std::vector<T*> found;
    for (const auto& [id, component] : perRun<IndexOf<T>>().members) found.push_back(static_cast<T*>(component));
    return found;
}

} // namespace redoubt
