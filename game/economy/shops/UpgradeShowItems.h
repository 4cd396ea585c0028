#pragma once
// One row of the tap-upgrade panel's bonus overview: a corporate asset or an employee with its
// bonus fraction, unlocked once it contributes (the asset owned, the employee at level 20). Both
// faces carry the name, icon and bonus; exactly one of them shows.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tarnwick {

class UpgradeShowItems : public engine::Behaviour {
public:
    bool IsUnlock = false;
    // 0 the unlocked face, 1 the locked face.
    engine::Ref<engine::SceneObject> Locks[2];
    std::string MyTaskCoding_str;
    engine::Ref<engine::Label> additionNums_T, LockadditionNums_T, myItemNames_T, LockMyItemNames_T;
    engine::Ref<engine::Image> ShowIcon, LockShowIcon;

    const std::string& MyItemNames() const { return myItemNames; }
    void SetMyItemNames(const std::string& names);
    float AdditionNums() const { return additionNums; }
    void SetAdditionNums(float value);
    const std::string& MyIcons() const { return myIcons; }
    void SetMyIcons(const std::string& iconFile);

    // Unlocked while "MyTask_" + code exists.
    void CorporatejudgeMySate();
    // Unlocked while "Recruitment_Level_Achieve20" + code exists.
    void RecruitmentjudgeMySate();
    void setMyLock();

private:
    std::string myItemNames;
    float additionNums = 0;
    std::string myIcons;
};

// Builds one overview row under the container and answers its component.
using UpgradeShowItemTemplate = std::function<UpgradeShowItems*(engine::SceneObject* parent)>;

}  // namespace tarnwick
