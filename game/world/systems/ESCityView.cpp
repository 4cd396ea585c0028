/*
 * Drives the scale of a city's building renderer parent: a pop-in that starts at registration,
 * then a bounce for each coin received. Both animations write through the same scaleBy helper and
 * run as routines of this system. The entity's disposables stop the pop-in and end the coin
 * subscription, while the city's own disposable holds the latest bounce.
 */
#include "game/world/systems/ESCityView.h"

#include <algorithm>

#include "engine/rx/Disposable.h"
#include "framework/core/routines/CorCol.h"
#include "game/world/components/CCity.h"

namespace tarnwick {

void ESCityView::OnEntityRegistered(quillon::Entity& entity) {
    CCity* city = entity.EComponent<CCity>();
    if (!city) return;
    engine::Ref<ESCityView> self = this;
    engine::Ref<CCity> cityRef = city;
    auto scaleBy = [cityRef](float x, float y) {
        CCity* c = cityRef.Get();
        if (engine::SceneObject* b = c ? c->BuildingRendererParent.Get() : nullptr)
            b->GetTransform().SetLocalScale({x, y, 1});
    };
    const engine::AnimationCurve sx = _sizeXCurve, sy = _sizeYCurve;
    // Clamping both curves keeps the pop-in between nothing and full size: a curve value of 1.2 is
    // applied as 1.
    quillon::CorCol::ValueUpdate pop = [scaleBy, sx, sy](float t) {
        scaleBy(std::clamp(sx.Evaluate(t), 0.0f, 1.0f), std::clamp(sy.Evaluate(t), 0.0f, 1.0f));
    };
    engine::TaskLifePtr popping = StartRoutine(quillon::CorCol::LerpValue01(PopInSeconds, pop, nullptr));
    AddToEntityDisposable(entity, engine::Disposable::Create([self, popping] {
                              if (ESCityView* s = self.Get()) s->StopRoutine(popping);
                          }));
    const engine::AnimationCurve bx = _sizeXCurveOnReceived, by = _sizeYCurveOnReceived;
    AddToEntityDisposable(
        entity, city->OnCoinReceived.Subscribe([self, cityRef, scaleBy, bx, by](engine::Unit) {
            ESCityView* system = self.Get();
            CCity* c = cityRef.Get();
            if (!system || !c) return;
            // Clearing first stops the bounce of an earlier coin; otherwise two routines would
            // write different scales to the same building.
            c->ReceiveCoinAnimationDisposable.Clear();
            quillon::CorCol::ValueUpdate bounce = [scaleBy, bx, by](float t) {
                // A curve value of 0 leaves the scale at 1, and a value of 1 gives 1 + 0.15 * 1 =
                // 1.15.
                scaleBy(1 + BounceGrowth * std::clamp(bx.Evaluate(t), 0.0f, 1.0f),
                        1 + BounceGrowth * std::clamp(by.Evaluate(t), 0.0f, 1.0f));
            };
            engine::TaskLifePtr life =
                system->StartRoutine(quillon::CorCol::LerpValue01(BounceSeconds, bounce, nullptr));
            c->ReceiveCoinAnimationDisposable.Add(engine::Disposable::Create([self, life] {
                if (ESCityView* s = self.Get()) s->StopRoutine(life);
            }));
        }));
}

}  // namespace tarnwick
