/*
 * Owns all scene objects and keeps the lookups and lists that the rest of the platform works from:
 * objects by name and tag, components by type, and the listeners for recurring hooks. Listener
 * lists stay sorted by the order of enlisting, which run and recall both depend on. Destruction
 * has two stages: destroyDoomed carries out what was asked for, and buried objects keep their
 * memory until freeBuried.
 */
#include "platform/scene/private/world.h"

#include <algorithm>

#include "platform/scene/scenes.h"

namespace redoubt {

SceneObject& World::create(std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    // Read before the move, because the right side of the assignment is evaluated first and would
    // leave the pointer empty.
    const std::uint64_t id = object->id();
    return *(objects_[id] = std::move(object));
}

Scene& World::home() {
    return scenes().home();
}

void World::index(SceneObject& object) {
    byName_[object.name()][object.id()] = &object;
    byTag_[object.tag()][object.id()] = &object;
}

// Looks up the current name and tag, so it has to run before either changes. The inner map stays
// behind even when empty.
void World::unindex(SceneObject& object) {
    byName_[object.name()].erase(object.id());
    byTag_[object.tag()].erase(object.id());
}

void World::index(Component& component) {
    for (TypeIndex* index : indexesOf(component)) index->add(component);
}

void World::unindex(Component& component) {
    for (TypeIndex* index : indexesOf(component)) index->remove(component);
}

void World::addTypeIndex(TypeIndex& index) {
    typeIndexes_.push_back(&index);
    // The cached lists do not know the new index and are rebuilt on demand. Components already on
    // active objects are then added by hand, since the index was not there when they were indexed.
    indexesByClass_.clear();
    for (const SceneObject* object : activeObjects())
        for (const auto& component : object->components_)
            if (!component->dying_ && index.isOfKind(*component)) index.add(*component);
}

const std::vector<TypeIndex*>& World::indexesOf(const Component& component) {
    // The kind tests run once per concrete class, and later components of that class reuse the
    // list. The returned reference holds until addTypeIndex clears the cache.
    const auto [entry, isNew] = indexesByClass_.try_emplace(typeid(component));
    if (isNew)
        for (TypeIndex* index : typeIndexes_)
            if (index->isOfKind(component)) entry->second.push_back(index);
    return entry->second;
}

const World::ObjectsById& World::lookUp(const TextIndex& index, std::string_view text) {
    // A shared empty map stands in for unknown text, so looking something up never adds an entry.
    static const ObjectsById none;
    const auto found = index.find(text);
    return found == index.end() ? none : found->second;
}

std::vector<SceneObject*> World::activeObjects() const {
    std::vector<SceneObject*> active;
    for (const auto& [id, object] : objects_)
        if (object->isActive()) active.push_back(object.get());
    std::ranges::sort(active, {}, &SceneObject::id);
    return active;
}

void World::enlist(Component& component) {
    // One rising number serves all three lists, so appending keeps each of them sorted.
    component.listenOrder_ = ++lastOrder_;
    for (Listeners* listeners : {&frameListeners_, &stepListeners_, &guiListeners_})
        listeners->push_back({component.listenOrder_, component});
}

World::Listeners& World::listenersOf(RecurringHook bit) {
    return bit == frameHook ? frameListeners_ : bit == stepHook ? stepListeners_ : guiListeners_;
}

void World::recall(Component& component) {
    for (const RecurringHook bit : {frameHook, stepHook, guiHook}) {
        if (!(component.setAside_ & bit)) continue;
        Listeners& listeners = listenersOf(bit);
        // With orders 3, 5 and 9 in the list, a component of order 7 goes back in at position 2.
        const auto place = std::ranges::upper_bound(listeners, component.listenOrder_, {}, &Listener::order);
        const auto at = static_cast<std::size_t>(place - listeners.begin());
        listeners.insert(place, {component.listenOrder_, component});
        // Among those running now, it runs in its turn, as if it had never left.
        if (!walking_ || walking_->listeners != &listeners) continue;
        // An insertion at or before the running listener pushes it one place on. With next 2 and
        // end 4, inserting at 1 makes them 3 and 5; otherwise the running hook would be called
        // twice.
        if (at <= walking_->next) ++walking_->next;
        ++walking_->end;
    }
    component.setAside_ = 0;
}

void World::runFirstFrames() {
    // A first-frame hook may add further components, so batches are taken until none are left.
    while (!unstarted_.empty())
        for (const auto& component : std::exchange(unstarted_, {}))
            if (component) component->runFirstFrame();
}

// By position, because a hook may add to the list. One found switched off is set aside until it comes on again, so
// that the many that wait in pools cost nothing from frame to frame.
void World::run(Listeners& listeners, RecurringHook bit, void (Component::*hook)()) {
    // The end is fixed at the start, so listeners that a hook enlists wait for the next run. The
    // outer walk is restored afterwards, which lets runs nest.
    Walk walk{&listeners, 0, listeners.size()};
    Walk* const outer = std::exchange(walking_, &walk);
    while (walk.next < walk.end) {
        Component* component = listeners[walk.next].component.get();
        if (component && !component->activated_) {
            component->setAside_ |= bit;
            // The following listener slides into this position, so next stays as it is and only
            // the end shrinks.
            listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(walk.next));
            --walk.end;
            continue;
        }
        if (component) component->deliver(hook);
        ++walk.next;
    }
    walking_ = outer;
    // Destroyed components, and those whose unusedHooks_ has this bit, drop out here so that later
    // runs need not visit them.
    std::erase_if(listeners, [bit](const Listener& listener) {
        return !listener.component || listener.component->unusedHooks_ & bit;
    });
}

