// A window with one button that plays a rewarded video through the platform facade, to watch
// the desktop ad overlay: wait for the countdown to earn the reward, or close it early for none.
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "platform/ads/AdOverlay.h"
#include "services/psdk/PSDK.h"
#include "services/tools/XTools.h"

namespace {

// Builds a centred label of 680 by 90 units under the parent. The caller sets the text, and may
// change the layout through the label's scene object.
engine::Label* AddLabel(engine::SceneObject* parent, const char* name, engine::Vector2 at, float size) {
    engine::SceneObject* o = engine::CreateUIObject(name, parent, at, {680, 90});
    auto* label = o->AddComponent<engine::Label>();
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The button's caption lies over the button, so as a raycast target it could take the press
    // itself.
    label->SetRaycastTarget(false);
    return label;
}

// The tools and the overlay are set up before the button exists, because its listener relies on
// both as soon as it is pressed.
void BuildScene(engine::Scene&) {
    XToolsData::InitXTools();
    platform::AdOverlay::Create();
    engine::SceneObject* canvas = engine::CreateCanvas("Demo");
    engine::Label* result = AddLabel(canvas, "Result", {0, -160}, 34);
    result->SetText("点击按钮观看激励视频");
    // The video's callback may arrive after the label is gone, so the lambdas hold a Ref and test
    // Get() each time instead of keeping the raw pointer.
    engine::Ref<engine::Label> resultRef(result);

    engine::SceneObject* button = engine::CreateUIObject("Watch", canvas, {0, 0}, {420, 120});
    auto* image = button->AddComponent<engine::Image>();
    image->SetColor(engine::Color::FromRGBA8(255, 196, 0));
    image->SetCornerRadius(24);
    engine::Label* caption = AddLabel(button, "Text", {0, 0}, 40);
    // AddLabel's width of 680 exceeds the button's 420, hence the stretch.
    engine::RectTransform::Of(caption->GetSceneObject()).Stretch();
    caption->SetColor(engine::Color::Black());
    caption->SetText("看激励视频");
    // Shared, so the listener and each callback it creates add to one counter; a plain int
    // captured by value would be copied into every lambda.
    auto views = std::make_shared<int>(0);
    button->AddComponent<engine::Button>()->OnClick().AddListener(
        [resultRef, views] {
            if (auto* label = resultRef.Get()) label->SetText("广告播放中…");
            orvik::PSDK::Instance()->AdShowRewardVideo([resultRef, views](bool ok, const std::string& text) {
                // Reported for both outcomes, while the counter moves only on success: two rewards
                // and then a failure leave it at 2.
                orvik::XTools::Instance()->OnVideoAdShowed(ok, "AdDemo");
                if (ok) ++*views;
                if (auto* label = resultRef.Get())
                    label->SetText(ok ? "奖励已发放（共 " + std::to_string(*views) + " 次）"
                                      : "广告失败: " + text);
            });
        },
        button);
}

}  // namespace

int main(int argc, char** argv) {
    auto options = engine::CommandLine::Parse(argc, argv);
    // Requested help goes to stdout with exit code 0, a bad command line to stderr with 2. A
    // failed start below returns 1.
    if (options.help || !options.error.empty()) {
        std::fputs(engine::CommandLine::Usage().c_str(), options.help ? stdout : stderr);
        return options.help ? 0 : 2;
    }
    engine::Application app(std::move(options));
    if (!app.Start()) return 1;
    // The scene is loaded by name, so it is registered under that same name first.
    app.GetEngine().Scenes().Register("AdDemo", BuildScene);
    app.GetEngine().Scenes().LoadScene("AdDemo");
    return app.Run();
}
