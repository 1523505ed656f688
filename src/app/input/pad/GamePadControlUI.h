#pragma once

#include "app/input/pad/GamePadControllInfo.h"
#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

/// Maps one gamepad button to the control on its object.
class UIGamePadSpecificButton : public UIComponent {
public:
    GamePadIconType Key() const { return m_Key; }
    void SetKey(GamePadIconType key) { m_Key = key; }
    TextIdSystem GetTextIdSystem() const { return m_TextIdSystem; }
    int Priority() const { return m_Priority; }
    bool IsNoGuide() const { return m_IsNoGuide; }
    bool IsTargetKey(GamePadIconType key) const { return m_IsAllKey || key == m_Key; }

private:
    VELK_REFLECT(UIGamePadSpecificButton);
    void WhenStarted() override;

    GamePadIconType m_Key = GamePadIconType::None;
    TextIdSystem m_TextIdSystem{};
    int m_Priority = 0;
    bool m_IsAllKey = false;
    bool m_IsNoGuide = false;
};

/// Maps a pair of gamepad buttons to stepping through a group of toggles or tabs.
class UIGamePadSpecificToggleGroup : public Component {
public:
    GamePadIconType PrevKey() const { return m_PrevKey; }
    GamePadIconType NextKey() const { return m_NextKey; }
    TextIdSystem GetTextIdSystem() const { return m_TextIdSystem; }
    int Priority() const { return m_Priority; }
    bool IsNoGuide() const { return m_IsNoGuide; }
    /// The next usable toggle in the key's direction, wrapping round. None for any other key.
    Handle<Transform> GetTargetButtonTransform(GamePadIconType key) const;

private:
    VELK_REFLECT(UIGamePadSpecificToggleGroup);
    void WhenStarted() override;

    Handle<Component> m_ToggleGroup;
    GamePadIconType m_PrevKey = GamePadIconType::None;
    GamePadIconType m_NextKey = GamePadIconType::None;
    TextIdSystem m_TextIdSystem{};
    int m_Priority = 0;
    bool m_IsNoGuide = false;
};

/// On the root of a layout: performs its mapped buttons by tapping the controls that they name.
class GamePadControlUI : public Component {
public:
    bool IsEnableMenuLongTap() const { return m_EnableMenuLongTap; }
    bool IsDisableCursor() const { return m_DisalbeCursor; }
    bool IsDisableEscape() const { return m_DisalbeEscape; }

    /// Lower priorities are tried first, and equal ones in the order of registration.
    void RegisterButton(const Handle<UIGamePadSpecificButton>& button);
    void RegisterToggleGroup(const Handle<UIGamePadSpecificToggleGroup>& group);
    const std::vector<Handle<UIGamePadSpecificButton>>& SpecificButtonList() const { return m_Buttons; }
    const std::vector<Handle<UIGamePadSpecificToggleGroup>>& SpecificToggleGroupList() const { return m_ToggleGroups; }

    /// Whether a control is mapped to the key. The tap lands on whatever is on top of that control's middle.
    bool Dispatch(GamePadIconType key);
    /// Overwrites the info's three switches, and merges this layout's guide entries into it.
    void AddTo(GamePadControllInfo& info) const;

private:
    VELK_REFLECT(GamePadControlUI);
    Handle<Transform> FindTarget(GamePadIconType key) const;
    static void Click(const RectTransform& rect);

    bool m_EnableMenuLongTap = false;
    bool m_DisalbeCursor = false;
    bool m_DisalbeEscape = false;
    std::vector<Handle<UIGamePadSpecificButton>> m_Buttons;
    std::vector<Handle<UIGamePadSpecificToggleGroup>> m_ToggleGroups;
};

/// Holds a layout's two looks of a prompt.
class UIClickGamePadButtonIcon : public Component {
private:
    VELK_REFLECT(UIClickGamePadButtonIcon);

    Handle<Image> m_IconImage;
    Ptr<Sprite> m_GamePadButtonIconSprite;
    Ptr<Sprite> m_ClickIconSprite;
};

} // namespace Velk
