/*
 * Keeps templates as shared constants, so a pointer already handed out by `Find` outlives a
 * replacement.
 */
#include "framework/ui/UITemplateCatalog.h"

#include <stdexcept>

namespace quillon {

void UITemplateCatalog::Register(const std::string& name, UITemplate::Builder builder) {
    // Checked before the map is touched, so a rejected call leaves an earlier template in place.
    if (!builder) throw std::invalid_argument("builder");
    _templates[name] = std::make_shared<const UITemplate>(UITemplate{name, std::move(builder)});
}

UITemplatePtr UITemplateCatalog::Find(const std::string& name) const {
    auto it = _templates.find(name);
    return it == _templates.end() ? nullptr : it->second;
}

}  // namespace quillon
