#pragma once
// Short texts of large numbers with a unit suffix ("1.2k", "123.5k", "1E+68").
#include <string>

namespace quillon {

class DoubleExtension {
public:
    // 0 or 1 decimal.
    static std::string ToShortString(double value);
    // 1 or 2 decimals.
    static std::string ToLongString(double value);
};

}  // namespace quillon
