/*
 * Keeps a table of named scene builders and swaps the active scene on request. LoadScene only
 * records an index in _pending; ProcessPendingLoad later consumes it, and LoadNow tears the old
 * scene down and runs the builder on a fresh one. The persistent scene is left alone by that swap,
 * and only UnloadAll empties both. Both scenes are handed the same component index.
 */
#include "engine/core/SceneManager.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : _engine(engine),
      _index(std::make_unique<ActiveComponentIndex>(*this)),
      _persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1, _index.get())),
      _active(std::make_unique<Scene>("Untitled", -1, _index.get())) {}

SceneManager::~SceneManager() = default;

int SceneManager::Register(std::string name, Builder builder) {
    if (auto existing = IndexOf(name)) {
        // A known name gets its builder replaced in place, so the index handed out earlier stays
        // valid. With A and B registered, A again answers 0 and a new C answers 2.
        _entries[*existing].builder = std::move(builder);
        return *existing;
    }
    _entries.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(_entries.size()) - 1;
}

bool SceneManager::Has(const std::string& name) const {
    return IndexOf(name).has_value();
}

std::optional<int> SceneManager::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

bool SceneManager::LoadScene(const std::string& name) {
    auto index = IndexOf(name);
    if (!index) {
        Log::Error("Scene '" + name + "' is not registered");
        return false;
    }
    // One slot, not a queue: a later request in the same frame replaces this one, while a failed
    // request leaves it standing.
    _pending = *index;
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_entries.size())) {
        Log::Error("Scene build index " + std::to_string(buildIndex) + " is not registered");
        return false;
    }
    _pending = buildIndex;
    return true;
}

Task<bool> SceneManager::LoadSceneAsync(std::string name) {
    if (!LoadScene(name)) co_return false;
    // Entries are never removed, so the name LoadScene just found is still there.
    auto index = *IndexOf(name);
    // Wait until the load has happened in a frame, then one more frame so every new
    // behaviour has had its first frame.
    co_await WaitUntil([this, index] { return !_pending && _active->BuildIndex() == index; });
    co_await NextFrame();
    co_return true;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    return {_active.get(), _persistent.get()};
}

void SceneManager::ProcessPendingLoad() {
    if (!_pending) return;
    int index = *_pending;
    // Cleared before the load, so a builder that itself calls LoadScene has its request kept for
    // the next call.
    _pending.reset();
    LoadNow(index);
}

void SceneManager::LoadNow(int index) {
    // Destroy the old scene's objects first (disable, then destroy hooks), then build the new one.
    while (!_active->_roots.empty()) SceneObject::DestroyImmediate(_active->_roots.back().get());
    _active = std::make_unique<Scene>(_entries[index].name, index, _index.get());
    // A builder that throws a standard exception leaves its half-built scene active; the game goes
    // on with what was made so far.
    try {
        if (_entries[index].builder) _entries[index].builder(*_active);
    } catch (const std::exception& e) {
        Log::Error("Building scene '" + _entries[index].name + "' failed: " + e.what());
    }
}

void SceneManager::UnloadAll() {
    while (!_active->_roots.empty()) SceneObject::DestroyImmediate(_active->_roots.back().get());
    while (!_persistent->_roots.empty()) SceneObject::DestroyImmediate(_persistent->_roots.back().get());
}

}  // namespace engine
