#pragma once

#include "app/input/pointer/InputDeviceDetector.h"
#include "data/stages/StageEnums.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;

/// The panel of an in-quest tutorial: what to do, and how many times it has been done of how many.
class UITutorialDisplay : public Component {
public:
    static constexpr const char* ANIM_NAME_SHOW = "show";
    static constexpr const char* ANIM_NAME_HIDE = "hide";

    /// Shows the panel of the type, with its counter out of `maxCount` where the type counts; other types hide it.
    void Setup(InGameTutorialType type, int32_t maxCount);
    /// Shows the count of actions done.
    void SetCount(int32_t count);
    /// Hides the panel, then calls back; at once when it is hidden already.
    void Close(Action<> onCloseFinish);
    /// The key icons of the desktop build for the type on that device.
    void SetPCDescriptionIcon(InGameTutorialType tutorialType, PointerDeviceType deviceType);

private:
    VELK_REFLECT(UITutorialDisplay);
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnChangeDevice(PointerDeviceType device);
    void HidePanel();

    Handle<SceneObject> m_Description;
    Handle<Text> m_DescriptionText;
    Handle<SceneObject> m_DescriptionPC;
    Handle<SceneObject> m_PlusIconObj;
    Handle<SceneObject> m_KeyIcon2Obj;
    Handle<Image> m_KeyIcon1;
    Handle<Image> m_KeyIcon2;
    Handle<Text> m_ActionLabel;
    Ptr<Sprite> m_LBSprite;
    Ptr<Sprite> m_RBSprite;
    Ptr<Sprite> m_YSprite;
    Ptr<Sprite> m_2Sprite;
    Ptr<Sprite> m_SpaceSprite;
    Handle<SceneObject> m_Counter;
    Handle<Text> m_CounterTitleText;
    Handle<Text> m_CountText;
    Handle<Text> m_MaxCountText;
    Handle<SimpleAnimationController> m_AnimationController;
    InGameTutorialType m_CurrentTutorialType{};
    PointerDeviceType m_CurrentDeviceType = PointerDeviceType::None;
};

/// The animated hand that shows the gesture an in-quest tutorial teaches.
class UITutorialHand : public Component {
public:
    static constexpr const char* ANIM_NAME_LOOP = "loop";

    /// Shows and loops the hand of the type; types without one show none. A hand shown already stays.
    void Setup(InGameTutorialType type);
    void Close();
    /// The hand shown now; none when none is.
    const Handle<SceneObject>& ActiveHandObject() const { return m_ActiveHandObject; }

private:
    VELK_REFLECT(UITutorialHand);
    Handle<SceneObject> HandOf(InGameTutorialType type) const;

    Handle<SceneObject> m_TapSkill;
    Handle<SceneObject> m_ExtremeSkill;
    Handle<SceneObject> m_CharacterChange;
    Handle<SceneObject> m_FlickSkill;
    Handle<SceneObject> m_PlayerStep;
    Handle<SceneObject> m_PlayerMove;
    Handle<SceneObject> m_ActiveHandObject;
    Handle<SimpleAnimationController> m_AnimationController;
};

} // namespace Velk
