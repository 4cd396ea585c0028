/*
 * Keeps one day's values and passes each to its widget when that widget is set. The claimed flag
 * is looked up by day number, so SetDays must run before JudgeIsReceive, which then shows one
 * state object and hides the other.
 */
#include "features/signin/OneDayItems.h"

#include "features/common/FeatureSaveKeys.h"
#include "services/storage/Prefstore.h"

namespace features {

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void OneDayItems::SetDays(int value) {
    days = value;
    if (engine::Label* label = Days_T.Get()) label->SetText("第 " + std::to_string(value) + " 天");
}

void OneDayItems::SetMyIcon(engine::SpritePtr sprite) {
    myIcon = std::move(sprite);
    if (engine::Image* image = MyIconShow.Get()) image->SetSprite(myIcon);
}

void OneDayItems::SetMyName(const std::string& name) {
    myName = name;
    if (engine::Label* label = MyName_T.Get()) label->SetText(name);
}

void OneDayItems::JudgeIsReceive() {
    // Only the key's presence counts, not its value; claims write keys for days 1 to 7.
    isReceive = orvik::Prefstore::HasKey(FeatureSaveKeys::SignInReward(days));
    SetMyState();
}

void OneDayItems::SetMyState() {
    SetShown(StateShow[0], isReceive);
    SetShown(StateShow[1], !isReceive);
}

void OneDayItems::SetTTips(bool show) {
    SetShown(TTips, show);
}

}  // namespace features
