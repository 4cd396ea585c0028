#pragma once
// Flies bursts of small images from a start point to a target point: each image first scatters
// around the start, then blends towards the target along the flight curve and arrives on its own,
// executing the burst's command once per arrival. Images are pooled per sprite; pools only grow.
//
// A flight belongs to the panel's show time: a hide stops it where it stands, gives its range
// back and deactivates its images. Every arrival of a burst is delivered, also for a duration of
// 0 or less (all at once) and for a straggler the flight's end overtakes.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/curves/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIPanelKinds.h"
#include "game/ui/flying/ItemRanges.h"

namespace tarnwick::ui {

class UIPFlyingItems : public quillon::UIWindowDependentPanel {
public:
    using ReachedCommand = std::shared_ptr<engine::ReactiveCommand<>>;

    struct FlyingItemInfo {
        engine::Ref<engine::RectTransform> Trans;
        engine::Ref<engine::Image> Picture;
        engine::Vector2 LerpTarget{};  // screen pixels: the scatter point
        float Progress = 0;
    };
    struct ItemTypePool {
        std::vector<FlyingItemInfo> ItemList;
        ItemRanges ActiveRanges;
    };

    static constexpr int StartItemCount = 32;

    // The look of one flying image.
    engine::Vector2 _itemSize{64, 64};
    engine::AnimationCurve _flightCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    // Where the images live; the panel's own object when unset. Anchored positions are taken
    // from its lower-left corner.
    engine::Ref<engine::RectTransform> _itemsParent;
    // Projects world objects; the main camera at creation when unset. UI elements need no
    // camera: the UI's world space is screen pixels.
    engine::Ref<engine::Camera> _mainCamera;

    // Start and target in viewport coordinates (0 to 1 across the screen). `maxRadius` is the
    // scatter radius as a fraction of the screen width.
    void AnimateItemsFly(engine::SpritePtr sprite, int amount, float duration, float maxRadius,
                         engine::Vector2 startClipPos, engine::Vector2 targetClipPos,
                         ReachedCommand onOneItemReached = nullptr);
    // World objects, projected by the map camera at the call.
    void AnimateItemsFly(engine::SpritePtr sprite, int amount, float duration, float maxRadius,
                         const engine::SceneObject* startTransform,
                         const engine::SceneObject* targetTransform,
                         ReachedCommand onOneItemReached = nullptr);
    // UI elements, measured at the call.
    void AnimateItemsFly(engine::SpritePtr sprite, int amount, float duration, float maxRadius,
                         const engine::RectTransform* startTransform,
                         const engine::RectTransform* targetTransform,
                         ReachedCommand onOneItemReached = nullptr);

    const ItemTypePool* PoolOf(const engine::SpritePtr& sprite) const;

protected:
    engine::Task<void> OnCreation() override;

private:
    struct Flight;

    engine::RectTransform& ItemsParent();
    FlyingItemInfo MakeItem(const engine::SpritePtr& sprite);
    void Expand(ItemTypePool& pool, const engine::SpritePtr& sprite, int amount);
    ItemTypePool& PoolFor(const engine::SpritePtr& sprite, int amount);
    engine::Vector2 ViewportToPixels(engine::Vector2 viewport) const;
    engine::Vector2 PixelsToAnchored(engine::Vector2 pixels);
    engine::Routine Fly(std::shared_ptr<Flight> flight);
    void Deliver(Flight& flight, std::size_t index);
    void Finish(Flight& flight);
    void Release(Flight& flight);

    std::vector<FlyingItemInfo> _startItemList;
    bool _startItemsHandedOut = false;
    std::map<engine::SpritePtr, ItemTypePool> _itemDictionary;
};

}  // namespace tarnwick::ui
