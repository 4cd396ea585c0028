#pragma once
// A vertical list on a scroll view that keeps objects only for the items in sight: it asks for
// the count, the height of each index and fills a pooled object for each shown index. Items
// stack from the top of the content with a spacing.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollView.h"

namespace engine {

class VirtualList : public Behaviour {
public:
    // Makes one pooled item object under `parent` (the content).
    using ItemFactory = std::function<SceneObject*(SceneObject* parent)>;
    using ItemSize = std::function<float(int index)>;
    using ItemUpdate = std::function<void(int index, SceneObject* item)>;

    void Setup(ScrollView* scrollView, ItemFactory factory, ItemSize size, ItemUpdate update);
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
    // Top edge of `index` from the top of the content.
    float OffsetOf(int index) const;

protected:
    void LateUpdate() override;

private:
    void Refresh(bool refill);
    RectTransform* Content() const;

    Ref<ScrollView> _scroll;
    ItemFactory _factory;
    ItemSize _size;
    ItemUpdate _update;
    int _count = 0;
    float _spacing = 0;
    std::vector<float> _offsets;  // _count + 1 prefix sums of heights and spacing
    struct Slot {
        Ref<SceneObject> object;
        int index = -1;
    };
    std::vector<Slot> _slots;
    float _lastScroll = -1;
};

}  // namespace engine
