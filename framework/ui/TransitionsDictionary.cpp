/*
 * Finds keys by walking the stored pairs from the front, so if a key was put in twice through
 * Entries(), the first one counts.
 */
#include "framework/ui/TransitionsDictionary.h"

#include <algorithm>

namespace quillon {

void TransitionsDictionary::Set(const std::string& key, UITemplatePtr prefab) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    if (it != _entries.end()) {
        it->second = std::move(prefab);
        return;
    }
    _entries.emplace_back(key, std::move(prefab));
}

UITemplatePtr TransitionsDictionary::Find(const std::string& key) const {
    for (const auto& e : _entries)
        if (e.first == key) return e.second;
    return nullptr;
}

// True also for a key whose template is null, a case Find cannot tell from an unknown key.
bool TransitionsDictionary::ContainsKey(const std::string& key) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
}

}  // namespace quillon
