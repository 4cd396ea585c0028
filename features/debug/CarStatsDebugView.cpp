/*
 * Shows fleet figures to a developer and can top up the balance. The first view to wake registers
 * itself in a slot kept per running engine, which Instance() reads. Show() gathers the cars,
 * counts the active ones by grade, multiplies those counts by an income estimate per grade and
 * writes both sets of figures to two labels. Every object reference is checked before use, so a
 * view with some fields unset still shows the rest.
 */
#include "features/debug/CarStatsDebugView.h"

#include <gmpxx.h>

#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "game/app/managers/MData.h"
#include "game/world/components/CCar.h"

namespace features {

namespace {
struct Slot {
    engine::Ref<CarStatsDebugView> instance;
};

// Replaces the first {0}, {1} and so on with the value of that index. Numbering starts again at
// {0} in each call, which is why Show() can join several separately filled pieces.
std::string Fill(std::string text, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), values[i]);
    }
    return text;
}
}  // namespace

CarStatsDebugView* CarStatsDebugView::Instance() {
    Slot* slot = engine::Engine::CurrentScoped<Slot>();
    return slot ? slot->instance.Get() : nullptr;
}

void CarStatsDebugView::Awake() {
    Slot* slot = engine::Engine::CurrentScoped<Slot>();
    if (!slot) return;
    // One view per engine: a later one destroys its own object and leaves the registered view in
    // place.
    if (slot->instance && slot->instance.Get() != this) {
        engine::SceneObject::Destroy(&GetSceneObject());
        return;
    }
    slot->instance = this;
}

void CarStatsDebugView::Start() {
    StartRoutine(TEST());
    if (engine::Button* b = SetMyValue.Get()) b->OnClick().AddListener([this] { setMyValue(); }, this);
}

engine::Routine CarStatsDebugView::TEST() {
    co_await engine::Delay(2);
}

void CarStatsDebugView::setMyValue() {
    tarnwick::MData* data = mData.Get();
    if (!data) return;
    mpz_class add;
    // 10^19 is beyond a signed 64-bit integer, so the amount is built as a big number.
    mpz_ui_pow_ui(add.get_mpz_t(), 10, 19);
    data->Money.SetValue(data->Money.Value() + add);
}

void CarStatsDebugView::Show() {
    // Both results are cleared first, or a second Show() would add to the counts of the first.
    Car_Level.fill(0);
    child.clear();
    {
        // Without a parent the whole running scene is searched: the fleet lives wherever the
        // pool puts its cars.
        std::vector<tarnwick::CCar*> cars;
        if (engine::SceneObject* root = parent.Get())
            root->GetComponentsInChildren<tarnwick::CCar>(cars, true);
        else if (engine::Engine* running = engine::Engine::Current())
            cars = running->Scenes().FindAllActiveOfType<tarnwick::CCar>();
        for (tarnwick::CCar* car : cars) {
            // `child` keeps every car found, while the counts below take in just those active in
            // the hierarchy.
            child.emplace_back(car);
            if (!car->GetSceneObject().ActiveInHierarchy()) continue;
            const int grade = car->Grade().Value();
            // Grades run from 0 to 7 here and are shown as levels 1 to 8; a car outside that range
            // is left uncounted.
            if (grade >= 0 && grade < 8) ++Car_Level[std::size_t(grade)];
        }
    }
    const tarnwick::MData* data = mData.Get();
    const mpz_class income = data ? data->CarIncome.Value() : mpz_class(0);
    std::array<mpz_class, 8> total;
    mpz_class sum = 0;
    for (int g = 0; g < 8; ++g) {
        mpz_class up, down;
        mpz_ui_pow_ui(up.get_mpz_t(), 31, static_cast<unsigned long>(g));
        mpz_ui_pow_ui(down.get_mpz_t(), 10, static_cast<unsigned long>(g));
        // Each grade is taken to earn 3.1 times the one below, written as 31^g / 10^g to stay in
        // integers. With an income of 1000, grade 2 gives 1000 * 961 / 100 = 9610 per car, so
        // three such cars add 28830.
        const mpz_class estimate = income * up / down;  // one truncating division at the end
        total[std::size_t(g)] = estimate * Car_Level[std::size_t(g)];
        sum += total[std::size_t(g)];
    }
    auto t = [&](int g) { return total[std::size_t(g)].get_str(); };
    if (engine::Label* label = ShowTips2.Get())
        label->SetText(Fill("一级汽车收益:{0}  ", {t(0)}) +
                       Fill(" 二级汽车收益:{0} 三级汽车收益:{1}", {t(1), t(2)}) +
                       Fill(" 四级汽车收益:{0}   五级汽车收益:{1}", {t(3), t(4)}) +
                       Fill("六级汽车收益:{0}七级汽车收益:{1}八级汽车收益:{2}", {t(5), t(6), t(7)}) +
                       Fill(" 总收益：{0}", {sum.get_str()}));
    auto c = [&](int g) { return std::to_string(Car_Level[std::size_t(g)]); };
    if (engine::Label* label = ShowTips.Get())
        label->SetText(
            Fill("1级车辆:{0}辆 2级车辆:{1}辆  3级车辆:{2}辆  4级车辆:{3}辆  ", {c(0), c(1), c(2), c(3)}) +
            Fill("5级车辆:{0}辆  6级车辆:{1}辆  7级车辆:{2}辆  8级车辆:{3}辆   ", {c(4), c(5), c(6), c(7)}));
}

}  // namespace features
