#pragma once

namespace quillon {

// One duration in seconds shared by reference: every routine reading the same holder sees a
// change from its next step on (the cars' shared trip time).
class TempNums {
public:
    float nums = 0;
};

}  // namespace quillon
