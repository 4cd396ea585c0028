/*
 * Launches bursts of pooled images that scatter around a start point and then fly to a target. The
 * two object overloads turn their ends into viewport coordinates and hand over to the coordinate
 * overload, which picks the sprite's pool, reserves an index range in it and starts a routine for
 * the burst. The routine moves the images of its own range and reports arrivals one by one. A
 * burst ends either by finishing or through its show-time handle; the flight's over flag lets only
 * one of them give the range back.
 */
#include "game/ui/flying/UIPFlyingItems.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/UIFactory.h"
#include "game/app/curves/Curves.h"
#include "game/ui/motion/Easing.h"

namespace tarnwick::ui {

namespace {
// Marks an item that has arrived: its progress no longer counts as in flight.
constexpr float Arrived = 1337;
// The flight lasts until the last head start of 0.1 has run out.
constexpr float FlightEnd = 1.1f;

// Draws points in the square from -1 to 1 and keeps the first one inside the circle, which spreads
// them evenly over the disc. About 79 of 100 draws pass, so 32 misses in a row practically never
// happen; the centre returned then is still a valid scatter point.
engine::Vector2 RandomInsideUnitCircle() {
    for (int attempt = 0; attempt < 32; ++attempt) {
        const engine::Vector2 p{engine::Random::Value() * 2 - 1, engine::Random::Value() * 2 - 1};
        if (p.SqrMagnitude() <= 1) return p;
    }
    return {};
}

void Deactivate(UIPFlyingItems::FlyingItemInfo& item) {
    if (item.Trans) item.Trans->GetSceneObject().SetActive(false);
}
}  // namespace

// State of one burst, shared by its routine and its handle. Positions and radius are in screen
// pixels. Whoever sets over gives the range back, and the other must not touch the range
// afterwards: a later burst may hold it by then.
struct UIPFlyingItems::Flight {
    engine::SpritePtr sprite;
    quillon::Int2 range;
    engine::Vector2 start, target;
    float radius = 0;
    float duration = 0;
    ReachedCommand reached;
    bool over = false;
    engine::DisposablePtr handle;
    engine::TaskLifePtr life;
};

engine::Task<void> UIPFlyingItems::OnCreation() {
    if (!_mainCamera) _mainCamera = engine::Camera::Main();
    _startItemList.reserve(StartItemCount);
    for (int i = 0; i < StartItemCount; ++i) _startItemList.push_back(MakeItem(nullptr));
    co_return;
}

engine::RectTransform& UIPFlyingItems::ItemsParent() {
    if (_itemsParent) return *_itemsParent;
    return engine::RectTransform::Of(GetSceneObject());
}

UIPFlyingItems::FlyingItemInfo UIPFlyingItems::MakeItem(const engine::SpritePtr& sprite) {
    engine::SceneObject* object = engine::CreateUIObject("FlyingItem", &ItemsParent().GetSceneObject());
    auto& rt = engine::RectTransform::Of(*object);
    // Both anchors sit at the parent's lower-left corner, the origin that PixelsToAnchored
    // measures from; other anchors would shift the whole flight.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetSizeDelta(_itemSize);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    object->SetActive(false);
    FlyingItemInfo item;
    item.Trans = &rt;
    item.Picture = image;
    return item;
}

// Appends at the end, so the indices held by running bursts keep their meaning. The vector may
// move its elements, though, so references to items do not survive this call. An amount of 5 adds
// 8 images.
void UIPFlyingItems::Expand(ItemTypePool& pool, const engine::SpritePtr& sprite, int amount) {
    const int added = PoolGrowth(amount);
    for (int i = 0; i < added; ++i) pool.ItemList.push_back(MakeItem(sprite));
}

UIPFlyingItems::ItemTypePool& UIPFlyingItems::PoolFor(const engine::SpritePtr& sprite, int amount) {
    auto found = _itemDictionary.find(sprite);
    if (found == _itemDictionary.end()) {
        ItemTypePool pool;
        // The list is still empty if a burst comes before OnCreation has filled it; that pool is
        // then built by Expand, and the start images wait for a later new sprite.
        if (!_startItemsHandedOut && !_startItemList.empty()) {
            // The first sprite ever takes over the images made at creation.
            for (FlyingItemInfo& item : _startItemList)
                if (item.Picture) item.Picture->SetSprite(sprite);
            pool.ItemList = std::move(_startItemList);
            _startItemList.clear();
            _startItemsHandedOut = true;
        } else {
            Expand(pool, sprite, amount);
        }
        // Map nodes stay in place when others are added, so the pool references held by running
        // routines remain valid.
        found = _itemDictionary.emplace(sprite, std::move(pool)).first;
    }
    ItemTypePool& pool = found->second;
    // Counts free images wherever they lie. They may still be split into gaps too short for the
    // burst, which the caller handles.
    if (pool.ActiveRanges.FreeCount(int(pool.ItemList.size())) < amount) Expand(pool, sprite, amount);
    return pool;
}

const UIPFlyingItems::ItemTypePool* UIPFlyingItems::PoolOf(const engine::SpritePtr& sprite) const {
    auto found = _itemDictionary.find(sprite);
    return found == _itemDictionary.end() ? nullptr : &found->second;
}

engine::Vector2 UIPFlyingItems::ViewportToPixels(engine::Vector2 viewport) const {
    return {viewport.x * float(engine::Screen::Width()), viewport.y * float(engine::Screen::Height())};
}

// Converts by the parent's drawn width: a parent 1000 units wide that covers 2000 pixels has scale
// 2, so a point 500 pixels right of its left edge becomes 250. The x scale serves y as well. A
// parent without width counts as scale 1, which avoids a division by zero.
engine::Vector2 UIPFlyingItems::PixelsToAnchored(engine::Vector2 pixels) {
    const engine::RectTransform& parent = ItemsParent();
    const engine::Rect world = parent.WorldRect();
    const engine::Vector2 size = parent.Size();
    const float scale = size.x > 0 && world.width > 0 ? world.width / size.x : 1;
    return (pixels - engine::Vector2{world.x, world.y}) * (1.0f / scale);
}

void UIPFlyingItems::AnimateItemsFly(engine::SpritePtr sprite, int amount, float duration, float maxRadius,
                                     const engine::SceneObject* startTransform,
                                     const engine::SceneObject* targetTransform,
                                     ReachedCommand onOneItemReached) {
    if (!startTransform || !targetTransform || !_mainCamera) {
        LogError("A flight needs a start, a target and the map camera; nothing flies.");
        return;
    }
    const engine::Vector3 s = _mainCamera->WorldToViewportPoint(startTransform->GetTransform().Position());
    const engine::Vector3 t = _mainCamera->WorldToViewportPoint(targetTransform->GetTransform().Position());
    AnimateItemsFly(std::move(sprite), amount, duration, maxRadius, engine::Vector2{s.x, s.y},
                    engine::Vector2{t.x, t.y}, std::move(onOneItemReached));
}

void UIPFlyingItems::AnimateItemsFly(engine::SpritePtr sprite, int amount, float duration, float maxRadius,
                                     const engine::RectTransform* startTransform,
                                     const engine::RectTransform* targetTransform,
                                     ReachedCommand onOneItemReached) {
    if (!startTransform || !targetTransform) {
        LogError("A flight needs a start and a target; nothing flies.");
        return;
    }
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    if (!(w > 0) || !(h > 0)) return;
    const engine::Vector2 s = startTransform->WorldRect().Center();
    const engine::Vector2 t = targetTransform->WorldRect().Center();
    // ViewportToPixels undoes this division: a centre at 960 on a screen 1920 wide goes in as 0.5
    // and comes out as 960.
    AnimateItemsFly(std::move(sprite), amount, duration, maxRadius, engine::Vector2{s.x / w, s.y / h},
                    engine::Vector2{t.x / w, t.y / h}, std::move(onOneItemReached));
}

void UIPFlyingItems::AnimateItemsFly(engine::SpritePtr sprite, int amount, float duration, float maxRadius,
                                     engine::Vector2 startClipPos, engine::Vector2 targetClipPos,
                                     ReachedCommand onOneItemReached) {
    if (amount <= 0) return;
    ItemTypePool& pool = PoolFor(sprite, amount);
    std::optional<quillon::Int2> range = pool.ActiveRanges.Reserve(amount, int(pool.ItemList.size()));
    // Enough free images do not guarantee one unbroken run. With 32 images and (10, 20) held, 22
    // are free, yet a burst of 15 fits neither the gap of 10 nor that of 12. Expand then adds 16
    // at the end, which gives a run from 20 up to 48.
    while (!range) {
        Expand(pool, sprite, amount);
        range = pool.ActiveRanges.Reserve(amount, int(pool.ItemList.size()));
    }

    auto flight = std::make_shared<Flight>();
    flight->sprite = sprite;
    flight->range = *range;
    flight->start = ViewportToPixels(startClipPos);
    flight->target = ViewportToPixels(targetClipPos);
    // The width scales both axes, so the scatter area is a circle: 0.1 on a screen 1920 wide gives
    // 192 pixels.
    flight->radius = maxRadius * float(engine::Screen::Width());
    flight->duration = duration;
    flight->reached = std::move(onOneItemReached);

    engine::Ref<UIPFlyingItems> self(this);
    // The flight owns the handle and the handle's action refers to the flight; a strong pointer
    // here would form a cycle that keeps both alive.
    std::weak_ptr<Flight> weak = flight;
    flight->handle = engine::Disposable::Create([self, weak] {
        std::shared_ptr<Flight> f = weak.lock();
        if (!self || !f || f->over) return;
        f->over = true;
        if (f->life && f->life->alive) self->StopRoutine(f->life);
        self->Release(*f);
    });
    // Added before the routine starts, so Finish finds the handle to remove even if a burst
    // without duration ends during the start.
    ShowtimeDisposables().Add(flight->handle);
    flight->life = StartRoutine(Fly(flight));
}

void UIPFlyingItems::Deliver(Flight& flight, std::size_t index) {
    ItemTypePool& pool = _itemDictionary[flight.sprite];
    FlyingItemInfo& item = pool.ItemList[index];
    // A progress of 0 or more ends at 1337 or above, so the item fails the in-flight tests in Fly
    // and Finish and is not delivered twice.
    item.Progress += Arrived;
    Deactivate(item);
    // Last: the command may start another burst, which may grow this pool.
    if (flight.reached) flight.reached->Execute();
}

void UIPFlyingItems::Release(Flight& flight) {
    ItemTypePool& pool = _itemDictionary[flight.sprite];
    for (int i = flight.range.x; i < flight.range.y && i < int(pool.ItemList.size()); ++i)
        Deactivate(pool.ItemList[std::size_t(i)]);
    pool.ActiveRanges.Release(flight.range);
}

// Looks up the item anew on each pass, because a command run by Deliver may have reallocated the
// list. It may also have ended the flight, hence the test of over in the loop and after it.
void UIPFlyingItems::Finish(Flight& flight) {
    // An item whose head start put it just short of 1 when the flight ends still arrives.
    for (int i = flight.range.x; i < flight.range.y && !flight.over; ++i)
        if (_itemDictionary[flight.sprite].ItemList[std::size_t(i)].Progress < Arrived)
            Deliver(flight, std::size_t(i));
    if (flight.over) return;
    // Set before the handle is removed, so the handle's action does nothing should the removal run
    // it.
    flight.over = true;
    Release(flight);
    ShowtimeDisposables().Remove(flight.handle);
}

engine::Routine UIPFlyingItems::Fly(std::shared_ptr<Flight> flight) {
    ItemTypePool& pool = _itemDictionary[flight->sprite];
    const quillon::Int2 range = flight->range;
    if (!(flight->duration > 0)) {
        // Nothing to fly: every item lands at once.
        for (int i = range.x; i < range.y; ++i) pool.ItemList[std::size_t(i)].Progress = 0;
        Finish(*flight);
        co_return;
    }
    for (int i = range.x; i < range.y; ++i) {
        FlyingItemInfo& item = pool.ItemList[std::size_t(i)];
        // A start between -0.1 and 0 spreads the arrivals: an item at 0 passes 1 when t does, one
        // at -0.1 only around t = 1.1, which is FlightEnd.
        item.Progress = -0.1f * engine::Random::Value();
        item.LerpTarget = flight->start + RandomInsideUnitCircle() * flight->radius;
        if (item.Trans) {
            item.Trans->SetAnchoredPosition(PixelsToAnchored(flight->start));
            item.Trans->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1) *
                                                     _scaleCurve.Evaluate(item.Progress));
            item.Trans->GetSceneObject().SetActive(true);
        }
    }
    const quillon::CorCol::Curve fastIn = AsRoutineCurve(Curves::FastIn());
    float t = 0;
    while (true) {
        co_await engine::NextFrame();
        if (flight->over) co_return;
        if (t >= FlightEnd) break;
        // Time as a fraction of the duration: 0.02 seconds in a flight of 2 seconds add 0.01.
        const float step = engine::Time::DeltaTime() / flight->duration;
        t += step;
        const float f = Clamp01(fastIn(t));
        for (int i = range.x; i < range.y; ++i) {
            FlyingItemInfo& item = pool.ItemList[std::size_t(i)];
            if (item.Progress >= Arrived) continue;
            item.Progress += step;
            if (item.Progress > 1) {
                Deliver(*flight, std::size_t(i));
                // The command may have ended the flight or moved the list, so neither the range
                // nor item may be used for this image after Deliver.
                if (flight->over) co_return;
                continue;
            }
            const float a = Clamp01(_flightCurve.Evaluate(item.Progress));
            // Blends two moves into one curve: p1 goes from the start to the scatter point, p2
            // from there to the target, and a leads from p1 over to p2. On one axis with start 0,
            // scatter 10, target 100, f = 1 and a = 0.5, p1 is 10, p2 is 55 and the image stands
            // at 32.5. At a = 1 it is on the target.
            const engine::Vector2 p1 = flight->start + (item.LerpTarget - flight->start) * f;
            const engine::Vector2 p2 = item.LerpTarget + (flight->target - item.LerpTarget) * a;
            if (item.Trans) {
                item.Trans->SetAnchoredPosition(PixelsToAnchored(p1 + (p2 - p1) * a));
                item.Trans->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1) *
                                                         _scaleCurve.Evaluate(item.Progress));
            }
        }
    }
    Finish(*flight);
}

}  // namespace tarnwick::ui
