#pragma once
// The life cycle every scratch card shares. Created: the scratch surface is laid over the cover
// image and followed. Set up on the first frame: the card draws its lines and wires its buttons.
// Scratching: the progress label follows the finger until the card's threshold ends the card.
// Ended (once, whatever ends it: the threshold or a series card's timed opening): winners are
// marked and paid, follow-ups shown. Closed: destroyed by its close, again, next or ten-in-a-row
// path. Video answers and routines hold the card by handle, so a closed card is never touched.
#include <gmpxx.h>

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScratchSurface.h"
#include "framework/core/bases/MBWithLog.h"

namespace features {

class LotteryPanel;

class LotteryCard : public quillon::MBWithLog {
public:
    static constexpr int SeriesLength = 10;
    static constexpr double SeriesOpenSeconds = 0.5;

    engine::Ref<engine::Label> progressText;
    engine::Ref<engine::Image> maskImg;
    float brush = 34;  // the round brush's radius in UI units
    engine::Ref<engine::ScratchSurface> cardManager;
    engine::Ref<LotteryPanel> myLotteryPanel;
    engine::Ref<engine::Button> OpenComboBtns;
    engine::Ref<engine::Button> ErasureAgainBtns;  // its first child carries the price label
    engine::Ref<engine::Button> DoubleGetIt;
    engine::Ref<engine::Button> ComboLotteryBtns;
    engine::Ref<engine::Button> CloseThisBtns;
    mpz_class WinTotal;
    bool ComboLottery = false;
    int lotteryCount = 0;
    std::vector<engine::Ref<engine::SceneObject>> ComboLotteryShow;

    // Card kind 1 to 4: which of the shop's templates, prices and series it belongs to.
    virtual int Kind() const = 0;
    // The scratched fraction that ends the card.
    virtual float Threshold() const = 0;

    // Draws the card (and shows the close button on a single card).
    virtual void Init();
    void EndScratch();
    void OnScratchProgress(float progress);
    void OnScratchCompleted(float progress);
    void JudgeComboLottery();
    void OpenCombo();
    void DoubleGet();
    void ErasureAgain();
    void ComboLotteryNext();
    void CloseThisPanel();

    bool Ended() const { return _ended; }
    // What the player paid for this card (0 for a card of a free series), owed back by the shop's
    // note until the card ends or is given up.
    mpz_class PaidPrice;
    // The shop's current price of this card; 0 without a shop.
    mpz_class Price() const;

protected:
    void Awake() override;
    void Start() override;
    // Adds every winning line's prize to WinTotal and shows its mark.
    virtual void JudgeWins() = 0;
    virtual std::string BuyAgainText() const;
    // Runs after Init on the first frame; card 3 starts its decoy here.
    virtual void AfterSetUp() {}
    static void SetShown(const engine::Ref<engine::Button>& button, bool shown);
    static void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);
    static void SetText(const engine::Ref<engine::Label>& label, const std::string& text);

private:
    void CreateErasure();
    void Unsubscribe();
    void DestroyErasure();
    engine::Routine NowOpen();
    engine::Routine OpenCombo_IE();
    void Wire(const engine::Ref<engine::Button>& button, void (LotteryCard::*action)());
    void PayWinTotal();
    // Takes this card's price off the shop's note of unscratched cards.
    void SettlePaid();

    engine::DisposablePtr _progressSubscription, _completionSubscription;
    engine::TaskLifePtr _nowOpen;
    bool _ended = false;
    bool _doubled = false;
    bool _seriesBought = false;
    bool _closing = false;
};

// Progress as a percentage with two decimals ("60.00%").
std::string FormatPercent(float fraction);

}  // namespace features
