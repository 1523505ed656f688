#pragma once

#include "app/widgets/layouts/UILayoutSwitcher.h"
#include "data/monsters/MonsterEnums.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Velk {

class OptionMonsterRoleSpriteSet;
class SimpleAnimationController;

/// One banner of a companion's skill: its name and the companion's role, popped by an animation that hides it again.
class UIOpmonSkillCutIn : public Component {
public:
    static constexpr const char* POP_ANIMATION_A = "showandhide_A";
    static constexpr const char* POP_ANIMATION_B = "showandhide_B";

    UIOpmonSkillCutIn();

    void Set(const std::string& skillName, OptionMonsterRole role);
    /// Plays the pop of the player's HUD layout; the callback runs when it ends.
    void OnPop(Action<> onEnd);

    const std::string& PopAnimation() const { return m_SwitchContainer.Get(); }

private:
    VELK_REFLECT(UIOpmonSkillCutIn);

    Handle<Text> m_SkillText;
    Handle<Image> m_RoleIcon;
    Handle<SimpleAnimationController> m_AnimationController;
    Ptr<OptionMonsterRoleSpriteSet> m_SpriteSet;
    UILayoutSwitchContainter<std::string> m_SwitchContainer;
};

} // namespace Velk
