#pragma once

#include "app/binding/VelkViewModel.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/StoredEvent.h"

namespace Engine {
class RawImage;
class Text;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;
struct DungeonInfoModel;

/// The message shown on entering a dungeon, with a tap hint when a tap leads on.
class UIDungeonEnterMessage : public Component {
public:
    static constexpr const char* ANIM_NAME_SHOW = "show";
    static constexpr const char* ANIM_NAME_HIDE = "hide";

    /// Nothing while it is shown.
    void ShowIfNotVisible(const std::string& message, bool showTapIcon);
    /// Nothing while it is hidden.
    void HideIfVisible();
    bool IsVisible() const { return m_IsVisible; }

private:
    VELK_REFLECT(UIDungeonEnterMessage);

    Handle<Text> m_MessageText;
    Handle<SceneObject> m_TapIcon;
    Handle<SimpleAnimationController> m_AnimationController;
    bool m_IsVisible = false;
};

/// The dungeon's name and floor.
class UIDungeonHeader : public Component {
public:
    void Setup(const std::string& dungeonName, int32_t floor, bool isFinalFloor);

private:
    VELK_REFLECT(UIDungeonHeader);

    Handle<Text> m_DungeonName;
    Handle<Text> m_Floor;
};

/// The dungeon menu's title header: the dungeon's name and floor.
class DungeonMenuTitleHeaderViewModel : public VelkViewModel {
public:
    void Setup(const DungeonInfoModel& info);
    std::string DungeonName() const { return m_DungeonName.Get(); }
    std::string Floor() const { return m_Floor.Get(); }

private:
    Property<std::string> m_DungeonName{this, "DungeonName"};
    Property<std::string> m_Floor{this, "Floor"};
};

/// A board with the name of the quest's content; hidden until opened.
class UIQuestInfo : public Component {
public:
    void Open(const std::string& questContentName);
    void Draw(const std::string& questContentName);
    void Show();
    void Hide();
    void Close() { Hide(); }

private:
    VELK_REFLECT(UIQuestInfo);
    void WhenCreated() override;

    Handle<SceneObject> m_Root;
    Handle<Text> m_QuestContentMessage;
    Handle<Text> m_QuestMessage;
    Handle<SimpleAnimationController> m_Animator;
};

/// Marks a quest board in a layout.
class UISimpleQuestBoard : public Component {
    VELK_REFLECT(UISimpleQuestBoard);
};

/// Turns a click on a travel map's picture into a point on it, 0 to 1 on each axis.
class UITravelEventHandler : public Component, public IPointerClickHandler {
public:
    using OnTapEvent = StoredEvent<Vector2>;

    /// The point of the picture under a screen position, clamped to it; the centre without a picture.
    Vector2 NormalizedPoint(Vector2 screenPosition) const;
    void OnPointerClick(PointerEvent& event) override;

    OnTapEvent OnTap;

private:
    VELK_REFLECT(UITravelEventHandler);

    Handle<RawImage> m_MapImage;
};

} // namespace Velk
