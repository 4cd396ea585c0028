#pragma once
// Something attached to a scene object. Plain components only get the creation and destruction
// hooks; behaviours (Behaviour.h) add the enable flag and the frame hooks.
#include <string>

#include "engine/core/ComponentTypeId.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    // The class it was added as.
    ComponentTypeId ClassId() const { return _addedAsId; }

protected:
    // Runs during attach when the object is active in the hierarchy, else when it first becomes so.
    virtual void Awake() {}
    // Runs once, after every disable of the destroyed tree.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class Behaviour;
    friend class ActiveComponentIndex;
    SceneObject* _sceneObject = nullptr;
    ComponentTypeId _addedAsId = nullptr;
    bool _indexed = false;  // listed by the scene's active-component index
    bool _awoken = false;
    bool _destroyed = false;
};

}  // namespace engine
