#pragma once
// Scenes are registered as builder functions by name; the build index is the registration order.
// Loading replaces every loaded scene but the one that keeps objects across loads.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/ActiveComponentIndex.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Engine;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    int Register(std::string name, Builder builder);
    bool Has(const std::string& name) const;
    // Takes effect at the start of the next frame.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    // Ends on the frame after the new scene was built; false when no such scene is registered.
    Task<bool> LoadSceneAsync(std::string name);

    Scene& ActiveScene() { return *_active; }
    Scene& PersistentScene() { return *_persistent; }
    std::vector<Scene*> LoadedScenes();

    // Components on objects active in the hierarchy, in tree order; answered from per-type lists
    // kept up to date as objects change, not by searching the scenes.
    template <typename T>
    T* FindFirstActiveOfType() {
        return _index->FirstOfType<T>();
    }
    template <typename T>
    std::vector<T*> FindAllActiveOfType() {
        return _index->AllOfType<T>();
    }
    ActiveComponentIndex& ActiveComponents() { return *_index; }

    // Called by the engine at the start of a frame.
    void ProcessPendingLoad();
    // Destroys every object of every scene (quit and shutdown).
    void UnloadAll();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    std::optional<int> IndexOf(const std::string& name) const;
    void LoadNow(int index);

    Engine& _engine;
    std::vector<Entry> _entries;
    // Declared before the scenes: their objects leave it while the scenes are freed.
    std::unique_ptr<ActiveComponentIndex> _index;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    std::optional<int> _pending;
};

}  // namespace engine
