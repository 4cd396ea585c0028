/*
 * Compares the laid-out size of each active label in the running engine with its rectangle, and
 * turns the mismatches into a list that a second function prints as text for a failed test.
 */
#include "e2e/support/LabelFit.h"

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

namespace {
// Laid-out sizes are whole pixels; rects may carry fractions.
constexpr float kSlack = 0.5f;

// Climbs from the object to its root, putting each parent's name in front: a label C under B under
// A gives A/B/C.
std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::SceneObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}
}  // namespace

std::vector<LabelOverflow> OverflowingLabels() {
    std::vector<LabelOverflow> out;
    engine::FontLibrary* fonts = engine::FontLibrary::Current();
    if (!fonts || !fonts->Available()) {
        out.push_back({"(no font)", "", {}, {}});
        return out;
    }
    engine::Engine* engine = engine::Engine::Current();
    // With no running engine the list is empty, just as when every label fits, so call this while
    // the game runs.
    if (!engine) return out;
    for (engine::Label* label : engine->Scenes().FindAllActiveOfType<engine::Label>()) {
        if (!label->Enabled() || label->Text().empty()) continue;
        const engine::Vector2 laidOut = label->LaidOutSize();
        const engine::Vector2 rect = label->GetRectTransform().GetRect().Size();
        // Both axes must fit: in a rect 99.6 wide, text of 100 passes (limit 100.1) and text of
        // 101 is reported.
        if (laidOut.x <= rect.x + kSlack && laidOut.y <= rect.y + kSlack) continue;
        out.push_back({PathOf(label->GetSceneObject()), label->Text(), laidOut, rect});
    }
    return out;
}

std::string Describe(const std::vector<LabelOverflow>& overflows) {
    std::ostringstream text;
    for (const LabelOverflow& o : overflows)
        text << o.path << " \"" << o.text << "\": text " << o.laidOut.x << "x" << o.laidOut.y << " in rect "
             << o.rect.x << "x" << o.rect.y << "\n";
    return text.str();
}

}  // namespace testing_support
