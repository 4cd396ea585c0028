#pragma once
// What a system class declares about itself, written once per class as a static `Declare`
// function and merged with its base class's declaration the first time it is read:
//
//   class ESCarDrive : public OnEntitySystem {
//       QUILLON_SYSTEM(ESCarDrive, OnEntitySystem)
//   public:
//       static void Declare(SystemDeclaration& d) {
//           d.SystemExecutionOrder(10);
//           d.SystemTags({"cars"});
//           d.OnEntitiesWithComponents<CCar, CRoute>();
//       }
//   };
//
// Single values come from the nearest class that declares them; lists hold the class's own
// entries first, then its bases', nearest first. A class without QUILLON_SYSTEM inherits its
// base's declaration unchanged.
#include <initializer_list>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace quillon {

class SystemDeclaration {
public:
    SystemDeclaration& RegisterAutomatically() {
        _registerAutomatically = true;
        return *this;
    }
    SystemDeclaration& SystemExecutionOrder(int order) {
        _executionOrder = order;
        return *this;
    }
    SystemDeclaration& SystemTags(std::initializer_list<std::string> tags) {
        _tags.insert(_tags.end(), tags);
        return *this;
    }
    template <typename... Components>
    SystemDeclaration& OnEntitiesWithComponents() {
        (_requiredComponents.push_back(&typeid(Components)), ...);
        return *this;
    }
    template <typename... Components>
    SystemDeclaration& OnEntitiesWithoutComponents() {
        (_excludedComponents.push_back(&typeid(Components)), ...);
        return *this;
    }
    template <typename... Systems>
    SystemDeclaration& RequireAnotherSystems() {
        (_requiredSystems.push_back(&typeid(Systems)), ...);
        return *this;
    }

    bool DeclaresRegisterAutomatically() const { return _registerAutomatically; }
    const std::optional<int>& ExecutionOrder() const { return _executionOrder; }
    const std::vector<std::string>& Tags() const { return _tags; }
    const std::vector<const std::type_info*>& RequiredComponents() const { return _requiredComponents; }
    const std::vector<const std::type_info*>& ExcludedComponents() const { return _excludedComponents; }
    const std::vector<const std::type_info*>& RequiredSystems() const { return _requiredSystems; }

    // `own` over `base`: own single values win, own list entries come first.
    static SystemDeclaration Merge(const SystemDeclaration& own, const SystemDeclaration& base);

private:
    bool _registerAutomatically = false;
    std::optional<int> _executionOrder;
    std::vector<std::string> _tags;
    std::vector<const std::type_info*> _requiredComponents;
    std::vector<const std::type_info*> _excludedComponents;
    std::vector<const std::type_info*> _requiredSystems;
};

namespace detail {
// The class's own declaration: empty when `Self::Declare` is the one it inherits from `Base`.
template <typename Self, typename Base>
SystemDeclaration OwnDeclaration() {
    SystemDeclaration own;
    if (&Self::Declare != &Base::Declare) Self::Declare(own);
    return own;
}
}  // namespace detail

}  // namespace quillon

// Gives a system class its merged declaration; put it first in the class body.
#define QUILLON_SYSTEM(Self, ...)                                                                      \
public:                                                                                                \
    static const ::quillon::SystemDeclaration& StaticDeclaration() {                                   \
        static const ::quillon::SystemDeclaration merged = ::quillon::SystemDeclaration::Merge(        \
            ::quillon::detail::OwnDeclaration<Self, __VA_ARGS__>(), __VA_ARGS__::StaticDeclaration()); \
        return merged;                                                                                 \
    }                                                                                                  \
    const ::quillon::SystemDeclaration& Declaration() const override {                                 \
        return StaticDeclaration();                                                                    \
    }                                                                                                  \
                                                                                                       \
private:
