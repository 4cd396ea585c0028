#pragma once
// The input manager's tunables with their defaults. Distances are given for a 1920 x 1080 screen
// and scaled by screen area when the manager initialises; fractions are 0 to 1. The input image
// and the preset anchor are scene references and live on the manager itself.
#include <optional>
#include <string>

namespace quillon {

struct MInputSettings {
    // Input settings
    float _tapMaxHoldTime = 1;  // seconds, unscaled
    // Dynamic joystick input settings
    float _dJoystickMinInputDistanceFromAnchor = 10;
    float _dJoystickMaxInputDistanceFromAnchor = 150;
    float _anchorPointMaxDistance = 180;
    bool _useSmoothAnchorMovement = true;
    float _anchorPointVelocity = 7;  // pixels per frame
    // Static joystick input settings
    float _sJoystickMinInputDistanceFromAnchor = 10;
    float _sJoystickMaxInputDistanceFromAnchor = 150;
    bool _usePresetAnchorPosition = false;
    // Swipe settings
    float _horizontalSwipeSensitivity = 0.7f;
    float _verticalSwipeSensitivity = 0.7f;
    float _directionalSwipeSensitivity = 0.6f;
    float _secondHorizontalSwipeSensitivity = 0.55f;
    float _secondVerticalSwipeSensitivity = 0.55f;  // 0: later vertical swipes need the full height
    float _secondDirectionalSwipeSensitivity = 0.5f;
    float _swipeResetDistanceYCoef = 1;
    float _swipeResetDistanceXCoef = 0.6f;
    float _swipeResetDistance = 100;
    float _pointerPositionTimeAgoTime = 0.5f;  // seconds

    // Reads a JSON object whose keys are the field names above; absent keys keep their defaults.
    // A missing or malformed file, or a field of the wrong type, is logged naming the file and
    // the field, and answers nullopt.
    static std::optional<MInputSettings> Load(const std::string& path);
};

}  // namespace quillon
