/*
 * Builds the developer's panel in code and connects it to two components on a separate holder
 * object: the car statistics and the platform check. The panel's buttons find these components
 * through the holder when clicked, and the entry button and the close button both go through one
 * lambda that shows or hides the panel's group.
 */
#include "features/debug/DebugToolsView.h"

#include "engine/app/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "features/debug/CarStatsDebugView.h"
#include "features/debug/SdkTestPanel.h"
#include "game/app/managers/MData.h"
#include "game/app/palette/UiPalette.h"
#include "game/ui/hud/EntryColumn.h"
#include "game/ui/panels/PanelKit.h"
#include "game/ui/panels/PanelVisibility.h"
#include "services/psdk/PSDK.h"

namespace features {

using tarnwick::AddEntryButton;

using namespace tarnwick::panels;
using tarnwick::PaletteColour;

// A debug build never reads the setting. A release build needs exactly "1"; an absent setting
// reads as "0".
bool DebugToolsEnabled() {
#ifndef NDEBUG
    return true;
#else
    return engine::Settings::Get("dev.tools", "0") == "1";
#endif
}

void InstallDebugTools(const features::MainScreenServices& services) {
    const std::filesystem::path& assetDir = services.assetDir;
    // Leaves before anything is created, so a disabled install adds no object and no entry to the
    // scene.
    if (!DebugToolsEnabled()) return;
    PanelFrame frame = MakePanelFrame("DebugTools", "调试工具", {660, 760});
    engine::SceneObject* holder = engine::SceneObject::Create("DebugTools");
    // Switched on again only as the last step, once the components have their labels, button and
    // data.
    holder->SetActive(false);
    auto* stats = holder->AddComponent<features::CarStatsDebugView>();
    stats->mData = services.data;
    stats->ShowTips = MakeLabel(frame.card, "Counts", {0, 170}, {600, 150}, 24, PaletteColour("ui_text"), "");
    stats->ShowTips->SetWrap(true);
    stats->ShowTips2 =
        MakeLabel(frame.card, "Income", {0, -20}, {600, 200}, 24, PaletteColour("ui_text"), "");
    stats->ShowTips2->SetWrap(true);
    // Handed to the view without a listener, unlike the two buttons that get theirs below.
    stats->SetMyValue =
        MakeButton(frame.card, "AddMoney", {-200, -290}, {180, 76}, PaletteColour("ui_accent"), "加钱");
    engine::Button* show =
        MakeButton(frame.card, "Count", {0, -290}, {180, 76}, PaletteColour("ui_green"), "统计车辆");
    auto* sdk = holder->AddComponent<features::SdkTestPanel>();
    // Without a platform instance both strings stay empty, and the check's button is built all the
    // same.
    if (orvik::PSDK* psdk = orvik::PSDK::Instance()) {
        sdk->appid = psdk->GetAppId();
        sdk->version = psdk->GetGameVersion();
    }
    engine::Button* sdkButton =
        MakeButton(frame.card, "Sdk", {200, -290}, {180, 76}, PaletteColour("ui_text"), "SDK测试");
    // The listeners outlive this call, so they keep a reference and look the component up at each
    // click; once the holder is gone a click does nothing.
    engine::Ref<engine::SceneObject> ref(holder);
    show->OnClick().AddListener(
        [ref] {
            if (engine::SceneObject* h = ref.Get())
                if (auto* v = h->GetComponent<features::CarStatsDebugView>()) v->Show();
        },
        holder);
    sdkButton->OnClick().AddListener(
        [ref] {
            if (engine::SceneObject* h = ref.Get())
                if (auto* p = h->GetComponent<features::SdkTestPanel>()) p->test2();
        },
        holder);
    engine::Ref<engine::CanvasGroup> group(frame.group);
    // Captures the group by value, as frame is a local that ends with this function; each listener
    // below carries its own copy.
    auto setShown = [group](bool shown) { tarnwick::ShowPanel(group.Get(), shown); };
    frame.close->OnClick().AddListener([setShown] { setShown(false); }, holder);
    AddEntryButton("DebugEntry", "调试", (assetDir / "icons" / "entry_tools.png").string(),
                   [setShown] { setShown(true); });
    holder->SetActive(true);
}

}  // namespace features
