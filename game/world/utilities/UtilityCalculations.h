#pragma once
// The cubic Bezier point of the car roads, two powers, and three number formatters with Chinese
// unit names (the game's money text is MyNumericConversion).
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace tarnwick {

class UtilityCalculations {
public:
    // Control points P0 = start, P1 = startOffset, P2 = endOffset, P3 = end (absolute points);
    // t is clamped to [0, 1].
    static engine::Vector3 GetPointOnBezierCurve(engine::Vector3 start, engine::Vector3 startOffset,
                                                 engine::Vector3 endOffset, engine::Vector3 end, float t);
    static engine::Vector2 GetPointOnBezierCurve(engine::Vector2 start, engine::Vector2 startOffset,
                                                 engine::Vector2 endOffset, engine::Vector2 end, float t);
    // 1 for a power of 0 or less.
    static double Pow(int value, int power);
    static double Pow(float value, float power);

    static std::string MyFormatDoubleLong(double value);
    static std::string FormatDoubleShort(double value);
    static std::string FormatDoubleLong(double value);
};

}  // namespace tarnwick
