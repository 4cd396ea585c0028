/*
 * Runs the cover as two coroutines started together: one animates the label while the other loads
 * the scene, waits until the game is ready and fades the cover out. They share _filesDamaged,
 * which the loader sets and the dots read before each write, so the damage text stays on the
 * label. If the scene is not registered, the loader ends early and the cover stays up with its
 * dots still running.
 */
#include "game/app/core/AppLoader.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/app/configs/DamagedAssets.h"
#include "game/app/core/AppCore.h"

namespace tarnwick {

void AppLoader::OnEnable() {
    // The flag is not cleared again, so enabling the object a second time does not start a second
    // load.
    if (_loading) return;
    _loading = true;
    RunTask(LoadGame());
}

engine::Routine AppLoader::AnimateDots() {
    for (int tick = 0;; ++tick) {
        co_await engine::Delay(0.3);
        if (_filesDamaged) co_return;
        // tick % 3 + 1 runs 1, 2, 3, 1: tick 2 shows three dots and tick 3 goes back to one.
        if (engine::Label* label = _loadingText.Get())
            label->SetText("Loading" + std::string(tick % 3 + 1, '.'));
    }
}

engine::Task<void> AppLoader::LoadGame() {
    // The dots run on this object's own life and end when it is destroyed.
    RunTask(AnimateDots());
    _cg = GetSceneObject().GetComponent<engine::CanvasGroup>();
    co_await engine::NextFrame();
    const std::string sceneName = GameSceneName;
    engine::Task<bool> load = engine::Engine::Current()->Scenes().LoadSceneAsync(sceneName);
    const bool loaded = co_await load;
    if (!loaded) {
        engine::Log::Error(std::string("[AppLoader]: the scene \"") + GameSceneName + "\" is not registered");
        co_return;
    }
    co_await engine::NextFrame();
    auto& initialized = AppCore::AppInitialized();
    for (;;) {
        // A game that cannot start says why instead of loading forever, and keeps saying it: what
        // is behind the cover is a game without its files.
        if (!_filesDamaged && DamagedAssets::Any()) {
            _filesDamaged = true;
            if (engine::Label* label = _loadingText.Get()) label->SetText(FilesDamagedText);
            std::string files;
            for (const std::string& file : DamagedAssets::List()) files += (files.empty() ? "" : "; ") + file;
            engine::Log::Error("[AppLoader]: 游戏文件损坏: " + files);
        }
        // Damage is looked for earlier in the same pass, so files already listed when the app
        // becomes initialized still hold the cover.
        if (initialized.Value() && !_filesDamaged) break;
        co_await engine::NextFrame();
    }
    if (engine::CanvasGroup* group = _cg.Get()) {
        const float from = group->Alpha();
        engine::Ref<engine::CanvasGroup> target = _cg;
        engine::Tweens::Float(this, from, 0.0f, 0.5f, [target](float alpha) {
            if (engine::CanvasGroup* g = target.Get()) g->SetAlpha(alpha);
        });
    }
    // Lasts as long as the tween above, so the object is destroyed once the fade has had its time.
    co_await engine::Delay(0.5);
    engine::SceneObject::Destroy(&GetSceneObject());
}

}  // namespace tarnwick
