#include "features/secretaries/SecretaryFeatures.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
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
#include "features/signin/SignInPanel.h"
#include "features/wheel/TurntablePanel.h"
#include "game/ui/hud/EntryColumn.h"

namespace features {

using tarnwick::AddEntryButton;

namespace {
// Links the sign-in's and the wheel's free secretaries to the panel on the first frame, once the
// scene that holds them all is loaded (the objects of a scene being built cannot be found yet).
class SecretaryGrantLinks final : public engine::Behaviour {
public:
    engine::Ref<features::MySRPanel> panel;

protected:
    void Start() override {
        engine::SceneManager& scenes = engine::Engine::Current()->Scenes();
        engine::Ref<features::MySRPanel> target = panel;
        if (auto* signIn = scenes.FindFirstActiveOfType<features::SignInPanel>()) {
            signIn->links.SignGetMS = [target](int n) {
                if (target) target->SignGetMS(n);
            };
            signIn->links.OpenSecretaries = [target] {
                if (target) target->OpenOrHideMyPanel(true);
            };
        }
        if (auto* wheel = scenes.FindFirstActiveOfType<features::TurntablePanel>())
            wheel->links.TurntableGetMS = [target](int n) {
                if (target) target->TurntableGetMS(n);
            };
    }
};

// The blinking hint of the show-off button is its third child, after the icon and the caption.
void AddHint(engine::Button& button) {
    engine::SceneObject* dot = engine::CreateUIObject("Hint", &button.GetSceneObject(), {34, 34}, {30, 30});
    auto* image = dot->AddComponent<engine::Image>();
    image->SetColor(engine::Color::FromRGBA8(224, 65, 58));
    image->SetCornerRadius(15);
    image->SetRaycastTarget(false);
    engine::SceneObject* mark = engine::CreateUIObject("Mark", dot, {0, 0}, {30, 30});
    auto* label = mark->AddComponent<engine::Label>();
    label->SetText("!");
    label->SetFontSize(22);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color::White());
    label->SetRaycastTarget(false);
    dot->SetActive(false);
}
}  // namespace

void BuildSecretaryFeatures(const std::filesystem::path& assetDir) {
    engine::Ref<features::MySRPanel> panel = features::BuildMySRPanel(assetDir);
    AddEntryButton("SecretariesEntry", "秘书", (assetDir / "icons" / "secretaries_entry.png").string(),
                   [panel] {
                       if (panel) panel->OpenOrHideMyPanel(true);
                   });
    engine::SceneObject* links = engine::SceneObject::Create("SecretaryGrantLinks");
    links->SetActive(false);
    links->AddComponent<SecretaryGrantLinks>()->panel = panel;
    links->SetActive(true);

    features::HTSYManager* showOff = features::BuildHTSYPanel(assetDir);
    // The manager ties the button to its opening on its first frame.
    engine::Button* open =
        AddEntryButton("ShowOffEntry", "炫耀", (assetDir / "icons" / "showoff_entry.png").string(), [] {});
    AddHint(*open);
    showOff->OpenHTSYBtn = open;
}

}  // namespace features
