#pragma once
// Asynchronous commands as behaviours. `OperationBase<>` is the untyped base; `OperationBase<T>`
// takes an argument of type T and checks the loosely typed one before its typed body runs.
#include <any>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "framework/core/bases/MBWithLog.h"
#include "framework/core/bases/Singleton.h"

namespace quillon {

template <typename T = void>
class OperationBase;

template <>
class OperationBase<void> : public MBWithLog {
public:
    virtual engine::Task<void> Run() { co_return; }
    // An empty `args` stands for no argument at all.
    virtual engine::Task<void> Run(std::any /*args*/) { co_return; }
};

template <typename T>
class OperationBase : public OperationBase<> {
public:
    engine::Task<void> Run() override { co_await Run(std::any{}); }
    engine::Task<void> Run(std::any args) override {
        const T* value = std::any_cast<T>(&args);
        if (!value) {
            engine::Log::Error("[Operations]: operation " + FullTypeName(typeid(*this)) +
                               " called with incorrect arguments");
            co_return;
        }
        co_await Run(T(*value));
    }
    virtual engine::Task<void> Run(T /*args*/) { co_return; }
};

}  // namespace quillon
