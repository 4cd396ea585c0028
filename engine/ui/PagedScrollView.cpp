/*
 * Turns drags and steps into a 1-based item index and a normalised target, and tweens the scroll
 * view there. Configure has to run once the content has its width, as it derives the lengths that
 * paging and drags are measured by, and it returns the row to item 1. Steps and page-turning drags
 * go through GoTo, which sets index and target, tells the listeners and then starts the glide. One
 * glide is held at a time, and a new drag, glide or reset kills it.
 */
#include "engine/ui/PagedScrollView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void PagedScrollView::Awake() {
    _scroll = GetSceneObject().GetComponent<ScrollView>();
    if (!_scroll) Log::Error("A paged scroll view needs a scroll view on its object", &GetSceneObject());
}

bool PagedScrollView::Configure(const Layout& layout) {
    _layout = layout;
    // At least one item keeps the range 1 to itemCount valid for the clamp in MoveTo.
    _layout.itemCount = std::max(1, layout.itemCount);
    _firstItemLength = static_cast<float>(layout.leftOffset + layout.cellLength / 2);
    _oneItemLength = static_cast<float>(layout.spacing + layout.cellLength);
    const RectTransform* content = _scroll ? _scroll->Content() : nullptr;
    const float xMax = content ? content->GetRect().XMax() : 0;
    _contentLength =
        xMax - 2.0f * static_cast<float>(layout.leftOffset) - static_cast<float>(layout.cellLength);
    const bool valid = _contentLength > 0 && _oneItemLength > 0;
    if (valid) {
        // With cells of 200, spacing 20, offset 50 and an XMax of 1180 for five items, the content
        // length is 880, or four steps of 220. One step is then 0.25 and the lower limit 150 /
        // 880, about 0.17.
        _oneItemProportion = _oneItemLength / _contentLength;
        _lowerLimit = _firstItemLength / _contentLength;
        _upperLimit = 1 - _lowerLimit;
    } else {
        Log::Error("A paged scroll view's content has no length to page through (" +
                       std::to_string(_contentLength) + "); it stays at its first item",
                   &GetSceneObject());
        _oneItemProportion = 0;
        _lowerLimit = 0;
        _upperLimit = 1;
    }
    Reset();
    return valid;
}

float PagedScrollView::PositionOf(int index) const {
    // Zero until Configure succeeds, which leaves every item at the start.
    if (_oneItemProportion <= 0) return 0;
    const float position = _oneItemProportion * static_cast<float>(index - 1);
    // With a step of 0.25 and limits near 0.17 and 0.83, item 2 stays at 0.25 and item 5 lands on
    // 1.
    if (position >= _upperLimit) return 1;
    if (position <= _lowerLimit) return 0;
    return position;
}

void PagedScrollView::Reset() {
    if (_glide) _glide->Kill();
    _glide.reset();
    _currentIndex = 1;
    _target = 0;
    if (_scroll) _scroll->SetNormalizedPosition({0, _scroll->NormalizedPosition().y});
    _onIndexChanged.Invoke(_currentIndex);
}

bool PagedScrollView::Step(bool toRight) {
    if (toRight ? _currentIndex >= _layout.itemCount : _currentIndex < 2) return false;
    GoTo(_currentIndex + (toRight ? 1 : -1));
    return true;
}

void PagedScrollView::MoveTo(int target) {
    target = std::clamp(target, 1, _layout.itemCount);
    // Going from 1 to 4 raises the index event for 2, 3 and 4, while each new glide replaces the
    // one before.
    while (_currentIndex != target)
        if (!Step(target > _currentIndex)) break;
}

void PagedScrollView::GoTo(int index) {
    _currentIndex = index;
    _target = PositionOf(index);
    // Listeners already see the new index and target, but the row has not begun to move.
    _onIndexChanged.Invoke(_currentIndex);
    Glide();
}

void PagedScrollView::Glide() {
    // A glide still running would fight the new one for the position.
    if (_glide) _glide->Kill();
    _glide.reset();
    ScrollView* scroll = _scroll.Get();
    if (!scroll) return;
    scroll->StopMovement();
    // The tween holds a reference it can test on each update, in case the scroll view goes away
    // mid-glide.
    Ref<ScrollView> target = scroll;
    _glide =
        Tweens::Float(this, scroll->NormalizedPosition().x, _target, GlideSeconds, [target](const float& x) {
            if (target) target->SetNormalizedPosition({x, target->NormalizedPosition().y});
        });
    _glide->SetEase(Ease::OutQuint);
}

float PagedScrollView::LocalX(Vector2 screen) {
    return RectTransform::Of(GetSceneObject()).WorldToLocal(screen).x;
}

void PagedScrollView::OnBeginDrag(PointerEventData& data) {
    if (_glide) _glide->Kill();
    _glide.reset();
    _dragStartX = LocalX(data.position);
}

void PagedScrollView::OnEndDrag(PointerEventData& data) {
    // Doubled, so half a cell's swipe is enough to turn the page.
    const float d = (_dragStartX - LocalX(data.position)) * 2;
    // With a first item length of 150, a drag of up to 75 units glides back.
    if (std::abs(d) <= _firstItemLength) {
        Glide();  // back onto the current item
        return;
    }
    const float item = _oneItemLength > 0 ? _oneItemLength : 1;  // a layout without cells pages by one
    if (d > 0) {
        if (_currentIndex >= _layout.itemCount) return;
        // A drag of 200 doubles to 400; (400 - 150) / 220 truncates to 1, plus 1 moves two items.
        const int k = static_cast<int>((d - _firstItemLength) / item) + 1;
        GoTo(std::min(_currentIndex + k, _layout.itemCount));
    } else {
        if (_currentIndex < 2) return;
        // The mirror case: d = -400 gives -250 / 220, which the cast truncates towards zero to -1,
        // then -2.
        const int k = static_cast<int>((_firstItemLength + d) / item) - 1;
        GoTo(std::max(_currentIndex + k, 1));
    }
}

}  // namespace engine
