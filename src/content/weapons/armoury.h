#pragma once

#include <map>
#include <string>

#include "content/weapons/arsenal.h"
#include "platform/animation/animation_clip.h"
#include "platform/render/model.h"
#include "platform/scene/template.h"
#include "platform/storage/data_node.h"

namespace redoubt {

class AudioSource;
class HeldWeapon;
class LoadedWeapon;
class raycastfire;

/// What all of one walker's weapons share.
struct Armoury {
    const WeaponBearer& bearer;
    raycastfire& firer;
    SceneObject& launchPoint;
    SceneObject& grenadeThrower;
    SceneObject& meleeBlade;
};

/// One first-person model being made into a weapon: the model "weapons/view/<key>", its clips and its markers.
class WeaponBench {
public:
    WeaponBench(SceneObject& object, std::string_view key);

    static std::string modelOf(std::string_view key) { return "weapons/view/" + std::string(key); }

    SceneObject& object() const { return object_; }
    SceneObject& part(std::string_view name) const { return model_.part(name); }
    AnimationClip clip(std::string_view name) const { return {model_.asset(), name}; }
    /// The weapon's entry in the gun list, which holds the numbers that a designer tunes.
    DataNode numbers() const;
    /// The local position that puts the marker of that name at the player's eye.
    Vec3 positionFor(std::string_view eye) const { return -part(eye).localPosition(); }
    /// A copy of an effect at a part, on the weapon's layer.
    SceneObject& addEffect(std::string_view name, std::string_view at, float scale = 1) const;
    /// The same, switched off.
    SceneObject& addHiddenEffect(std::string_view name, std::string_view at, float scale = 1) const;

    /// A source for a weapon's shots, on which each one rings out under those that follow it.
    AudioSource& addFireSource() const;
    /// Fills in what every held weapon needs, but for the clip that puts it away.
    void fit(HeldWeapon& weapon, const Armoury& armoury, std::string_view readySound) const;
    /// The same for one with a clip and a reserve, whose clips are "hide" and "fire".
    void fitLoaded(LoadedWeapon& weapon, const Armoury& armoury, std::string_view readySound) const;

    const std::string key;

private:
    SceneObject& object_;
    Model& model_;
};

/// The function that builds each weapon, by its key in the gun list.
using WeaponBuilders = std::map<std::string, void (*)(const WeaponBench&, const Armoury&), std::less<>>;

WeaponBuilders firearmBuilders();
WeaponBuilders handWeaponBuilders();

/// What rays, flames and bombs aimed by the player can meet.
LayerMask targetLayers();

} // namespace redoubt
