/*
 * Holds a named scene and owns its root objects; deeper objects belong to their parents. The
 * friend classes edit the root list directly when objects move or are destroyed.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class SceneObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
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
    // -1 for the two scenes SceneManager makes itself.
    int _buildIndex;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace engine
