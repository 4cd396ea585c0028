/*
 * Turns a JSON file into a config of UI entity records and transitions, resolving template names
 * through the catalog. Load reads and parses the text, FromJson checks its shape and fills the
 * config, and OnValidate then clears templates whose roots lack the needed component. What a
 * template carries is learnt by building it under a TemplateProbe. A wrong overall shape yields
 * null, while a fault inside one entry is logged and loading goes on, so a returned config can
 * hold null templates.
 */
#include "framework/ui/UIConfig.h"

#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextFile.h"
#include "framework/ui/UIEntity.h"
#include "framework/ui/UITransition.h"

namespace quillon {

namespace {

// Builds templates under one inactive holder, so nothing they make wakes up, and answers what
// their roots carry. The holder and everything under it go when the probe does.
class TemplateProbe {
public:
    TemplateProbe() : _holder(engine::SceneObject::Create("UIConfigProbe")) { _holder->SetActive(false); }
    ~TemplateProbe() { engine::SceneObject::DestroyImmediate(_holder); }
    TemplateProbe(const TemplateProbe&) = delete;
    TemplateProbe& operator=(const TemplateProbe&) = delete;

    // What a root was found to carry: the exact run-time class of its UIEntity, if it has one, and
    // whether it has a UITransition.
    struct Carried {
        std::optional<std::type_index> entity;
        bool transition = false;
    };

