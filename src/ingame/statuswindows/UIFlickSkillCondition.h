#pragma once

#include "data/GameEnums.h"
#include "data/battle/BattleEnums.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Velk {

class CharacterStatus;
class EnchantStatus;
class PlayerController;
class PlayerUnit;
class SimpleAnimationController;

/// On a party panel: an arrow for each flick direction and a mark for the long tap, in their on state while the unit
/// has that skill and can use it, in their off state while it has it but cannot, and hidden otherwise. An arrow that
/// turns on during play plays "fire".
class UIFlickSkillCondition : public Component {
public:
    static constexpr const char* ANIMATION_KEY = "fire";

    /// Follows the unit's SP and its Adhesion, after letting go of the unit before.
    void Setup(const PlayerUnit& unit);
    void UpdateSkill() { UpdateSkill(false); }
    void UpdateSkill(bool isInit);
    /// True when the command's arrow turned on.
    bool UpdateSkill(ComboCommandType command, bool isInit);
    /// The long tap's mark may have changed with a user flag.
    void OnUpdateUserFlag();

    Handle<Image> CommandToImage(ComboCommandType command) const;
    Handle<Image> CommandToOffImage(ComboCommandType command) const;
    Handle<SimpleAnimationController> CommandToActiveAnimation(ComboCommandType command) const;
    static bool CheckAvailableAttackCommandEffectType(AdditionalEffectType type) {
        return type != AdditionalEffectType::Adhesion;
    }

private:
    VELK_REFLECT(UIFlickSkillCondition);
    void WhenDestroyed() override { Release(); }
    /// Stops following the present unit.
    void Release();
    void OnEffectChanged(AdditionalEffectType type);

    Handle<Image> m_Up;
    Handle<SimpleAnimationController> m_UpAnim;
    Handle<Image> m_Down;
    Handle<SimpleAnimationController> m_DownAnim;
    Handle<Image> m_Right;
    Handle<SimpleAnimationController> m_RightAnim;
    Handle<Image> m_Left;
    Handle<SimpleAnimationController> m_LeftAnim;
    Handle<Image> m_LongTapSkill;
    Handle<Image> m_UpOff;
    Handle<Image> m_DownOff;
    Handle<Image> m_RightOff;
    Handle<Image> m_LeftOff;
    Handle<Image> m_LongTapSkillOff;
    Handle<PlayerController> m_PlayerController;
    Ptr<CharacterStatus> m_Status;
    Ptr<EnchantStatus> m_EnchantStatus;
};

} // namespace Velk
