#pragma once
#include <cstdint>
#include <string>

namespace orvik {

class XFile {
public:
    // Kept for its one caller, a test behaviour of the game; it has nothing to do.
    static void CopyFile(const std::string& key, std::int32_t value);
};

}  // namespace orvik
