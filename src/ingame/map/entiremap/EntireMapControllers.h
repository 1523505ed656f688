#pragma once

#include "data/quests/QuestEnums.h"
#include "engine/math/Rect.h"
#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"
#include "ingame/map/minimap/UIMapIcon.h"

#include <set>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Velk {

class EntireMapParameter;
class EntireMapWindow;
class MapAreaImageInfo;
class MiniMapAreaData;
class MiniMapIconData;
class UIMapImage;

/// Which icons an entire map draws: all but those of the mini-map alone.
namespace EntireMapIconDrawable {
bool IsDrawableIcon(MapIconDrawableLevel level, float windowWidth);
} // namespace EntireMapIconDrawable

/// An icon of the entire map: larger than the mini-map's, and tappable by type.
class UIEntireMapIcon : public UIMapIcon, public IPointerClickHandler {
public:
    static constexpr float ICON_SCALE_VALUE = 1.5f;
    static constexpr float ICON_FADE_TIME = 0.3f;

    IconViewType ViewType() const override { return IconViewType::EntireMap; }
    void OnFinishedSetup() override;
    void SetVisible(bool enable) override;
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    void OnPointerClick(PointerEvent& event) override;

    Action<Ptr<Velk::MapIconInfo>> OnTapIcon;

private:
    VELK_REFLECT(UIEntireMapIcon);
    void WhenCreated() override;

    Handle<Text> m_IconName;
    Handle<Image> m_TapImage;
    Vector2 m_TemplateSize;
};

/// The pool of icon widgets of an entire map: those whose infos lie in the view, counter-scaled against the zoom.
class EntireMapIconController : public UIComponent {
public:
    static constexpr int DEFAULT_ICON_COUNT = 10;

    void Setup(const Ptr<EntireMapParameter>& parameter);
    void Initialize();
    void RegisterUiIconTapEvent(const Action<Ptr<MapIconInfo>>& callback);
    void UnRegisterIcontapEvent(const Action<Ptr<MapIconInfo>>& callback);
    void SetIconTypeInteractable(MapIconType type, bool interactable);
    /// Only these types are shown; none shows all.
    void SetIconFilter(std::optional<std::vector<MapIconType>> targetTypes);
    void CheckDrawableIcon(const Rect& drawRect);
    void UpdateActiveIcon(const Rect& drawRect, float zoom);
    void UpdateIconObjects(const Rect& drawRect, float zoom);
    void CreateMapIcon(const Ptr<MapIconInfo>& info);
    void RemoveMapIcon(std::size_t index, bool force);
    void RemoveAllMapIcon();
    void OnTapIcon(const Ptr<MapIconInfo>& info);

    const std::vector<Handle<UIEntireMapIcon>>& Icons() const { return m_UIMapIconList; }

private:
    VELK_REFLECT(EntireMapIconController);
    Handle<UIEntireMapIcon> AddIcon(const Handle<Transform>& parent);
    bool IsShownByFilter(MapIconType type) const;

    Ptr<SceneObject> m_MapIconObject;
    std::vector<Handle<RectTransform>> m_IconParents;
    std::vector<Handle<UIEntireMapIcon>> m_UIMapIconList;
    bool m_HasPool = false;
    Ptr<MiniMapIconData> m_IconData;
    float m_PrevZoomValue = 0;
    bool m_IsAddedUiIcons = false;
    Action<Ptr<MapIconInfo>> m_onTapIcon;
    std::set<MapIconType> m_OverrideInteractableMapIconType;
    std::optional<std::vector<MapIconType>> m_CurrentFilter;
};

/// The pool of area pictures of an entire map: those whose footprint overlaps the view.
class EntireMapImageController : public UIComponent {
public:
    static constexpr int DEFAULT_IMAGE_COUNT = 4;

    void Setup(const Ptr<EntireMapParameter>& parameter);
    void Initialize();
    void CheckDrawableImage(const Rect& drawRect);
    void UpdateActiveImage(const Rect& drawRect);
    void UpdateImageObjects(const Rect& drawRect);
    void CreateMapImage(const Ptr<MapAreaImageInfo>& info);
    void RemoveMapImage(std::size_t index);
    void RemoveAllMapImage();

    const std::vector<Handle<UIMapImage>>& Images() const { return m_UIMapImageList; }

private:
    VELK_REFLECT(EntireMapImageController);
    Handle<UIMapImage> AddImage();

    Ptr<SceneObject> m_MapImageFieldObject;
    Ptr<SceneObject> m_MapImageDungeonObject;
    Ptr<SceneObject> m_MapImageObject;
    std::vector<Handle<UIMapImage>> m_UIMapImageList;
    bool m_HasPool = false;
    Ptr<MiniMapAreaData> m_ImageData;
    uint64_t m_MapId = 0;
};

/// Ties an entire map's window, pictures and icons together for screens that bind to it.
class EntireMapController : public UIComponent {
public:
    void Setup(const Ptr<EntireMapParameter>& parameter);
    void SetMapVisualType(MapVisualType visualType);
    void SetFilter(std::optional<std::vector<MapIconType>> filter);
    void OnTapFastTravelIcon(const Ptr<MapIconInfo>& info);

    const Ptr<EntireMapParameter>& Parameter() const { return m_Parameter; }
    const Handle<EntireMapWindow>& Window() const { return m_Window; }

    Action<Ptr<MapIconInfo>> OnTapIconEvent;

    /// One frame of an entire map: the window moves and zooms, then the pictures and icons follow what it shows.
    static void UpdateFrame(const Handle<EntireMapWindow>& window, const Handle<EntireMapImageController>& images,
                            const Handle<EntireMapIconController>& icons);

private:
    VELK_REFLECT(EntireMapController);
    void UpdateStep() override;

    Handle<EntireMapWindow> m_Window;
    Handle<EntireMapImageController> m_ImageCtrl;
    Handle<EntireMapIconController> m_IconCtrl;
    std::vector<MapIconType> m_InteractiveIconType;
    bool m_WholeVisible = false;
    Ptr<EntireMapParameter> m_Parameter;
    MapVisualType m_CurrentMapVisualType{};
    Action<Ptr<MapIconInfo>> m_TapForwarder;
};

} // namespace Velk
