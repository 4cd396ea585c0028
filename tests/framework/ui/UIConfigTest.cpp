// Reading the configuration from JSON and checking its templates.
#include <filesystem>
#include <fstream>

#include "UITestFixture.h"

namespace uitest {
namespace {

// Holds a catalog of four templates: two UI entities, a transition, and a bare object with no
// behaviour. Naming one of them in the wrong section of the JSON is how the tests provoke
// validation errors.
class UIConfigRead : public UITest {
protected:
    UIConfigRead() {
        catalog.Register("A", Template<WindowA>("A")->Build);
        catalog.Register("P", Template<PanelP>("P")->Build);
        catalog.Register("Cross", Template<ScriptedTransition>("Cross")->Build);
        // Builds a valid object that carries no UI component, so the name resolves but validation
        // has something to reject.
        catalog.Register("Empty", [](engine::SceneObject& parent) {
            auto* object = engine::SceneObject::Create("Empty");
            object->SetParent(&parent);
            return object;
        });
    }
    // The ordered JSON type keeps keys as written, which the check on transition order depends on.
    // "ui.json" is just the source name that shows up in logged messages; no file is read.
    std::shared_ptr<quillon::UIConfig> Read(const char* text) {
        return quillon::UIConfig::FromJson(nlohmann::ordered_json::parse(text), catalog, "ui.json");
    }
    quillon::UITemplateCatalog catalog;
};

TEST_F(UIConfigRead, RecordsTransitionsAndAccompanyingPanels) {
    // "Z" is written before "CrossFade" on purpose, since sorting would swap them.
    auto config = Read(R"({"UIEntities": [{"Prefab": "A", "LoadAtStartUp": true, "AccompanyingPanels": ["P"]},
                                          {"Prefab": "P"}],
                           "Transitions": {"Z": "Cross", "CrossFade": "Cross"}})");
    ASSERT_TRUE(config);
    ASSERT_EQ(config->UIEntities.size(), 2u);
    EXPECT_EQ(config->UIEntities[0].Prefab->Name, "A");
    EXPECT_TRUE(config->UIEntities[0].LoadAtStartUp);
    // Panel names are turned into the types their templates carry, so "P" is stored as the type of
    // PanelP.
    EXPECT_EQ(*config->UIEntities[0].AccompanyingPanels, (std::vector<std::type_index>{typeid(PanelP)}));
    EXPECT_FALSE(config->UIEntities[1].LoadAtStartUp);
    // A missing list stays unset, which is distinct from an empty list.
    EXPECT_FALSE(config->UIEntities[1].AccompanyingPanels);
    // Stored order, not sorted.
    ASSERT_EQ(config->Transitions.Count(), 2u);
    EXPECT_EQ(config->Transitions.Entries()[0].first, "Z");
    // Probing built nothing that stays.
    engine.Step();
    EXPECT_EQ(engine.Scenes().FindFirstActiveOfType<WindowA>(), nullptr);
}

TEST_F(UIConfigRead, AnUnknownTemplateIsAnErrorForThatEntryOnly) {
    engine::LogCapture log;
    auto config =
        Read(R"({"UIEntities": [{"Prefab": "Nope"}, {"Prefab": "A"}], "Transitions": {"K": "Gone"}})");
    ASSERT_TRUE(config);
    // The failed entry keeps its place with an empty template, so the indexes of later entries
    // still match the JSON. A transition likewise keeps its key and finds nothing.
    EXPECT_FALSE(config->UIEntities[0].Prefab);
    EXPECT_TRUE(config->UIEntities[1].Prefab);
    EXPECT_TRUE(config->Transitions.ContainsKey("K"));
    EXPECT_FALSE(config->Transitions.Find("K"));
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "[UIConfig]: ui.json: UIEntities[0].Prefab names the template \"Nope\", which does not exist."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Transitions.K names the template \"Gone\""));
    // The manager creates what is left.
    MakeManager(config);
    EXPECT_NE(manager->ResolveUIEntity<WindowA>(), nullptr);
}

TEST_F(UIConfigRead, ValidationClearsTemplatesWithoutTheirBehaviour) {
    engine::LogCapture log;
    // "Empty" has no behaviour at all, "Cross" is a transition listed as an entity, and "A" is a
    // window listed as a transition. "P" and "U" are correct and must survive beside them.
    auto config = Read(R"({"UIEntities": [{"Prefab": "Empty"}, {"Prefab": "Cross"}, {"Prefab": "P"}],
                           "Transitions": {"T": "A", "U": "Cross"}})");
    ASSERT_TRUE(config);
    EXPECT_FALSE(config->UIEntities[0].Prefab);
    EXPECT_FALSE(config->UIEntities[1].Prefab);
    EXPECT_TRUE(config->UIEntities[2].Prefab);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[UIConfig]: Empty should contain attached UIWindow script."));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[UIConfig]: A should contain attached UITransition script."));
    EXPECT_TRUE(config->Transitions.ContainsKey("T"));
    EXPECT_FALSE(config->Transitions.Find("T"));
    EXPECT_TRUE(config->Transitions.Find("U"));
}

TEST_F(UIConfigRead, UnreadableOrMalformedFilesAnswerNull) {
    engine::LogCapture log;
    EXPECT_FALSE(quillon::UIConfig::Load("/nonexistent/ui.json", catalog));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[UIConfig]: can't read /nonexistent/ui.json"));
    const std::string path = std::string(RICH_TEST_BINARY_DIR) + "/ui_config_broken.json";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Load opens the file.
    std::ofstream(path) << "{ not json";
    EXPECT_FALSE(quillon::UIConfig::Load(path, catalog));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not valid JSON"));
    // Valid JSON of the wrong shape: an object where a list belongs rejects the whole
    // configuration, whereas a bad entry inside a list loses only its template.
    EXPECT_FALSE(Read(R"({"UIEntities": {"Prefab": "A"}})"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[UIConfig]: ui.json: UIEntities should be a list."));
}

// A folder of that name, and a file whose read fails (the process's own memory at offset 0).
TEST_F(UIConfigRead, AnUnreadableFileIsOneLoggedLineAndAnswersNull) {
    const std::string folder = std::string(RICH_TEST_BINARY_DIR) + "/ui_config_folder.json";
    std::filesystem::create_directories(folder);
    std::vector<std::string> unreadable{folder};
    // This path exists on Linux but not on every platform; elsewhere the folder is the only case.
    if (std::filesystem::exists("/proc/self/mem")) unreadable.emplace_back("/proc/self/mem");
    for (const std::string& path : unreadable) {
        // A new capture for each path keeps the count of exactly one line separate per file.
        engine::LogCapture log;
        EXPECT_FALSE(quillon::UIConfig::Load(path, catalog)) << path;
        ASSERT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[UIConfig]: can't read " + path));
    }
}

}  // namespace
}  // namespace uitest
