#pragma once
// The operations registry: when created it registers every operation on its own scene object under
// the operation's exact class; `Operations::Run<T>` runs the registered T from anywhere.
#include <any>
#include <cstddef>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "framework/core/managers/OperationBase.h"

namespace quillon {

class Operations : public engine::Behaviour {
public:
    template <typename T>
    static engine::Task<void> Run() {
        OperationBase<>* operation = Find(typeid(T));
        if (!operation) {
            ReportMissing(typeid(T));
            co_return;
        }
        co_await operation->Run();
    }
    // `nullptr` stands for no argument.
    template <typename T, typename A>
    static engine::Task<void> Run(A&& args) {
        std::any boxed;
        if constexpr (!std::is_same_v<std::decay_t<A>, std::nullptr_t>) boxed = std::forward<A>(args);
        OperationBase<>* operation = Find(typeid(T));
        if (!operation) {
            ReportMissing(typeid(T));
            co_return;
        }
        co_await operation->Run(std::move(boxed));
    }

protected:
    void Awake() override;

private:
    // Lives for the run; an entry whose operation was destroyed counts as absent.
    struct Registry {
        std::unordered_map<std::type_index, engine::Ref<OperationBase<>>> registeredOperations;
    };
    static OperationBase<>* Find(const std::type_info& type);
    static void ReportMissing(const std::type_info& type);
};

}  // namespace quillon
