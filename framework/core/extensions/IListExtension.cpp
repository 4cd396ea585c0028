/*
 * Holds the one generator that all shuffles share, so successive shuffles continue a single random
 * sequence.
 */
#include "framework/core/extensions/IListExtension.h"

#include <chrono>

namespace quillon {

std::mt19937& IListExtension::Generator() {
    static std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace quillon
