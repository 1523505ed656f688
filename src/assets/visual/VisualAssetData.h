#pragma once

#include "engine/scene/Asset.h"

namespace Velk {

class BulletData;

/// The look and sound of one decoration: of a skill's effect, an enchantment or a passive skill.
class VisualAssetData final : public Asset {
public:
    static constexpr int VISUAL_ASSET_MENU_ORDER = 1100;

    struct EffectInfo {
        bool IsSet() const { return !EffectName.empty(); }

        /// The character's node that the effect is attached to; one of the sub-nodes if `isSub`.
        std::string NodeName;
        std::string EffectName;
        bool isSub = false;
        /// Filled in when the effect is loaded.
        int32_t EffectHash = 0;
    };

    struct SeInfo {
        static constexpr int32_t NONE = -1;

        bool IsSet() const { return SeId != NONE; }

        int32_t SeId = NONE;
        bool IsLoop = false;
    };

    struct BulletInfo {
        bool HasSpecialAttackBullet() const { return static_cast<bool>(BulletData); }

        int32_t Id = 0;
        int32_t Index = 0;
        std::string NodeName;
        /// Filled in when the bullet is loaded.
        Ptr<Velk::BulletData> BulletData;
    };

    bool HasActivatedEffect() const { return m_ActivatedEffectInfo.IsSet(); }
    bool HasFinishEffect() const { return m_FinishEffectInfo.IsSet(); }
    bool HasOptionalEffect() const { return m_OptionalEffectInfo.IsSet(); }
    bool HasActivatedSe() const { return m_ActivatedSeInfo.IsSet(); }
    bool HasFinishSe() const { return m_FinishSeInfo.IsSet(); }
    bool HasOptionalSe() const { return m_OptionalSeInfo.IsSet(); }
    bool HasSpecialAttackBullet() const { return m_SpecialAttackBulletInfo.Id > 0; }

    EffectInfo m_ActivatedEffectInfo;
    EffectInfo m_FinishEffectInfo;
    /// Plays while the decoration lasts, as does the optional sound.
    EffectInfo m_OptionalEffectInfo;
    SeInfo m_ActivatedSeInfo;
    SeInfo m_FinishSeInfo;
    SeInfo m_OptionalSeInfo;
    BulletInfo m_SpecialAttackBulletInfo;
    int32_t ID = 0;
};

} // namespace Velk
