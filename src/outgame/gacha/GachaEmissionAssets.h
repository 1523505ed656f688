#pragma once

#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"

namespace Velk {

struct CharacterProfileModel;
struct PlayableCharacterModel;

/// The names of a drawn character's loop motion and camera cut: by its gender, body shape and weapon type, or by the
/// character itself for one with a presentation of its own.
class GachaEmissionFilePath final {
public:
    static constexpr const char* HUMAN_MODEL_CONFIG_NAME = "cam_{0}_{1:D9}_{2:D2}_{3:D2}";
    static constexpr const char* HUMAN_TYPE_CONFIG_NAME = "cam_{0}_{1:D2}_{2:D2}";
    static constexpr const char* FORMAT_CHARACTER_TYPE_LOOP_ANIM = "{0}_{1:D2}_{2:D2}_{3:D1}";
    static constexpr const char* PREFIX_CHARACTER_MALE = "gm";
    static constexpr const char* PREFIX_CHARACTER_FEMALE = "gf";
    static constexpr const char* PREFIX_CHARACTER_COMMON = "gc";
    static constexpr const char* PREFIX_CHARACTER_SPECIAL = "h";

    static std::string GetCutPerformanceConfigName(const PlayableCharacterModel& character,
                                                   const CharacterProfileModel& profile);
    static std::string GetCharacterLoopMotionName(const PlayableCharacterModel& character,
                                                  const CharacterProfileModel& profile);
    /// "0" above three stars, else "1".
    static std::string GetRaritySuffix(Rarity rarity);
};

/// The cameras of a character's cut-in, one entry a cut.
class GachaCameraCutTypeConfig final : public Asset {
public:
    struct Param {
        Vector3 Position{0, 1.5f, 5};
        /// Degrees.
        Vector3 EularAngle{0, 180, 0};
    };

    /// Three default entries.
    static Ptr<GachaCameraCutTypeConfig> CreateAssetInstance();
    /// Each entry's position and angles on lines of their own, as "(x, y, z)" with three decimals.
    std::string ToString() const;

    std::vector<Param> Params;

private:
    VELK_REFLECT(GachaCameraCutTypeConfig);
};

/// How much a character's weapon is scaled in its presentation, by body shape.
class UIGachaCharacterEmissionWeaponScaleData final : public Asset {
public:
    /// One, for a shape that the table does not reach.
    Vector3 GetScale(CharacterBodyShape shape) const;

    std::vector<float> m_Scales;

private:
    VELK_REFLECT(UIGachaCharacterEmissionWeaponScaleData);
};

} // namespace Velk
