/*
 * Builds the two panels and ties them to the entry column and the shared links. The secretaries
 * panel comes first because its button and the three links each hold a reference to it and test
 * that reference on every call. The show-off button is created with an empty action and handed to
 * its manager, which adds the opening listener itself.
 */
#include "features/secretaries/SecretaryFeatures.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "features/secretaries/MySRPanel.h"
#include "features/secretaries/MySRPanelView.h"
#include "features/showoff/HTSYManager.h"
#include "features/showoff/HTSYView.h"
#include "game/app/palette/UiPalette.h"
#include "game/ui/hud/EntryColumn.h"

namespace features {

using tarnwick::AddEntryButton;

using tarnwick::PaletteColour;

namespace {
// The blinking hint of the show-off button is its third child, after the icon and the caption.
void AddHint(engine::Button& button) {
    engine::SceneObject* dot = engine::CreateUIObject("Hint", &button.GetSceneObject(), {34, 34}, {30, 30});
    auto* image = dot->AddComponent<engine::Image>();
    image->SetColor(PaletteColour("ui_red"));
    // Half of the 30-unit side, which rounds the square into a circle.
    image->SetCornerRadius(15);
    // Neither the dot nor its mark takes raycasts, so a tap on the hint still reaches the button
    // below.
    image->SetRaycastTarget(false);
    engine::SceneObject* mark = engine::CreateUIObject("Mark", dot, {0, 0}, {30, 30});
    auto* label = mark->AddComponent<engine::Label>();
    label->SetText("!");
    label->SetFontSize(22);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color::White());
    label->SetRaycastTarget(false);
    // Starts hidden; HTSYManager::ShowClickTips finds it as child 2 and switches it on and off.
    dot->SetActive(false);
}
}  // namespace

void InstallSecretaryFeatures(const features::MainScreenServices& services) {
    const std::filesystem::path& assetDir = services.assetDir;
    engine::Ref<features::MySRPanel> panel = features::BuildMySRPanel(assetDir);
    AddEntryButton("SecretariesEntry", "秘书", (assetDir / "icons" / "secretaries_entry.png").string(),
                   [panel] {
                       if (panel) panel->OpenOrHideMyPanel(true);
                   });
    features::FeatureLinks& links = *services.links;
    // Each link holds its own copy of the reference, so it does nothing once the panel is gone.
    links.SignGetMS = [panel](int n) {
        if (features::MySRPanel* p = panel.Get()) p->SignGetMS(n);
    };
    links.TurntableGetMS = [panel](int n) {
        if (features::MySRPanel* p = panel.Get()) p->TurntableGetMS(n);
    };
    links.OpenSecretaries = [panel] {
        if (features::MySRPanel* p = panel.Get()) p->OpenOrHideMyPanel(true);
    };

    features::HTSYManager* showOff = features::BuildHTSYPanel(assetDir);
    // The manager ties the button to its opening on its first frame.
    engine::Button* open =
        AddEntryButton("ShowOffEntry", "炫耀", (assetDir / "icons" / "showoff_entry.png").string(), [] {});
    AddHint(*open);
    // Has to be set before the manager's Start runs, because Start skips an unset button and the
    // entry would then open nothing.
    showOff->OpenHTSYBtn = open;
}

}  // namespace features
