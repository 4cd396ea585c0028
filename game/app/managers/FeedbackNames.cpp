/*
 * Maps feedback keys to fixed text for log messages, one overload per key type. A value without a
 * name of its own comes out as its number, so a log line still identifies it.
 */
#include "game/app/managers/FeedbackNames.h"

namespace tarnwick {

std::string NameOf(SoundTypes type) {
    switch (type) {
        case SoundTypes::UIButtonClick:
            return "UIButtonClick";
        case SoundTypes::PlaceHolder1:
            return "PlaceHolder1";
        case SoundTypes::PlaceHolder2:
            return "PlaceHolder2";
        case SoundTypes::PlaceHolder3:
            return "PlaceHolder3";
    }
    // Reached only by a value that matches no case. The switch has no default label, which lets
    // compilers that check enum switches warn about a key added without a name.
    return std::to_string(static_cast<int>(type));
}

std::string NameOf(MusicTypes type) {
    if (type == MusicTypes::DefaultMusic) return "DefaultMusic";
    return std::to_string(static_cast<int>(type));
}

std::string NameOf(VibrationsTypes type) {
    switch (type) {
        case VibrationsTypes::UIButtonClick:
            return "UIButtonClick";
        case VibrationsTypes::LightImpact:
            return "LightImpact";
        case VibrationsTypes::MediumImpact:
            return "MediumImpact";
        case VibrationsTypes::HeavyImpact:
            return "HeavyImpact";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace tarnwick