    // Builds a template on first sight and answers from the cache afterwards. The cache is keyed
    // by address, so templates must stay alive while the probe is in use. The returned reference
    // survives later probes, since std::map does not move its elements.
    const Carried& Probe(const UITemplate& prefab) {
        auto it = _seen.find(&prefab);
        if (it != _seen.end()) return it->second;
        Carried carried;
        // A build that gives no root is cached as carrying neither component, so both checks
        // reject the template.
        if (engine::SceneObject* root = prefab.Build(*_holder)) {
            if (UIEntity* entity = root->GetComponent<UIEntity>())
                carried.entity = std::type_index(typeid(*entity));
            carried.transition = root->GetComponent<UITransition>() != nullptr;
        }
        return _seen.emplace(&prefab, carried).first->second;
    }

private:
    engine::SceneObject* _holder;
    std::map<const UITemplate*, Carried> _seen;
};

// Prefix shared by the field errors: "ui.json" and "UIEntities[2].Prefab" give "[UIConfig]:
// ui.json: UIEntities[2].Prefab".
std::string Where(const std::string& source, const std::string& field) {
    return "[UIConfig]: " + source + ": " + field;
}

// Resolves a JSON value to a template. Both failures, a value that is no string and a name the
// catalog lacks, are logged here, so callers need not report a null again.
UITemplatePtr FindTemplate(const nlohmann::ordered_json& value, const UITemplateCatalog& catalog,
                           const std::string& source, const std::string& field) {
    if (!value.is_string()) {
        engine::Log::Error(Where(source, field) + " should be a template name.");
        return nullptr;
    }
    const std::string name = value.get<std::string>();
    UITemplatePtr found = catalog.Find(name);
    if (!found)
        engine::Log::Error(Where(source, field) + " names the template \"" + name +
                           "\", which does not exist.");
    return found;
}

}  // namespace

// Clears unsuitable templates but keeps their records and keys, so positions and key lookups stay
// as they were. Entries without a template are passed over silently.
void UIConfig::OnValidate() {
    TemplateProbe probe;
    for (UIEntityData& record : UIEntities) {
        if (!record.Prefab || probe.Probe(*record.Prefab).entity) continue;
        engine::Log::Error("[UIConfig]: " + record.Prefab->Name +
                           " should contain attached UIWindow script.");
        // Cleared after the message, which still reads the template's name.
        record.Prefab = nullptr;
    }
    // Keys are gathered first and cleared after the walk, so the entries being iterated, and the
    // template just named in the log, are not changed underneath it.
    std::vector<std::string> noted;
    for (const auto& [key, prefab] : Transitions.Entries()) {
        if (!prefab || probe.Probe(*prefab).transition) continue;
        engine::Log::Error("[UIConfig]: " + prefab->Name + " should contain attached UITransition script.");
        noted.push_back(key);
    }
    for (const std::string& key : noted) Transitions.Set(key, nullptr);
}

std::shared_ptr<UIConfig> UIConfig::FromJson(const nlohmann::ordered_json& json,
                                             const UITemplateCatalog& catalog, const std::string& source) {
    if (!json.is_object()) {
        engine::Log::Error("[UIConfig]: " + source + " should hold an object.");
        return nullptr;
    }
    auto config = std::make_shared<UIConfig>();
    // The type each named panel template builds, for the windows' accompanying panels.
    TemplateProbe probe;

    // Both sections are optional; a missing one leaves its part of the config empty.
    if (json.contains("UIEntities")) {
        const auto& entities = json["UIEntities"];
        if (!entities.is_array()) {
            engine::Log::Error(Where(source, "UIEntities") + " should be a list.");
            return nullptr;
        }
        for (std::size_t i = 0; i < entities.size(); ++i) {
            const std::string field = "UIEntities[" + std::to_string(i) + "]";
            const auto& record = entities[i];
            UIEntityData data;
            if (!record.is_object()) {
                engine::Log::Error(Where(source, field) + " should be an object.");
                // A malformed record still takes its place with default values, so UIEntities[3]
                // in the file is also index 3 in the config and in the log.
                config->UIEntities.push_back(std::move(data));
                continue;
            }
            if (record.contains("Prefab"))
                data.Prefab = FindTemplate(record["Prefab"], catalog, source, field + ".Prefab");
            if (record.contains("LoadAtStartUp")) {
                // A value of the wrong type is reported and the member keeps its default; 1 or
                // "true" is not converted.
                if (record["LoadAtStartUp"].is_boolean())
                    data.LoadAtStartUp = record["LoadAtStartUp"].get<bool>();
                else
                    engine::Log::Error(Where(source, field + ".LoadAtStartUp") + " should be true or false.");
            }
            if (record.contains("AccompanyingPanels")) {
                const auto& panels = record["AccompanyingPanels"];
                if (!panels.is_array()) {
                    engine::Log::Error(Where(source, field + ".AccompanyingPanels") + " should be a list.");
                } else {
                    // Filled apart and assigned once the list has been read. An empty list, or one
                    // whose names all failed, thus assigns an empty vector, while an absent or
                    // malformed field leaves the default.
                    std::vector<std::type_index> types;
                    for (std::size_t p = 0; p < panels.size(); ++p) {
                        const std::string panelField =
                            field + ".AccompanyingPanels[" + std::to_string(p) + "]";
                        UITemplatePtr panel = FindTemplate(panels[p], catalog, source, panelField);
                        if (!panel) continue;
                        // Accompanying panels are stored as classes, not templates: the name in
                        // the file leads to a template, and the probe tells which UIEntity class
                        // its root carries.
                        if (auto type = probe.Probe(*panel).entity)
                            types.push_back(*type);
                        else
                            engine::Log::Error(Where(source, panelField) + " builds no UIPanel.");
                    }
                    data.AccompanyingPanels = std::move(types);
                }
            }
            config->UIEntities.push_back(std::move(data));
        }
    }

    if (json.contains("Transitions")) {
        const auto& transitions = json["Transitions"];
        if (!transitions.is_object()) {
            engine::Log::Error(Where(source, "Transitions") + " should map keys to template names.");
            return nullptr;
        }
        // A key whose template could not be resolved is stored with null, so ContainsKey still
        // answers true for it. The ordered JSON type keeps the file's order, which Set preserves.
        for (const auto& [key, value] : transitions.items())
            config->Transitions.Set(key, FindTemplate(value, catalog, source, "Transitions." + key));
    }

    // Comes last, when all entries are in place. It makes a probe of its own, so a template
    // already built above for a panel list may be built once more.
    config->OnValidate();
    return config;
}

std::shared_ptr<UIConfig> UIConfig::Load(const std::string& path, const UITemplateCatalog& catalog) {
    const std::optional<std::string> text = engine::ReadTextFile(path);
    if (!text) {
        engine::Log::Error("[UIConfig]: can't read " + path);
        return nullptr;
    }
    // The last argument turns exceptions off: a syntax error comes back as a discarded value,
    // tested next. An empty file ends up there too.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::Error("[UIConfig]: " + path + " is not valid JSON.");
        return nullptr;
    }
    // The path doubles as the source name in the field errors.
    return FromJson(json, catalog, path);
}

}  // namespace quillon
