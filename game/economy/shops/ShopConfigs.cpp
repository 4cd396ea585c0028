/*
 * Reads the three shop configurations and the tap upgrade tuning from JSON and checks that their
 * numbers fit the price rules. Each Load gives LoadConfigFile a lambda that calls ReadFrom with
 * the type's name as owner. ReadFrom fetches the fields and then checks them, joining owner and
 * field name so that a message can point at, say, UpgradeTuning.InitUpgradeInfo. The helpers at
 * the top hold the limits that several shops share.
 */
#include "game/economy/shops/ShopConfigs.h"

#include <set>

namespace tarnwick {

namespace {
// Prices at or below zero would make a row free or pay the buyer; a growth below 1 would make
// later levels cheaper, and one of 1 or less never ends the level loop of a damaged save early.
void RequirePrice(std::int64_t cost, const std::string& owner) {
    RequireField(cost > 0, owner + ".ItemCost_int", "should be above 0");
}
// Both ends are excluded: 1 and 100 are refused, 1.15 is accepted.
void RequireGrowth(float g, const std::string& owner) {
    RequireField(g > 1.0f && g < 100.0f, owner + ".UpgradeItemValueAdded", "should lie between 1 and 100");
}
// Both ends are allowed. 0 means no bonus and is also the default of an entry without the field;
// the upper end of 10 stands for +1000 %.
void RequireFraction(float f, const std::string& owner) {
    RequireField(f >= 0.0f && f <= 10.0f, owner + ".AdditionNums", "should lie between 0 and 10");
}
// A row's code is this prefix plus its index. With an empty prefix the first rows of two shops
// would both have the code 0.
void RequireCoding(const std::string& coding, const std::string& field) {
    RequireField(!coding.empty(), field, "should not be empty");
}
// Works for any row type with an ItemsName_str. The set's insert reports false in second when the
// name is already there, so the names A, B, A fail at the third row. The comparison is exact, so a
// difference in case or spacing makes another name.
template <typename Item>
void RequireRows(const std::vector<Item>& rows, const std::string& field) {
    RequireField(!rows.empty(), field, "should hold at least one row");
    std::set<std::string> names;
    for (const Item& row : rows)
        RequireField(names.insert(row.ItemsName_str).second, field,
                     "names \"" + row.ItemsName_str + "\" twice");
}
}  // namespace

void EariningSingleItems::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Required(json, owner, "ItemsName_str", ItemsName_str);
    Required(json, owner, "ItemsIcon_spr", ItemsIcon_spr);
    Required(json, owner, "ItemCost_int", ItemCost_int);
    Required(json, owner, "ItemValueAdded_int", ItemValueAdded_int);
    Required(json, owner, "UpgradeItemValueAdded", UpgradeItemValueAdded);
    RequirePrice(ItemCost_int, owner);
    // An income item has to add something, so 0 is refused here, unlike for the corporate assets
    // in SingleItems.
    RequireField(ItemValueAdded_int > 0, owner + ".ItemValueAdded_int", "should be above 0");
    RequireGrowth(UpgradeItemValueAdded, owner);
}

void EariningConfiguration::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Required(json, owner, "EariningName_str", EariningName_str);
    Required(json, owner, "EariningCoding_str", EariningCoding_str);
    Optional(json, owner, "EariningIcon_spr", EariningIcon_spr);
    Required(json, owner, "MyEariningSingeItems", MyEariningSingeItems);
    // Checked after the reads, since both checks look at the values just filled in.
    RequireCoding(EariningCoding_str, owner + ".EariningCoding_str");
    RequireRows(MyEariningSingeItems, owner + ".MyEariningSingeItems");
}

// The text passed as owner becomes the start of every field path that ReadFrom builds for its
// checks.
std::shared_ptr<const EariningConfiguration> EariningConfiguration::Load(const std::filesystem::path& path) {
    return LoadConfigFile<EariningConfiguration>(
        path, [](const ConfigJson& j, EariningConfiguration& c) { c.ReadFrom(j, "EariningConfiguration"); });
}

// Follows the income item, with two differences: the value added is held in 32 bits, and the entry
// can carry a bonus fraction.
void RecruitmentItems::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Required(json, owner, "ItemsName_str", ItemsName_str);
    Required(json, owner, "ItemsIcon_spr", ItemsIcon_spr);
    Required(json, owner, "ItemCost_int", ItemCost_int);
    Required(json, owner, "ItemValueAdded_int", ItemValueAdded_int);
    Required(json, owner, "UpgradeItemValueAdded", UpgradeItemValueAdded);
    // May be left out; the default of 0 then passes the fraction check below.
    Optional(json, owner, "AdditionNums", AdditionNums);
    RequirePrice(ItemCost_int, owner);
    RequireField(ItemValueAdded_int > 0, owner + ".ItemValueAdded_int", "should be above 0");
    RequireGrowth(UpgradeItemValueAdded, owner);
    RequireFraction(AdditionNums, owner);
}

