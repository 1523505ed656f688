#pragma once

#include "actors/assembly/ICharacterAsset.h"
#include "actors/assembly/ICharacterSetup.h"
#include "assets/resources/ResourceLoader.h"
#include "engine/math/Color.h"
#include "engine/scene/Asset.h"

namespace Engine {
class Material;
class Texture;
} // namespace Engine

namespace Velk {

struct MonsterDesignModel;

/// The ranges and steps from which a 32-bit design code draws a pattern's tiling, offset and strength. Each value
/// reads the code rotated right by its own number of bits, so the values vary apart.
class MountMonsterPatternCommonParam final : public Asset {
public:
    float TilingXMin() const { return m_TilingXMin; }
    float TilingXMax() const { return m_TilingXMax; }
    float TilingYMin() const { return m_TilingYMin; }
    float TilingYMax() const { return m_TilingYMax; }
    float TilingStep() const { return m_TilingStep; }
    float OffsetStep() const { return m_OffsetStep; }
    float PowerMin() const { return m_PowerMin; }
    float PowerStep() const { return m_PowerStep; }
    float RotationStep() const { return m_RotationStep; }

    float GetTilingX(uint32_t designCode) const;
    float GetTilingY(uint32_t designCode) const;
    /// Within 0 to 1.
    float GetOffsetX(uint32_t designCode) const;
    float GetOffsetY(uint32_t designCode) const;
    /// Within the lowest strength and 1.
    float GetPower(uint32_t designCode) const;
    /// One of min, min + step, ... below max, chosen by value. A range narrower than one step, or a step that is not
    /// positive, gives min.
    static float SteppedValue(float min, float max, float step, uint32_t value);

    float m_TilingXMin = 1;
    float m_TilingXMax = 1;
    float m_TilingYMin = 1;
    float m_TilingYMax = 1;
    float m_TilingStep = 1;
    float m_OffsetStep = 1;
    float m_PowerMin = 1;
    float m_PowerStep = 1;
    float m_RotationStep = 1;

private:
    VELK_REFLECT(MountMonsterPatternCommonParam);
};

/// One pattern texture offered for designs, with its rotation range and the colours that go with it.
class MountMonsterPatternTexture final : public Asset {
public:
    const Ptr<Engine::Texture>& Texture() const { return m_Texture; }
    float RotationMin() const { return m_RotationMin; }
    float RotationMax() const { return m_RotationMax; }
    const Engine::Color& Color() const { return m_Color; }
    const std::vector<Engine::Color>& Colors() const { return m_Colors; }

    Ptr<Engine::Texture> m_Texture;
    float m_RotationMin = 0;
    float m_RotationMax = 0;
    Engine::Color m_Color;
    std::vector<Engine::Color> m_Colors;

private:
    VELK_REFLECT(MountMonsterPatternTexture);
};

/// What a character's renderer takes to draw a mount monster's colour pattern.
struct MountMonsterPatternParameter {
    /// Either may be none.
    MountMonsterPatternParameter(Ptr<Texture> texture, Ptr<MonsterDesignModel> design)
        : m_PatternTexture(std::move(texture)), m_Design(std::move(design)) {}

    /// Writes the pattern into a material that draws one ("USE_MULTITEX_AS_PATTERN"); without a design it switches
    /// the pattern off. A design colour that is not six hex digits logs one error and keeps the colour.
    void Apply(Material& material) const;

    /// Not filled on the way from a design record.
    Ptr<MountMonsterPatternCommonParam> m_PatternCommonParam;
    Ptr<Texture> m_PatternTexture;
    Ptr<MonsterDesignModel> m_Design;
};

/// The pattern texture of a mount monster, by its name.
class MountMonsterPatternTextureAsset final : public Object, public ICharacterAssetBase {
public:
    explicit MountMonsterPatternTextureAsset(std::string textureName) : m_TextureName(std::move(textureName)) {}

    /// Also after a failed load, and at once for a name that the manifest lacks.
    bool Completed() const override { return m_Missing || m_Loader.IsCompleted(); }
    /// None until it is loaded, and after a failed load.
    Ptr<Texture> GetAsset() const { return m_Loader.GetLoadAsset(); }
    AssetPath::AssetPathData CreateAssetName() const;

    Routine Execute() override;
    void Dispose() override;

private:
    std::string m_TextureName;
    ResourceHolderLoader<Texture> m_Loader;
    bool m_Missing = false;
};

/// Hands a mount monster's pattern texture and design to the character's renderer; without them it switches the
/// pattern of the pattern materials off.
class MonsterPatternSetup final : public Object, public ICharacterSetup {
public:
    Ptr<MonsterPatternSetup> SetDesign(Ptr<MonsterDesignModel> design) {
        m_Design = std::move(design);
        return Ptr<MonsterPatternSetup>(this);
    }
    Ptr<MonsterPatternSetup> SetMountMonsterPatternTexture(Ptr<MountMonsterPatternTextureAsset> asset) {
        m_MountMonsterPatternTexture = std::move(asset);
        return Ptr<MonsterPatternSetup>(this);
    }
    void Process(const Handle<Character>& character) override;

private:
    Ptr<MountMonsterPatternTextureAsset> m_MountMonsterPatternTexture;
    Ptr<MonsterDesignModel> m_Design;
};

} // namespace Velk
