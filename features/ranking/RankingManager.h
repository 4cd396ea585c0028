#pragma once
// The wealth ranking: uploads the lifetime total to the national and the province board, fetches
// both boards and the player's own national rank once per launch, shows them on two tabs of
// virtualised lists, and puts each province champion's avatar on the map. It also asks the host
// for the player's name once and saves the lifetime total every minute.
#include <array>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VirtualList.h"
#include "features/ranking/RankingRecords.h"

namespace tarnwick {
class MData;
class CRegion;
class SoundManager;
}  // namespace tarnwick

namespace orvik {
class ImageLoadMgr;
}

namespace features {

class RankingManager : public engine::Behaviour {
public:
    static constexpr const char* AppIdSetting = "ranking.app_id";
    static constexpr const char* DefaultAppId = "tt5e0b97c13f80a2e6b1";
    static constexpr const char* AllRankId = "PELMIX_All";
    static constexpr const char* AreaRankId = "PELMIX_Area";
    static constexpr int ShownRankLimit = 100;
    // Under each board until its rows come; a board that failed to come says so instead.
    static constexpr const char* BoardLoadingText = "榜单加载中…";
    static constexpr const char* BoardFailedText = "榜单加载失败";

    engine::Ref<tarnwick::MData> mData;
    std::string value;  // the lifetime total's text as last read from the store
    engine::Ref<orvik::ImageLoadMgr> _ImageLoadMgr;
    std::vector<UserIndividualRanking> all_Ranks;
    std::vector<ProvinceIndividualRanking> area_Ranks;
    engine::Ref<engine::VirtualList> allRankscrollViewEx;
    engine::Ref<engine::ScrollView> allRanksParent;
    engine::VirtualList::ItemFactory All_SingleRankPre;  // makes one national row
    engine::Ref<engine::VirtualList> areaRankscrollViewEx;
    engine::Ref<engine::ScrollView> areaRanksParent;
    engine::VirtualList::ItemFactory Area_SingleRankPre;               // makes one province row
    engine::Ref<engine::Label> AllRankState_Text, AreaRankState_Text;  // loading, or could not load
    engine::Ref<engine::CanvasGroup> MyPanelCanvas;
    engine::Ref<engine::Button> OpenBtn, CloseBtn;
    bool isAllRank = true;
    engine::Ref<engine::Button> AllRankingBtn;
    std::array<engine::Ref<engine::SceneObject>, 2> AllRanking_Btn;  // selected, unselected
    engine::Ref<engine::Button> AreaRankingBtn;
    std::array<engine::Ref<engine::SceneObject>, 2> AreaRanking_Btn;
    std::array<engine::Ref<engine::SceneObject>, 2> RankingShow;  // national list, province list
    int MyRankNums = 0;
    engine::Ref<engine::Label> MyRankNums_Text;
    engine::Ref<tarnwick::CRegion> cRegion;
    engine::Ref<tarnwick::SoundManager> soundManager;

    static std::string AppId();

    void OpenOrHideMyPanel(bool show);
    void OnClickAllRank();
    void OnClickAreaRank();
    void UpdateDisplayRankList();
    void GetUserInfo();
    void UploadRankingList_All();
    void UploadRankingList_Area();
    void GetRankingList_All();
    void GetRankingList_Area();
    void GetUserRank();
    void SetAreaIcon();
    void DynamicInitAllRankList();
    void DynamicInitAreaRankList();

    // The list callbacks.
    void allRankupdateFunc(int index, engine::SceneObject* item);
    float allRankitemSizeFunc(int index) const;
    int allRankitemCountFunc() const { return static_cast<int>(all_Ranks.size()); }
    void areaRankupdateFunc(int index, engine::SceneObject* item);
    float areaRankitemSizeFunc(int index) const;
    int areaRankitemCountFunc() const { return static_cast<int>(area_Ranks.size()); }

protected:
    void Start() override;

private:
    engine::Routine DelayGetRankingList();
    engine::Routine UpdateData();
    engine::Routine SavaPHBData();
    void Upload(const char* rankid);
    static void ShowBoardFailed(const engine::Ref<engine::Label>& state);
    void Click(const std::function<void()>& action);
    float ListWidth(const engine::Ref<engine::VirtualList>& list) const;
};

}  // namespace features
