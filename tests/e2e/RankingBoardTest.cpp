// The real game against the loopback game service: a board that the service does not give (no
// answer until the time-out, an error, a reply over the size limit, a reply of the wrong shape)
// tells the player it could not be loaded instead of "loading" for the rest of the launch; a
// board that comes shows its rows.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "e2e/support/GameFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "features/ranking/RankingManager.h"
#include "tools/loopback/LoopbackService.h"
#include "tools/loopback/RankBoard.h"

namespace {

using features::RankingManager;

class RankingBoardTest : public e2e::GameFixture {
protected:
    struct Boards {
        std::string national, provinces;
        std::size_t nationalRows = 0, provinceRows = 0;
    };
    // Runs the game past both board requests and the reply time-out; answers the boards' texts.
    Boards RunAgainst(loopback::LoopbackService& service) {
        Boards seen;
        const Player player = [&](engine::Engine&) {
            RankingManager* ranking = Find<RankingManager>();
            if (!ranking) return;
            seen.national = ranking->AllRankState_Text ? ranking->AllRankState_Text->Text() : "";
            seen.provinces = ranking->AreaRankState_Text ? ranking->AreaRankState_Text->Text() : "";
            seen.nationalRows = ranking->all_Ranks.size();
            seen.provinceRows = ranking->area_Ranks.size();
            // A reply comes over a real socket: while a board is asked for and not yet settled,
            // give the service's threads real time, as a phone's clock would. Game time stays on
            // the fixed step, so the time-out still falls 30 s of game time after the request.
            const auto settled = [](const std::string& text, std::size_t rows) {
                return text == RankingManager::BoardFailedText || rows > 0 ? 1u : 0u;
            };
            if (service.RequestCount("/rank/getrank") >
                settled(seen.national, seen.nationalRows) + settled(seen.provinces, seen.provinceRows))
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        };
        // The boards are asked for 5 s and 10 s after the main scene starts; 30 s more for the
        // time-out of the second.
        EXPECT_EQ(Run(46, player, {{"game_service.base_url", service.BaseUrl()}}), 0);
        return seen;
    }
};

std::string OversizeBoard() {
    std::string body = R"({"status":1,"data":[)";
    const std::string entry = R"({"userid":"u","name":"大亨","avatar":"","value":"123456789012345678"},)";
    while (body.size() < 1100 * 1024) body += entry;
    body.back() = ']';
    return body + "}";
}

TEST_F(RankingBoardTest, ABoardTheServiceDoesNotGiveSaysItCouldNotBeLoaded) {
    struct Case {
        const char* name;
        loopback::Reply reply;
        const char* logged;  // what the failure left in the log: the path the reply took
    };
    const Case cases[] = {
        {"no answer until the time-out", loopback::Reply::NoAnswer(), "Request timeout"},
        {"an error status", loopback::Reply::Json(R"({"msg":"down"})", 503), "HTTP/1.1 503"},
        {"a refused reply", loopback::Reply::Json(R"({"status":0,"data":[]})"), "获取排名1数据失败"},
        {"a reply over the size limit", loopback::Reply::Json(OversizeBoard()), "Response too large"},
        {"a list that is not a list", loopback::Reply::Json(R"({"status":1,"data":{"name":"北京"}})"),
         "获取排名2数据失败"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedPlayedSave();
        loopback::RankBoard board;
        loopback::LoopbackService service;
        board.Install(service);
        ASSERT_TRUE(service.Start(0));
        service.SetReply("/rank/getrank", c.reply);
        engine::LogCapture log;
        const Boards boards = RunAgainst(service);
        EXPECT_EQ(service.RequestCount("/rank/getrank"), 2u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
        EXPECT_EQ(boards.national, RankingManager::BoardFailedText);
        EXPECT_EQ(boards.provinces, RankingManager::BoardFailedText);
        EXPECT_EQ(boards.nationalRows, 0u);
        service.Stop();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
}

TEST_F(RankingBoardTest, ABoardThatComesShowsItsRowsOverTheLoadingText) {
    SeedPlayedSave();
    loopback::RankBoard board;
    loopback::LoopbackService service;
    board.Install(service);
    ASSERT_TRUE(service.Start(0));
    const Boards boards = RunAgainst(service);
    EXPECT_GT(boards.nationalRows, 0u);  // the stand-in's seeded rivals
    EXPECT_GT(boards.provinceRows, 0u);
    EXPECT_EQ(boards.national, RankingManager::BoardLoadingText);  // under the rows, covered by them
}

}  // namespace
