#pragma once
// Turns a horizontal scroll view into a row of pages: after a drag the row snaps to whole items
// (a long drag skips several), one step moves one item, and every move glides there with a
// quintic ease-out. It sits on the scroll view's object and hears the same drag events.
//
// Geometry (content units): the content holds `itemCount` cells of `cellLength` with `spacing`
// between them and `leftOffset` before the first; the viewport shows one cell and its margins.
// The target position runs 0 (first item) to 1 (last item) in steps of one item.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class PagedScrollView : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
public:
    struct Layout {
        int cellLength = 0;
        int spacing = 0;
        int leftOffset = 0;
        int itemCount = 1;
    };
    static constexpr float GlideSeconds = 0.5f;

    // Takes the layout and measures the content; false (logged) when the content has no length
    // to page through, in which case the index still moves but the row stays at its start.
    bool Configure(const Layout& layout);

    int CurrentIndex() const { return _currentIndex; }
    int ItemCount() const { return _layout.itemCount; }
    float TargetPosition() const { return _target; }
    float ContentLength() const { return _contentLength; }
    float FirstItemLength() const { return _firstItemLength; }
    float OneItemLength() const { return _oneItemLength; }
    float OneItemProportion() const { return _oneItemProportion; }
    float LowerLimit() const { return _lowerLimit; }
    float UpperLimit() const { return _upperLimit; }

    // One item to the right (later items) or left; nothing at the ends. True when it moved.
    bool Step(bool toRight);
    // Single steps from the current item to `target` (1-based, clamped to the row).
    void MoveTo(int target);
    // Back to item 1 at once, without a glide.
    void Reset();

    // Raised with the new 1-based index on every move (drag, step, reset).
    UIEvent<int>& OnIndexChanged() { return _onIndexChanged; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    // The normalised position of item `index`, pinned to the ends within the snap limits.
    float PositionOf(int index) const;
    // Moves to `index` (already within the row) and glides there.
    void GoTo(int index);
    void Glide();
    // The pointer's x in the content's parent units (screen pixels divided by the canvas scale).
    float LocalX(Vector2 screen);

    Ref<ScrollView> _scroll;
    Layout _layout;
    float _contentLength = 0;
    float _firstItemLength = 0;
    float _oneItemLength = 0;
    float _oneItemProportion = 0;
    float _lowerLimit = 0;
    float _upperLimit = 1;
    int _currentIndex = 1;
    float _target = 0;
    float _dragStartX = 0;
    TweenPtr _glide;
    UIEvent<int> _onIndexChanged;
};

}  // namespace engine
