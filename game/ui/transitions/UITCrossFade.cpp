/*
 * Runs two fades side by side, one over the closing canvas groups and one over the opening ones,
 * and switches the windows around them. The current window is closed when its fade has ended, the
 * next one is opened just before its fade begins. The batches run as routines of their own and
 * report back through shared flags, which Transition awaits before it ends.
 */
#include "game/ui/transitions/UITCrossFade.h"

#include <memory>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/async/WhenAll.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/routines/CorCol.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UIWindow.h"
#include "game/ui/motion/Easing.h"

namespace tarnwick::ui {

namespace {

using Groups = std::vector<engine::Ref<engine::CanvasGroup>>;

// The panels' groups first, then the window's, as the batches run them.
Groups GroupsOf(const std::vector<quillon::UIPanel*>& panels, const engine::Ref<quillon::UIWindow>& window) {
    Groups groups;
    for (quillon::UIPanel* panel : panels)
        if (panel) groups.emplace_back(panel->CG());
    if (window) groups.emplace_back(window->CG());
    return groups;
}

// Runs one fade per group at the same time and calls onAllEnded once, after the last has ended.
// The groups are taken by value because the routine goes on after the call that started it.
engine::Routine FadeBatch(Groups groups, float length, bool fadingIn, std::function<void()> onAllEnded) {
    std::vector<engine::Task<void>> fades;
    for (const engine::Ref<engine::CanvasGroup>& group : groups) {
        auto write = [group, fadingIn](float t) {
            const float c = Clamp01(t);
            if (group) group->SetAlpha(fadingIn ? c : 1 - c);
        };
        fades.push_back(quillon::CorCol::LerpValue01(length, quillon::TimeScaleType::NORMAL, write, nullptr));
    }
    engine::Task<void> all = engine::WhenAll(std::move(fades));
    co_await all;
    onAllEnded();
}

}  // namespace

engine::Task<void> UITCrossFade::Transition(engine::Ref<quillon::UIWindow> currentWindow,
                                            engine::Ref<quillon::UIWindow> nextWindow,
                                            TaskFactory taskToAwait) {
    // With duration 2, fade end 0.5 and fade start 0.25, the fade-out lasts 1 second, and the
    // fade-in starts at 0.5 and lasts 1.5. The default values make both fades span the whole
    // duration.
    const float duration = _duration;
    const float fadeOutLength = duration * _closingWindowFadeEnd;
    const float fadeInLength = duration - duration * _openingWindowFadeStart;
    const float fadeInStart = duration - fadeInLength;

    const std::vector<quillon::UIPanel*> closingPanels = GetClosingPanels();
    const Groups closing = GroupsOf(closingPanels, currentWindow);
    const Groups opening = GroupsOf(GetOpeningPanels(), nextWindow);

    auto fadeOutFinished = std::make_shared<bool>(false);
    auto fadeInFinished = std::make_shared<bool>(false);
    engine::Ref<UITCrossFade> self(this);

    std::function<void()> closeWhenFaded = [self, fadeOutFinished] {
        if (self) self->CloseCurrentWindow.Execute();
        *fadeOutFinished = true;
    };
    // Not awaited, so the fade-out goes on while the code below waits for the start of the
    // fade-in.
    StartRoutine(FadeBatch(closing, fadeOutLength, false, closeWhenFaded));

    engine::Routine untilFadeIn = quillon::CorCol::Delay(fadeInStart);
    co_await untilFadeIn;
    // The next window opens only after this task, so a slow task moves the fade-in and the end of
    // the transition back, while the fade-out keeps its own pace.
    engine::Task<void> awaited = taskToAwait();
    co_await awaited;
    // This object may have gone during the waits, and the command below is its member.
    if (!self) co_return;

    OpenNextWindow.Execute();
    std::function<void()> markFadedIn = [fadeInFinished] { *fadeInFinished = true; };
    StartRoutine(FadeBatch(opening, fadeInLength, true, markFadedIn));

    engine::Routine untilEnd = quillon::CorCol::Delay(duration - fadeInStart);
    co_await untilEnd;
    for (const engine::Ref<engine::CanvasGroup>& group : closing)
        if (group) group->SetAlpha(1);

    // The delays and the fades are separate routines, so the end is taken from the flags and not
    // from the time passed.
    auto fadedOut = [fadeOutFinished] { return *fadeOutFinished; };
    engine::FrameAwaiter untilFadedOut = engine::WaitUntil(fadedOut);
    co_await untilFadedOut;
    auto fadedIn = [fadeInFinished] { return *fadeInFinished; };
    engine::FrameAwaiter untilFadedIn = engine::WaitUntil(fadedIn);
    co_await untilFadedIn;
}

}  // namespace tarnwick::ui
