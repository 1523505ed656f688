#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "data/maps/MapEnums.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;

/// The in-game menu button, with a field and a dungeon variant and an in-battle mark.
class UIInGameMenuButton : public UIWindowBase {
public:
    static constexpr const char* HIDE_INBATTLE = "hide";
    static constexpr const char* SHOW_INBATTLE = "show";

    void OnClick();
    void OnUpdateBattle(bool inBattle);
    void SetEnable(bool enable);
    /// Whatever the map, every variant and the mark go.
    void ChangeImage(MapType mapType);

    Action<> onClick;

private:
    VELK_REFLECT(UIInGameMenuButton);

    Handle<SceneObject> m_FieldMenuButtonObj;
    Handle<SceneObject> m_DungeonMenuButtonObj;
    Handle<SceneObject> m_IsBattleRoot;
    Handle<SimpleAnimationController> m_InBattleAnimation;
    Handle<Button> m_FieldMenuButton;
    Handle<Button> m_DungeonMenuButton;
};

/// An anchor in a layout that code finds by its label.
class UINode : public Component {
public:
    Handle<RectTransform> GetRectTransform() const;
    bool IsActiveLabel() const { return !m_LabelName.empty(); }
    bool IsMatch(std::string_view name) const { return m_LabelName == name; }

private:
    VELK_REFLECT(UINode);

    std::string m_LabelName;
};

/// Hands what is dropped on its object to `onDrop`.
class UIDropHandler : public Component, public IDropHandler {
public:
    void OnDrop(PointerEvent& event) override;

    Action<Handle<SceneObject>> onDrop;

private:
    VELK_REFLECT(UIDropHandler);
};

} // namespace Velk
