/*
 * Adapts the engine's paged scroll view to the secretaries' panel. Awake finds or adds the pager
 * and relays its index changes, Configure passes on the editor measures, and the movement and
 * query methods forward to the pager. Awake has to come first, since without a pager moves do
 * nothing and queries give fixed defaults.
 */
#include "features/secretaries/SlideCanCoverScrollView.h"

#include <cstdlib>
#include <string>

#include "engine/core/SceneObject.h"

namespace features {

void SlideCanCoverScrollView::Awake() {
    _pager = GetSceneObject().GetComponent<engine::PagedScrollView>();
    if (!_pager) _pager = GetSceneObject().AddComponent<engine::PagedScrollView>();
    _pager->OnIndexChanged().AddListener(
        [this](int index) {
            RefreshPageText(index);
            _onItemChanged.Invoke(index);
        },
        this);
}

void SlideCanCoverScrollView::Start() {
    // An earlier Configure call must not be repeated here, as that would go back to item 1.
    if (!_configured) Configure();
}

void SlideCanCoverScrollView::Configure() {
    _configured = true;
    if (!_pager) return;
    _pager->Configure({cellLength, spacing, leftOffset, totalItemNum});
}

int SlideCanCoverScrollView::currentIndex() const {
    return _pager ? _pager->CurrentIndex() : 1;
}

float SlideCanCoverScrollView::lastProportion() const {
    return _pager ? _pager->TargetPosition() : 0;
}

void SlideCanCoverScrollView::GoToNow(int /*count*/, bool toRight) {
    if (_pager) _pager->Step(toRight);
}

void SlideCanCoverScrollView::SetMyGos(int target, int current) {
    if (target == current || !_pager) return;
    const bool toRight = target > current;
    // From 3 to 7 this makes four single steps right.
    for (int i = std::abs(target - current); i > 0; --i) GoToNow(1, toRight);
}

void SlideCanCoverScrollView::Init() {
    if (_pager) _pager->Reset();
}

void SlideCanCoverScrollView::RefreshPageText(int index) {
    if (pageText) pageText->SetText(std::to_string(index) + "/" + std::to_string(totalItemNum));
}

}  // namespace features
