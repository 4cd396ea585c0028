#pragma once
// One commit for a group of store writes. While a PrefCommit lives, PlayerPrefs::Save() only
// notes that a save is due; when the outermost one ends it saves once, so everything written in
// its lifetime (and before) reaches the file in one transaction or not at all. A game action
// opens one around its spend and its grant, so no flush on the way can put half of it on disk.
namespace engine {

class PrefCommit {
public:
    PrefCommit();
    ~PrefCommit();
    PrefCommit(const PrefCommit&) = delete;
    PrefCommit& operator=(const PrefCommit&) = delete;

    // True while any PrefCommit lives.
    static bool Open();
};

}  // namespace engine
