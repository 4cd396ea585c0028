// The wealth ranking against the stand-in game service: boards in list order, the failures that
// keep the old board, the own rank's texts, the uploads' conditions, the champions on the map and
// rows that are reused.
#include "features/ranking/RankingManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "features/RewardFixture.h"
#include "features/ranking/AreaSingleRank.h"
#include "features/ranking/HostUserInfo.h"
#include "features/ranking/SingleRank.h"
#include "game/world/components/CArea.h"
#include "game/world/components/CCity.h"
#include "game/world/components/CRegion.h"
#include "services/core/ServiceSettings.h"
#include "services/image/ImageLoadMgr.h"
#include "services/net/HttpUtils.h"
#include "support/NetFrames.h"
#include "tools/loopback/LoopbackService.h"
#include "tools/loopback/RankBoard.h"

namespace {

using features::RankingManager;
using features::SingleRank;

// Runs the ranking manager over real HTTP requests against a loopback service, so a test scripts a
// reply, triggers a request and steps the engine until the result shows. The constructor starts
// the service and stores its URL in the settings; Build then creates the loader, the label and the
// manager that use it. Replies arrive some frames after the call, which is why results are awaited
// with StepUntil, and the absence of a request is checked after a number of idle steps. Rows are
// made by hand and passed to the manager's update functions, as a scrolling list would reuse them.
class RankingTest : public reward_test::RewardTest {
protected:
    RankingTest() {
        engine::Settings::Clear();
        EXPECT_TRUE(service.Start());
        engine::Settings::Set(orvik::ServiceSettings::KeyGameServiceUrl, service.BaseUrl());
    }
    // The settings are global, so the service's URL is removed again before another test can read
    // it.
    ~RankingTest() override { engine::Settings::Clear(); }

    RankingManager* Build() {
        BootData();
        orvik::HttpUtils::Instance();
        auto* loaderObject = engine::SceneObject::Create("ImageLoadMgr");
        loader = loaderObject->AddComponent<orvik::ImageLoadMgr>();
        loader->persistentDataPath = dir.Path();
        rankLabel = engine::CreateUIObject("MyRank", nullptr)->AddComponent<engine::Label>();
        rankLabel->SetText("暂无");
        // The dependencies are assigned in the callback AddManager takes, and the Step after it
        // gives the manager a first frame before a test uses it.
        manager = AddManager<RankingManager>("Ranking", [&](RankingManager& m) {
            m.mData = data;
            m._ImageLoadMgr = loader;
            m.MyRankNums_Text = rankLabel;
        });
        Step();
        return manager;
    }
    bool StepUntil(const std::function<bool()>& done) { return testing_support::StepUntil(engine, done); }
    void Answer(const std::string& path, const std::string& body) {
        service.SetReply(path, loopback::Reply::Json(body));
    }
    // Gives a row only its medals and rank label; a test that looks at the avatar adds the image
    // itself.
    static SingleRank* MakeRow() {
        engine::SceneObject* row = engine::SceneObject::Create("Row");
        auto* rank = row->AddComponent<SingleRank>();
        for (auto& medal : rank->ranks) medal = engine::SceneObject::Create("Medal");
        rank->RankNum_Text = engine::CreateUIObject("Rank", row)->AddComponent<engine::Label>();
        return rank;
    }

