/*
 * Gives the shop panels their common start: wire the close button, look for the balance if the
 * scene set none, then let the subclass build its rows. Opening and closing go through the canvas
 * group alone.
 */
#include "game/economy/shops/ShopPanelBase.h"

#include "game/app/managers/MData.h"
#include "game/economy/shopsupport/ShopSupport.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/panels/PanelVisibility.h"

namespace tarnwick {

void ShopPanelBase::Start() {
    InitData();
    if (!m_data) StartRoutine(ResolveData());
    IintChildItems();
}

engine::Routine ShopPanelBase::ResolveData() {
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    // Tested again because the reference may have been set while the coroutine was waiting; that
    // one is kept.
    if (!m_data) m_data = data;
}

void ShopPanelBase::InitData() {
    if (engine::Button* close = CloseTaskPanel.Get())
        close->OnClick().AddListener(
            [this] {
                OpenOrHideMyPanel(false);
                PlayShopSound(SoundManager::Close);
            },
            this);
}

void ShopPanelBase::OpenOrHideMyPanel(bool Show) {
    ShowPanel(MyPanelCanvas.Get(), Show);
}

std::string ShopPanelBase::IconPath(const std::string& relative) const {
    // An empty path stays empty; joined to AssetDir it would name the directory itself.
    if (relative.empty() || AssetDir.empty()) return relative;
    return (AssetDir / relative).string();
}

}  // namespace tarnwick
