#pragma once
// Transition key -> transition template, kept in stored order. Keys compare exactly.
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/UITemplate.h"

namespace quillon {

class TransitionsDictionary {
public:
    using Entry = std::pair<std::string, UITemplatePtr>;

    // A new key goes to the end; a known key keeps its place and takes the new template.
    void Set(const std::string& key, UITemplatePtr prefab);
    // Null when the key is unknown or its template was cleared.
    UITemplatePtr Find(const std::string& key) const;
    bool ContainsKey(const std::string& key) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    std::vector<Entry>& Entries() { return _entries; }
    std::size_t Count() const { return _entries.size(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace quillon
