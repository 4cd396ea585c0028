/*
 * Keeps two in-memory leaderboards and answers the rank endpoints from them. Install routes the
 * service's requests here; SetRank stores one entry per user on a board, while GetRank and
 * GetUserRank sort a fresh copy for each request. Values stay decimal strings from upload to
 * reply, so totals beyond any built-in integer can be ranked. The mutex is needed because the
 * service runs these handlers on several worker threads.
 */
#include "tools/loopback/RankBoard.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace loopback {

namespace {
constexpr const char* kAll = "PELMIX_All";
constexpr const char* kArea = "PELMIX_Area";

// Compares decimal digit strings as numbers (no signs: totals are never negative).
bool Greater(const std::string& a, const std::string& b) {
    // Without leading zeros, the longer string is the larger number, and equal lengths compare
    // digit by digit: "0099" becomes "99" and loses to "100". A zero becomes empty and ranks below
    // all else. Equal numbers give false both ways, as sorting requires.
    const std::size_t na = a.find_first_not_of('0'), nb = b.find_first_not_of('0');
    const std::string ta = na == std::string::npos ? "" : a.substr(na);
    const std::string tb = nb == std::string::npos ? "" : b.substr(nb);
    if (ta.size() != tb.size()) return ta.size() > tb.size();
    return ta > tb;
}

// Greater relies on this form: no sign, point, exponent or empty text. The cap of 400 bounds what
// an upload can store.
bool IsDigits(const std::string& s) {
    return !s.empty() && s.size() <= 400 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Refusals made through this helper still travel as HTTP 200; only the status inside the body is
// 0.
Reply Status(int status, nlohmann::json data) {
    nlohmann::json reply = {{"status", status}, {"data", std::move(data)}};
    return Reply::Json(reply.dump());
}

// index counts from 1 within the list being built, so on the area board it is the place inside the
// province.
nlohmann::json UserJson(const RankBoard::Entry& e, const std::string& rankid, int index) {
    return {{"userid", e.userid}, {"name", e.name},   {"avatar", e.avatar}, {"province", e.province},
            {"city", ""},         {"value", e.value}, {"appid", ""},        {"rankid", rankid},
            {"index", index}};
}
}  // namespace

RankBoard::RankBoard(bool seedRivals) {
    if (!seedRivals) return;
    const char* names[] = {"财神爷", "小目标", "包租婆", "王总",   "李老板", "赵董",   "钱多多", "孙经理",
                           "周大福", "吴掌柜", "郑老板", "冯总裁", "陈董事", "褚经理", "卫老板", "蒋总"};
    const char* provinces[] = {"北京", "广东", "上海", "浙江", "四川", "江苏"};
    // Rival i holds 12000000 times 3 to the power i, so the last, rival15, has 172186884000000,
    // well within 64 bits.
    std::uint64_t value = 12000000;
    for (int i = 0; i < 16; ++i) {
        // Provinces repeat every six rivals: rivals 0, 6 and 12 share the first. The first four
        // provinces get three rivals each, the last two get two.
        Entry e{"rival" + std::to_string(i), names[i], "", provinces[i % 6], std::to_string(value)};
        _boards[kAll][e.userid] = e;
        _boards[kArea][e.userid] = e;
        value *= 3;  // each rival three times the one before
    }
}

// The handlers keep a bare pointer to this board, so it must outlive their use by the service.
void RankBoard::Install(LoopbackService& service) {
    service.SetHandler("/rank/setrank", [this](const RecordedRequest& r) { return SetRank(r); });
    service.SetHandler("/rank/getrank", [this](const RecordedRequest& r) { return GetRank(r); });
    service.SetHandler("/rank/getuserrank", [this](const RecordedRequest& r) { return GetUserRank(r); });
}

void RankBoard::SetUploaderProvince(std::string province) {
    std::lock_guard lock(_mutex);
    _uploaderProvince = std::move(province);
}

Reply RankBoard::SetRank(const RecordedRequest& request) {
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object, so the
    // next line refuses it along with arrays and plain values.
    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object()) return Status(0, nullptr);
    const std::string rankid = body.value("rankid", "");
    const std::string userid = body.value("userid", "");
    // Fetched as raw JSON so that a missing or wrongly typed value reaches the refusal below. A
    // JSON number is refused here, though GetUserRank accepts one.
    const nlohmann::json value = body.value("value", nlohmann::json());
    if ((rankid != kAll && rankid != kArea) || userid.empty() || !value.is_string() ||
        !IsDigits(value.get<std::string>()))
        return Status(0, nullptr);
    std::lock_guard lock(_mutex);
    // operator[] creates a missing entry, so the board, user and value are checked first.
    Entry& e = _boards[rankid][userid];
    e.userid = userid;
    e.name = body.value("name", "");
    e.avatar = body.value("avatar", "");
    // The province sticks from the first upload that has one; a later SetUploaderProvince does not
    // move the player.
    if (e.province.empty()) e.province = _uploaderProvince;
    // The latest value replaces the old one even when it is lower.
    e.value = value.get<std::string>();
    return Status(1, nullptr);
}

