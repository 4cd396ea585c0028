/*
 * Runs two independent subscriptions per item: a trigger that picks it on touch, and a frame step
 * that flies it to the player. Reaching the player does not pick the item; only the trigger does
 * that. The frame step reads the distance kept in CDistanceToPlayer, waits until it is within
 * range, records the flight in a Pull and then moves the item through PullPoint until the time is
 * up. The items share the system's cached player.
 */
#include "game/kit/level/ESPickUpItem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/rx/Disposable.h"
#include "game/app/curves/Curves.h"
#include "game/app/managers/MWorld.h"
#include "game/app/pool/Pool.h"
#include "game/kit/KitStreams.h"
#include "game/kit/character/CharacterData.h"
#include "game/kit/level/PlayerLookup.h"

namespace tarnwick {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// One flight to the player, stepped every frame after the frame it starts in.
struct Pull {
    // Kept as a double; only the short elapsed time is narrowed to float, so long sessions do not
    // make the flight coarse.
    double startTime = 0;
    engine::Vector3 start{};
    float end = 0, top = 0;
    bool done = false;
};

}  // namespace

engine::Task<void> ESPickUpItem::OnSystemEnable() {
    engine::Ref<MWorld> world = co_await MWorld::ResolveAsync();
    _world = world;
}

engine::Vector3 ESPickUpItem::PullPoint(engine::Vector3 s, float top, float end, engine::Vector3 target,
                                        float t, float eased) {
    // With start height 0, top 3 and end 2, the height is 1.5 at t = 0.25, 3 at 0.5, 2.5 at 0.75
    // and 2 from 1 on. The clamps hold the end height when the last step overshoots.
    const float y =
        t < 0.5f ? s.y + (top - s.y) * Clamp01(2 * t) : top + (end - top) * Clamp01(2 * (t - 0.5f));
    // A curve value outside 0 to 1 is cut off, so the item never passes the target sideways.
    const float e = Clamp01(eased);
    return {s.x + (target.x - s.x) * e, y, s.z + (target.z - s.z) * e};
}

void ESPickUpItem::OnEntityRegistered(quillon::Entity& entity) {
    CPickUpItem* item = entity.EComponent<CPickUpItem>();
    CDistanceToPlayer* distance = entity.EComponent<CDistanceToPlayer>();
    if (!item || !distance) return;
    engine::Ref<CPickUpItem> itemRef = item;
    engine::Ref<CDistanceToPlayer> distanceRef = distance;
    engine::Ref<ESPickUpItem> self = this;

    if (engine::Collider* zone = item->ActivationCollider.Get()) {
        // Set before Picked is raised, so a second contact, even one during its handlers, does not
        // pick the item twice.
        auto touched = std::make_shared<bool>(false);
        AddToEntityDisposable(
            entity, zone->OnTriggerEnter().Subscribe([itemRef, touched](engine::Collider* other) {
                CPickUpItem* it = itemRef.Get();
                if (*touched || !it || !other || !other->GetSceneObject().GetComponent<CPlayer>()) return;
                *touched = true;
                it->Picked.Execute();
                // A handler of Picked may have destroyed the item. The effect is spawned before
                // the item goes, as it takes its position from it.
                if (!itemRef.Get()) return;
                engine::SceneObject& object = it->GetSceneObject();
                if (it->PickUpFxPrefab)
                    Pool::Spawn(it->PickUpFxPrefab, object.GetTransform().Position(),
                                engine::Quaternion::Identity());
                if (it->PoolVariant)
                    Pool::Despawn(&object);
                else
                    engine::SceneObject::Destroy(&object);
            }));
    }

    // New state for each registration, so an item that comes back from the pool can fly again.
    auto pull = std::make_shared<Pull>();
    auto started = std::make_shared<bool>(false);
    AddToEntityDisposable(
        entity, KitStreams::EveryUpdate().Subscribe([self, itemRef, distanceRef, pull, started] {
            ESPickUpItem* system = self.Get();
            CPickUpItem* it = itemRef.Get();
            CDistanceToPlayer* d = distanceRef.Get();
            if (!system || !it || !d || pull->done) return;
            engine::SceneObject* player = system->_playerT.Get();
            engine::Transform& source = it->GetSceneObject().GetTransform();
            if (!*started) {
                player = PlayerLookup::Refresh(system->_playerT);
                // The stored distance is squared, so the range is squared too: the default 3 is
                // compared as 9.
                if (!player || d->DistanceToPlayerSqr > it->PickUpRange * it->PickUpRange) return;
                *started = true;
                pull->startTime = engine::Time::TimeSinceStart();
                pull->start = source.Position();
                // Both heights are fixed at take-off, while x and z keep following the player.
                // With the player at height 1 and the default offsets, the end is 2 and the top 3.
                pull->end = player->GetTransform().Position().y + it->PullHeightOffset;
                pull->top = pull->end + it->PullHeight;
                return;  // the flight moves from the next frame on
            }
            if (!player) return;  // the player left mid-flight: the item waits where it is
            const double elapsed = engine::Time::TimeSinceStart() - pull->startTime;
            // With the default 0.4 seconds, 0.1 seconds elapsed gives 0.25. A time of zero or less
            // gives 2, which lands the item in its first flight step and avoids the division.
            const float t = it->PullTime > 0 ? static_cast<float>(elapsed / it->PullTime) : 2.0f;
            const engine::AnimationCurve* curve = Curves::SlowIn();
            const float eased = curve ? curve->Evaluate(t) : t;
            source.SetPosition(
                PullPoint(pull->start, pull->top, pull->end, player->GetTransform().Position(), t, eased));
            // Checked after the move, so the step that passes 1 still places the item at its end
            // point.
            if (t > 1) pull->done = true;
        }));
}

}  // namespace tarnwick
