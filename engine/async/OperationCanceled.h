#pragma once
#include <stdexcept>

namespace engine {

// Thrown at an await whose cancellation token fired; a root task that ends with it is not an error.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("operation canceled") {}
};

}  // namespace engine
