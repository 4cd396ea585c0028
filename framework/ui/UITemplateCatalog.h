#pragma once
// The templates a UI configuration may name, by name. Static libraries drop self-registering
// objects, so whoever builds the scene fills a catalogue explicitly and hands it to the config.
#include <map>
#include <string>

#include "framework/ui/UITemplate.h"

namespace quillon {

class UITemplateCatalog {
public:
    // A second template of the same name replaces the first.
    void Register(const std::string& name, UITemplate::Builder builder);
    // Null when no template of that name is registered.
    UITemplatePtr Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return _templates.contains(name); }

private:
    std::map<std::string, UITemplatePtr> _templates;
};

}  // namespace quillon
