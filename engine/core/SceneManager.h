#pragma once
// Scenes are registered as builder functions by name; the build index is the registration order.
// Loading replaces every loaded scene but the one that keeps objects across loads.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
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

    template <typename T>
    T* FindFirstActiveOfType() {
        for (Scene* scene : LoadedScenes())
            for (auto& root : scene->Roots())
                if (auto* found = root->GetComponentInChildren<T>(false)) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindAllActiveOfType() {
        std::vector<T*> out;
        for (Scene* scene : LoadedScenes())
            for (auto& root : scene->Roots()) root->GetComponentsInChildren<T>(out, false);
        return out;
    }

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
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    std::optional<int> _pending;
};

}  // namespace engine
