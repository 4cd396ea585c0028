#pragma once
// The options a developer's console shows: the balance and the level to read and set, and a
// wipe of the save that ends the app. One instance per running engine, made on first use. Its
// listeners hear the name of each property that changed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "engine/async/Task.h"

namespace features {

class DebugOptions {
public:
    using PropertyChanged = std::function<void(const std::string& property)>;

    static DebugOptions& Current();

    bool ProfilerEnabled() const { return true; }
    void SetProfilerEnabled(bool) {}
    mpz_class CurrentMoney() const;
    void SetCurrentMoney(const mpz_class& value);
    std::int32_t CurrentLevel() const;
    void SetCurrentLevel(std::int32_t value);
    // Stops the game, empties the store and quits: the next start is a fresh save.
    engine::Task<void> ResetData();

    void AddPropertyChanged(PropertyChanged listener) { _listeners.push_back(std::move(listener)); }

private:
    void Notify(const std::string& property);
    std::vector<PropertyChanged> _listeners;
};

}  // namespace features
