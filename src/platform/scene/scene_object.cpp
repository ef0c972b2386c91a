/*
 * Keeps the object tree and its activity in step with the world's indexes. A change of switch,
 * parent or scene ends in `refreshActivity`, which marks the subtree and updates the indexes
 * before the components follow. Destruction is either queued with the world or done at once,
 * taking components first, then children, then the object itself. Messages go to a list of
 * components gathered before the first one is called.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/scene/private/scheduler.h"
#include "platform/scene/private/world.h"
#include "platform/scene/scenes.h"

namespace redoubt {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), id_(world().nextId()) {}

SceneObject& createObject(std::string name) {
    return World::home().create(std::move(name));
}

void SceneObject::setName(std::string name) {
    // The index finds the object by its current name, so it must leave under the old one and
    // return under the new.
    if (activeInTree_) world().unindex(*this);
    name_ = std::move(name);
    if (activeInTree_) world().index(*this);
}

void SceneObject::setTag(std::string tag) {
    if (activeInTree_) world().unindex(*this);
    tag_ = std::move(tag);
    if (activeInTree_) world().index(*this);
}

void SceneObject::setLayerOfTree(int layer) {
    layer_ = layer;
    for (SceneObject* child : children_) child->setLayerOfTree(layer);
}

void SceneObject::setActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) refreshActivity();
}

// The whole subtree is marked before any hook runs, so that a hook can find whatever came on with it.
void SceneObject::refreshActivity() {
    std::vector<Component*> affected;
    markActivity(affected);
    for (Component* component : affected) component->followActivity();
}

// Active means switched on, not dying, and under an active parent or, for a root, in a scene that
// is no longer building. An object whose state stays the same ends the descent, since its children
// depend on nothing else above them. The parent must therefore be marked before its children.
void SceneObject::markActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dying_ && (parent_ ? parent_->activeInTree_ : !scene_->building_);
    if (std::exchange(activeInTree_, active) == active) return;

    active ? world().index(*this) : world().unindex(*this);
    for (const auto& component : components_) {
        if (!active) {
            world().unindex(*component);
            component->stopRoutines();
        } else if (!component->dying_) {
            world().index(*component);
        }
        affected.push_back(component.get());
    }
    for (SceneObject* child : children_) child->markActivity(affected);
}

void SceneObject::destroy() {
    world().doom(*this);
}

void SceneObject::destroyAfter(float delay) {
    if (delay <= 0) return destroy();
    // The call has no owner, so it does not end with a component's jobs. The weak reference makes
    // it do nothing if the object is gone by then.
    scheduler().call(nullptr, {}, delay, -1, [self = Ref<SceneObject>(*this)] {
        if (self) self->destroy();
    });
}

void SceneObject::destroyNow() {
    // Hooks run below may ask for the same destruction again; the flag turns that into a return.
    // It also makes the object count as inactive, so the refresh switches off the whole subtree
    // before anything is taken apart.
    if (std::exchange(dying_, true)) return;
    refreshActivity();
    dismantle();
}

void SceneObject::dismantle() {
    for (Component* component : components()) component->destroyNow();
    // The list is read afresh each time round, as hooks may change it. Both branches end in the
    // child's `detach`, so the loop always moves on.
    while (!children_.empty()) {
        SceneObject* child = children_.back();
        // One that is dying already is further up the call stack, and finishes by itself.
        if (std::exchange(child->dying_, true))
            child->detach();
        else
            child->dismantle();
    }
    detach();
    expire();
    world().bury(*this);
}

void SceneObject::keepAcrossScenes() {
    if (dying_) return;
    // A child first becomes a root in its own place in the world; for a root this does nothing.
    // Only then does it change scenes.
    setParent(nullptr);
    detach();
    attach(scenes().lasting_);
    refreshActivity();
}

SceneObject& SceneObject::addChild(std::string name, Vec3 localPosition, Vec3 localAngles) {
    if (isDestroyed()) throwEmptyReference();
    SceneObject& child = world().create(std::move(name));
    // Layer and place are set before the child is attached and refreshed, so hooks that run on
    // activation already see them.
    child.layer_ = layer_;
    child.localPosition_ = localPosition;
    child.setLocalAngles(localAngles);
    child.attach(*this);
    child.refreshActivity();
    return child;
}

SceneObject& SceneObject::root() {
    return parent_ ? parent_->root() : *this;
}

// Searches depth first, inactive children included. With children A and X, where A has an X of its
// own, the X inside A is found first.
Ref<SceneObject> SceneObject::findChild(std::string_view name) const {
    for (SceneObject* child : children_) {
        if (child->name_ == name) return child;
        if (auto found = child->findChild(name)) return found;
    }
    return {};
}

bool SceneObject::isWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void SceneObject::setParent(SceneObject* parent, Keep keep) {
    if (dying_ || parent == parent_) return;
    if (parent && parent->isDestroyed()) throwEmptyReference();
    if (parent && parent->isWithin(*this)) throw std::logic_error(name_ + " cannot become its own descendant");

    // World place and scene are read before `detach`, which clears the links they are worked out
    // from.
    const Vec3 oldPosition = position(), oldScale = scale();
    const Quat oldRotation = rotation();
    Scene* scene = root().scene_;
    detach();
    parent ? attach(*parent) : attach(scene ? *scene : World::home());
    if (keep == Keep::worldPlace) {
        place(oldPosition, oldRotation);
        const Vec3 parentScale = parent ? parent->scale() : Vec3(1);
        // The local scale is what the new parent's scale leaves over: a world scale of 6 under a
        // parent of 2 becomes 3. A parent flattened to 0 on some axis would mean dividing by zero,
        // so the local scale then stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) setLocalScale(oldScale / parentScale);
    }
    refreshActivity();
}

void SceneObject::makeLastChild() {
    if (dying_) return;
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    std::erase(siblings, this);
    siblings.push_back(this);
}

void SceneObject::attach(SceneObject& parent) {
    parent_ = &parent;
    parent.children_.push_back(this);
    markMoved();
}

void SceneObject::attach(Scene& scene) {
    scene_ = &scene;
    scene.roots_.push_back(this);
    markMoved();
}

// An attached object has either a parent or, as a root, a scene. This clears both and leaves
// activity alone, so a caller that attaches it again must refresh.
void SceneObject::detach() {
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
    if (scene_) std::erase(std::exchange(scene_, nullptr)->roots_, this);
}

void SceneObject::beginAdding() {
    if (dying_) throwEmptyReference();
    world().objectBeingAddedTo = this;
}

void SceneObject::adopt(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // While the object is inactive the component is merely stored; `markActivity` indexes it when
    // the object comes on.
    if (!activeInTree_) return;
    world().index(added);
    added.followActivity();
}

// A copy, so that callers can run hooks that add or remove components without upsetting their own
// loop.
std::vector<Component*> SceneObject::components() const {
    std::vector<Component*> list(components_.size());
    std::ranges::transform(components_, list.begin(), &std::unique_ptr<Component>::get);
    return list;
}

std::vector<Component*> SceneObject::componentsInTree(Inactive inactive) const {
    std::vector<Component*> list = components();
    for (const SceneObject* child : children_)
        if (child->activeSelf_ || inactive == Inactive::include)
            std::ranges::copy(child->componentsInTree(inactive), std::back_inserter(list));
    return list;
}

namespace {

void sendTo(const std::vector<Component*>& receivers, const Message& message) {
    // Activity is tested just before each call, as an earlier receiver may have switched off or
    // destroyed a later one.
    for (Component* receiver : receivers)
        if (receiver->isActive()) receiver->guarded([&] { receiver->onMessage(message); });
}

} // namespace

void SceneObject::send(std::string_view message, MessageArgument argument) {
    sendTo(components(), {message, std::move(argument)});
}

void SceneObject::sendDown(std::string_view message, MessageArgument argument) {
    sendTo(componentsInTree(Inactive::skip), {message, std::move(argument)});
}

void SceneObject::sendUp(std::string_view message, MessageArgument argument) {
    std::vector<Component*> receivers;
    for (const SceneObject* object = this; object; object = object->parent_)
        std::ranges::copy(object->components(), std::back_inserter(receivers));
    sendTo(receivers, {message, std::move(argument)});
}

} // namespace redoubt
