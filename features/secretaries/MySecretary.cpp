/*
 * Converts secretary values to type names and back, the latter by trying all 27 names.
 */
#include "features/secretaries/MySecretary.h"

namespace features {

std::string SecretaryTypeName(int value) {
    if (value < 0 || value >= SecretaryCount) return "";
    // Value 14 gives 1, 1 and 2, so CY_NP_GT.
    return std::string(StyleTexts[value / 9]) + "_" + ClothingTexts[value / 3 % 3] + "_" +
           FigureTexts[value % 3];
}

std::optional<int> SecretaryValueOf(const std::string& typeName) {
    for (int value = 0; value < SecretaryCount; ++value)
        if (SecretaryTypeName(value) == typeName) return value;
    return std::nullopt;
}

}  // namespace features
