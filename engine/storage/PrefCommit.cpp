/*
 * Counts open commits in PlayerPrefs' shared counter; the destructor that brings it back to zero
 * saves.
 */
#include "engine/storage/PrefCommit.h"

#include "engine/storage/PlayerPrefs.h"

namespace engine {

PrefCommit::PrefCommit() {
    ++PlayerPrefs::OpenCommits();
}

PrefCommit::~PrefCommit() {
    if (--PlayerPrefs::OpenCommits() == 0) PlayerPrefs::Save();
}

bool PrefCommit::Open() {
    return PlayerPrefs::OpenCommits() > 0;
}

}  // namespace engine
