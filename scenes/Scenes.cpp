/*
 * Registers the loading and main scenes with their builders and starts the first. The builders run
 * when their scene is loaded, so they capture the system list and asset path by value.
 */
#include "scenes/Scenes.h"

#include "scenes/loading/LoadingScene.h"
#include "scenes/main/MainScene.h"
#include "scenes/systems/GameSystems.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& scenes, const std::filesystem::path& assetDir,
                    std::vector<quillon::SystemClass> systems) {
    scenes.Register(LoadingSceneName, [systems = std::move(systems)](engine::Scene& scene) {
        BuildLoadingScene(scene);
        // Runs after the scene is built, so systems start with its objects present.
        quillon::RunSystemsStartUp(systems);
    });
    scenes.Register(MainSceneName, [assetDir](engine::Scene& scene) { BuildMainScene(scene, assetDir); });
    // Index 0 is the loading scene because it is registered first.
    scenes.LoadScene(0);
}

void RegisterScenes(engine::Application& app, const std::filesystem::path& assetDir) {
    RegisterScenes(app.GetEngine().Scenes(), assetDir, GameSystemClasses());
}

}  // namespace scenes
