/*
 * Runs the ranking panel with its two boards, players and provinces, and the player's own rank.
 * Start wires the buttons and launches three routines: one fetches both boards and the rank once,
 * one saves the lifetime total at intervals, and one uploads the saved total at longer intervals.
 * Answers arrive in callbacks that fill all_Ranks or area_Ranks, number the entries and rebuild
 * the matching virtual list, which calls back for each row it shows. Uploads and the rank query
 * read the total from the preferences, not from the live game data.
 */
#include "features/ranking/RankingManager.h"

#include <nlohmann/json.hpp>

#include "engine/app/Settings.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "features/common/FeatureSaveKeys.h"
#include "features/ranking/AreaSingleRank.h"
#include "features/ranking/HostUserInfo.h"
#include "features/ranking/SingleRank.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MData.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/panels/PanelVisibility.h"
#include "game/world/components/CArea.h"
#include "game/world/components/CCity.h"
#include "game/world/components/CRegion.h"
#include "services/core/ServiceSettings.h"
#include "services/image/ImageLoadMgr.h"
#include "services/net/HttpModel.h"
#include "services/net/HttpUtils.h"
#include "services/storage/Prefstore.h"
#include "services/tools/XTools.h"

namespace features {

using orvik::Prefstore;

namespace {
// Uploads need a total above this value; the rank query runs from this value upwards.
const mpz_class kUploadThreshold = 10000000;

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// Without a web client the callback runs at once, before Post returns, with false and a short
// text. Callers therefore handle it in the same branch as a failed request.
void Post(const std::string& path, const nlohmann::ordered_json& body, orvik::HttpUtils::ActionResult done) {
    orvik::HttpUtils* http = orvik::HttpUtils::Instance();
    if (!http) {
        if (done) done(false, "no web client");
        return;
    }
    http->Post(orvik::ServiceSettings::GameServiceUrl() + path, body.dump(), std::move(done));
}

// Keeps a long server answer from filling the log. The limit counts bytes, not characters.
std::string Clip(const std::string& text) {
    return text.size() > 200 ? text.substr(0, 200) + "..." : text;
}
}  // namespace

std::string RankingManager::AppId() {
    return engine::Settings::Get(AppIdSetting, DefaultAppId);
}

// The sound comes first and is optional: without a sound manager the action still runs.
void RankingManager::Click(const std::function<void()>& action) {
    if (tarnwick::SoundManager* s = soundManager.Get()) s->PlaySound(tarnwick::SoundManager::Click);
    action();
}

void RankingManager::Start() {
    if (!soundManager) soundManager = tarnwick::SoundManager::Instance();
    if (engine::Button* b = OpenBtn.Get())
        b->OnClick().AddListener([this] { Click([this] { OpenOrHideMyPanel(true); }); }, this);
    if (engine::Button* b = CloseBtn.Get())
        b->OnClick().AddListener([this] { Click([this] { OpenOrHideMyPanel(false); }); }, this);
    if (engine::Button* b = AllRankingBtn.Get())
        b->OnClick().AddListener([this] { Click([this] { OnClickAllRank(); }); }, this);
    if (engine::Button* b = AreaRankingBtn.Get())
        b->OnClick().AddListener([this] { Click([this] { OnClickAreaRank(); }); }, this);
    isAllRank = true;
    StartRoutine(DelayGetRankingList());
    UpdateDisplayRankList();
    StartRoutine(UpdateData());
    StartRoutine(SavaPHBData());
    const tarnwick::MData* data = mData.Get();
    engine::Log::Info("获取到的财富值======value值=" + value +
                      "===========ALLmoney=" + (data ? data->AllMoney().get_str() : std::string("0")));
}

// Opening the panel is what triggers the host question. RequestOnce returns at once on later
// openings, so it can be called each time.
void RankingManager::OpenOrHideMyPanel(bool show) {
    if (show) GetUserInfo();
    tarnwick::ShowPanel(MyPanelCanvas.Get(), show);
}

void RankingManager::OnClickAllRank() {
    isAllRank = true;
    UpdateDisplayRankList();
}

void RankingManager::OnClickAreaRank() {
    isAllRank = false;
    UpdateDisplayRankList();
}

// In both button pairs entry 0 is shown while its board is selected and entry 1 while it is not.
// With the province board chosen, AllRanking_Btn[1], AreaRanking_Btn[0] and RankingShow[1] are on
// and their partners off.
void RankingManager::UpdateDisplayRankList() {
    SetShown(AllRanking_Btn[0], isAllRank);
    SetShown(AllRanking_Btn[1], !isAllRank);
    SetShown(AreaRanking_Btn[0], !isAllRank);
    SetShown(AreaRanking_Btn[1], isAllRank);
    SetShown(RankingShow[0], isAllRank);
    SetShown(RankingShow[1], !isAllRank);
}

void RankingManager::GetUserInfo() {
    HostUserInfo::RequestOnce();
}

// Runs through once, so each request is made a single time. The waits only space out the requests,
// at 5, 10 and 15 from the start; no answer is awaited, and each callback has to work whatever the
// others have done.
engine::Routine RankingManager::DelayGetRankingList() {
    co_await engine::Delay(5);
    GetRankingList_All();
    co_await engine::Delay(5);
    GetRankingList_Area();
    co_await engine::Delay(5);
    GetUserRank();
}

engine::Routine RankingManager::UpdateData() {
    for (;;) {
        co_await engine::Delay(180);
        // The key is set when the panel is first opened, so nothing is uploaded before a name has
        // been stored. Until then the loop just waits for its next turn.
        if (!Prefstore::HasKey(features::FeatureSaveKeys::FirstLoginGame)) continue;
        value = Prefstore::GetString(tarnwick::SaveKeys::MyAllGetMoeny, "0");
        // Compares the total last written by SavaPHBData, which runs three times as often as this
        // loop (60 against 180).
        if (HostUserInfo::StoredLifetimeTotal() > kUploadThreshold) {
            UploadRankingList_All();
            UploadRankingList_Area();
        }
    }
}

engine::Routine RankingManager::SavaPHBData() {
    for (;;) {
        co_await engine::Delay(60);
        // Without game data the last stored total is left alone and not overwritten with 0.
        if (const tarnwick::MData* data = mData.Get()) HostUserInfo::StoreLifetimeTotal(data->AllMoney());
    }
}

// Both boards get the same body and differ only in the rank id. Everything is read at the moment
// of the call, so a changed name or total goes out with the next upload.
void RankingManager::Upload(const char* rankid) {
    nlohmann::ordered_json body;
    body["appid"] = AppId();
    body["rankid"] = rankid;
    orvik::XTools* tools = orvik::XTools::Instance();
    body["userid"] = tools ? tools->GetUserID() : std::string();
    body["name"] = Prefstore::GetString(features::FeatureSaveKeys::GameUserInfo_Name, "");
    body["avatar"] = Prefstore::GetString(features::FeatureSaveKeys::GameUserInfo_Avatar, "");
    // The service takes the total as text: it outgrows every JSON number type.
    body["value"] = HostUserInfo::StoredLifetimeTotal().get_str();
    // The callback uses nothing of this object, so it needs no reference check even when the
    // answer comes after the panel is gone.
    Post("/rank/setrank", body, [](bool ok, const std::string& text) {
        if (ok)
            engine::Log::Info("上传成功后");
        else
            engine::Log::Warning("======上传失败======" + Clip(text));
    });
    engine::Log::Info("=====上传的值:" + value + "=====");
}

// The boards are fetched once per launch, so a failed one would otherwise read "loading" until
// the game is restarted.
void RankingManager::ShowBoardFailed(const engine::Ref<engine::Label>& state) {
    if (engine::Label* label = state.Get()) label->SetText(BoardFailedText);
}

void RankingManager::UploadRankingList_All() {
    Upload(AllRankId);
}
void RankingManager::UploadRankingList_Area() {
    Upload(AreaRankId);
}

void RankingManager::GetRankingList_All() {
    nlohmann::ordered_json body;
    body["appid"] = AppId();
    body["rankid"] = AllRankId;
    body["ranktype"] = 0;
    // The answer may come after this object is destroyed. The reference then reads as null and the
    // callback stops, where a captured this would dangle.
    engine::Ref<RankingManager> self(this);
    Post("/rank/getrank", body, [self](bool ok, const std::string& text) {
        RankingManager* me = self.Get();
        if (!me) return;
        try {
            // A failed request is not parsed at all; the empty model takes it into the same branch
            // as a bad answer.
            auto model = ok ? HttpModel<std::vector<UserIndividualRanking>>::Parse(text) : std::nullopt;
            // A good status without a list is no board: the old one stays.
            if (!model || model->status != 1 || !model->data) {
                engine::Log::Warning("======获取排名1数据失败======" + Clip(text));
                ShowBoardFailed(me->AllRankState_Text);
                return;
            }
            me->all_Ranks = std::move(*model->data);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("======获取排名2数据失败======") + e.what());
            ShowBoardFailed(me->AllRankState_Text);
            return;
        }
        // The place comes from the order in the answer, so the first entry gets 1 and any index
        // sent along is overwritten. This must precede the list set-up, because rows copy the
        // index as their rank.
        for (std::size_t k = 0; k < me->all_Ranks.size(); ++k)
            me->all_Ranks[k].index = static_cast<int>(k) + 1;
        me->DynamicInitAllRankList();
        engine::Log::Info("成功获取排名数据");
    });
}

