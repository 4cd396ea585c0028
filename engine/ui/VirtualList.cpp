/*
 * Shows a long list with only as many item objects as the view needs. Rebuild measures each item,
 * turns the sizes into line offsets and sets the content's length; Refresh finds the lines in
 * view, frees the slots that left and reuses them for new items. LateUpdate calls Refresh when the
 * scroll offset has changed. Setup must come first, since without a scroll view and its content
 * these methods return early. Item sizes are read only in Rebuild, so a changed size needs another
 * one.
 */
#include "engine/ui/VirtualList.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/SceneObject.h"

namespace engine {

void VirtualList::Setup(ScrollView* scrollView, ItemFactory factory, ItemSize size, ItemUpdate update) {
    // The update callback may be empty. The check precedes the assignments, so a rejected call
    // leaves an earlier setup as it was.
    if (!scrollView || !scrollView->Content() || !factory || !size)
        throw std::invalid_argument(
            "VirtualList::Setup needs a scroll view with content, a factory and a size");
    _scroll = scrollView;
    _factory = std::move(factory);
    _size = std::move(size);
    _update = std::move(update);
    scrollView->SetVertical(IsVertical());
    scrollView->SetHorizontal(!IsVertical());
    RectTransform* content = Content();
    if (IsVertical()) {
        // The content hangs from the top edge and spans the viewport's width, so its anchored y is
        // the scroll offset itself. The sideways case is pinned to the left edge, where scrolling
        // forward makes x negative.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, content->SizeDelta().y});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({content->SizeDelta().x, 0});
    }
    content->SetAnchoredPosition({0, 0});
    Rebuild();
}

RectTransform* VirtualList::Content() const {
    ScrollView* s = _scroll.Get();
    return s ? s->Content() : nullptr;
}

void VirtualList::SetCrossCount(int count) {
    _crossCount = std::max(1, count);
    // Before Setup the count is only stored; Setup rebuilds with it.
    if (_scroll) Rebuild();
}

void VirtualList::SetCount(int count) {
    _count = std::max(0, count);
    Rebuild();
}

void VirtualList::Rebuild() {
    RectTransform* content = Content();
    if (!content) return;
    _sizes.assign(std::size_t(_count), 0);
    for (int i = 0; i < _count; ++i) _sizes[std::size_t(i)] = std::max(0.0f, _size(i));
    const int lines = LineCount();
    // One entry per line plus the total length at the end; a line is as long as its largest item,
    // with no spacing after the last. Sizes 50, 80, 40, 60, 30 in two columns with spacing 10 give
    // 0, 90, 160, 190.
    _offsets.assign(std::size_t(lines) + 1, 0);
    for (int line = 0; line < lines; ++line) {
        float extent = 0;
        for (int i = line * _crossCount; i < std::min(_count, (line + 1) * _crossCount); ++i)
            extent = std::max(extent, _sizes[std::size_t(i)]);
        _offsets[std::size_t(line) + 1] =
            _offsets[std::size_t(line)] + extent + (line + 1 < lines ? _spacing : 0);
    }
    if (IsVertical())
        content->SetSizeDelta({content->SizeDelta().x, _offsets.back()});
    else
        content->SetSizeDelta({_offsets.back(), content->SizeDelta().y});
    // Shrinking may leave the content scrolled past its end; this brings it back within.
    _scroll->SetNormalizedPosition(_scroll->NormalizedPosition());
    // Refills the items that stay in view as well, since an index may now stand for different
    // data.
    Refresh(true);
}

float VirtualList::OffsetOf(int index) const {
    // An index equal to the count is accepted and gives the end of the list.
    if (index < 0 || index > _count) throw std::out_of_range("VirtualList::OffsetOf");
    if (_offsets.empty()) return 0;
    if (index == _count) return _offsets.back();
    return _offsets[std::size_t(index / _crossCount)];
}

std::vector<int> VirtualList::VisibleIndices() const {
    std::vector<int> out;
    for (const auto& s : _slots)
        if (s.index >= 0 && s.object && s.object->ActiveSelf()) out.push_back(s.index);
    // Slots are reused in no particular order, so the indices must be sorted.
    std::sort(out.begin(), out.end());
    return out;
}

SceneObject* VirtualList::ItemAt(int index) const {
    for (const auto& s : _slots)
        if (s.index == index && s.object && s.object->ActiveSelf()) return s.object.Get();
    return nullptr;
}

void VirtualList::UpdateIndex(int index) {
    // An item out of view has no object and needs no call: it is filled when it scrolls in.
    if (SceneObject* item = ItemAt(index); item && _update) _update(index, item);
}

void VirtualList::ScrollToIndex(int index) {
    RectTransform* content = Content();
    if (!content || _count == 0) return;
    // An index out of range goes to the nearest end instead of throwing as OffsetOf would.
    index = std::clamp(index, 0, _count - 1);
    const float offset = OffsetOf(index);
    const Vector2 at = content->AnchoredPosition();
    content->SetAnchoredPosition(IsVertical() ? Vector2{at.x, offset} : Vector2{-offset, at.y});
    _scroll->SetNormalizedPosition(_scroll->NormalizedPosition());  // clamps to the content's end
    Refresh(false);
}

float VirtualList::ScrollOffset() const {
    RectTransform* content = Content();
    if (!content) return 0;
    return IsVertical() ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

void VirtualList::LateUpdate() {
    if (!Content()) return;
    // An exact comparison is enough, because Refresh stores the same unclamped value that is
    // compared here.
    if (ScrollOffset() != _lastScroll) Refresh(false);
}

void VirtualList::Place(RectTransform& rt, int index) const {
    const int line = index / _crossCount;
    const int cell = index % _crossCount;
    const float k = float(_crossCount);
    // Cells share the cross size through their anchors; the spacing between them is taken out
    // of each cell evenly, so the grid follows the content when the viewport is resized.
    const float crossLo = float(cell) / k, crossHi = float(cell + 1) / k;
    // With three cells and spacing 12, each cell loses 8 and the shifts are -4, 0 and 4. Across
    // 300 units they cover 0 to 92, 104 to 196 and 208 to 300: gaps of 12 and flush outer edges.
    const float crossShrink = _spacing * (k - 1) / k;
    const float crossShift = _spacing / k * (float(cell) - (k - 1) / 2);
    const float extent = _sizes[std::size_t(index)];
    const float offset = _offsets[std::size_t(line)];
    if (IsVertical()) {
        rt.SetAnchors({crossLo, 1}, {crossHi, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({-crossShrink, extent});
        rt.SetAnchoredPosition({crossShift, -offset});
    } else {
        // Cell 0 belongs at the top while anchors count from the bottom, so the cross range is
        // flipped and the shift negated.
        rt.SetAnchors({0, 1 - crossHi}, {0, 1 - crossLo});
        rt.SetPivot({0, 0.5f});
        rt.SetSizeDelta({extent, -crossShrink});
        rt.SetAnchoredPosition({offset, -crossShift});
    }
}

void VirtualList::Refresh(bool refill) {
    RectTransform* content = Content();
    if (!content) return;
    // Content pulled past its start gives a negative offset, which is treated as the start when
    // lines are chosen.
    const float scroll = std::max(0.0f, ScrollOffset());
    _lastScroll = ScrollOffset();
    const Vector2 view = _scroll->Viewport()->GetRect().Size();
    const float room = IsVertical() ? view.y : view.x;
    const int lines = LineCount();
    // First line whose far edge is past the start of the view, through the last whose near edge is before its
    // end.
    int first = int(std::upper_bound(_offsets.begin(), _offsets.end(), scroll) - _offsets.begin()) - 1;
    first = std::clamp(first, 0, std::max(0, lines - 1));
    std::vector<int> wanted;
    for (int line = first; line < lines && _offsets[std::size_t(line)] < scroll + room; ++line)
        for (int i = line * _crossCount; i < std::min(_count, (line + 1) * _crossCount); ++i)
            wanted.push_back(i);

    // Items destroyed elsewhere are dropped first, because the loops below use the slot objects
    // without a check.
    std::erase_if(_slots, [](const Slot& s) { return !s.object; });
    // Keep items that stay in sight; free the others.
    for (auto& s : _slots)
        if (s.index >= 0 && std::find(wanted.begin(), wanted.end(), s.index) == wanted.end()) {
            // -1 marks the slot as free; its object is kept, inactive, for another index.
            s.index = -1;
            s.object->SetActive(false);
        }
    for (int index : wanted) {
        Slot* slot = nullptr;
        bool fresh = false;
        for (auto& s : _slots)
            if (s.index == index) slot = &s;
        // A free slot is taken before the factory is asked, so objects are made only when more are
        // needed at once than exist.
        if (!slot) {
            for (auto& s : _slots)
                if (s.index < 0) {
                    slot = &s;
                    break;
                }
            if (!slot) {
                SceneObject* made = _factory(&content->GetSceneObject());
                // A factory that returns null leaves this index empty; the rest are still placed.
                if (!made) continue;
                _slots.push_back({made, -1});
                // Adding a slot may move the vector's storage, so the pointer is taken after the
                // push and looked up anew for the next index.
                slot = &_slots.back();
            }
            slot->index = index;
            fresh = true;
        }
        SceneObject* o = slot->object.Get();
        // Items that stayed are placed again too, since a rebuild may have moved their lines.
        Place(RectTransform::Of(*o), index);
        if (!o->ActiveSelf()) o->SetActive(true);
        // Plain scrolling fills only items new to their slot; the callback runs with the item
        // already placed and active.
        if ((fresh || refill) && _update) _update(index, o);
    }
}

}  // namespace engine
