/*
 * Composes the asset names for a drawn character's camera cut and loop motion, and holds the
 * camera and weapon scale tables. Both names put a prefix before the weapon type and body shape as
 * two-digit numbers, and a character with a special performance adds its nine-digit id. Changing a
 * format or prefix changes which names are asked for, so the assets must be named to match.
 */
#include "outgame/gacha/GachaEmissionAssets.h"

#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "engine/core/format/Format.h"
#include "outgame/lists/MountTypeExtension.h"

namespace Velk {
namespace {

constexpr int32_t DEFAULT_CUT_COUNT = 3;
constexpr const char* VECTOR_FORMAT = "({0:F3}, {1:F3}, {2:F3})";

bool IsHighRarity(Rarity rarity) {
    return rarity > Rarity::Star3;
}

int32_t WeaponTypeOf(const PlayableCharacterModel& character) {
    return static_cast<int32_t>(MountTypeExtension::ToWeaponType(character.MountType));
}

// Any gender other than Male takes the female prefix.
std::string GenderPrefix(const CharacterProfileModel& profile) {
    return profile.Gender == Gender::Male ? GachaEmissionFilePath::PREFIX_CHARACTER_MALE
                                          : GachaEmissionFilePath::PREFIX_CHARACTER_FEMALE;
}

std::string Written(const Vector3& value) {
    return Format(VECTOR_FORMAT, value.x, value.y, value.z);
}

} // namespace

VELK_REGISTER(GachaCameraCutTypeConfig::Param) {
    VELK_FIELDS(Position, EularAngle);
}
VELK_REGISTER(GachaCameraCutTypeConfig) {
    VELK_FIELDS(Params);
}
VELK_REGISTER(UIGachaCharacterEmissionWeaponScaleData) {
    VELK_FIELDS(m_Scales);
}

// Rarity plays no part here, unlike in the loop motion. Weapon type 2 and shape 1 give
// "cam_gm_02_01" for a male, or "cam_h_000000123_02_01" for a special character with id 123.
std::string GachaEmissionFilePath::GetCutPerformanceConfigName(const PlayableCharacterModel& character,
                                                               const CharacterProfileModel& profile) {
    const auto shape = static_cast<int32_t>(profile.BodyShape);
    if (character.HasSpecialGachaResultPerformance)
        return Format(HUMAN_MODEL_CONFIG_NAME, PREFIX_CHARACTER_SPECIAL, character.CharacterId, WeaponTypeOf(character),
                      shape);
    return Format(HUMAN_TYPE_CONFIG_NAME, GenderPrefix(profile), WeaponTypeOf(character), shape);
}

std::string GachaEmissionFilePath::GetCharacterLoopMotionName(const PlayableCharacterModel& character,
                                                              const CharacterProfileModel& profile) {
    const auto shape = static_cast<int32_t>(profile.BodyShape);
    const std::string suffix = GetRaritySuffix(character.Rarity);
    if (character.HasSpecialGachaResultPerformance)
        return Format("{0}_{1:D9}_{2:D2}_{3:D2}_{4}", PREFIX_CHARACTER_SPECIAL, character.CharacterId,
                      WeaponTypeOf(character), shape, suffix);
    // Up to three stars, both genders share the common motion; only above that does the gender
    // choose the prefix.
    const std::string prefix = IsHighRarity(character.Rarity) ? GenderPrefix(profile) : PREFIX_CHARACTER_COMMON;
    return Format(FORMAT_CHARACTER_TYPE_LOOP_ANIM, prefix, WeaponTypeOf(character), shape, suffix);
}

std::string GachaEmissionFilePath::GetRaritySuffix(Rarity rarity) {
    return IsHighRarity(rarity) ? "0" : "1";
}

Ptr<GachaCameraCutTypeConfig> GachaCameraCutTypeConfig::CreateAssetInstance() {
    const auto config = Make<GachaCameraCutTypeConfig>();
    config->Params.resize(DEFAULT_CUT_COUNT);
    return config;
}

std::string GachaCameraCutTypeConfig::ToString() const {
    std::string text;
    for (const Param& param : Params) {
        // The line break goes before each entry but the first, so the text has no trailing one,
        // and an empty list gives an empty string.
        if (!text.empty())
            text += '\n';
        text += Written(param.Position) + '\n' + Written(param.EularAngle);
    }
    return text;
}

Vector3 UIGachaCharacterEmissionWeaponScaleData::GetScale(CharacterBodyShape shape) const {
    // The cast turns a negative shape into a huge index, so the single check below covers both
    // ends. With scales {0.8, 1.2}, shape 1 gives 1.2 on each axis and shape 2 gives one.
    const auto index = static_cast<std::size_t>(shape);
    if (index >= m_Scales.size())
        return Vector3::One();
    const float scale = m_Scales[index];
    return {scale, scale, scale};
}

} // namespace Velk
