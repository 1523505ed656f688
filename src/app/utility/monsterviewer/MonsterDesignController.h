#pragma once

#include "app/utility/monsterviewer/MonsterViewer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Velk {
class MountMonsterPatternTextureAsset;
struct DebugMountMonsterDesignGroupModel;
struct MonsterDesignModel;
} // namespace Velk

namespace Velk::Debugs {

/// Tries colour patterns and their design values on a mount monster.
class MonsterDesignController final : public MonsterController {
public:
    struct Parameter {
        /// Without "m_ptn_".
        std::string TextureName;
        /// The pattern to use when the name changes; else one is loaded by the name.
        Ptr<MountMonsterPatternTextureAsset> Texture;
        Engine::Color Color = Engine::Color::White();
        Vector2 Tiling = Vector2::One();
        Vector2 Offset = Vector2::Zero();
        float Rotate = 0;
        float Power = 1;

        bool IsValid() const { return !TextureName.empty(); }
        /// The colour as RRGGBB.
        Ptr<MonsterDesignModel> ToMonsterDesignModel() const;
    };

    /// The ranges that the design values keep to.
    struct Limit {
        /// From the debug master data.
        static Limit CreateFromDebugDesignModel(const DebugMountMonsterDesignGroupModel& model);

        bool IsValid() const { return !TextureNames.empty(); }
        /// Clamps each value of `p` into its range. Nothing without texture names.
        void Apply(Parameter& p) const;

        std::string TextureNames;
        Vector2 TilingMins = Vector2::One();
        Vector2 TilingMaxs{10, 10};
        Vector2 OffsetMins = Vector2::One();
        Vector2 OffsetMaxs{10, 10};
        float RotateMins = -1;
        float RotateMaxs = 1;
        float PowerMins = 0;
        float PowerMaxs = 1;
    };

    /// Reads the design of the first material that draws a pattern.
    void SetParameterFromInstance();
    void SetLimit(const Limit& limit) { Lim = limit; }
    void SetTexture(Ptr<MountMonsterPatternTextureAsset> asset) { m_Asset = std::move(asset); }
    /// Clamps `p` and shows it, once its texture has loaded when the name changed. Ignored while one loads.
    void Apply(Parameter p);

    bool IsLoading() const { return m_IsLoading; }
    const Ptr<MountMonsterPatternTextureAsset>& Asset() const { return m_Asset; }

    Parameter Param;
    Limit Lim;

private:
    void OnSetCharacter() override { SetParameterFromInstance(); }
    Routine LoadAndApply(Ptr<MountMonsterPatternTextureAsset> asset);
    void ApplyParameters();

    Parameter m_PrevParam;
    Ptr<MountMonsterPatternTextureAsset> m_Asset;
    bool m_IsLoading = false;
};

} // namespace Velk::Debugs
