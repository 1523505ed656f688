#pragma once

#include "app/sceneui/UIWindowBase.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Velk {

class Model;
class SimpleAnimationController;

/// The shared header of money, orbs and experience that some menus embed, which slides in and out.
class UIOutGameCommonItemHeader : public UIWindowBase {
public:
    static constexpr const char* FADE_ANIMATION = "fade";

    void MoneyRootSetActive(bool active) { SetRootActive(m_MoneyRoot, active); }
    void OrbRootSetActive(bool active) { SetRootActive(m_OrbRoot, active); }
    void ExpRootSetActive(bool active) { SetRootActive(m_ExpRoot, active); }
    void SetMoneyValue(int32_t value) { SetValue(m_MoneyText, value); }
    void SetOrbValue(int32_t value) { SetValue(m_OrbText, value); }
    void SetExpValue(int32_t value) { SetValue(m_ExpText, value); }
    /// Moves the header to (x, y); z is not used.
    void SetOffset(float x, float y, float z);
    /// Plays the slide backwards; at once, jumps to its start.
    void Show(bool immediately);
    /// Plays the slide forwards, twice as fast; at once, jumps to its end.
    void Hide(bool immediately);

private:
    VELK_REFLECT(UIOutGameCommonItemHeader);

    static void SetRootActive(const Handle<SceneObject>& root, bool active);
    static void SetValue(const Handle<Text>& text, int32_t value);

    Handle<RectTransform> m_HeaderRoot;
    Handle<SceneObject> m_MoneyRoot;
    Handle<SceneObject> m_OrbRoot;
    Handle<SceneObject> m_ExpRoot;
    Handle<Text> m_MoneyText;
    Handle<Text> m_OrbText;
    Handle<Text> m_ExpText;
    Handle<SimpleAnimationController> m_AnimationController;
};

/// A plain header that follows the user's attribute record from its start on: the name and the money. The record
/// carries no orbs, so the orb text shows 0 in the same format.
class UIOutGameHeader : public Component {
public:
    void ShowHeader() { GetSceneObject()->SetActive(true); }
    void HideHeader() { GetSceneObject()->SetActive(false); }
    void ShowButtons() { SetButtonsActive(true); }
    void HideButtons() { SetButtonsActive(false); }

    static constexpr const char* MONEY_FORMAT = "{0:#,##0}";

private:
    VELK_REFLECT(UIOutGameHeader);

    void WhenStarted() override;
    void OnUpdateAttribute(const Ptr<Model>& record);
    void SetButtonsActive(bool active);

    Handle<Text> m_NameText;
    Handle<Text> m_MoneyText;
    Handle<Text> m_OrbText;
    Handle<SceneObject> m_ItemButton;
    Handle<SceneObject> m_MenuButton;
    Subscription m_AttributeSubscription;
};

} // namespace Velk
