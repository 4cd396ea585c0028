#pragma once
// An execution order declared for a class (a static member `ExecutionOrderDeclaration` of this
// type). Nothing reads it yet.
#include <cstdint>

namespace quillon {

class ScriptExecutionOrder {
public:
    constexpr explicit ScriptExecutionOrder(std::int32_t executionOrder) : _executionOrder(executionOrder) {}
    constexpr std::int32_t ExecutionOrder() const { return _executionOrder; }

protected:
    std::int32_t _executionOrder;
};

}  // namespace quillon
