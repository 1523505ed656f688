/*
 * Checks the easing curves against each other and at their ends, then the lookup of an unknown
 * type.
 */
#include "framework/uiextension/Ease.h"
#include "support/engine/ExpectedErrors.h"

namespace Nivora::UIExtension {

namespace {

TEST(Ease, EveryCurveRunsFromStartToEndAndOutMirrorsIn) {
    for (const Ease::Type type : EnumValues<Ease::Type>()) {
        const std::string name = EnumName(type);
        SCOPED_TRACE(name);
        const Ease::Execute curve = Ease::Resolve(type);
        // The exponential curve misses its end by 1/1024 of the span, here 2/1024 = 0.00195, just
        // inside the tolerance.
        EXPECT_NEAR(curve(2, 4, 0), 2, 0.002f);
        EXPECT_NEAR(curve(2, 4, 1), 4, 0.002f);
        const bool isSymmetric = name.starts_with("InOut") || type == Ease::Type::Linear;
        if (name.starts_with("Out"))
            continue;
        // InQuad is paired with OutQuad, so every In curve needs an Out namesake. Mirrored values
        // add up to start plus end, 2 + 4 = 6.
        const Ease::Execute mirror =
            isSymmetric ? curve : Ease::Resolve(*ParseEnum<Ease::Type>("Out" + name.substr(2)));
        for (const float t : {0.05f, 0.2f, 0.45f, 0.7f})
            EXPECT_NEAR(curve(2, 4, t) + mirror(2, 4, 1 - t), 6, 1e-4f);
    }
}

TEST(Ease, OnlyLinearClampsAndExpoMissesItsEnds) {
    EXPECT_EQ(Ease::Linear(2, 4, 1.5f), 4);
    EXPECT_EQ(Ease::InQuad(0, 1, 2), 4);
    EXPECT_EQ(Ease::InExpo(0, 1, 0), 1 / 1024.0f);
}

TEST(Ease, AnUnknownTypeIsLinear) {
    Testing::ExpectError("Error. unkown ease type is 31");
    EXPECT_EQ(Ease::Resolve(static_cast<Ease::Type>(31)), &Ease::Linear);
}

} // namespace

} // namespace Nivora::UIExtension
