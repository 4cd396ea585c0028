// The real game on its fixed time step plays the scratch cards: on a prepared save where nothing
// else earns, the shop is opened from its entry, each card is bought and scratched by pointer
// drags across its cover until it ends; the purchase takes the price from the balance alone, the
// end pays exactly the winning lines into the balance and the lifetime total. Each card is
// photographed half scratched (headless here; in a window when a display is given).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "e2e/support/GameFixture.h"
#include "e2e/support/LabelFit.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIHitTest.h"
#include "features/lottery/LotteryCard.h"
#include "features/lottery/LotteryPanel.h"
#include "game/app/managers/MData.h"
#include "game/economy/income/AddMoneyController.h"
#include "game/world/systems/ESCarBehaviour.h"
#include "scenes/Scenes.h"

namespace {

engine::Vector2 Centre(const engine::Component* c) {
    engine::CollectUIGraphics();  // lays the canvases out, as the pointer's raycast does
    return engine::RectTransform::Of(c->GetSceneObject()).WorldRect().Center();
}

// One step of the play per frame, run at the end of each frame.
class CardPlayer {
public:
    CardPlayer(engine::Application& app, std::filesystem::path shots, std::string tag)
        : _app(app), _shots(std::move(shots)), _tag(std::move(tag)) {}

    void Frame() {
        if (_done) return;
        ++_frame;
        auto& scenes = _app.GetEngine().Scenes();
        tarnwick::MData* data = tarnwick::MData::Resolve();
        auto* shop = scenes.FindFirstActiveOfType<features::LotteryPanel>();
        if (!data || !shop || _frame < 20) return;
        const mpz_class money = data->Money.Value(), total = data->AllMoney();
        switch (_step) {
            case Step::OpenShop:
                if (!_entry) {
                    _entry = FindEntry();
                    // The bar recounts the car income from the upgrades at start, so the one car's
                    // trips would pay: the fleet and the per-second income stand still while the
                    // cards' payments are checked alone.
                    if (auto* income = tarnwick::AddMoneyController::Instance()) income->SetEnabled(false);
                    if (auto* fleet =
                            _app.GetEngine().Scenes().FindFirstActiveOfType<tarnwick::ESCarBehaviour>())
                        fleet->SetEnabled(false);
                }
                if (!_entry) return;
                // The loading scene's cover goes first.
                if (engine::RaycastUI(Centre(_entry.Get())).Get() != &_entry->GetSceneObject()) return;
                engine::Input::InjectClick(Centre(_entry.Get()));
                _step = Step::Buy;
                return;
            case Step::Buy: {
                if (!shop->Shown() || ++_wait < 180) return;  // the coins of the last card have flown
                _wait = 0;
                if (_kind == 1) Photograph("shop");
                const engine::Ref<engine::Button> buys[] = {shop->BuyLotteryBtns_1, shop->BuyLotteryBtns_2,
                                                            shop->BuyLotteryBtns_3, shop->BuyLotteryBtns_4};
                _price = shop->PriceOf(_kind);
                _before = money;
                _beforeTotal = total;
                engine::Input::InjectClick(Centre(buys[_kind - 1].Get()));
                _step = Step::Bought;
                return;
            }
            case Step::Bought:
                if (!(_card = OpenCard(*shop))) return;
                EXPECT_EQ(money, _before - _price) << "card " << _kind;
                EXPECT_EQ(total, _beforeTotal) << "a purchase leaves the lifetime total, card " << _kind;
                _row = 0;
                _photographed = false;
                _step = Step::Scratch;
                return;
            case Step::Scratch:
                Scratch(money, total);
                return;
            case Step::Close:
                if (_card) return;  // closing
                if (++_kind > 4) {
                    _done = true;
                    _app.GetEngine().RequestQuit();
                    return;
                }
                _step = Step::Buy;
                return;
        }
    }
    bool Done() const { return _done; }
    int CardsPaid() const { return _paid; }

private:
    enum class Step { OpenShop, Buy, Bought, Scratch, Close };

