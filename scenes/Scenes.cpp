#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "platform/ads/AdOverlay.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/main/MainScene.h"
#include "scenes/systems/GameSystems.h"

namespace scenes {

namespace {
// Every rewarded video is drawn over the whole game, in a window and headless alike, so the
// player sees it, can close it early and is paid only for one watched to its end. The overlay
// outlives the scene loads; a second start of the loading scene keeps the first one.
void InstallAdOverlay() {
    if (!engine::Engine::Current()->Scenes().FindFirstActiveOfType<platform::AdOverlay>())
        platform::AdOverlay::Create();
}
}  // namespace

void RegisterScenes(engine::SceneManager& scenes, const std::filesystem::path& assetDir,
                    std::vector<quillon::SystemClass> systems) {
    scenes.Register(LoadingSceneName, [systems = std::move(systems)](engine::Scene& scene) {
        InstallAdOverlay();
        BuildLoadingScene(scene);
        quillon::RunSystemsStartUp(systems);
    });
    scenes.Register(MainSceneName, [assetDir](engine::Scene& scene) { BuildMainScene(scene, assetDir); });
    scenes.LoadScene(0);
}

void RegisterScenes(engine::Application& app, const std::filesystem::path& assetDir) {
    RegisterScenes(app.GetEngine().Scenes(), assetDir, GameSystemClasses());
}

}  // namespace scenes
