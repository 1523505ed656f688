#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "data/GameEnums.h"

namespace Velk {

class PlayerUnit;
class SimpleAnimationController;

/// The banner of one chain step: an arrow for each flick direction used so far, the newest one marked.
class UISkillChainCutin : public Component {
public:
    static constexpr const char* SHOW = "show";
    static constexpr const char* HIDE = "hide";
    static constexpr const char* ARROW_EF = "arrow_effect";

    void Show(const std::vector<ComboCommandType>& usedTypes, ComboCommandType newType);
    /// Only an active banner hides; it is deactivated when its clip ends.
    void Hide();
    /// Plays the marked arrow's effect, if an arrow is marked.
    void PlayEffect();
    void SetTargetEffect(ComboCommandType type);
    void DeactivateAll();
    void ActivateCommandArrow(ComboCommandType type);
    /// The arrow of a flick direction; none for the other command types.
    Handle<SceneObject> CommandArrow(ComboCommandType type) const;
    const Handle<SimpleAnimationController>& TargetEffect() const { return m_TargetEf; }

private:
    VELK_REFLECT(UISkillChainCutin);
    Handle<SimpleAnimationController> ArrowEffect(ComboCommandType type) const;

    Handle<SceneObject> m_CommandArrowUp;
    Handle<SceneObject> m_CommandArrowDown;
    Handle<SceneObject> m_CommandArrowLeft;
    Handle<SceneObject> m_CommandArrowRight;
    Handle<SimpleAnimationController> m_ArrowUpEfAnim;
    Handle<SimpleAnimationController> m_ArrowDownEfAnim;
    Handle<SimpleAnimationController> m_ArrowLeftEfAnim;
    Handle<SimpleAnimationController> m_ArrowRightEfAnim;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<SimpleAnimationController> m_TargetEf;
};

/// The current unit's skill chain: for a chain of n the n-th banner shows, with the directions used so far.
class UISkillChain : public UIWindowBase {
public:
    /// Follows the chain of the unit's player, if it has one; every banner starts hidden.
    void Setup(const Ptr<PlayerUnit>& unit);
    /// Hides every banner and lets go of the unit.
    void Clear();
    void OnChangeChainCount(int chainCount, const std::vector<ComboCommandType>& usedTypes);
    const std::vector<Handle<UISkillChainCutin>>& CutinUIs() const { return m_CutinUIs; }

private:
    VELK_REFLECT(UISkillChain);
    void WhenDestroyed() override;

    std::vector<Handle<UISkillChainCutin>> m_CutinUIs;
    Ptr<PlayerUnit> m_Unit;
    std::vector<ComboCommandType> m_PrevUsedComboCommandType;
};

} // namespace Velk
