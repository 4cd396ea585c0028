#pragma once
// Covers the switch into "MainScene": "Loading" with one to three dots every 0.3 s, the scene
// loaded, then, once AppCore.AppInitialized is true, its canvas group faded out over 0.5 s and its
// object destroyed. The scene that holds it keeps its object across the load. When a game file
// failed to load meanwhile (DamagedAssets), the dots give way to FilesDamagedText and the cover
// stays.
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace tarnwick {

class AppLoader : public engine::Behaviour {
public:
    static constexpr const char* GameSceneName = "MainScene";
    static constexpr const char* FilesDamagedText = "游戏文件损坏了，请重新安装游戏";

    engine::Ref<engine::Label> _loadingText;

protected:
    void OnEnable() override;

private:
    engine::Task<void> LoadGame();
    engine::Routine AnimateDots();

    engine::Ref<engine::CanvasGroup> _cg;
    bool _loading = false;
    bool _filesDamaged = false;
};

}  // namespace tarnwick
