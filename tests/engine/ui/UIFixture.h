#pragma once
// An engine with a 720x1280 canvas, and shorthands for images and buttons at design positions.
// Positions are screen pixels from the lower-left corner (the canvas centre is 360, 640).
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIGraphics.h"
#include "support/EngineFixture.h"

namespace ui_test {

class UITest : public testing_support::EngineTest {
protected:
    UITest() { canvas = engine::CreateCanvas("Canvas"); }

    // A rect centred on a screen point.
    engine::SceneObject* Panel(const std::string& name, engine::SceneObject* parent, engine::Vector2 center,
                               engine::Vector2 size) {
        engine::CollectUIGraphics();  // lays the canvases out, so the parent stands where it will be drawn
        const engine::Vector2 offset = center - engine::RectTransform::Of(*parent).LocalToWorld({0, 0});
        return engine::CreateUIObject(name, parent, offset, size);
    }
    engine::Image* AddImage(engine::SceneObject* o, engine::Color c = engine::Color::White()) {
        auto* img = o->AddComponent<engine::Image>();
        img->SetColor(c);
        return img;
    }
    engine::Button* AddButton(engine::SceneObject* o, int* clicks) {
        AddImage(o);
        auto* b = o->AddComponent<engine::Button>();
        b->OnClick().AddListener([clicks] { ++*clicks; });
        return b;
    }
    void Click(engine::Vector2 at) {
        engine::Input::InjectClick(at);
        Step();
    }

    engine::SceneObject* canvas = nullptr;
};

}  // namespace ui_test
