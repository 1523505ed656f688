/*
 * Pins down the edge cases of three small helpers: a dictionary with integer keys, a vector
 * animation driven by one curve per axis, and a filtered attribute lookup.
 */
#include "framework/core/AnimationValues.h"
#include "framework/core/TypeExtensions.h"
#include "framework/core/UIntKeyDictionary.h"

namespace Nivora {

namespace {

TEST(UIntKeyDictionary, ReplacesOnAddAndReadsAbsentKeysAsTheDefault) {
    UIntKeyDictionary<int> table(0);
    table.Add(0xFFFFFFFF, 1);
    table.Add(0xFFFFFFFF, 2);
    EXPECT_EQ(table[0xFFFFFFFF], 2);
    EXPECT_EQ(table[7], 0);
    EXPECT_EQ(table.Count(), 1);
}

TEST(AnimationValues, ClampTheCurveAndStayAtTheStartWithoutOne) {
    // At 0.5 the x curve gives 1.5, held to 1 and so 3; y gives -0.2, held to 0 and so 1; z has no
    // curve and keeps its start of 1.
    const AnimationVector3 value{{1, 1, 1}, {3, 3, 3}, Curve::Constant(0, 1, 1.5f), Curve::Constant(0, 1, -0.2f), {}};
    EXPECT_EQ(value.Evaluate(0.5f), Vector3(3, 1, 1));
}

struct Tagged : Object {};
struct MoreTagged : Tagged {};
VELK_REGISTER(Tagged) {
    type.Attribute(1);
}
VELK_REGISTER(MoreTagged) {
    type.Attribute("own");
}

TEST(TypeExtensions, FiltersAttributesByInheritanceAndKind) {
    using TypeExtensions::GetCustomAttributesSafe;
    const TypeInfo& type = TypeOf<MoreTagged>();
    EXPECT_TRUE(GetCustomAttributesSafe(type, false) == std::vector<Value>{"own"});
    // The int attribute belongs to the base type, so it is found with inheritance and missing
    // without.
    EXPECT_TRUE(GetCustomAttributesSafe(type, TypeOf<int>(), true) == std::vector{Value(1)});
    EXPECT_TRUE(GetCustomAttributesSafe(type, TypeOf<int>(), false).empty());
}

} // namespace

} // namespace Nivora
