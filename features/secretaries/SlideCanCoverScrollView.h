#pragma once
// The secretaries' paging carousel: a paged scroll view of one secretary per page, with the
// page text ("3/27") kept current on every move and a change event the panel refreshes from.
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/UIEvent.h"
#include "framework/core/bases/MBWithLog.h"

namespace features {

class SlideCanCoverScrollView : public quillon::MBWithLog {
public:
    // Editor values, read when the carousel starts (Configure).
    int cellLength = 0;
    int spacing = 0;
    int leftOffset = 0;
    int totalItemNum = 27;
    engine::Ref<engine::Label> pageText;

    // Measures the content and goes to item 1; runs on the first frame, or earlier when called.
    void Configure();
    bool Configured() const { return _configured; }
    int currentIndex() const;
    float lastProportion() const;
    engine::PagedScrollView* Pager() const { return _pager.Get(); }

    // One item right (later) or left; callers pass count 1.
    void GoToNow(int count, bool toRight);
    void SetMyGos(int target, int current);
    void SetMyShow(int n) { SetMyGos(n, currentIndex()); }
    void Init();

    // Raised with the new 1-based index after every move.
    engine::UIEvent<int>& OnItemChanged() { return _onItemChanged; }

protected:
    void Awake() override;
    void Start() override;

private:
    void RefreshPageText(int index);

    engine::Ref<engine::PagedScrollView> _pager;
    bool _configured = false;
    engine::UIEvent<int> _onItemChanged;
};

}  // namespace features
