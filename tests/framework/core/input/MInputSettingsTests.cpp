// Input settings read from a JSON asset: overrides over defaults, and a clear error for a bad file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/input/MInputSettings.h"

using quillon::MInputSettings;

namespace {

// The stream is a temporary that dies at the end of its statement, so the text is flushed and the
// file closed before the path reaches Load. An existing file of the same name is overwritten; the
// calling test removes it.
std::string WriteTemp(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path) << text;
    return path.string();
}

}  // namespace

TEST(MInputSettingsTest, KeysOverrideTheirFieldsAndTheRestKeepTheDefaults) {
    const auto path =
        WriteTemp("minput_ok.json", R"({"_tapMaxHoldTime": 0.25, "_useSmoothAnchorMovement": false})");
    // ASSERT rather than EXPECT, because the lines below dereference the result.
    const auto s = MInputSettings::Load(path);
    ASSERT_TRUE(s);
    // 0.25 is a power of two and so exact in single precision, which lets this compare with plain
    // equality.
    EXPECT_EQ(s->_tapMaxHoldTime, 0.25f);
    EXPECT_FALSE(s->_useSmoothAnchorMovement);
    EXPECT_EQ(s->_swipeResetDistance, 100.0f);
    EXPECT_EQ(s->_secondVerticalSwipeSensitivity, 0.55f);
    std::filesystem::remove(path);
}

TEST(MInputSettingsTest, ABadFileOrFieldIsLoggedByNameAndGivesNothing) {
    engine::Log::SetStderr(false);
    const auto wrongType = WriteTemp("minput_type.json", R"({"_swipeResetDistance": "far"})");
    const auto broken = WriteTemp("minput_broken.json", "{");
    // One capture can serve both bad files because each check looks for text the other file's name
    // and content do not contain.
    engine::LogCapture log;
    EXPECT_FALSE(MInputSettings::Load(wrongType));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_swipeResetDistance"));
    EXPECT_FALSE(MInputSettings::Load(broken));
    // A lone brace has no field to blame, so here the log has to name the file.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "minput_broken.json"));
    EXPECT_FALSE(MInputSettings::Load("/nonexistent/minput.json"));
    std::filesystem::remove(wrongType);
    std::filesystem::remove(broken);
    engine::Log::SetStderr(true);
}

// A folder of that name, and a file whose read fails (the process's own memory at offset 0).
TEST(MInputSettingsTest, AnUnreadableFileIsOneLoggedLineAndGivesNothing) {
    engine::Log::SetStderr(false);
    const auto folder = std::filesystem::path(RICH_TEST_BINARY_DIR) / "minput_folder.json";
    std::filesystem::create_directories(folder);
    std::vector<std::string> unreadable{folder.string()};
    if (std::filesystem::exists("/proc/self/mem")) unreadable.emplace_back("/proc/self/mem");
    for (const auto& path : unreadable) {
        // A fresh capture for each path, so the count of one line below is per file and not a
        // running total.
        engine::LogCapture log;
        EXPECT_FALSE(MInputSettings::Load(path)) << path;
        ASSERT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[MInput]: " + path + " can't be read"));
    }
    std::filesystem::remove_all(folder);
    engine::Log::SetStderr(true);
}
