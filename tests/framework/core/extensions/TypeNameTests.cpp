// Names of types as log lines and object names show them.
#include <gtest/gtest.h>

#include "framework/core/extensions/TypeName.h"

namespace typename_probe {
struct Plain {};
template <typename T>
struct Holder {};
}  // namespace typename_probe

struct Global {};

TEST(TypeNameTest, FullAndShortNamesOfPlainTemplateAndGlobalTypes) {
    using typename_probe::Holder;
    using typename_probe::Plain;
    EXPECT_EQ(quillon::FullTypeName(typeid(Plain)), "typename_probe::Plain");
    EXPECT_EQ(quillon::FullTypeName(std::type_index(typeid(Plain))), "typename_probe::Plain");
    EXPECT_EQ(quillon::ShortTypeName(typeid(Plain)), "Plain");
    EXPECT_EQ(quillon::FullTypeName(typeid(Holder<Plain>)), "typename_probe::Holder<typename_probe::Plain>");
    // The scopes inside the template arguments stay.
    EXPECT_EQ(quillon::ShortTypeName(typeid(Holder<Plain>)), "Holder<typename_probe::Plain>");
    EXPECT_EQ(quillon::ShortTypeName(typeid(Global)), "Global");
    EXPECT_EQ(quillon::FullTypeName(typeid(int)), "int");
}
