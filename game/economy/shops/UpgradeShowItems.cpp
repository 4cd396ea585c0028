/*
 * Fills the locked and unlocked face of an overview row with the same content and picks the
 * visible one from the store. MyTaskCoding_str has to be set before either judge method runs, as
 * it completes the key.
 */
#include "game/economy/shops/UpgradeShowItems.h"

#include "engine/render/Sprite.h"
#include "game/app/data/SaveKeys.h"
#include "game/economy/shopsupport/ShopSupport.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

void UpgradeShowItems::SetMyItemNames(const std::string& names) {
    myItemNames = names;
    for (const auto& label : {myItemNames_T, LockMyItemNames_T})
        if (engine::Label* l = label.Get()) l->SetText(names);
}

void UpgradeShowItems::SetAdditionNums(float value) {
    additionNums = value;
    for (const auto& label : {additionNums_T, LockadditionNums_T})
        if (engine::Label* l = label.Get()) l->SetText(PercentText(value));
}

void UpgradeShowItems::SetMyIcons(const std::string& iconFile) {
    myIcons = iconFile;
    // An empty path is remembered but leaves the pictures as they are.
    if (iconFile.empty()) return;
    engine::SpritePtr sprite = engine::Sprite::Load(iconFile);
    for (const auto& image : {ShowIcon, LockShowIcon})
        if (engine::Image* i = image.Get()) i->SetSprite(sprite);
}

void UpgradeShowItems::CorporatejudgeMySate() {
    // Only the key's presence counts, not its value, so a stored 0 would still unlock the row.
    IsUnlock = orvik::Prefstore::HasKey(SaveKeys::Task + MyTaskCoding_str);
    setMyLock();
}

void UpgradeShowItems::RecruitmentjudgeMySate() {
    IsUnlock = orvik::Prefstore::HasKey(SaveKeys::Recruitment_Level_Achieve20 + MyTaskCoding_str);
    setMyLock();
}

// Paints IsUnlock without reading the store, so a judge method has to set it first.
void UpgradeShowItems::setMyLock() {
    if (engine::SceneObject* o = Locks[0].Get()) o->SetActive(IsUnlock);
    if (engine::SceneObject* o = Locks[1].Get()) o->SetActive(!IsUnlock);
}

}  // namespace tarnwick
