/*
 * Checks how a design code becomes the tiling, offset and strength of a mount's pattern, and how a
 * design reaches a material. The getters rotate the 32-bit code to the right by their own number
 * of bits and choose a step by remainder, while SteppedValue is also tried alone on ranges that
 * hold no usable step. The later tests apply a MountMonsterPatternParameter to materials that
 * start from known values, so a property left alone can be told from one that was written.
 */
#include "actors/assembly/MountMonsterPattern.h"
#include "actors/appearance/ShaderProperties.h"
#include "data/monsters/MonsterRecords.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

Ptr<MountMonsterPatternCommonParam> Ranges() {
    auto param = Make<MountMonsterPatternCommonParam>();
    param->m_TilingXMin = 1;
    param->m_TilingXMax = 2;
    param->m_TilingYMin = 0.5f;
    param->m_TilingYMax = 1.5f;
    param->m_TilingStep = 0.25f;
    param->m_OffsetStep = 0.25f;
    param->m_PowerMin = 0.5f;
    param->m_PowerStep = 0.1f;
    return param;
}

// The chosen step is the rotated code modulo the number of steps. For tiling x, 1792 gives 7, then
// 7 mod 4 = 3 and 1 + 3 * 0.25 = 1.75. Code 0x1 turns into 0x01000000, a multiple of 4, and so
// gives the minimum. For the power, 7 mod 5 = 2 gives 0.5 + 2 * 0.1 = 0.7.
TEST(MountMonsterPatternTest, EachValueStepsThroughItsRangeByItsOwnRotationOfTheDesignCode) {
    const Ptr<MountMonsterPatternCommonParam> param = Ranges();
    struct Case {
        const char* value;
        float (MountMonsterPatternCommonParam::*get)(uint32_t) const;
        uint32_t code;
        float expected;
    };
    const Case cases[] = {
        {"tiling x: 1792 >> 8 = 7, 7 mod 4", &MountMonsterPatternCommonParam::GetTilingX, 1792, 1.75f},
        {"tiling x: the low bits wrap to the top", &MountMonsterPatternCommonParam::GetTilingX, 0x1, 1.0f},
        {"tiling x: ... and count from there", &MountMonsterPatternCommonParam::GetTilingX, 0x100, 1.25f},
        {"tiling y: rotated by 10", &MountMonsterPatternCommonParam::GetTilingY, 3u << 10, 1.25f},
        {"offset x: rotated by 12", &MountMonsterPatternCommonParam::GetOffsetX, 6u << 12, 0.5f},
        {"offset y: rotated by 14", &MountMonsterPatternCommonParam::GetOffsetY, 3u << 14, 0.75f},
        {"power: rotated by 16, 5 steps of 0.1", &MountMonsterPatternCommonParam::GetPower, 7u << 16, 0.7f},
        {"power: never the maximum", &MountMonsterPatternCommonParam::GetPower, 4u << 16, 0.9f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(((*param).*c.get)(c.code), c.expected, 1e-5f) << c.value;
}

TEST(MountMonsterPatternTest, AnOffsetIsAlwaysOneOfTheQuarters) {
    const Ptr<MountMonsterPatternCommonParam> param = Ranges();
    // The codes include no bits, all bits and only the lowest or the highest bit, so the rotation
    // is tried at both ends of the word.
    for (uint32_t code : {0u, 1u, 0x1234u, 0xFFFFFFFFu, 0x80000000u, 0xDEADBEEFu}) {
        const float offset = param->GetOffsetX(code);
        EXPECT_GE(offset, 0.0f) << code;
        EXPECT_LT(offset, 1.0f) << code;
        EXPECT_FLOAT_EQ(offset * 4, std::round(offset * 4)) << code;
    }
}

TEST(MountMonsterPatternTest, ARangeWithoutAWholeStepGivesItsMinimum) {
    struct Case {
        const char* range;
        float min, max, step;
    };
    const Case cases[] = {
        {"narrower than its step", 1, 1.2f, 0.25f},
        {"empty", 1, 1, 0.25f},
        {"upside down", 2, 1, 0.25f},
        {"no step", 1, 2, 0},
        {"a negative step", 1, 2, -0.25f},
        {"not a number", 1, std::nanf(""), 0.25f},
    };
    for (const Case& c : cases)
        for (uint32_t value : {0u, 7u, 0xFFFFFFFFu})
            EXPECT_EQ(MountMonsterPatternCommonParam::SteppedValue(c.min, c.max, c.step, value), c.min) << c.range;
}

// The range holds about 1e12 steps, more than the 4.3e9 that a uint32_t can count, so the number
// of steps does not fit the type of the code. The value must still land in the half-open range
// from 0 to 1.
TEST(MountMonsterPatternTest, AStepFarBelowTheRangeStillStaysBelowTheMaximum) {
    const float value = MountMonsterPatternCommonParam::SteppedValue(0, 1, 1e-12f, 0xFFFFFFFFu);
    EXPECT_GE(value, 0.0f);
    EXPECT_LT(value, 1.0f);
}

/// A character material that carries the pattern layer, or not.
Ptr<Material> PatternMaterial(bool patterned) {
    ShaderProperties::OnLoaded();
    const auto material = Material::Create("Velk/Character/Standard");
    material->SetKeyword(PropertyId("USE_MULTITEX_AS_PATTERN"), patterned);
    // The strength 0.25 and the rotation 15 differ from the values in the designs below, so
    // finding them again proves that nothing was written.
    material->SetFloat(ShaderProperties::AddAndMulPower(), 0.25f);
    material->SetFloat(ShaderProperties::MultiTexRotate(), 15);
    return material;
}

// A design writes its texture, colour, tiling, offset, strength and rotation into a pattern material; without one
// the strength falls to 0 and the rest stays; a material without the pattern layer is left alone.
TEST(MountMonsterPatternTest, ADesignIsWrittenOnlyIntoPatternMaterialsAndItsAbsenceSwitchesThePatternOff) {
    const auto texture = Make<Texture>(4, 4);
    const auto design = Record<MonsterDesignModel>(R"({"TextureName": "stripe", "Color": "FF8000", "TilingX": 2,
        "TilingY": 3, "OffsetX": 0.25, "OffsetY": 0.5, "Rotate": 90, "Power": 0.75})");

    const Ptr<Material> patterned = PatternMaterial(true);
    MountMonsterPatternParameter(texture, design).Apply(*patterned);
    EXPECT_EQ(patterned->GetTexture(ShaderProperties::MultiTex()), texture);
    const Color color = patterned->GetColor(ShaderProperties::MultiMulColor());
    EXPECT_EQ(color.r, 1);
    // 80 in hexadecimal is 128, and 128 / 255 is about 0.502. The six digits hold no alpha, which
    // comes out as 1.
    EXPECT_NEAR(color.g, 0.502f, 1e-3f);
    EXPECT_EQ(color.b, 0);
    EXPECT_EQ(color.a, 1);
    EXPECT_EQ(patterned->GetTextureScale(ShaderProperties::MultiTex()), Vector2(2, 3));
    EXPECT_EQ(patterned->GetTextureOffset(ShaderProperties::MultiTex()), Vector2(0.25f, 0.5f));
    EXPECT_EQ(patterned->GetFloat(ShaderProperties::AddAndMulPower()), 0.75f);
    EXPECT_EQ(patterned->GetFloat(ShaderProperties::MultiTexRotate()), 90);

    const Ptr<Material> cleared = PatternMaterial(true);
    MountMonsterPatternParameter(nullptr, nullptr).Apply(*cleared);
    EXPECT_EQ(cleared->GetFloat(ShaderProperties::AddAndMulPower()), 0);
    EXPECT_EQ(cleared->GetFloat(ShaderProperties::MultiTexRotate()), 15) << "the rest keeps its values";

    const Ptr<Material> plain = PatternMaterial(false);
    MountMonsterPatternParameter(texture, design).Apply(*plain);
    EXPECT_EQ(plain->GetFloat(ShaderProperties::AddAndMulPower()), 0.25f);
    EXPECT_NE(plain->GetTexture(ShaderProperties::MultiTex()), texture);
}

// A colour that is not six hexadecimal digits is reported once; the rest of the design still applies.
TEST(MountMonsterPatternTest, ADesignColourOfTheWrongFormIsReportedAndTheRestApplies) {
    const auto design = Record<MonsterDesignModel>(R"({"Color": "orange", "Power": 0.75, "Rotate": 30})");
    const Ptr<Material> material = PatternMaterial(true);
    // The expected text is part of the bad value, so the report has to name the colour it could
    // not read.
    ExpectError("orange");
    MountMonsterPatternParameter(nullptr, design).Apply(*material);
    EXPECT_EQ(material->GetFloat(ShaderProperties::AddAndMulPower()), 0.75f);
    EXPECT_EQ(material->GetFloat(ShaderProperties::MultiTexRotate()), 30);
}

} // namespace
} // namespace Velk
