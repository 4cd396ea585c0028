#pragma once
// A game engine on a manual clock with its own store file, and the authored configuration
// assets of assets/config.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempDir.h"
#include "framework/core/managers/ManagersContainer.h"
#include "game/app/managers/MConfig.h"
#include "support/EngineFixture.h"

namespace game_test {

inline std::filesystem::path ConfigDir() {
    return std::filesystem::path(RICH_ASSET_DIR) / "config";
}

inline tarnwick::MConfig::Assets AuthoredAssets() {
    tarnwick::MConfig::Assets assets;
    assets.devConfig = tarnwick::DevConfig::Load(ConfigDir() / "dev.json");
    assets.coreConfig = tarnwick::CoreConfig::Load(ConfigDir() / "core.json");
    assets.cameraConfig = tarnwick::CameraConfig::Load(ConfigDir() / "camera.json");
    assets.levelsConfig = tarnwick::LevelsConfig::Load(ConfigDir() / "levels.json");
    assets.curvesConfig = tarnwick::CurvesConfig::Load(ConfigDir() / "curves.json");
    return assets;
}

class GameTest : public testing_support::EngineTest {
protected:
    GameTest() { OpenStore(); }
    ~GameTest() override { engine::PlayerPrefs::Install(nullptr); }

    void OpenStore() {
        engine::PlayerPrefs::Install(nullptr);
        store = engine::PrefStore::Open(StoreFile());
        engine::PlayerPrefs::Install(store.get());
    }
    std::filesystem::path StoreFile() const { return dir.Path() / "prefs.db"; }
    // What a fresh connection to the file reads: what reached the disk.
    std::unique_ptr<engine::PrefStore> OnDisk() const { return engine::PrefStore::Open(StoreFile()); }

    // Adds T to a new object, lets `setUp` see it before its first enable, then enables it.
    template <typename T, typename F>
    T* AddManager(const std::string& name, F&& setUp) {
        auto* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        T* manager = object->AddComponent<T>();
        setUp(*manager);
        object->SetActive(true);
        return manager;
    }
    tarnwick::MConfig* AddConfig(tarnwick::MConfig::Assets assets = AuthoredAssets()) {
        return AddManager<tarnwick::MConfig>("MConfig", [&](tarnwick::MConfig& m) { m.SetAssets(assets); });
    }
    template <typename T>
    T* Registered() {
        return quillon::ManagersContainer::Instance()->Resolve<T>();
    }

    storage_test::TempDir dir;
    std::unique_ptr<engine::PrefStore> store;
};

}  // namespace game_test
