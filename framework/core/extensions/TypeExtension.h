/*
 * Answers at compile time whether one type is another or derives from it.
 */
#pragma once
#include <type_traits>

namespace quillon {

class TypeExtension {
public:
    template <typename PotentialDescendant, typename PotentialBase>
    static constexpr bool IsSameOrSubclassOf() {
        // std::is_base_of is false for int against int, so equality is tested separately.
        return std::is_same_v<PotentialDescendant, PotentialBase> ||
               std::is_base_of_v<PotentialBase, PotentialDescendant>;
    }
};

}  // namespace quillon
