#pragma once

#include "app/utility/coordination/PauseActionStacker.h"
#include "data/GameEnums.h"
#include "engine/scene/Component.h"

namespace Engine {
class RawImage;
class Text;
class Texture;
} // namespace Engine

namespace Velk {

class AssetHolderBase;
class PlayerUnit;
class PlayerUnitSet;
class SimpleAnimationController;
class UIEffectController;

/// The full-screen flash with the character's cut-in picture, the EX skill's name, an effect and a sound, played as
/// the current player starts its extreme skill. A unit change during the flash waits until it ends, so that the flash
/// keeps the unit that fired it.
class UIExSkillCutIn : public Component {
public:
    static constexpr const char* PLAY = "play";
    /// From above this rarity a character has the rare effect and sound.
    static constexpr Rarity HIGH_RARITY_LINE = Rarity::Star4;
    static constexpr int32_t RARE_SE = 3020002;
    static constexpr int32_t NORMAL_SE = 3020018;
    static constexpr std::size_t PICTURE_CACHE_CAPACITY = 64;

    /// Keeps only the cut-in pictures of the party's units.
    void OnChangePartyUnitSet(const Ptr<PlayerUnitSet>& party);
    /// Readies picture, name, effect and sound of the unit's character, at once or when the flash on screen ends.
    void Setup(const Ptr<PlayerUnit>& unit);
    void Show();

    const Handle<SceneObject>& TargetEffect() const { return m_TargetEffect; }
    int32_t CurrentSeId() const { return m_CurrentTargetSeId; }

private:
    VELK_REFLECT(UIExSkillCutIn);
    void WhenCreated() override;
    void WhenDestroyed() override;

    void SetupPending();
    void SetupPicture(int32_t characterId);
    void HandOver(const std::string& key, const Ptr<Texture>& picture);
    void SetupEffect(const Handle<SceneObject>& effect);
    static std::string PictureKey(int32_t characterId);

    Handle<SimpleAnimationController> m_Animation;
    Handle<RawImage> m_CutInImage;
    Handle<Text> m_CutInSkillName;
    Handle<SceneObject> m_CutInEffect;
    Handle<SceneObject> m_RareCutInEffect;

    bool m_IsReadyEffect = false;
    std::vector<Handle<UIEffectController>> m_Effects;
    std::vector<Ptr<AssetHolderBase>> m_EffectHolders;
    Handle<SceneObject> m_TargetEffect;
    std::unordered_map<std::string, Ptr<Texture>> m_Texture2DCache;
    int32_t m_CurrentTargetSeId = 0;
    PauseActionStacker m_ActionStacker{false};
    /// The unit of the set-up that waits for the flash to end.
    Ptr<PlayerUnit> m_SetupUnit;
    /// The picture now wanted; a load that arrives for another is only cached.
    std::string m_PictureKey;
};

} // namespace Velk
