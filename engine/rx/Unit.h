#pragma once
// The payload of a stream that carries no value (a command without payload, a bare tick).

namespace engine {

struct Unit {
    bool operator==(const Unit&) const = default;
};

}  // namespace engine