// Follows the same path as GetRankingList_All, but with provinces as entries, each holding its own
// player list. A failure is shown only on this board's label, and the rows already held are kept.
void RankingManager::GetRankingList_Area() {
    nlohmann::ordered_json body;
    body["appid"] = AppId();
    body["rankid"] = AreaRankId;
    body["ranktype"] = 1;
    engine::Ref<RankingManager> self(this);
    Post("/rank/getrank", body, [self](bool ok, const std::string& text) {
        RankingManager* me = self.Get();
        if (!me) return;
        try {
            auto model = ok ? HttpModel<std::vector<ProvinceIndividualRanking>>::Parse(text) : std::nullopt;
            if (!model || model->status != 1 || !model->data) {
                engine::Log::Warning("======获取排名1数据失败======" + Clip(text));
                ShowBoardFailed(me->AreaRankState_Text);
                return;
            }
            me->area_Ranks = std::move(*model->data);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("======获取排名2数据失败======") + e.what());
            ShowBoardFailed(me->AreaRankState_Text);
            return;
        }
        for (std::size_t k = 0; k < me->area_Ranks.size(); ++k)
            me->area_Ranks[k].index = static_cast<int>(k) + 1;
        me->DynamicInitAreaRankList();
        // Needs the freshly filled area_Ranks, so it must stay after the assignment above.
        me->SetAreaIcon();
        engine::Log::Info("成功省份获取排名数据");
    });
}