    engine::Ref<engine::Button> FindEntry() {
        for (auto* button : _app.GetEngine().Scenes().FindAllActiveOfType<engine::Button>())
            if (button->GetSceneObject().Name() == "LotteryEntry") return button;
        return nullptr;
    }
    static engine::Ref<features::LotteryCard> OpenCard(features::LotteryPanel& shop) {
        for (const auto& child : shop.ShowParentParent->Children())
            if (auto* card = child->GetComponent<features::LotteryCard>();
                card && !child->IsMarkedForDestroy())
                return card;
        return nullptr;
    }
    // Zigzag rows across the cover, one pointer move a frame, the pointer held down throughout.
    void Scratch(const mpz_class& money, const mpz_class& total) {
        features::LotteryCard* card = _card.Get();
        if (!card) return;
        if (card->Ended()) {
            engine::Input::InjectPointerUp(_last);
            EXPECT_EQ(money - _before + _price, card->WinTotal)
                << "card " << _kind << " pays its winning lines";
            EXPECT_EQ(total - _beforeTotal, card->WinTotal) << "card " << _kind;
            _paid += card->WinTotal != 0 ? 1 : 0;
            engine::Input::InjectClick(Centre(card->CloseThisBtns.Get()));
            _step = Step::Close;
            return;
        }
        engine::ScratchSurface* surface = card->cardManager.Get();
        if (!surface) return;
        if (!_photographed && surface->Progress() >= 0.3f) {
            Photograph("card" + std::to_string(_kind));
            _photographed = true;
        }
        engine::CollectUIGraphics();
        const engine::Rect cover = engine::RectTransform::Of(surface->GetSceneObject()).WorldRect();
        const int rows = 14;
        const int row = _row / 2;
        const float y = cover.YMax() - 10 - (cover.height - 20) * float(row % rows) / float(rows - 1);
        const bool right = (row % 2 == 0) == (_row % 2 == 1);
        const engine::Vector2 at{right ? cover.XMax() - 10 : cover.x + 10, y};
        if (_row == 0) {
            engine::Input::InjectPointerDown(at);
        } else {
            engine::Input::InjectPointerMove(at);
        }
        _last = at;
        ++_row;
    }
    void Photograph(const std::string& what) {
        // What is photographed is read: every label of the shop or the card fits its place.
        EXPECT_EQ(testing_support::Describe(testing_support::OverflowingLabels()), "") << what;
        engine::RenderBackend* backend = _app.Backend();
        engine::SceneRenderer* renderer = _app.Renderer();
        if (!backend || !renderer) return;
        backend->BeginFrame(0, 0, 0);
        renderer->Render();
        std::filesystem::create_directories(_shots);
        backend->SavePng(_shots / ("lottery_" + what + "_" + _tag + ".png"));
        if (what != "shop") _photos.push_back(_kind);
    }

    engine::Application& _app;
    std::filesystem::path _shots;
    std::string _tag;
    Step _step = Step::OpenShop;
    long _frame = 0;
    int _kind = 1;
    int _row = 0;
    int _paid = 0;
    int _wait = 0;
    bool _done = false;
    bool _photographed = false;
    mpz_class _price, _before, _beforeTotal;
    engine::Vector2 _last{};
    engine::Ref<engine::Button> _entry;
    engine::Ref<features::LotteryCard> _card;
    std::vector<int> _photos;

public:
    const std::vector<int>& Photos() const { return _photos; }
};

class LotteryPlayTest : public e2e::GameFixture {
protected:
    LotteryPlayTest() {
        auto store = Store();
        store->SetString("Money", "1000000");  // level 2: the first level's prices
        store->SetString("MyAllGetMoeny", "0");
        // Nothing else earns: no income per second, and the one car's trips pay nothing.
        store->SetString("MyInfo_AddMoeny", "0");
        store->SetString("CarIncome", "0");
        // nor a press that reaches the map while a card opens or closes
        store->SetString("MyInfo_PsClickAddMoeny", "0");
        store->SetString("MyInfo_ClickAddMoeny", "0");
        store->SetInt("MyChatGuide", 1);  // the first-run chat, played before, would keep the taps
        store->Save();
    }
    void Play(bool inHeadless, const std::string& tag) {
        headless = inHeadless;
        e2e::RunOptions options;
        options.timeStep = 1.0 / 60.0;
        options.mainSceneOnly = false;
        std::unique_ptr<CardPlayer> player;
        options.atStart = [&] {
            engine::Random::InitState(20261227);
            player = std::make_unique<CardPlayer>(
                *App(), std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts", tag);
        };
        Run(
            60, [&](engine::Engine&) { player->Frame(); }, options);
        ASSERT_TRUE(player);
        EXPECT_TRUE(player->Done()) << "all four cards were played";
        EXPECT_EQ(player->Photos().size(), 4u);
        EXPECT_GT(player->CardsPaid(), 0) << "the seeded run includes a winning card";
    }
};

TEST_F(LotteryPlayTest, FourCardsAreBoughtScratchedAndPaidHeadless) {
    Play(true, "headless");
}

TEST_F(LotteryPlayTest, FourCardsAreBoughtScratchedAndPaidInAWindow) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    if ((driver && std::string(driver) == "dummy") || !display || !*display)
        GTEST_SKIP() << "needs a display (run under xvfb-run)";
    Play(false, "window");
}

}  // namespace
