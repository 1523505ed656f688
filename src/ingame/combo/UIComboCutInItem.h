#pragma once

#include "ingame/combo/ComboCutInStateBehaviour.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Velk {

class Character;
class ISkillModel;
class SimpleAnimationController;

VELK_ENUM(UIComboCutInItemState, Hide = 0, Show = 1, HoldShow = 2);

/// One banner of the combo cut-in: a skill's name in the variant of its rank, or an alert message; shown for 0.8 s, or
/// held until hidden.
class UIComboCutInItem : public ComboCutInStateBehaviour<UIComboCutInItemState> {
public:
    using State = UIComboCutInItemState;
    static constexpr float INTERVAL = 0.8f;
    static constexpr const char* SHOW = "show";
    static constexpr const char* HIDE = "hide";

    /// The SP rates and the exhausted flag are not shown.
    void Show(const Ptr<ISkillModel>& skill, float previousSpRate, float currentSpRate, bool isExhausted);
    void Show(const Ptr<ISkillModel>& skill, const Handle<Character>& character);
    void ShowAlert(const std::string& message);
    void ShowHoldAlert(const std::string& message);
    void Hide() { ChangeState(State::Hide); }
    bool IsShow() const { return GetSceneObject()->IsActiveSelf(); }
    bool IsHoldShow() const { return m_CurrentState == State::HoldShow; }

    void ForceUpdateGauge(const Handle<Character>&) {}
    void UpdateGauge(const Handle<Character>&) {}
    void UpdateGauge(float, float) {}
    void UpdateGaugeImmediately(float) {}

    /// What the banner shows now: the skill's name or the alert.
    std::string ShownText() const;
    bool IsAlertShown() const;

protected:
    void WhenCreated() override;
    void OnEnterState(State state) override;
    void OnState(State state) override;

private:
    VELK_REFLECT(UIComboCutInItem);

    void ShowVariant(int index);
    void ShowAlertVariant(const std::string& message);
    static int VariantIndexOf(const Ptr<ISkillModel>& skill);
    void OnHideEnd();

    Handle<SceneObject> m_AlertRoot;
    std::vector<Handle<SceneObject>> m_NormalRoot;
    Handle<Image> m_IconImage;
    std::vector<Handle<Text>> m_NameText;
    Handle<Text> m_AlertText;
    std::vector<Handle<SimpleAnimationController>> m_AnimationController;
    Handle<SimpleAnimationController> m_AlertAnimationController;
    Handle<SimpleAnimationController> m_TargetAnimationController;
    float m_Timer = 0;
    int m_Variant = -1;
};

} // namespace Velk
