/*
 * Each spawn data sent to a label sets its text and starts a routine that lifts and scales it,
 * then hands the object back to the pool. The routine runs on unscaled time, so game speed does
 * not change how long a label stays. Callbacks hold handles and check them, since the system or
 * the label can go first.
 */
#include "game/world/systems/ESIncomeTextBehaviour.h"

#include <algorithm>

#include "engine/rx/Disposable.h"
#include "framework/core/routines/CorCol.h"
#include "game/app/curves/Curves.h"
#include "game/app/managers/MPool.h"
#include "game/world/components/CIncomeText.h"

namespace tarnwick {

engine::Task<void> ESIncomeTextBehaviour::OnSystemEnable() {
    engine::Ref<MPool> pool = co_await MPool::ResolveAsync();
    _mPool = pool;
}

void ESIncomeTextBehaviour::OnEntityRegistered(quillon::Entity& entity) {
    CIncomeText* label = entity.EComponent<CIncomeText>();
    if (!label) return;
    engine::Ref<ESIncomeTextBehaviour> self = this;
    engine::Ref<CIncomeText> labelRef = label;
    // Shared by the subscription and the clean-up below, so both stop the latest rise.
    auto running = std::make_shared<engine::TaskLifePtr>();
    AddToEntityDisposable(
        entity, label->OnSpawnData.Subscribe([self, labelRef, running](const IncomeSpawnData& d) {
            ESIncomeTextBehaviour* system = self.Get();
            CIncomeText* l = labelRef.Get();
            if (!system || !l) return;
            if (engine::WorldText* text = l->Label.Get())
                text->SetText("+" + (system->MoneyText ? system->MoneyText(d.Amount) : d.Amount.get_str()));
            // A label reused while its last rise still runs would otherwise be moved by two
            // routines, and the older one would despawn it early.
            if (*running) system->StopRoutine(*running);
            const engine::Vector3 start = d.Position;
            const engine::AnimationCurve scale = system->_scaleCurve;
            quillon::CorCol::ValueUpdate rise = [labelRef, start, scale](float t) {
                CIncomeText* c = labelRef.Get();
                engine::SceneObject* object = c ? c->Trans.Get() : nullptr;
                if (!object) return;
                const engine::AnimationCurve* ease = Curves::EaseInOut();
                const float e = std::clamp(ease ? ease->Evaluate(t) : t, 0.0f, 1.0f);
                // Placed from the start point rather than moved by steps, so uneven frames add no
                // drift: an eased value of 0.5 puts the label 0.25 units up.
                object->GetTransform().SetPosition(start + engine::Vector3{0, RiseHeight, 0} * e);
                const float s = std::clamp(scale.Evaluate(t), 0.0f, 1.0f);
                object->GetTransform().SetLocalScale({s, s, s});
            };
            quillon::CorCol::Action done = [self, labelRef] {
                ESIncomeTextBehaviour* s = self.Get();
                CIncomeText* c = labelRef.Get();
                if (s && c && s->_mPool) s->_mPool->Despawn(&c->GetSceneObject());
            };
            *running = system->StartRoutine(
                quillon::CorCol::LerpValue01(RiseSeconds, quillon::TimeScaleType::UNSCALED, rise, done));
        }));
    // Ends a running rise together with the entity.
    AddToEntityDisposable(entity, engine::Disposable::Create([self, running] {
                              if (ESIncomeTextBehaviour* s = self.Get())
                                  if (*running) s->StopRoutine(*running);
                          }));
}

}  // namespace tarnwick
