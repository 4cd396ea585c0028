#pragma once
// The wealth ranking of the game-service stand-in: an in-memory board that takes uploads
// ("/rank/setrank") and answers the national and province boards ("/rank/getrank") and a
// player's own rank ("/rank/getuserrank") from what it holds, so local play shows boards that
// move as totals are uploaded. A few rivals are seeded so a fresh board is not empty.
// Thread-safe: the service answers on its own threads.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tools/loopback/LoopbackService.h"

namespace loopback {

class RankBoard {
public:
    struct Entry {
        std::string userid, name, avatar, province;
        std::string value;  // decimal digits
    };

    explicit RankBoard(bool seedRivals = true);
    // Answers the three paths on the service; the board must outlive the service's use of them.
    void Install(LoopbackService& service);
    // The province an uploading player is counted in (the stand-in does not locate players).
    void SetUploaderProvince(std::string province);

    Reply SetRank(const RecordedRequest& request);
    Reply GetRank(const RecordedRequest& request) const;
    Reply GetUserRank(const RecordedRequest& request) const;
    std::vector<Entry> Entries(const std::string& rankid) const;

private:
    std::vector<Entry> SortedLocked(const std::string& rankid) const;

    mutable std::mutex _mutex;
    std::map<std::string, std::map<std::string, Entry>> _boards;  // rankid -> userid -> entry
    std::string _uploaderProvince = "北京";
};

}  // namespace loopback