std::vector<RankBoard::Entry> RankBoard::SortedLocked(const std::string& rankid) const {
    // The caller holds the mutex. An unknown board gives an empty list, and equal values keep the
    // board's own order.
    std::vector<Entry> out;
    auto it = _boards.find(rankid);
    if (it != _boards.end())
        for (const auto& [id, e] : it->second) out.push_back(e);
    std::stable_sort(out.begin(), out.end(),
                     [](const Entry& a, const Entry& b) { return Greater(a.value, b.value); });
    return out;
}

std::vector<RankBoard::Entry> RankBoard::Entries(const std::string& rankid) const {
    std::lock_guard lock(_mutex);
    return SortedLocked(rankid);
}

Reply RankBoard::GetRank(const RecordedRequest& request) const {
    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object()) return Status(0, nullptr);
    const std::string rankid = body.value("rankid", "");
    std::lock_guard lock(_mutex);
    const std::vector<Entry> sorted = SortedLocked(rankid);
    nlohmann::json data = nlohmann::json::array();
    if (rankid == kAll) {
        for (std::size_t i = 0; i < sorted.size() && i < 100; ++i)
            data.push_back(UserJson(sorted[i], rankid, static_cast<int>(i) + 1));
        return Status(1, data);
    }
    if (rankid != kArea) return Status(0, nullptr);
    // Provinces by their best player; each lists its top three.
    std::vector<std::string> order;
    std::map<std::string, std::vector<Entry>> byProvince;
    for (const Entry& e : sorted) {
        // The list runs from best to worst, so a province is first met at its best player. With
        // only the seeded rivals the order starts with rival15's province 浙江, then rival14's 上海.
        if (!byProvince.count(e.province)) order.push_back(e.province);
        byProvince[e.province].push_back(e);
    }
    int index = 1;
    for (const std::string& province : order) {
        // A province enters the order together with a player, so front() below has an entry. The
        // count covers all its players, though at most three are listed.
        const auto& players = byProvince[province];
        nlohmann::json users = nlohmann::json::array();
        for (std::size_t i = 0; i < players.size() && i < 3; ++i)
            users.push_back(UserJson(players[i], rankid, static_cast<int>(i) + 1));
        data.push_back({{"appid", ""},
                        {"rankid", rankid},
                        {"name", province},
                        {"count", static_cast<int>(players.size())},
                        {"value", players.front().value},
                        {"index", index++},
                        {"user", users}});
    }
    return Status(1, data);
}

Reply RankBoard::GetUserRank(const RecordedRequest& request) const {
    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    // Indexing a const object by a missing key is undefined in this JSON library, so the key is
    // checked first.
    if (!body.is_object() || !body.contains("value")) return Status(0, nullptr);
    const nlohmann::json& v = body["value"];
    // A number is turned into its JSON text, so 1500 passes as "1500", while -5 and 1.5 fail the
    // digit check.
    const std::string value = v.is_string() ? v.get<std::string>() : v.is_number() ? v.dump() : "";
    if (!IsDigits(value)) return Status(0, nullptr);
    std::lock_guard lock(_mutex);
    // The rank is one more than the number of strictly greater values, so ties share a place.
    // Against the seeded rivals alone, 36000000 equals rival1, fourteen are greater, and the rank
    // is 15.
    int rank = 1;
    for (const Entry& e : SortedLocked(kAll))
        if (Greater(e.value, value)) ++rank;
    return Status(1, {{"index", rank}});
}

}  // namespace loopback
