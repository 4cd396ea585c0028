#pragma once
// Base of the full-screen transitions that cover a window switch. Idle (canvas and raycaster
// off) except while it plays. While it covers the screen the concrete transition executes
// `CloseCurrentWindow` once, awaits the caller's task, then executes `OpenNextWindow` once.
#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/rx/ReactiveCommand.h"
#include "framework/core/bases/MBWithLog.h"
#include "framework/ui/UIToolkit.h"

namespace quillon {

class UIWindow;
class UIPanel;

class UITransition : public MBWithLog {
public:
    using TaskFactory = std::function<engine::Task<void>()>;

    engine::ReactiveCommand<> CloseCurrentWindow;
    engine::ReactiveCommand<> OpenNextWindow;

    // Either window may be null. Whatever happens inside, the transition stops covering the screen.
    engine::Task<void> PlayTransition(engine::Ref<UIWindow> currentWindow, engine::Ref<UIWindow> nextWindow,
                                      TaskFactory taskToAwait = nullptr);

protected:
    UITransition() = default;

    virtual void BeforeStart() {}
    // `taskToAwait` is never empty here.
    virtual engine::Task<void> Transition(engine::Ref<UIWindow> currentWindow,
                                          engine::Ref<UIWindow> nextWindow, TaskFactory taskToAwait) {
        (void)currentWindow;
        (void)nextWindow;
        (void)taskToAwait;
        co_return;
    }

    // Shown window-dependent panels the next window does not list (by exact type), in shown order.
    std::vector<UIPanel*> GetClosingPanels() const;
    // Shown window-dependent panels the next window lists.
    std::vector<UIPanel*> GetStayingPanels() const;
    // The next window's listed panels, as registered instances, less those shown already.
    std::vector<UIPanel*> GetOpeningPanels() const;

    void Awake() override;

    engine::Ref<UIWindow> _currentWindow;
    engine::Ref<UIWindow> _nextWindow;

private:
    friend class UIManager;
    void SetCovering(bool covering);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
};

}  // namespace quillon
