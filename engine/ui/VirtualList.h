#pragma once
// A list on a scroll view that keeps objects only for the items in sight: it asks for the count,
// the size of each index along the list and fills a pooled object for each shown index.
// A vertical list stacks items from the top of the content, a horizontal one from its left edge,
// `Spacing` apart. With a cross count above one it is a grid: that many items side by side in
// each line (a row of a vertical list, a column of a horizontal one, filled from the top), the
// line as long as its longest item and its items sharing the cross size evenly.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollView.h"

namespace engine {

class VirtualList : public Behaviour {
public:
    enum class Direction { Vertical, Horizontal };

    // Makes one pooled item object under `parent` (the content).
    using ItemFactory = std::function<SceneObject*(SceneObject* parent)>;
    // The item's extent along the list: its height in a vertical list, its width in a horizontal one.
    using ItemSize = std::function<float(int index)>;
    using ItemUpdate = std::function<void(int index, SceneObject* item)>;

    // Direction and cross count are read here: set them first. The scroll view is set to scroll
    // along the list only.
    void Setup(ScrollView* scrollView, ItemFactory factory, ItemSize size, ItemUpdate update);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction) { _direction = direction; }
    int CrossCount() const { return _crossCount; }
    // At least 1 (a plain list).
    void SetCrossCount(int count);
    void SetCount(int count);
    int Count() const { return _count; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // Sizes asked again, every shown item refilled.
    void Rebuild();
    // Refills the item of `index` when it is shown.
    void UpdateIndex(int index);
    void ScrollToIndex(int index);
    std::vector<int> VisibleIndices() const;
    // The object showing `index`; null when it is not in sight.
    SceneObject* ItemAt(int index) const;
    // The leading edge (top, or left) of the line holding `index`, from the start of the content.
    float OffsetOf(int index) const;

protected:
    void LateUpdate() override;

private:
    void Refresh(bool refill);
    RectTransform* Content() const;
    bool IsVertical() const { return _direction == Direction::Vertical; }
    int LineCount() const { return (_count + _crossCount - 1) / _crossCount; }
    // How far the content is scrolled from its start along the list.
    float ScrollOffset() const;
    void Place(RectTransform& item, int index) const;

    Ref<ScrollView> _scroll;
    ItemFactory _factory;
    ItemSize _size;
    ItemUpdate _update;
    Direction _direction = Direction::Vertical;
    int _crossCount = 1;
    int _count = 0;
    float _spacing = 0;
    std::vector<float> _offsets;  // lines + 1 prefix sums of line extents and spacing
    std::vector<float> _sizes;    // each index's extent along the list
    struct Slot {
        Ref<SceneObject> object;
        int index = -1;
    };
    std::vector<Slot> _slots;
    float _lastScroll = -1;
};

}  // namespace engine
