#pragma once

#include <vector>

#include "battle/enemies/enemy_model.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/template.h"

namespace redoubt {

class Image;

/// The one way to hurt a soldier, a vehicle or a gun post. It tells its object "gotHitAtBase" or "DiedAtBase", and
/// leaves the reaction to the kind of enemy.
class CommonEnemyBehaviour : public EnemyModel {
public:
    static constexpr float headHitDamage = 110; ///< The least that a hit on the head does.

    Template bullet;
    Ref<SceneObject> muzzleFlash;
    Ref<SceneObject> fireOrigin;
    SoundClip hitSound;
    /// Without it no death clip is played either.
    SoundClip deadSound;
    SoundClip fireSound;
    std::vector<SoundClip> deadClips;
    Ref<Image> healthSlider;
    bool isOntarget = false;
    float targetTime = 0;
    bool isheadShot = false;
    bool canShowSlider = false;
    bool canUseForce = false;
    bool isDead = false;
    float delayDestroy = 0.1f; ///< Seconds from death to the kill report.

    void ApplyDamage(float damageVal, std::string_view part, float delayDestroyRef, bool useForce);
    void showBar();
    void HideBar();
    void ObjectDead();
    /// Marks the enemy as aimed at, for a second.
    void enemyOnTarget();

protected:
    void expireAimMark();
};

/// A hit zone: passes damage on to its enemy, with the name of the part.
class PartDetector final : public Component {
public:
    std::string partName = "body";
    Ref<CommonEnemyBehaviour> enemyController;

    void ApplyDamage(float d);

private:
    void onActivate() override;
};

/// A direct hit on `part`, if that belongs to an enemy: through its hit zone when it has one, so that it counts once.
void hurtEnemyAt(SceneObject& part, float damage);

} // namespace redoubt
