#include "engine/ui/VirtualList.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/SceneObject.h"

namespace engine {

void VirtualList::Setup(ScrollView* scrollView, ItemFactory factory, ItemSize size, ItemUpdate update) {
    if (!scrollView || !scrollView->Content() || !factory || !size)
        throw std::invalid_argument(
            "VirtualList::Setup needs a scroll view with content, a factory and a size");
    _scroll = scrollView;
    _factory = std::move(factory);
    _size = std::move(size);
    _update = std::move(update);
    RectTransform* content = Content();
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, content->SizeDelta().y});
    content->SetAnchoredPosition({0, 0});
    Rebuild();
}

RectTransform* VirtualList::Content() const {
    ScrollView* s = _scroll.Get();
    return s ? s->Content() : nullptr;
}

void VirtualList::SetCount(int count) {
    _count = std::max(0, count);
    Rebuild();
}

void VirtualList::Rebuild() {
    RectTransform* content = Content();
    if (!content) return;
    _offsets.assign(std::size_t(_count) + 1, 0);
    for (int i = 0; i < _count; ++i)
        _offsets[std::size_t(i) + 1] =
            _offsets[std::size_t(i)] + std::max(0.0f, _size(i)) + (i + 1 < _count ? _spacing : 0);
    content->SetSizeDelta({content->SizeDelta().x, _offsets.back()});
    // Shrinking may leave the content scrolled past its end; the scroll view clamps on the next move.
    _scroll->SetNormalizedPosition(_scroll->NormalizedPosition());
    Refresh(true);
}

float VirtualList::OffsetOf(int index) const {
    if (index < 0 || index > _count) throw std::out_of_range("VirtualList::OffsetOf");
    return _offsets.empty() ? 0 : _offsets[std::size_t(index)];
}

std::vector<int> VirtualList::VisibleIndices() const {
    std::vector<int> out;
    for (const auto& s : _slots)
        if (s.index >= 0 && s.object && s.object->ActiveSelf()) out.push_back(s.index);
    std::sort(out.begin(), out.end());
    return out;
}

SceneObject* VirtualList::ItemAt(int index) const {
    for (const auto& s : _slots)
        if (s.index == index && s.object && s.object->ActiveSelf()) return s.object.Get();
    return nullptr;
}

void VirtualList::UpdateIndex(int index) {
    if (SceneObject* item = ItemAt(index); item && _update) _update(index, item);
}

void VirtualList::ScrollToIndex(int index) {
    RectTransform* content = Content();
    if (!content || _count == 0) return;
    index = std::clamp(index, 0, _count - 1);
    content->SetAnchoredPosition({content->AnchoredPosition().x, _offsets[std::size_t(index)]});
    _scroll->SetNormalizedPosition(_scroll->NormalizedPosition());  // clamps to the content's end
    Refresh(false);
}

void VirtualList::LateUpdate() {
    RectTransform* content = Content();
    if (!content) return;
    if (content->AnchoredPosition().y != _lastScroll) Refresh(false);
}

void VirtualList::Refresh(bool refill) {
    RectTransform* content = Content();
    if (!content) return;
    const float scroll = std::max(0.0f, content->AnchoredPosition().y);
    _lastScroll = content->AnchoredPosition().y;
    const float height = _scroll->Viewport()->GetRect().height;
    // First index whose bottom is below the top of the view, through the last whose top is above its bottom.
    int first = int(std::upper_bound(_offsets.begin(), _offsets.end(), scroll) - _offsets.begin()) - 1;
    first = std::clamp(first, 0, std::max(0, _count - 1));
    std::vector<int> wanted;
    for (int i = first; i < _count && _offsets[std::size_t(i)] < scroll + height; ++i) wanted.push_back(i);

    std::erase_if(_slots, [](const Slot& s) { return !s.object; });
    // Keep items that stay in sight; free the others.
    for (auto& s : _slots)
        if (s.index >= 0 && std::find(wanted.begin(), wanted.end(), s.index) == wanted.end()) {
            s.index = -1;
            s.object->SetActive(false);
        }
    for (int index : wanted) {
        Slot* slot = nullptr;
        bool fresh = false;
        for (auto& s : _slots)
            if (s.index == index) slot = &s;
        if (!slot) {
            for (auto& s : _slots)
                if (s.index < 0) {
                    slot = &s;
                    break;
                }
            if (!slot) {
                SceneObject* made = _factory(&content->GetSceneObject());
                if (!made) continue;
                _slots.push_back({made, -1});
                slot = &_slots.back();
            }
            slot->index = index;
            fresh = true;
        }
        SceneObject* o = slot->object.Get();
        RectTransform& rt = RectTransform::Of(*o);
        rt.SetAnchors({0, 1}, {1, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({0, std::max(0.0f, _size(index))});
        rt.SetAnchoredPosition({0, -_offsets[std::size_t(index)]});
        if (!o->ActiveSelf()) o->SetActive(true);
        if ((fresh || refill) && _update) _update(index, o);
    }
}

}  // namespace engine
