/*
 * Wires a virtual list to a row factory and fills each shown row from its index. Start() does
 * nothing unless the list, the scroll view and the factory are all set.
 */
#include "features/debug/TestScrollViewEx.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/ranking/SingleRank.h"

namespace features {

void TestScrollViewEx::Start() {
    engine::VirtualList* list = scrollViewEx.Get();
    if (!list || !scrollView || !rowTemplate) return;
    engine::Ref<TestScrollViewEx> self(this);
    list->Setup(
        scrollView.Get(), rowTemplate,
        [self](int) {
            // The row's extent follows the list's width: 640 units wide gives 100. The list may
            // ask after this object is gone, hence the checked reference.
            const engine::VirtualList* l = self ? self->scrollViewEx.Get() : nullptr;
            return l ? engine::RectTransform::Of(l->GetSceneObject()).Size().x / 6.4f : 0.0f;
        },
        [](int index, engine::SceneObject* item) {
            item->SetActive(true);
            item->SetName(std::to_string(index));
            if (auto* row = item->GetComponent<SingleRank>()) {
                // Ranks start at 1, and the number is set before init() runs.
                row->RankNum = index + 1;
                row->init();
            }
        });
    list->SetCount(static_cast<int>(all_Ranks.size()));
    list->Rebuild();
}

}  // namespace features
