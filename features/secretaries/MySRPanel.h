#pragma once
// The secretaries panel: 27 secretaries in a paging carousel with an avatar strip, recruitment
// by three traits at a drawn price or for a video, levelling for money or a video, the speech
// bubble's idle lines, the daily interaction from level 30, and the free grants the sign-in,
// the wheel and sharing call. It stays active for the whole game scene and is shown and hidden
// through its canvas group; the idle lines run also while it is hidden.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "features/secretaries/AvatarSelectionItems.h"
#include "features/secretaries/MySRRecruitment.h"
#include "features/secretaries/MySecretary.h"
#include "features/secretaries/SecretaryCharacter.h"
#include "features/secretaries/SecretaryConfig.h"
#include "features/secretaries/ShowSPanel.h"
#include "features/secretaries/SlideCanCoverScrollView.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {
class MData;
}

namespace features {

class MySRPanel : public quillon::MBWithLog {
public:
    static constexpr int InteractionLevel = 30;
    static constexpr float IdleLineSeconds = 10;
    static constexpr float CurtainClosedWidth = 400, CurtainOpenWidth = 2000;

    engine::Ref<tarnwick::MData> M_data;  // resolved from the managers when not set
    MySecretary mySecretary = MySecretary::YJ_LF_TM;
    engine::Ref<engine::SceneObject> dialogBox;
    engine::Ref<engine::Label> dialogBox_text;
    std::vector<std::string> SecretaryDialogue;
    std::vector<std::string> QMHDSecretaryDialogue;
    bool intimateInteraction = false;
    float intimateInteractionTime = IdleLineSeconds;
    engine::Ref<engine::Button> intimateInteractionBtns;
    engine::Ref<engine::RectTransform> curtain;
    std::shared_ptr<const SecretaryConfig> MySecretaryConfig;
    // Loads a picture of the config (an asset path); none gives no picture.
    std::function<std::shared_ptr<engine::Sprite>(const std::string&)> LoadPicture;
    std::array<engine::Ref<SecretaryCharacter>, SecretaryCount> AllCharacter;
    engine::Ref<SlideCanCoverScrollView> MySlide;
    std::array<engine::Ref<AvatarSelectionItems>, SecretaryCount> Avatars;
    engine::Ref<engine::SceneObject> dissatisfiedTips;
    engine::Ref<engine::Button> LeftBnts, RightBnts, CloseThisBnts, OpenRecruitmentPanelBnts;
    engine::Ref<engine::Label> Names_T, Level_T, makeBonus_T, OfflineGain_T;
    engine::Ref<engine::Button> UpgradeBnts, VideoUpgradeBnts;
    engine::Ref<engine::Label> UpgradeBnts_T;
    bool NowIsBuy = false;
    engine::Ref<engine::Image> BuyInfoBg, NotBuyInfoBg;
    engine::Ref<engine::SceneObject> RecruitmentPanelGo;
    engine::Ref<engine::Button> CloseRecruitmentPanelBnts, SureChoseBnts;
    engine::Ref<MySRRecruitment> MySSR_style, MySSR_clothing, MySSR_figure;
    engine::Ref<engine::SceneObject> ShowSpanel;
    engine::Ref<engine::Button> CostSecretaryBnts;
    engine::Ref<engine::Label> CostSecretaryBnts_T;
    engine::Ref<engine::Button> VideoSecretaryBnts, DontGetBnts;
    engine::Ref<engine::CanvasGroup> MyPanelCanvas;
    // Today's day of the year (1..366) on the device's local clock; tests set their own.
    std::function<int()> DayOfYear = LocalDayOfYear;
    // A uniform draw in [low, high] for the prices and the wheel's pick; tests set their own.
    std::function<float(float low, float high)> Uniform = [](float low, float high) {
        return engine::Random::Range(low, high);
    };

    static int LocalDayOfYear();

    void OpenOrHideMyPanel(bool show);
    bool judgeOpened();
    bool IsShown() const { return _shown; }
    void SignGetMS(int n);
    void TurntableGetMS(int n);
    void ShareGetMS(int n);
    void SetMyBtnSelet();
    void RefreshDisplay();
    void SetLRbtns();
    void dialogShow();
    void InitData();
    void RegistrationBnts();
    void SureChoseSecretary();
    void SetSecretaryPrice();
    void CostMoneyRecruit();
    void VideoRecruit();
    void DontRecruit() { OpenOrCloseShowSpanel(false); }
    void OnClickUpgrade();
    void OnClickVideoUpgrade();
    void showIntimateInteraction();
    // An idle line every 10 s of scaled time for as long as the shown secretary is owned; the
    // every-frame idle timer does this job in the game, so nothing starts it.
    engine::Routine ShowMSTips();
    void OpenOrCloseRecruitmentPanel(bool show);
    void OpenOrCloseShowSpanel(bool show);

    // The secretary the carousel shows (index currentIndex - 1); null before the data is in.
    SecretaryCharacter* Shown() const;
    // The sum of the owned secretaries' offline bonuses, as handed to the offline income.
    float OwnedOfflineGain() const;

protected:
    void Start() override;
    void Update() override;

private:
    tarnwick::MData* Data();
    void GrantFree(int n, const char* caller);
    // Stores the ownership and runs the steps every recruitment shares; false when already owned.
    bool CompleteRecruitment(int n);
    void PublishOfflineGain();
    void Say(const std::vector<std::string>& lines, const char* listName, float seconds);
    void StartInteraction(SecretaryCharacter& secretary, int today);
    void PlayClick();

    bool _started = false;
    bool _shown = false;
    engine::TweenPtr _bubble;
    engine::TweenPtr _curtain;
    engine::TweenPtr _interactionEnd;
};

}  // namespace features
