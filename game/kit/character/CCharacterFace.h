/*
 * Holds a face's current expression, its sprites by expression and a renderer; assigning the
 * matching sprite to the renderer is not done here.
 */
#pragma once
// A sprite face with expressions.
#include <map>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/EntityComponent.h"

namespace tarnwick {

enum class FaceExpression { Idle = 0, Aggressive = 1, Scared = 2, Dead = 3 };

using FaceSpritesDictionary = std::map<FaceExpression, engine::SpritePtr>;

class CCharacterFace : public quillon::EntityComponent<CCharacterFace> {
public:
    FaceSpritesDictionary FaceSprites;
    engine::Ref<engine::SpriteRenderer> FaceSR;
    engine::ReactiveProperty<FaceExpression> CurrentExpression{FaceExpression::Idle};

protected:
    // Returns to Idle on each enable, so an earlier Dead or Scared does not carry over.
    void OnComponentEnable() override { CurrentExpression = FaceExpression::Idle; }
};

}  // namespace tarnwick