void World::destroyDoomed() {
    // Destruction hooks may doom more, so this repeats until both lists are empty. A reference
    // that is null by its turn was destroyed in the meantime.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const auto& component : std::exchange(doomedComponents_, {}))
            if (component) component->destroyNow();
        for (const auto& object : std::exchange(doomedObjects_, {}))
            if (object) object->destroyNow();
    }
}

void World::bury(SceneObject& object) {
    // Taken out of the map but not freed, so raw pointers in lists being walked stay valid until
    // freeBuried.
    deadObjects_.push_back(std::move(objects_.extract(object.id()).mapped()));
}

void World::freeBuried() {
    // Components first: their destructors may still look at their objects.
    while (!deadComponents_.empty()) std::exchange(deadComponents_, {});
    deadObjects_.clear();
    // Without drawing nothing walks this list, and it would only grow.
    if (guiListeners_.size() > 2 * objects_.size() + 4096)
        std::erase_if(guiListeners_, [](const Listener& listener) { return !listener.component; });
}

TypeIndex::TypeIndex(Test test) : isOfKind(test) {
    // The world keeps this address, so an index must not move. isOfKind is set by then, as
    // registering calls it at once.
    world().addTypeIndex(*this);
}

void TypeIndex::add(Component& component) {
    // Members stay sorted by id, which allows the binary search; adding the same id again only
    // replaces its pointer.
    const auto place = std::ranges::lower_bound(members, component.id(), {}, &Member::first);
    if (place != members.end() && place->first == component.id())
        place->second = &component;
    else
        members.insert(place, {component.id(), &component});
}

void TypeIndex::remove(const Component& component) {
    const auto place = std::ranges::lower_bound(members, component.id(), {}, &Member::first);
    if (place != members.end() && place->first == component.id()) members.erase(place);
}

Ref<SceneObject> findByName(std::string_view name) {
    const auto& found = world().named(name);
    return found.empty() ? nullptr : found.begin()->second;
}

Ref<SceneObject> findByTag(std::string_view tag) {
    const auto& found = world().tagged(tag);
    return found.empty() ? nullptr : found.begin()->second;
}

std::vector<Ref<SceneObject>> findAllByTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& [id, object] : world().tagged(tag)) found.emplace_back(object);
    return found;
}

void sendToAll(std::string_view message, const MessageArgument& argument) {
    // Walks a snapshot in id order, so handlers may create or destroy objects; those created
    // meanwhile do not get the message.
    for (SceneObject* object : world().activeObjects()) object->send(message, argument);
}

} // namespace redoubt
