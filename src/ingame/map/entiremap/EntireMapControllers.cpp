/*
 * Draws a large map from pools of widgets: each frame the window settles the visible rectangle and
 * the zoom, then pictures and icons inside it are given a widget and those that have left it give
 * theirs up. EntireMapController::Setup hands one parameter to all three parts, after which
 * UpdateStep keeps the frames going. The infos carry the shared state, a draw flag that tells
 * whether they already have a widget. A tap passes from the icon widget through the icon
 * controller to OnTapIconEvent.
 */
#include "ingame/map/entiremap/EntireMapControllers.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/map/entiremap/EntireMapParameter.h"
#include "ingame/map/entiremap/EntireMapWindow.h"
#include "ingame/map/minimap/MiniMapAreaData.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "ingame/map/minimap/MiniMapImages.h"

namespace Velk {

VELK_REGISTER(UIEntireMapIcon) {
    VELK_FIELDS(m_IconName, m_TapImage);
}

VELK_REGISTER(EntireMapIconController) {
    VELK_FIELDS(m_MapIconObject);
}

VELK_REGISTER(EntireMapImageController) {
    VELK_FIELDS(m_MapImageFieldObject, m_MapImageDungeonObject);
}

VELK_REGISTER(EntireMapController) {
    VELK_FIELDS(m_Window, m_ImageCtrl, m_IconCtrl, m_InteractiveIconType, m_WholeVisible);
}

bool EntireMapIconDrawable::IsDrawableIcon(MapIconDrawableLevel level, float /*windowWidth*/) {
    return level != MapIconDrawableLevel::MiniMapOnly;
}

// Icon widget

void UIEntireMapIcon::WhenCreated() {
    // Kept from creation so that OnFinishedSetup scales from the same base each time: a width of
    // 40 becomes 60 at every reuse, not 60 and then 90.
    m_TemplateSize = GetRectTransform()->SizeDelta();
}

void UIEntireMapIcon::OnFinishedSetup() {
    // Decided anew at each setup, so a reused widget does not keep the tap state of the icon
    // before it. Without an info it takes no taps.
    if (m_TapImage)
        m_TapImage->SetRaycastTarget(MapIconInfo() && MapIconTypeHelper::HasTapEvent(MapIconInfo()->IconType));
    if (m_IconName)
        m_IconName->SetText("");
    GetRectTransform()->SetSizeDelta(m_TemplateSize * ICON_SCALE_VALUE);
}

void UIEntireMapIcon::SetVisible(bool enable) {
    UIMapIcon::SetVisible(enable);
    if (m_IconName)
        m_IconName->SetEnabled(enable);
}

void UIEntireMapIcon::SetInteractable(bool interactable) {
    if (m_TapImage)
        m_TapImage->SetRaycastTarget(interactable);
}

bool UIEntireMapIcon::IsInteractable() const {
    return m_TapImage && m_TapImage->IsRaycastTarget();
}

void UIEntireMapIcon::OnPointerClick(PointerEvent&) {
    if (OnTapIcon.Count() > 0)
        OnTapIcon(MapIconInfo());
}

// Icons

Handle<UIEntireMapIcon> EntireMapIconController::AddIcon(const Handle<Transform>& parent) {
    if (!m_MapIconObject)
        return nullptr;
    const Handle<UIEntireMapIcon> icon = Instantiate(m_MapIconObject.Get(), parent)->GetComponent<UIEntireMapIcon>();
    if (!icon)
        return nullptr;
    // A new widget starts switched off, which is how CreateMapIcon recognises a free one.
    icon->SetEnableIcon(false, true);
    if (m_onTapIcon.Count() > 0)
        icon->OnTapIcon = {this, &EntireMapIconController::OnTapIcon};
    m_UIMapIconList.push_back(icon);
    return icon;
}

// Fills the pool and makes one parent for each draw order. The position in m_IconParents is the
// draw order itself, which CreateMapIcon uses as its index, so the groups must be created in
// ascending order.
void EntireMapIconController::Initialize() {
    m_UIMapIconList.reserve(DEFAULT_ICON_COUNT);
    for (int count = 0; count < DEFAULT_ICON_COUNT; ++count) {
        if (const Handle<UIEntireMapIcon> icon = AddIcon(GetTransform()))
            icon->ForceSetRotationIdentity();
    }
    m_IconParents.clear();
    for (int group = 0; group < MapIconTypeHelper::MapIconDrawOrderMax; ++group) {
        const Handle<SceneObject> parent = SceneObject::Create("IconGroup" + std::to_string(group), GetTransform());
        m_IconParents.push_back(RectTransform::Of(*parent));
    }
    m_HasPool = true;
}

void EntireMapIconController::Setup(const Ptr<EntireMapParameter>& parameter) {
    m_IconData = parameter ? parameter->IconData() : nullptr;
    if (!m_HasPool)
        Initialize();
    // Goes by the infos held in the widgets, not by m_IconData, so the former map's infos lose
    // their draw flag although the data has already been replaced. With the flag left on,
    // CheckDrawableIcon would pass them over when that map is opened again.
    RemoveAllMapIcon();
}

void EntireMapIconController::RegisterUiIconTapEvent(const Action<Ptr<MapIconInfo>>& callback) {
    m_onTapIcon.Add(callback);
    for (const Handle<UIEntireMapIcon>& icon : m_UIMapIconList) {
        // Assigned rather than added, so a widget reports a tap to this controller once however
        // many callbacks are registered.
        if (icon)
            icon->OnTapIcon = {this, &EntireMapIconController::OnTapIcon};
    }
}

void EntireMapIconController::UnRegisterIcontapEvent(const Action<Ptr<MapIconInfo>>& callback) {
    m_onTapIcon.Remove(callback);
    for (const Handle<UIEntireMapIcon>& icon : m_UIMapIconList) {
        if (icon)
            icon->OnTapIcon = {};
    }
}

void EntireMapIconController::OnTapIcon(const Ptr<MapIconInfo>& info) {
    if (m_onTapIcon.Count() > 0)
        m_onTapIcon(info);
}

void EntireMapIconController::SetIconTypeInteractable(MapIconType type, bool interactable) {
    // Setup passes the same types again for each map. A type already in the set needs no further
    // pass, as CreateMapIcon applies the override to icons made later.
    if (!m_OverrideInteractableMapIconType.insert(type).second)
        return;
    for (const Handle<UIEntireMapIcon>& icon : m_UIMapIconList) {
        if (icon && icon->MapIconInfo() && icon->MapIconInfo()->IconType == type)
            icon->SetInteractable(interactable);
    }
}

bool EntireMapIconController::IsShownByFilter(MapIconType type) const {
    // No filter and an empty one are opposites: without a filter every type passes, with an empty
    // list none does.
    return !m_CurrentFilter || std::ranges::find(*m_CurrentFilter, type) != m_CurrentFilter->end();
}

void EntireMapIconController::SetIconFilter(std::optional<std::vector<MapIconType>> targetTypes) {
    m_CurrentFilter = std::move(targetTypes);
    for (std::size_t index = m_UIMapIconList.size(); index-- > 0;) {
        const Handle<UIEntireMapIcon>& icon = m_UIMapIconList[index];
        if (!icon || !icon->MapIconInfo())
            continue;
        const bool shown = IsShownByFilter(icon->MapIconInfo()->IconType);
        if (shown != icon->EnableIcon())
            icon->SetEnableIcon(shown, true);
    }
}

void EntireMapIconController::UpdateIconObjects(const Rect& drawRect, float zoom) {
    // New icons are made first, so that the update after it gives them their scale within the same
    // frame.
    CheckDrawableIcon(drawRect);
    UpdateActiveIcon(drawRect, zoom);
}

namespace {

/// Edges included.
bool IsInside(Vector2 point, const Rect& rect) {
    return point.x >= rect.XMin() && point.x <= rect.XMax() && point.y >= rect.YMin() && point.y <= rect.YMax();
}

} // namespace

void EntireMapIconController::CheckDrawableIcon(const Rect& drawRect) {
    if (!m_IconData)
        return;
    // Tells UpdateActiveIcon that there are fresh widgets, which need scaling even when the zoom
    // has not changed.
    m_IsAddedUiIcons = false;
    for (const Ptr<MapIconInfo>& info : m_IconData->MapIconInfoList()) {
        // The draw flag keeps an info that has a widget from getting a second one. The remaining
        // tests run every frame, so an icon that is found or becomes visible while the map is open
        // appears by itself.
        if (info->IsDrawOnMiniMap() || info->IsHideEntireMap || !info->IsVisible() || !info->IsFound() ||
            !EntireMapIconDrawable::IsDrawableIcon(info->IconDrawableLevel, drawRect.width) ||
            !IsInside(info->CurrentDrawPosition(), drawRect))
            continue;
        CreateMapIcon(info);
        m_IsAddedUiIcons = true;
    }
}

// Takes the first widget that is switched off and adds one to the pool when there is none: with
// all ten of the initial widgets in use, the next icon creates an eleventh. Widgets are never
// taken out of the list again.
void EntireMapIconController::CreateMapIcon(const Ptr<MapIconInfo>& info) {
    Handle<UIEntireMapIcon> icon;
    for (const Handle<UIEntireMapIcon>& pooled : m_UIMapIconList) {
        if (pooled && !pooled->EnableIcon()) {
            icon = pooled;
            break;
        }
    }
    if (!icon) {
        icon = AddIcon(nullptr);
        // Leaves the info's draw flag off, so the next frame tries again.
        if (!icon)
            return;
        icon->OnTapIcon = {this, &EntireMapIconController::OnTapIcon};
    }
    icon->SetMapIcon(info);
    // Applied after the icon is set up, so that it stands over the choice OnFinishedSetup makes by
    // type.
    if (m_OverrideInteractableMapIconType.contains(info->IconType))
        icon->SetInteractable(true);
    icon->SetEnableIcon(IsShownByFilter(info->IconType), false);
    // A reused widget may still be turned from the icon before it, so one that does not rotate is
    // set upright.
    if (info->IsRotate)
        icon->ForceSetRotation(info->CurrentIconAngle);
    else
        icon->ForceSetRotationIdentity();
    const auto group = static_cast<std::size_t>(MapIconTypeHelper::GetMapIconDrawOrder(info->IconType));
    // A draw order without a group, including a negative one, which the cast turns into a huge
    // index, leaves the widget under its present parent.
    if (group < m_IconParents.size())
        icon->GetTransform()->SetParent(m_IconParents[group], KeepPose::Local);
    info->SetIsDrawOnMiniMap(true);
}

void EntireMapIconController::UpdateActiveIcon(const Rect& drawRect, float zoom) {
    if (!m_HasPool)
        return;
    // Scales are written only when the zoom has changed or widgets were just added, not every
    // frame.
    const bool rescale = zoom != m_PrevZoomValue || m_IsAddedUiIcons;
    if (rescale)
        m_PrevZoomValue = zoom;
    // Cancels the zoom so that icons keep their size on screen: at a zoom of 2 they are scaled by
    // 0.5. A zoom of 0 counts as 1 to avoid dividing by it.
    const float scale = zoom != 0 ? 1 / zoom : 1;
    for (std::size_t index = 0; index < m_UIMapIconList.size(); ++index) {
        const Handle<UIEntireMapIcon>& icon = m_UIMapIconList[index];
        if (!icon || !icon->EnableIcon() || !icon->MapIconInfo())
            continue;
        const Ptr<MapIconInfo> info = icon->MapIconInfo();
        if (!info->IsVisible()) {
            RemoveMapIcon(index, true);
            continue;
        }
        if (info->IconDrawableLevel == MapIconDrawableLevel::MiniMapOnly) {
            RemoveMapIcon(index, false);
            continue;
        }
        // Must come before the position is read, so that the view test and the placing below use
        // this frame's position.
        info->OnUpdate();
        const Vector2 position = info->CurrentDrawPosition();
        if (!IsInside(position, drawRect)) {
            RemoveMapIcon(index, false);
            continue;
        }
        if (rescale)
            icon->SetScale(scale);
        if (info->IsDynamic)
            icon->ForceSetPosition({position.x, position.y, 0});
        if (info->IsRotate)
            icon->ForceSetRotation(info->CurrentIconAngle);
    }
}

// Switches the widget off and clears the info's draw flag. The two belong together: an info left
// flagged would not get a widget when it comes back into view. The widget stays in the list, so
// callers may remove while they walk it by index.
void EntireMapIconController::RemoveMapIcon(std::size_t index, bool force) {
    if (index >= m_UIMapIconList.size() || !m_UIMapIconList[index])
        return;
    const Handle<UIEntireMapIcon>& icon = m_UIMapIconList[index];
    icon->SetEnableIcon(false, force);
    if (icon->MapIconInfo())
        icon->MapIconInfo()->SetIsDrawOnMiniMap(false);
}

void EntireMapIconController::RemoveAllMapIcon() {
    for (std::size_t index = m_UIMapIconList.size(); index-- > 0;) {
        if (m_UIMapIconList[index] && m_UIMapIconList[index]->EnableIcon())
            RemoveMapIcon(index, true);
    }
}

// Pictures

Handle<UIMapImage> EntireMapImageController::AddImage() {
    if (!m_MapImageObject)
        return nullptr;
    const Handle<UIMapImage> image = Instantiate(m_MapImageObject.Get(), GetTransform())->GetComponent<UIMapImage>();
    if (!image)
        return nullptr;
    image->SetEnableImage(false);
    m_UIMapImageList.push_back(image);
    return image;
}

void EntireMapImageController::Initialize() {
    m_UIMapImageList.reserve(DEFAULT_IMAGE_COUNT);
    for (int count = 0; count < DEFAULT_IMAGE_COUNT; ++count)
        AddImage();
    m_HasPool = true;
}

void EntireMapImageController::Setup(const Ptr<EntireMapParameter>& parameter) {
    m_ImageData = parameter ? parameter->ImageData() : nullptr;
    m_MapId = parameter ? parameter->MapId() : 0;
    const bool isDungeon = parameter && parameter->MapType() == MapType::Dungeon;
    // Chosen before Initialize, because AddImage copies this template to fill the pool.
    m_MapImageObject = isDungeon ? m_MapImageDungeonObject : m_MapImageFieldObject;
    if (!m_HasPool)
        Initialize();
    RemoveAllMapImage();
}

void EntireMapImageController::UpdateImageObjects(const Rect& drawRect) {
    CheckDrawableImage(drawRect);
    UpdateActiveImage(drawRect);
}

void EntireMapImageController::CheckDrawableImage(const Rect& drawRect) {
    if (!m_ImageData)
        return;
    for (const Ptr<MapAreaImageInfo>& info : m_ImageData->MapImageInfoList()) {
        // The lock is tested on every pass, so an area unlocked while the map is open gets its
        // picture in the next frame. Overlap is enough here, whereas an icon's position has to lie
        // inside the view.
        if (info->LockState != MapAreaLockState::Locked && !info->IsDrawOnMiniMap &&
            info->AreaRect().Overlaps(drawRect))
            CreateMapImage(info);
    }
}

void EntireMapImageController::UpdateActiveImage(const Rect& drawRect) {
    for (std::size_t index = 0; index < m_UIMapImageList.size(); ++index) {
        const Handle<UIMapImage>& image = m_UIMapImageList[index];
        if (image && image->EnableImage() && image->AreaImageInfo() &&
            !image->AreaImageInfo()->AreaRect().Overlaps(drawRect))
            RemoveMapImage(index);
    }
}

void EntireMapImageController::CreateMapImage(const Ptr<MapAreaImageInfo>& info) {
    // The pool grows when all its pictures are in use. Without a template no widget can be made
    // and the area stays undrawn.
    Handle<UIMapImage> image = UIMapImage::FirstIdle(m_UIMapImageList);
    if (!image)
        image = AddImage();
    if (image)
        image->ShowArea(m_ImageData->IsDungeon, m_MapId, info);
}

void EntireMapImageController::RemoveMapImage(std::size_t index) {
    if (index < m_UIMapImageList.size() && m_UIMapImageList[index])
        m_UIMapImageList[index]->HideArea();
}

void EntireMapImageController::RemoveAllMapImage() {
    for (std::size_t index = m_UIMapImageList.size(); index-- > 0;) {
        if (m_UIMapImageList[index] && m_UIMapImageList[index]->EnableImage())
            RemoveMapImage(index);
    }
}

// Controller

void EntireMapController::Setup(const Ptr<EntireMapParameter>& parameter) {
    // A null parameter leaves the map set before in place.
    if (!parameter)
        return;
    // Made once and kept, because the same action is needed again to unregister it.
    if (!m_TapForwarder)
        m_TapForwarder = {this, &EntireMapController::OnTapFastTravelIcon};
    // An earlier parameter means the forwarder is already registered; without taking it off, each
    // further Setup would add it again and one tap would be reported several times.
    if (m_Parameter && m_IconCtrl)
        m_IconCtrl->UnRegisterIcontapEvent(m_TapForwarder);
    m_Parameter = parameter;
    if (m_Window)
        m_Window->Setup(parameter, m_CurrentMapVisualType, m_WholeVisible);
    if (m_ImageCtrl)
        m_ImageCtrl->Setup(parameter);
    if (m_IconCtrl) {
        m_IconCtrl->Setup(parameter);
        m_IconCtrl->RegisterUiIconTapEvent(m_TapForwarder);
        for (const MapIconType type : m_InteractiveIconType)
            m_IconCtrl->SetIconTypeInteractable(type, true);
    }
    // Draws the first frame at once, so the new map does not wait for the next UpdateStep.
    UpdateFrame(m_Window, m_ImageCtrl, m_IconCtrl);
}

void EntireMapController::SetMapVisualType(MapVisualType visualType) {
    // Remembered even before there is a map, since Setup hands it to the window; the two may
    // therefore be bound in either order.
    m_CurrentMapVisualType = visualType;
    if (m_Parameter && m_Window)
        m_Window->Setup(m_Parameter, visualType, m_WholeVisible);
}

void EntireMapController::SetFilter(std::optional<std::vector<MapIconType>> filter) {
    if (m_IconCtrl)
        m_IconCtrl->SetIconFilter(std::move(filter));
}

void EntireMapController::OnTapFastTravelIcon(const Ptr<MapIconInfo>& info) {
    if (OnTapIconEvent.Count() > 0)
        OnTapIconEvent(info);
}

void EntireMapController::UpdateStep() {
    if (m_Parameter)
        UpdateFrame(m_Window, m_ImageCtrl, m_IconCtrl);
}

void EntireMapController::UpdateFrame(const Handle<EntireMapWindow>& window,
                                      const Handle<EntireMapImageController>& images,
                                      const Handle<EntireMapIconController>& icons) {
    if (!window)
        return;
    // The rectangle and zoom read below must be this frame's, or pictures and icons would trail
    // behind the window.
    window->UpdateWindow();
    const Rect& drawRect = window->CurrentDrawRect();
    if (images)
        images->UpdateImageObjects(drawRect);
    if (icons)
        icons->UpdateIconObjects(drawRect, window->ZoomValue());
}

} // namespace Velk
