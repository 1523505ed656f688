#pragma once

#include "actors/assembly/ICharacterAsset.h"
#include "actors/assembly/ICharacterSetup.h"
#include "assets/resources/ResourceLoader.h"

namespace Engine {
class Material;
class Texture;
} // namespace Engine

namespace Velk {

struct MonsterDesignModel;

/// What a character's renderer takes to draw a mount monster's colour pattern.
struct MountMonsterPatternParameter {
    /// Either may be none.
    MountMonsterPatternParameter(Ptr<Texture> texture, Ptr<MonsterDesignModel> design)
        : m_PatternTexture(std::move(texture)), m_Design(std::move(design)) {}

    /// Writes the pattern into a material that draws one ("USE_MULTITEX_AS_PATTERN"); without a design it switches
    /// the pattern off. A design colour that is not six hex digits logs one error and keeps the colour.
    void Apply(Material& material) const;

    Ptr<Texture> m_PatternTexture;
    Ptr<MonsterDesignModel> m_Design;
};

/// The pattern texture of a mount monster, by its name.
class MountMonsterPatternTextureAsset final : public Object, public ICharacterAssetBase {
public:
    explicit MountMonsterPatternTextureAsset(std::string textureName) : m_TextureName(std::move(textureName)) {}

    /// Also after a failed load.
    bool Completed() const override { return m_Loader.IsCompleted(); }
    /// None until it is loaded, and after a failed load.
    Ptr<Texture> GetAsset() const { return m_Loader.GetLoadAsset(); }
    AssetPath::AssetPathData CreateAssetName() const;

    Routine Execute() override;
    void Dispose() override;

private:
    std::string m_TextureName;
    ResourceHolderLoader<Texture> m_Loader;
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
