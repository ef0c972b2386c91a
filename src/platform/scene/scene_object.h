#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace redoubt {

class Scene;

/// Whether a search below an object also looks into what is switched off.
enum class Inactive { skip, include };

/// A named place in the tree of a scene, with components on it.
class SceneObject final : public Referent {
public:
    const std::string& name() const { return name_; }
    void setName(std::string name);
    /// "Untagged" at first.
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    void setLayerOfTree(int layer);
    std::uint64_t id() const { return id_; }

    // Life

    void setActive(bool active);
    /// This object's own switch.
    bool isActiveSelf() const { return activeSelf_; }
    /// Switched on, as are all its parents.
    bool isActive() const { return activeInTree_; }
    /// With its children: at the end of the frame, after a delay in game time, or at once.
    void destroy();
    void destroyAfter(float delay);
    void destroyNow();
    /// Makes the object a root that survives scene changes.
    void keepAcrossScenes();

    // The tree

    /// A new child at this object's origin, on its layer.
    SceneObject& addChild(std::string name, Vec3 localPosition = {}, Vec3 localAngles = {});
    Ref<SceneObject> parent() const { return parent_; }
    SceneObject& root();
    /// In order; copy the list before doing anything that may change it.
    const std::vector<SceneObject*>& children() const { return children_; }
    /// The first object of that name at any depth below, active or not.
    Ref<SceneObject> findChild(std::string_view name) const;
    bool isWithin(const SceneObject& ancestor) const;

    enum class Keep { worldPlace, localPlace };
    /// Makes this the last child of `parent`, or a root when that is null.
    void setParent(SceneObject* parent, Keep keep = Keep::worldPlace);
    void makeLastChild();

    // Components

    /// On an active object the component comes alive inside this call.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        beginAdding();
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        adopt(std::move(component));
        return added;
    }

    /// The first component of that kind here, active or not.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return {};
    }

    template <class T>
    T& getOrAdd() {
        const Ref<T> found = get<T>();
        return found ? *found : add<T>();
    }

    /// Looks here first, then in each parent.
    template <class T>
    Ref<T> getInParents() const {
        Ref<T> found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }

    /// Looks here first, then below in tree order. Skipping goes by each child's own switch, so it also works
    /// in a tree that is still being built.
    template <class T>
    Ref<T> getInChildren(Inactive inactive = Inactive::skip) const {
        Ref<T> found = get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child)
            if ((*child)->activeSelf_ || inactive == Inactive::include) found = (*child)->getInChildren<T>(inactive);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> getAllInChildren(Inactive inactive = Inactive::skip) const {
        std::vector<Ref<T>> found;
        for (Component* component : componentsInTree(inactive))
            if (auto* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        return found;
    }

    /// A copy of the list, which stays safe to walk for the rest of the frame whatever is destroyed meanwhile.
    std::vector<Component*> components() const;

    /// For the platform's systems: runs a hook on every active component here.
    template <class... Parameters, class... Arguments>
    void deliver(void (Component::*hook)(Parameters...), Arguments&&... arguments) {
        for (Component* component : components()) component->deliver(hook, arguments...);
    }

    // Messages, to the active components that answer them

    void send(std::string_view message, MessageArgument argument = {});
    /// To this object and everything below it.
    void sendDown(std::string_view message, MessageArgument argument = {});
    /// To this object and its parents.
    void sendUp(std::string_view message, MessageArgument argument = {});

    // Place

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localAngles() const { return toAngles(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalAngles(Vec3 degrees) { setLocalRotation(fromAngles(degrees)); }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return worldMatrix()[3]; }
    Quat rotation() const;
    Vec3 angles() const { return toAngles(rotation()); }
    /// The scale in the world, leaving out any shear.
    Vec3 scale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setAngles(Vec3 degrees) { setRotation(fromAngles(degrees)); }
    void place(Vec3 position, Quat rotation);

    Vec3 right() const { return rotation() * worldRight; }
    Vec3 up() const { return rotation() * worldUp; }
    Vec3 forward() const { return rotation() * worldForward; }
    /// A zero direction changes nothing.
    void setForward(Vec3 direction);
    void lookAt(Vec3 point) { setForward(point - position()); }
    /// Turns about the object's own axes.
    void rotate(Vec3 degrees) { setLocalRotation(localRotation_ * fromAngles(degrees)); }

    Vec3 toWorld(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }
    Vec3 toLocal(Vec3 worldPoint) const;
    const Mat4& worldMatrix() const {
        if (moved_) updateWorldPlace();
        return worldMatrix_;
    }
    /// Changes whenever the place in the world may have, so that a follower can tell cheaply.
    std::uint32_t placeVersion() const;

private:
    friend class Component;
    friend class Scene;
    friend class Scenes;
    friend class World;

    explicit SceneObject(std::string name);

    void beginAdding();
    void adopt(std::unique_ptr<Component> component);
    std::vector<Component*> componentsInTree(Inactive inactive) const;
    void attach(SceneObject& parent);
    void attach(Scene& scene);
    void detach();
    void markActivity(std::vector<Component*>& affected);
    void refreshActivity();
    void dismantle();
    void markMoved();
    void updateWorldPlace() const;

    std::string name_;
    std::string tag_ = "Untagged";
    std::uint64_t id_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInTree_ = false;
    bool dying_ = false;

    Scene* scene_ = nullptr; ///< Set for roots only.
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// The active components not yet found to ignore `onMoved`: without any, a move need not look at them one by one.
    int placeWatchers_ = 0;

    Vec3 localPosition_;
    Quat localRotation_ = noRotation;
    Vec3 localScale_{1};
    mutable bool moved_ = true;
    mutable std::uint32_t placeVersion_ = 0;
    mutable Quat worldRotation_ = noRotation;
    mutable Mat4 worldMatrix_{1};
};

/// A new, active root in the active scene.
SceneObject& createObject(std::string name);

} // namespace redoubt
