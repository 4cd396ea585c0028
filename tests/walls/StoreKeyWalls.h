#pragma once
// The wall around the save's keys: in the game, the features and the scenes, a key handed to the
// store (Prefstore, XPrefstore, Prefs, DataPrefs) or bound to a stored value (BindIntRP and its
// kin) is a name from a key catalogue, never a string literal written at the call. Only the two
// catalogues (game/app/data/SaveKeys.h, features/common/FeatureSaveKeys.h) spell the keys out.
#include <string>
#include <vector>

namespace walls {

struct KeyLiteral {
    std::string file;  // relative to the source root
    int line = 0;
    std::string call;  // the store call, as far as its key
};

// Every call in one file's text whose key starts with a string literal; none outside the
// guarded layers or in a catalogue.
std::vector<KeyLiteral> FindKeyLiterals(const std::string& file, const std::string& text);

}  // namespace walls