void RecruitmentConfiguration::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Required(json, owner, "RecruitmentName_str", RecruitmentName_str);
    Required(json, owner, "RecruitmentCoding_str", RecruitmentCoding_str);
    Optional(json, owner, "RecruitmentIcon_spr", RecruitmentIcon_spr);
    Required(json, owner, "MyRecruitmentItems", MyRecruitmentItems);
    // This switch has to be given even though the fractions of the rows are optional:
    // RecruitmentPanel copies AdditionNums to a row only when it is on.
    Required(json, owner, "Addition", Addition);
    RequireCoding(RecruitmentCoding_str, owner + ".RecruitmentCoding_str");
    RequireRows(MyRecruitmentItems, owner + ".MyRecruitmentItems");
}

std::shared_ptr<const RecruitmentConfiguration> RecruitmentConfiguration::Load(
    const std::filesystem::path& path) {
    return LoadConfigFile<RecruitmentConfiguration>(
        path,
        [](const ConfigJson& j, RecruitmentConfiguration& c) { c.ReadFrom(j, "RecruitmentConfiguration"); });
}

// An asset has no growth factor, so no growth check is made here, and ItemCost_int is its one
// price.
void SingleItems::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Required(json, owner, "ItemsName_str", ItemsName_str);
    Required(json, owner, "ItemsIcon_spr", ItemsIcon_spr);
    Required(json, owner, "ItemCost_int", ItemCost_int);
    Required(json, owner, "ItemValueAdded_int", ItemValueAdded_int);
    Optional(json, owner, "AdditionNums", AdditionNums);
    RequirePrice(ItemCost_int, owner);
    // 0 is allowed: such an asset simply does not gain value over time.
    RequireField(ItemValueAdded_int >= 0, owner + ".ItemValueAdded_int", "should not be negative");
    RequireFraction(AdditionNums, owner);
}

void TaskConfiguration::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Required(json, owner, "TaskName_str", TaskName_str);
    Required(json, owner, "TaskCoding_str", TaskCoding_str);
    Optional(json, owner, "TaskIcon_spr", TaskIcon_spr);
    Required(json, owner, "MySingeItems", MySingeItems);
    Required(json, owner, "Addition", Addition);
    RequireCoding(TaskCoding_str, owner + ".TaskCoding_str");
    RequireRows(MySingeItems, owner + ".MySingeItems");
}

std::shared_ptr<const TaskConfiguration> TaskConfiguration::Load(const std::filesystem::path& path) {
    return LoadConfigFile<TaskConfiguration>(
        path, [](const ConfigJson& j, TaskConfiguration& c) { c.ReadFrom(j, "TaskConfiguration"); });
}

// Both fields are required. The defaults in the struct matter only to code that makes an
// UpgradeTuning without reading one.
void UpgradeTuning::ReadFrom(const ConfigJson& json, const std::string& owner) {
    // Doubles, as the price rule computes in doubles: 1.15 stays 1.15, not its nearest float.
    auto readDouble = [&](const char* name, double& out) {
        const std::string field = owner + "." + name;
        // Presence is tested before the type, so a field left out is reported as missing and not
        // as a wrong type.
        RequireField(json.contains(name), field, "is missing");
        RequireField(json[name].is_number(), field, "should be a number");
        out = json[name].get<double>();
    };
    readDouble("InitUpgradeInfo", InitUpgradeInfo);
    readDouble("UpgradeIncreaseNums", UpgradeIncreaseNums);
    // Both ends are excluded. The limit of 1e15 lies below 2^53, so whole gains up to it are exact
    // in a double.
    RequireField(InitUpgradeInfo > 0 && InitUpgradeInfo < 1e15, owner + ".InitUpgradeInfo",
                 "should lie between 0 and 1e15");
    RequireField(UpgradeIncreaseNums > 1 && UpgradeIncreaseNums < 100, owner + ".UpgradeIncreaseNums",
                 "should lie between 1 and 100");
}

std::shared_ptr<const UpgradeTuning> UpgradeTuning::Load(const std::filesystem::path& path) {
    return LoadConfigFile<UpgradeTuning>(
        path, [](const ConfigJson& j, UpgradeTuning& c) { c.ReadFrom(j, "UpgradeTuning"); });
}

}  // namespace tarnwick
