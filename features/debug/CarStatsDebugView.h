#pragma once
// A developer's view of the fleet: cars per grade, an income estimate per grade and a button that
// adds 10^19 to the balance. It counts only when Show() runs.
#include <array>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace tarnwick {
class CCar;
class MData;
}  // namespace tarnwick

namespace features {

class CarStatsDebugView : public engine::Behaviour {
public:
    static CarStatsDebugView* Instance();

    engine::Ref<engine::SceneObject> parent;  // none: every car of the running scene
    std::vector<engine::Ref<tarnwick::CCar>> child;
    engine::Ref<tarnwick::MData> mData;
    std::array<int, 8> Car_Level{};  // Car_Level1 .. Car_Level8
    engine::Ref<engine::Label> ShowTips, ShowTips2;
    engine::Ref<engine::Button> SetMyValue;

    void Show();
    void setMyValue();
    void add() {}

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine TEST();
};

}  // namespace features