void RankingManager::GetUserRank() {
    value = Prefstore::GetString(tarnwick::SaveKeys::MyAllGetMoeny, "0");
    const mpz_class total = HostUserInfo::StoredLifetimeTotal();
    const tarnwick::MData* data = mData.Get();
    engine::Log::Info("获取到的财富值 值为" + total.get_str() + "======value值=" + value +
                      "===========ALLmoney=" + (data ? data->AllMoney().get_str() : std::string("0")));
    // A smaller total sends no request, and the rank label keeps the text it has.
    if (total < kUploadThreshold) return;
    nlohmann::ordered_json body;
    body["appid"] = AppId();
    body["rankid"] = AllRankId;
    // The service wants a number here; a total past 64 bits goes as the largest one it can read.
    body["value"] = total.fits_slong_p() ? nlohmann::ordered_json(total.get_si())
                                         : nlohmann::ordered_json(std::numeric_limits<std::int64_t>::max());
    body["ranktype"] = 0;
    engine::Ref<RankingManager> self(this);
    Post("/rank/getuserrank", body, [self](bool ok, const std::string& text) {
        RankingManager* me = self.Get();
        if (!me) return;
        // Kept outside the try so the two failures can be told apart: an exception logs its own
        // message, while a well-formed answer without a usable rank leaves this empty and logs the
        // answer text.
        std::optional<UserRank> rank;
        try {
            auto model = ok ? HttpModel<UserRank>::Parse(text) : std::nullopt;
            if (model && model->status == 1 && model->data) rank = model->data;
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("======获取排名数据失败======") + e.what());
            return;
        }
        if (!rank) {
            engine::Log::Warning("======获取排名数据失败======" + Clip(text));
            return;
        }
        engine::Log::Info("成功获取地区排名数据");
        engine::Label* label = me->MyRankNums_Text.Get();
        // No rank (0 or below) is as good as off the board; "0名" would read as a place.
        if (rank->index > ShownRankLimit || rank->index < 1) {
            if (label) label->SetText("未上榜");
            engine::Log::Info("未上榜");
            return;
        }
        // Only a place from 1 to ShownRankLimit gets here; an unlisted player leaves MyRankNums as
        // it was.
        me->MyRankNums = rank->index;
        // Rank 12 becomes "12" followed by the suffix at size 40, set by the rich-text tag.
        if (label) label->SetText(std::to_string(rank->index) + "<size=40>名</size>");
    });
}

// Puts the avatar of each province's first player on the picture of that area's first city. Areas
// and board entries are matched by name, so their order does not matter, and an area without an
// entry is left alone.
void RankingManager::SetAreaIcon() {
    tarnwick::CRegion* region = cRegion.Get();
    // A board with fewer entries than the region has areas changes no picture at all; 30 entries
    // for 31 areas are already too few.
    if (!region || area_Ranks.size() < region->ChildAreas.size()) return;
    orvik::ImageLoadMgr* loader = _ImageLoadMgr.Get();
    for (const auto& areaRef : region->ChildAreas) {
        tarnwick::CArea* area = areaRef.Get();
        if (!area) continue;
        for (const ProvinceIndividualRanking& entry : area_Ranks) {
            if (entry.name != area->MyName) continue;
            // A province without players has no champion to show: it is skipped, the others
            // still get theirs.
            if (entry.user.empty()) {
                engine::Log::Warning("======获取排名2数据失败======" + entry.name + " 没有上榜玩家");
                continue;
            }
            if (area->Cities.empty()) continue;
            tarnwick::CCity* city = area->Cities.front().Get();
            if (loader && city && city->Show)
                loader->LoadImageAsync(entry.user.front().avatar, city->Show.Get(), 256);
        }
    }
}

