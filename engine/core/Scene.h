#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ActiveComponentIndex;
class Engine;
class SceneObject;

class Scene {
public:
    // A scene made by a scene manager shares its index of active components.
    Scene(std::string name, int buildIndex, ActiveComponentIndex* index = nullptr)
        : _name(std::move(name)), _buildIndex(buildIndex), _index(index) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    // Creates a root object in this scene.
    SceneObject* CreateObject(std::string name);

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Engine;
    std::string _name;
    int _buildIndex;
    ActiveComponentIndex* _index;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace engine
