#pragma once
// The UI configuration asset: every window and panel to create, in creation order, and the
// transitions by key. Read from JSON under assets/config/ against a catalogue of templates:
//
//   { "UIEntities": [ { "Prefab": "WMain", "LoadAtStartUp": true, "AccompanyingPanels": ["PTop"] },
//                     { "Prefab": "PShop" } ],
//     "Transitions": { "CrossFade": "TCrossFade" } }
//
// "LoadAtStartUp" defaults to false and "AccompanyingPanels" is optional. An entry that names an
// unknown template is a logged error that clears that entry's template; a file that cannot be
// read or whose top level is malformed is a logged error and answers null.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ui/TransitionsDictionary.h"
#include "framework/ui/UIEntityData.h"
#include "framework/ui/UITemplateCatalog.h"

namespace quillon {

class UIConfig {
public:
    std::vector<UIEntityData> UIEntities;
    TransitionsDictionary Transitions;

    // The check an edit of the asset runs: a template whose root carries no entity (or, for a
    // transition, no transition) is reported and cleared; the record or the key stays. Builds each
    // template once under an inactive holder, so it needs a running engine.
    void OnValidate();

    // `source` names the file in the log lines. Runs OnValidate on the result.
    static std::shared_ptr<UIConfig> FromJson(const nlohmann::ordered_json& json,
                                              const UITemplateCatalog& catalog, const std::string& source);
    static std::shared_ptr<UIConfig> Load(const std::string& path, const UITemplateCatalog& catalog);
};

}  // namespace quillon
