#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "data/social/SocialEnums.h"
#include "engine/math/Vector3.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Velk {

class PartyUnitSimpleModelLoading;
class SimpleAnimationController;
class UIHumanAnimationController;
class UIModelRenderer;
class UIModelRendererController;
class UIPartyUnitModelRenderer;
struct FriendModel;
struct UserAttributeModel;
struct UserPartyUnitModel;

/// The name and combat power over a profile's unit, and the mark of a friend or a real friend.
class UIProfileStatusFrameLabel final : public Component {
public:
    /// The player's own name, and the combat power of the unit shown.
    void Setup(const UserAttributeModel& attribute, const Ptr<UserPartyUnitModel>& unit);
    /// Another player's name and party combat power, and the mark of the relation.
    void Setup(const FriendModel& friendModel, FriendStatus friendStatus);
    void UpdateName(const std::string& name);
    /// The friend mark shows for a friend, the real-friend mark for a real friend.
    void SetFriendLabel(FriendStatus friendStatus);

    std::string Name() const;
    std::string CombatPower() const;

private:
    VELK_REFLECT(UIProfileStatusFrameLabel);

    void SetCombatPower(int64_t combatPower);

    Handle<Text> m_NameLabel;
    Handle<Text> m_CombatPowerLabel;
    Handle<SceneObject> m_FriendUserLabel;
    Handle<SceneObject> m_RealFriendUserLabel;
};

/// The left window of a profile: a unit's mount monster with its rider, fading in once loaded, under the name and
/// combat-power label.
class UIProfileLeftWindow final : public UIWindowBase {
public:
    static constexpr const char* FROM_TOP_ANIMATION = "fromTopMenu";
    static constexpr const char* TO_TOP_ANIMATION = "toTopMenu";
    static constexpr const char* SHOW_MODEL_TWEEN = "ShowModel";
    static constexpr const char* HIDE_MODEL_TWEEN = "HideModel";
    static constexpr float SHOW_TWEEN_DURATION = 0.2f;
    static constexpr float HIDE_TWEEN_DURATION = 0.1f;

    void Setup();
    void SetupStatusLabelCharacter(const UserAttributeModel& attribute, const Ptr<UserPartyUnitModel>& unit);
    void SetupStatusLabelFriend(const FriendModel& friendModel, FriendStatus friendStatus);
    void UpdateName(const std::string& name);
    void UpdateFriendStatus(FriendStatus friendStatus);
    /// Loads the unit's mount monster with its rider, without companions, and fades it in once placed. A unit
    /// without a character, or a load that fails, leaves the window without a model.
    void LoadAndDisplayCharacter(const Ptr<UserPartyUnitModel>& unit);
    /// A running hide ends at once first; a running show is left to finish.
    void ShowModelRenderer(float duration, const Action<>& onComplete = {});
    /// A running show ends at once first; a running hide is left to finish.
    void HideModelRenderer(float duration, const Action<>& onComplete = {});
    void SetActiveModelRenderer(bool active);
    void PlayOpenAnimation(bool isReverse, const Action<>& onComplete = {});
    void HideImmediate();
    /// The name's button asks the screen for a new nickname.
    void OnClickChangeName();

    const Handle<UIProfileStatusFrameLabel>& StatusFrameLabel() const { return m_StatusFrameLabel; }
    float ModelAlpha() const;

private:
    VELK_REFLECT(UIProfileLeftWindow);

    void ApplyCameraSize();
    void OnModelLoaded(const Ptr<PartyUnitSimpleModelLoading>& loading,
                       const Handle<UIPartyUnitModelRenderer>& renderer);
    void FadeModel(float alpha, float duration, const char* id, const char* opposite, const Action<>& onComplete);

    Handle<UIModelRenderer> m_ModelRenderer;
    Handle<CanvasGroup> m_ModelCanvasGroup;
    Handle<UIProfileStatusFrameLabel> m_StatusFrameLabel;
    Vector3 m_ModelRendererOffsetPosCharacter;
    float m_ModelRendererCameraSizeCharacter = 1;
    Handle<SimpleAnimationController> m_AnimationController;
    Ptr<UIModelRendererController> m_Controller;
    Ptr<UIHumanAnimationController> m_HumanAnimationController;
    Ptr<PartyUnitSimpleModelLoading> m_Loading;
};

/// The window of a profile's layout. When the layout holds a left window, it shows unit 1 of the player's first
/// party there whenever the layout is made; the name and comment buttons ask the screen for their dialogs.
class UIProfile final : public UIWindowBase {
public:
    Routine Init() override;
    /// The left window's name, after the player renamed.
    void UpdateName(const std::string& name);
    void OnChangeName();
    void OnChangeComment();
    /// Sharing the profile and the unit's share setting are offered by no screen.
    void OnShare() {}
    void OnUnitShareSetting() {}

    const Handle<UIProfileLeftWindow>& LeftWindow() const { return m_UIProfileLeftWindow; }

private:
    VELK_REFLECT(UIProfile);

    Handle<UIProfileLeftWindow> m_UIProfileLeftWindow;
};

} // namespace Velk
