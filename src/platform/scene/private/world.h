#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/find.h"

namespace redoubt {

/// The hooks that run again and again, as bits of `Component::unusedHooks_`.
enum RecurringHook : std::uint8_t { frameHook = 1, stepHook = 2, guiHook = 4, movedHook = 8 };

/// Owns every object of a run, indexes the active ones and calls their recurring hooks.
class World {
public:
    using ObjectsById = std::map<std::uint64_t, SceneObject*>;

    std::uint64_t nextId() { return ++lastId_; }
    SceneObject& create(std::string name);
    /// The scene that a new root belongs to.
    static Scene& home();

    /// The object that the component under construction belongs to.
    SceneObject* objectBeingAddedTo = nullptr;

    // The indexes

    void index(SceneObject& object);
    void unindex(SceneObject& object);
    void index(Component& component);
    void unindex(Component& component);
    void addTypeIndex(TypeIndex& index);
    const ObjectsById& named(std::string_view name) const { return lookUp(byName_, name); }
    const ObjectsById& tagged(std::string_view tag) const { return lookUp(byTag_, tag); }
    std::vector<SceneObject*> activeObjects() const;

    // Hooks

    void awaitFirstFrame(Component& component) { unstarted_.emplace_back(component); }
    void enlist(Component& component);
    /// Puts a component that has come on again back among the listeners that set it aside while it was off.
    void recall(Component& component);
    void runFirstFrames();
    void runFrameHooks() { run(frameListeners_, frameHook, &Component::onFrame); }
    void runStepHooks() { run(stepListeners_, stepHook, &Component::onStep); }
    void runGuiHooks() { run(guiListeners_, guiHook, &Component::onGui); }

    // Destruction

    void doom(SceneObject& object) { doomedObjects_.emplace_back(object); }
    void doom(Component& component) { doomedComponents_.emplace_back(component); }
    void destroyDoomed();
    /// What is destroyed keeps its memory until the frame is over, since its own code may still be running.
    void bury(SceneObject& object);
    void bury(std::unique_ptr<Component> component) { deadComponents_.push_back(std::move(component)); }
    void freeBuried();

private:
    using TextIndex = std::map<std::string, ObjectsById, std::less<>>;

    struct Listener {
        std::uint64_t order; ///< Of enlisting, which the hooks keep to.
        Ref<Component> component;
    };
    using Listeners = std::vector<Listener>;
    /// The list whose hooks are running: the next to run, and the end of those that were there when it began.
    struct Walk {
        Listeners* listeners;
        std::size_t next, end;
    };

    static const ObjectsById& lookUp(const TextIndex& index, std::string_view text);
    const std::vector<TypeIndex*>& indexesOf(const Component& component);
    void run(Listeners& listeners, RecurringHook bit, void (Component::*hook)());
    Listeners& listenersOf(RecurringHook bit);

    std::uint64_t lastId_ = 0;
    std::unordered_map<std::uint64_t, std::unique_ptr<SceneObject>> objects_;

    TextIndex byName_;
    TextIndex byTag_;
    std::vector<TypeIndex*> typeIndexes_;
    std::unordered_map<std::type_index, std::vector<TypeIndex*>> indexesByClass_;

    std::vector<Ref<Component>> unstarted_;
    std::uint64_t lastOrder_ = 0;
    Listeners frameListeners_;
    Listeners stepListeners_;
    Listeners guiListeners_;
    Walk* walking_ = nullptr;

    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
};

World& world();

} // namespace redoubt
