#include "platform/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/private/bullet_math.h"
#include "platform/physics/private/geometry.h"
#include "platform/physics/private/physics_world.h"

namespace redoubt {

namespace {

/// Overlaps and gaps smaller than this count as touching.
constexpr float skin = 0.002f;
constexpr int mostPushes = 8;

/// One move of a capsule. It advances in strides shorter than its radius and is pushed out of whatever it has
/// entered after each, which cannot skip a wall and, unlike a chain of casts, cannot stick on a seam.
class Slide {
public:
    Vec3 center;
    bool grounded = false;
    std::vector<CharacterHit> hits;

    Slide(CharacterController& character, Vec3 motion)
        : center(character.object().position() + character.center()),
          character_(character),
          capsule_(character.radius(), std::max(0.0f, character.height() - 2 * character.radius())),
          direction_(unit(motion)) {
        const float reach = character.height() + glm::length(motion);
        PhysicsWorld& world = physicsWorld();
        obstacles_ = world.collidersNear(center - reach, center + reach);
        std::erase_if(obstacles_, [&](const Collider* other) {
            return !world.meet(character, *other) || other->object().isWithin(character.object());
        });
    }

    void advance(Vec3 motion) {
        const int strides = std::max(1, static_cast<int>(std::ceil(glm::length(motion) / (character_.radius() / 2))));
        for (int i = 0; i < strides; ++i) {
            const Vec3 before = center;
            const bool wasGrounded = grounded;
            center += motion / static_cast<float>(strides);
            if (pushOut() || motion == Vec3()) continue;
            // Wedged. One that was so already goes on, to work itself free.
            const Vec3 wedged = std::exchange(center, before);
            if (!pushOut()) center = wedged;
            grounded = wasGrounded || grounded || motion.y < 0;
            return;
        }
    }

    /// Steps down onto ground that is near enough, and otherwise changes nothing.
    void keepToGround() {
        const Vec3 before = center;
        const std::size_t hitsBefore = hits.size();
        for (int half = 0; half < 2 && !grounded; ++half) advance(-worldUp * (character_.stepOffset / 2));
        if (grounded) return;
        center = before;
        hits.resize(hitsBefore);
    }

private:
    /// False if the capsule could not be freed.
    bool pushOut() {
        for (int push = 0; push < mostPushes; ++push) {
            geometry::Touch deepest{{}, {}, skin};
            Collider* deepestIn = nullptr;
            for (Collider* obstacle : obstacles_) {
                touches_.clear();
                geometry::findTouches(capsule_, toBullet(center, noRotation), PhysicsWorld::proxyOf(*obstacle).object,
                                      skin, touches_);
                for (const geometry::Touch& touch : touches_) {
                    if (!grounded && direction_.y <= 0 && isFooting(touch, *obstacle)) grounded = true;
                    if (touch.depth <= deepest.depth) continue;
                    deepest = touch;
                    deepestIn = obstacle;
                }
            }
            if (!deepestIn) return true;
            center += escapeFrom(deepest, *deepestIn);
            if (std::ranges::none_of(hits, [&](const CharacterHit& hit) { return hit.collider.get() == deepestIn; }))
                hits.push_back({deepestIn, deepest.point, deepest.normal, direction_});
        }
        return false;
    }

    /// Footing lifts the capsule straight up, so that it does not creep down slopes; a wall pushes it sideways, so
    /// that it cannot climb.
    Vec3 escapeFrom(const geometry::Touch& touch, const Collider& obstacle) const {
        if (isFooting(touch, obstacle)) {
            if (isWalkable(touch.normal)) return worldUp * (touch.depth / touch.normal.y);
            const float radius = character_.radius(), distance = radius - touch.depth;
            const float above = distance * touch.normal.y;
            return worldUp * (std::sqrt(radius * radius - distance * distance + above * above) - above);
        }
        if (touch.normal.y <= 0) return touch.normal * touch.depth;
        const Vec3 sideways(touch.normal.x, 0, touch.normal.z);
        return sideways * (touch.depth / glm::dot(sideways, sideways));
    }

    /// Gentle ground, or the edge of a low step with gentle ground behind it.
    bool isFooting(const geometry::Touch& touch, const Collider& obstacle) const {
        if (isWalkable(touch.normal)) return true;
        const float aboveFeet = touch.point.y - (center.y - character_.height() / 2);
        if (touch.normal.y <= 0 || aboveFeet > character_.stepOffset) return false;
        constexpr float probe = 0.03f;
        const Vec3 pastEdge = touch.point - unit({touch.normal.x, 0, touch.normal.z}) * probe;
        const auto top = geometry::castRay(pastEdge + worldUp * (2 * probe), -worldUp, 4 * probe,
                                           PhysicsWorld::proxyOf(obstacle).object);
        return top && !top->startedInside && isWalkable(top->normal);
    }

    bool isWalkable(Vec3 normal) const { return normal.y >= std::cos(glm::radians(character_.slopeLimit)); }

    CharacterController& character_;
    btCapsuleShape capsule_;
    Vec3 direction_;
    std::vector<Collider*> obstacles_;
    std::vector<geometry::Touch> touches_;
};

} // namespace

void CharacterController::move(Vec3 motion) {
    if (!isActive() || frameTime() == 0) return;

    Slide slide(*this, motion);
    const Vec3 start = slide.center;
    const Vec3 rise = worldUp * std::max(motion.y, 0.0f), fall = worldUp * std::min(motion.y, 0.0f);
    if (motion.y > 0) slide.advance(rise);
    slide.advance({motion.x, 0, motion.z});
    if (motion.y < 0) slide.advance(fall);
    if (grounded_ && !slide.grounded && motion.y <= 0) slide.keepToGround();

    grounded_ = slide.grounded;
    velocity_ = (slide.center - start) / frameTime();
    object().setPosition(object().position() + (slide.center - start));
    for (const CharacterHit& hit : slide.hits)
        if (hit.collider) object().deliver(&Component::onCharacterHit, hit);
}

} // namespace redoubt