float RankingManager::ListWidth(const engine::Ref<engine::VirtualList>& list) const {
    const engine::VirtualList* l = list.Get();
    return l ? engine::RectTransform::Of(l->GetSceneObject()).Size().x : 0;
}

// The size follows the list's width, so rows keep their proportions on other screens: 640 units
// give 100. The row index is ignored, as all rows are alike.
float RankingManager::allRankitemSizeFunc(int) const {
    return ListWidth(allRankscrollViewEx) / 6.4f;
}
// Province rows are larger because they also hold player slots: a width of 1000 gives about 700.
float RankingManager::areaRankitemSizeFunc(int) const {
    return ListWidth(areaRankscrollViewEx) / 1.429f;
}

void RankingManager::DynamicInitAllRankList() {
    engine::VirtualList* list = allRankscrollViewEx.Get();
    if (!list) return;
    // The list keeps the callbacks below, so they hold a checked reference and give size 0 or do
    // nothing once this object is gone.
    engine::Ref<RankingManager> self(this);
    if (allRanksParent && All_SingleRankPre)
        list->Setup(
            allRanksParent.Get(), All_SingleRankPre,
            [self](int i) { return self ? self->allRankitemSizeFunc(i) : 0.0f; },
            [self](int i, engine::SceneObject* item) {
                if (self) self->allRankupdateFunc(i, item);
            });
    // Runs even when the parent or row template is missing and Setup was skipped. The count has to
    // be set before the rebuild, which would otherwise work with the former length.
    list->SetCount(allRankitemCountFunc());
    list->Rebuild();
}

void RankingManager::DynamicInitAreaRankList() {
    engine::VirtualList* list = areaRankscrollViewEx.Get();
    if (!list) return;
    engine::Ref<RankingManager> self(this);
    if (areaRanksParent && Area_SingleRankPre)
        list->Setup(
            areaRanksParent.Get(), Area_SingleRankPre,
            [self](int i) { return self ? self->areaRankitemSizeFunc(i) : 0.0f; },
            [self](int i, engine::SceneObject* item) {
                if (self) self->areaRankupdateFunc(i, item);
            });
    list->SetCount(areaRankitemCountFunc());
    list->Rebuild();
}

void RankingManager::allRankupdateFunc(int index, engine::SceneObject* item) {
    // The list may ask for a row that the current data does not have, so the index is checked
    // before the entry is read.
    if (!item || index < 0 || index >= static_cast<int>(all_Ranks.size())) return;
    item->SetActive(true);
    auto* row = item->GetComponent<SingleRank>();
    if (!row) return;
    const UserIndividualRanking& entry = all_Ranks[std::size_t(index)];
    row->RankNum = entry.index;
    row->Name = entry.name;
    row->value = entry.value;
    row->ShowAvatar(_ImageLoadMgr.Get(), entry.avatar);
    // Comes last, after the rank, name and value of this entry have been copied into the row.
    row->init();
}

void RankingManager::areaRankupdateFunc(int index, engine::SceneObject* item) {
    if (!item || index < 0 || index >= static_cast<int>(area_Ranks.size())) return;
    item->SetActive(true);
    auto* row = item->GetComponent<AreaSingleRank>();
    if (!row) return;
    const ProvinceIndividualRanking& entry = area_Ranks[std::size_t(index)];
    row->RankNum = entry.index;
    row->Name = entry.name;
    row->Count = entry.count;
    // The row's slots set the limit, not the player count. With three slots, five players show the
    // first three, and a single player leaves slots 2 and 3 hidden.
    for (std::size_t j = 0; j < row->SingleRanks.size(); ++j) {
        SingleRank* slot = row->SingleRanks[j].Get();
        if (!slot) continue;
        // A reused row must not keep the players of the province it showed before.
        const bool listed = j < entry.user.size();
        slot->GetSceneObject().SetActive(listed);
        if (!listed) continue;
        // A slot's rank is the player's position within the province, starting at 1, and not the
        // place on the overall board.
        slot->RankNum = static_cast<int>(j) + 1;
        slot->Name = entry.user[j].name;
        slot->value = entry.user[j].value;
        slot->ShowAvatar(_ImageLoadMgr.Get(), entry.user[j].avatar);
        slot->init();
    }
    row->init();
}

}  // namespace features