    // Declared before the service and so destroyed after it: a board installed in the service
    // outlives it.
    loopback::RankBoard board{false};
    loopback::LoopbackService service;
    orvik::ImageLoadMgr* loader = nullptr;
    engine::Label* rankLabel = nullptr;
    RankingManager* manager = nullptr;
};

TEST_F(RankingTest, TheNationalBoardIsRankedInListOrderAndAReusedRowLosesItsMedal) {
    Build();
    // The reply's own index values 7, 3 and 9 contradict the list order on purpose: the expected
    // ranks 1 to 3 come from the position. The values also mix strings with a number, and the last
    // has 30 digits, far more than 64 bits hold.
    Answer("/rank/getrank",
           R"({"status":1,"data":[{"name":"甲","value":"900","index":7},{"name":"乙","value":800,"index":3},)"
           R"({"name":"丙","value":"123456789012345678901234567890","index":9}]})");
    manager->GetRankingList_All();
    ASSERT_TRUE(StepUntil([&] { return manager->all_Ranks.size() == 3; }));
    EXPECT_EQ(manager->all_Ranks[0].index, 1);
    EXPECT_EQ(manager->all_Ranks[2].index, 3);
    EXPECT_EQ(manager->all_Ranks[2].value, mpz_class("123456789012345678901234567890"));
    const auto body = nlohmann::json::parse(service.Requests().back().body);
    EXPECT_EQ(body["appid"], "tt5e0b97c13f80a2e6b1");
    EXPECT_EQ(body["ranktype"], 0);

    SingleRank* row = MakeRow();
    manager->allRankupdateFunc(1, &row->GetSceneObject());
    EXPECT_TRUE(row->ranks[1]->ActiveSelf());
    // Rank 2 lit ranks[1] a moment ago. Rank 8 has no medal, so the same row must switch that one
    // off and show the number instead.
    manager->all_Ranks[1].index = 8;
    manager->allRankupdateFunc(1, &row->GetSceneObject());
    for (auto& medal : row->ranks) EXPECT_FALSE(medal->ActiveSelf());
    EXPECT_EQ(row->RankNum_Text->Text(), "8");
}

TEST_F(RankingTest, AReusedRowWhosePlayerHasNoAvatarShowsTheDefaultPicture) {
    Build();
    loader->defalutSprite =
        engine::Sprite::Load(std::filesystem::path(RICH_ASSET_DIR) / "icons" / "avatar_default.png");
    const engine::SpritePtr previous =
        engine::Sprite::Load(std::filesystem::path(RICH_ASSET_DIR) / "icons" / "entry_rank.png");
    // If neither picture loaded, the closing comparison could succeed on two null sprites and
    // prove nothing.
    ASSERT_TRUE(loader->defalutSprite && previous);
    manager->all_Ranks.resize(2);
    manager->all_Ranks[0].avatar = "http://127.0.0.1:1/first.png";
    manager->all_Ranks[1].avatar = "";
    SingleRank* row = MakeRow();
    row->avatar_Img = engine::CreateUIObject("Avatar", &row->GetSceneObject())->AddComponent<engine::Image>();
    manager->allRankupdateFunc(0, &row->GetSceneObject());
    row->avatar_Img->SetSprite(previous);  // the first player's picture has arrived
    // The second player has no avatar to load, so nothing would later replace the first player's
    // picture; the update itself has to put in the default.
    manager->allRankupdateFunc(1, &row->GetSceneObject());
    EXPECT_EQ(row->avatar_Img->GetSprite(), loader->defalutSprite);
}

TEST_F(RankingTest, AFailedBoardReplyKeepsTheOldBoard) {
    Build();
    // A good board with one entry comes first, so each failure below has something to keep.
    Answer("/rank/getrank", R"({"status":1,"data":[{"name":"甲","value":"5"}]})");
    manager->GetRankingList_All();
    ASSERT_TRUE(StepUntil([&] { return manager->all_Ranks.size() == 1; }));
    struct Case {
        const char* name;
        loopback::Reply reply;
        const char* warning;
    };
    // The two warnings separate the failures: the one with 1 stands for a refused status, an
    // absent list or an HTTP error, the one with 2 for content that cannot be read, be it the
    // whole body or a single value.
    const Case cases[] = {
        {"status 0", loopback::Reply::Json(R"({"status":0,"data":[]})"), "获取排名1数据失败"},
        {"status 1 without a list", loopback::Reply::Json(R"({"status":1})"), "获取排名1数据失败"},
        {"garbage", loopback::Reply::Garbage(), "获取排名2数据失败"},
        {"a value that is no number", loopback::Reply::Json(R"({"status":1,"data":[{"value":"lots"}]})"),
         "获取排名2数据失败"},
        {"an error status", loopback::Reply::Json("{}", 500), "获取排名1数据失败"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same warning text serves several cases, so each needs its own capture; otherwise the
        // wait below would end at once on an older message.
        engine::LogCapture log;
        service.SetReply("/rank/getrank", c.reply);
        manager->GetRankingList_All();
        // Waits for the warning because the board, which must not change, gives no sign that the
        // reply has been handled.
        ASSERT_TRUE(StepUntil([&] { return log.Contains(engine::LogLevel::Warning, c.warning); }));
        ASSERT_EQ(manager->all_Ranks.size(), 1u);
        EXPECT_EQ(manager->all_Ranks[0].name, "甲");
    }
}

TEST_F(RankingTest, TheOwnRankShowsUpToOneHundredAndElseOffTheBoard) {
    struct Case {
        const char* total;
        const char* reply;  // null: no request is made
        const char* shown;
    };
    // Both limits are tested at their edges. A total of 9999999 sends nothing while 10000000 asks;
    // index 100 is still shown while 101 is off the board, and so is 0. A total that cannot be
    // read also sends nothing.
    const Case cases[] = {
        {"9999999", nullptr, "暂无"},
        {"10000000", R"({"status":1,"data":{"index":100}})", "100<size=40>名</size>"},
        {"50000000", R"({"status":1,"data":{"index":101}})", "未上榜"},
        {"50000000", R"({"status":1,"data":{"index":0}})", "未上榜"},
        {"not a number", nullptr, "暂无"},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        // Back to the placeholder, because the wait below recognises an answer by the text having
        // changed.
        rankLabel->SetText("暂无");
        store->SetString("MyAllGetMoeny", c.total);
        const std::size_t before = service.RequestCount("/rank/getuserrank");
        if (c.reply) Answer("/rank/getuserrank", c.reply);
        manager->GetUserRank();
        if (c.reply) {
            ASSERT_TRUE(StepUntil([&] { return rankLabel->Text() != "暂无"; }));
            // The total goes out as a JSON number here, unlike the upload, which sends a string.
            // Only cases with a reply get this far, so stoll never meets the unreadable total.
            EXPECT_EQ(nlohmann::json::parse(service.Requests().back().body)["value"], std::stoll(c.total));
        } else {
            testing_support::StepIdle(engine, 20);
            EXPECT_EQ(service.RequestCount("/rank/getuserrank"), before);
        }
        EXPECT_EQ(rankLabel->Text(), c.shown);
    }
}

TEST_F(RankingTest, UploadsWaitForTheUserInfoAndATotalAboveTenMillion) {
    board.Install(service);
    engine::LogCapture log;
    Build();
    data->SetAllMoney(20000000);  // saved every minute as the total the uploads read
    // Three minutes with a sufficient total: whatever is missing for an upload now can only be the
    // user info.
    Run(181);
    testing_support::StepIdle(engine, 20);
    EXPECT_EQ(service.RequestCount("/rank/setrank"), 0u) << "no user info asked yet";

    manager->OpenOrHideMyPanel(true);  // asks the host; the fallback name is stored first
    EXPECT_EQ(store->GetString("GameUserInfo_Name", ""), "神秘大咖");
    EXPECT_EQ(store->GetInt("FirstLoginGame", 0), 1);
    Run(180);
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/rank/setrank") == 2; }));
    const auto body = nlohmann::json::parse(service.Requests().back().body);
    EXPECT_TRUE(body["value"].is_string());
    EXPECT_EQ(body["value"], "20000000");
    EXPECT_EQ(body["name"], "神秘大咖");
    // Both uploads belong to the same player, so the nationwide board ends up with one entry.
    ASSERT_TRUE(StepUntil([&] { return board.Entries("PELMIX_All").size() == 1; }));

    // The limit is exclusive here: ten million is not uploaded, although the same total is enough
    // to ask for the own rank. The run spans several minute saves, so the lowered total has
    // reached the store.
    data->SetAllMoney(10000000);
    Run(180);
    testing_support::StepIdle(engine, 20);
    EXPECT_EQ(service.RequestCount("/rank/setrank"), 2u) << "exactly ten million is not uploaded";
}

TEST_F(RankingTest, TheLifetimeTotalIsSavedEveryMinuteAndADamagedOneReadsAsZero) {
    Build();
    // Larger than an unsigned 64-bit integer can hold, so a save that went through a built-in type
    // would change the digits.
    data->SetAllMoney(mpz_class("98765432109876543210"));
    Run(61);
    EXPECT_EQ(store->GetString("MyAllGetMoeny", ""), "98765432109876543210");
    // Text that merely begins with digits must not be read as 12; the whole value counts as
    // damaged and gives zero with a warning.
    store->SetString("MyAllGetMoeny", "12x");
    engine::LogCapture log;
    EXPECT_EQ(features::HostUserInfo::StoredLifetimeTotal(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "累计财富"));
}

// Adds provinces on the map to the ranking setup. MakeRegion and Board use the same numbered
// names, so entry i of a reply belongs to area i of the region, and a test varies only how many
// there are and which has no champion.
class ChampionTest : public RankingTest {
protected:
    // A region of `areas` provinces named 省0, 省1, ...
    tarnwick::CRegion* MakeRegion(int areas) {
        auto* region = engine::SceneObject::Create("Region")->AddComponent<tarnwick::CRegion>();
        for (int i = 0; i < areas; ++i) {
            engine::SceneObject* areaObject = engine::SceneObject::Create("Area");
            auto* area = areaObject->AddComponent<tarnwick::CArea>();
            area->MyName = "省" + std::to_string(i);
            engine::SceneObject* cityObject = engine::SceneObject::Create("City");
            auto* city = cityObject->AddComponent<tarnwick::CCity>();
            city->Show = engine::SceneObject::Create("Show")->AddComponent<engine::SpriteRenderer>();
            area->Cities.emplace_back(city);
            region->ChildAreas.emplace_back(area);
        }
        return region;
    }
    // Builds a successful province reply in which emptyProvince gets an empty user list; -1
    // matches no index and leaves every province with a champion. The avatar address contains the
    // province's number, so each champion asks for a picture of its own.
    static std::string Board(int provinces, int emptyProvince) {
        nlohmann::json data = nlohmann::json::array();
        for (int i = 0; i < provinces; ++i) {
            nlohmann::json users = nlohmann::json::array();
            if (i != emptyProvince)
                users.push_back(
                    {{"name", "王"}, {"avatar", "http://127.0.0.1:1/a" + std::to_string(i) + ".png"}});
            data.push_back({{"name", "省" + std::to_string(i)}, {"count", 1}, {"user", users}});
        }
        return nlohmann::json({{"status", 1}, {"data", data}}).dump();
    }
};

TEST_F(ChampionTest, EveryProvinceWithAChampionGetsItsAvatarAndAnEmptyOneIsSkipped) {
    Build();
    manager->cRegion = MakeRegion(4);
    // Three entries for four areas: the reply is still taken over as the board, but no avatar is
    // requested for any area.
    Answer("/rank/getrank", Board(3, -1));
    manager->GetRankingList_Area();
    ASSERT_TRUE(StepUntil([&] { return manager->area_Ranks.size() == 3; }));
    EXPECT_EQ(loader->TaskCount(), 0u) << "a board shorter than the region places no avatar";

    engine::LogCapture log;
    Answer("/rank/getrank", Board(4, 1));
    manager->GetRankingList_Area();
    // The previous board had three entries, so a size of four can only come from the new reply.
    ASSERT_TRUE(StepUntil([&] { return manager->area_Ranks.size() == 4; }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "获取排名2数据失败"));
    // Provinces 0, 2 and 3 make three tasks. Stopping at the empty province 1 would leave just
    // one.
    EXPECT_EQ(loader->TaskCount(), 3u) << "the provinces after the empty one still load";
}

TEST_F(ChampionTest, AReusedProvinceRowHidesTheSlotsItHasNoPlayersFor) {
    Build();
    Answer("/rank/getrank",
           R"({"status":1,"data":[{"name":"广东","count":3,"user":[{"name":"a"},{"name":"b"},{"name":"c"}]},)"
           R"({"name":"西藏","count":1,"user":[{"name":"d"}]}]})");
    manager->GetRankingList_Area();
    ASSERT_TRUE(StepUntil([&] { return manager->area_Ranks.size() == 2; }));
    engine::SceneObject* rowObject = engine::SceneObject::Create("AreaRow");
    auto* row = rowObject->AddComponent<features::AreaSingleRank>();
    row->Count_Text = engine::CreateUIObject("Count", rowObject)->AddComponent<engine::Label>();
    // Three slots match the first province's three players, so showing the second province, with
    // one player, leaves two slots to hide.
    for (int j = 0; j < 3; ++j) row->SingleRanks.emplace_back(MakeRow());
    // The full province goes first: without it the later checks could not tell a slot that was
    // hidden from one never shown.
    manager->areaRankupdateFunc(0, rowObject);
    EXPECT_TRUE(row->SingleRanks[2]->GetSceneObject().ActiveSelf());
    manager->areaRankupdateFunc(1, rowObject);
    EXPECT_TRUE(row->SingleRanks[0]->GetSceneObject().ActiveSelf());
    EXPECT_EQ(row->SingleRanks[0]->Name, "d");
    EXPECT_FALSE(row->SingleRanks[1]->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(row->SingleRanks[2]->GetSceneObject().ActiveSelf());
    EXPECT_EQ(row->Count_Text->Text(), "1人");
}

TEST(RankBoard, UploadsRankPlayersAndProvincesByTheirTotals) {
    loopback::RankBoard board(false);
    // Calls the board directly with a made-up request, no server involved, and returns the reply's
    // body for the status checks.
    auto upload = [&](const char* id, const char* value, const char* rankid) {
        loopback::RecordedRequest r;
        r.body = nlohmann::json({{"rankid", rankid}, {"userid", id}, {"name", id}, {"value", value}}).dump();
        return board.SetRank(r).body;
    };
    EXPECT_NE(upload("a", "300", "PELMIX_All").find("\"status\":1"), std::string::npos);
    // The totals are chosen so that text order would fail: compared as strings, 1000 would come
    // last, behind 300 and 20, but as numbers it comes first.
    upload("b", "1000", "PELMIX_All");
    upload("c", "20", "PELMIX_All");
    // An exponent form is refused with status 0 and leaves no entry, which is why three are
    // counted below.
    EXPECT_NE(upload("d", "1e5", "PELMIX_All").find("\"status\":0"), std::string::npos);
    loopback::RecordedRequest get;
    get.body = R"({"rankid":"PELMIX_All","ranktype":0})";
    const auto all = nlohmann::json::parse(board.GetRank(get).body)["data"];
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]["userid"], "b");
    EXPECT_EQ(all[2]["userid"], "c");
    loopback::RecordedRequest mine;
    // A total of 500 falls between 1000 and 300, which gives index 2, counted from one.
    mine.body = R"({"rankid":"PELMIX_All","value":500,"ranktype":0})";
    EXPECT_EQ(nlohmann::json::parse(board.GetUserRank(mine).body)["data"]["index"], 2);
}

}  // namespace
