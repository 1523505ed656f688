/*
 * Gives the icons near the map centre a widget from a pool, and takes it back when they leave
 * reach or can no longer be seen. Setup binds the icon list and must come before the updates. A
 * full walk reads all icons and builds a timetable: moving icons are read each frame, while still
 * ones without a widget sleep until the centre has travelled far enough to reach them. While the
 * list's revision stays the same, later frames read just the icons that are due. Either way,
 * UpdateActiveIcon then places, scales, turns or releases the widgets in use.
 */
#include "ingame/map/minimap/MiniMapIconController.h"

#include "engine/scene/Instantiate.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "ingame/map/minimap/UIMapIcon.h"

namespace Velk {
namespace {

// Both tables are squared once, on the first call, so that reach tests can compare squared
// distances without a square root.
const std::array<float, 4>& SquaredLengths(bool isField) {
    static const auto square = [](const std::array<float, 4>& lengths) {
        std::array<float, 4> squares{};
        std::ranges::transform(lengths, squares.begin(), [](float length) { return length * length; });
        return squares;
    };
    static const std::array<float, 4> field = square(MiniMapIconDrawable::FIELD_DRAWABLE_LENGTH_LIST);
    static const std::array<float, 4> nonField = square(MiniMapIconDrawable::NONFIELD_DRAWABLE_LENGTH_LIST);
    return isField ? field : nonField;
}

/// Whether an icon without a widget is to get one, by its level and distance: before its kind is asked whether it
/// can be seen, as most icons stand out of reach.
bool IsInReach(const MapIconInfo& info, Vector2 drawPos, const std::array<float, 4>& reach) {
    const auto level = static_cast<std::size_t>(info.IconDrawableLevel);
    // Comes before the found test, so an icon of this level gets a widget even when the player has
    // not found it.
    if (info.IconDrawableLevel == MapIconDrawableLevel::Infinity)
        return true;
    return info.IsFound() && level < reach.size() &&
           (drawPos - info.CurrentDrawPosition()).SqrMagnitude() < reach[level];
}

/// In map units; far above the rounding of a distance on a map some thousands of units wide.
constexpr float WAKE_MARGIN = 0.05f;

} // namespace

VELK_REGISTER(MiniMapIconController) {
    VELK_FIELDS(m_MapIconPrefab);
}

// Takes the squared distance. The bound is strict, as in IsInReach: an icon exactly at its length
// neither gets a widget nor keeps one. A level outside the table is never drawable.
bool MiniMapIconDrawable::IsDrawableIconCircle(MapIconDrawableLevel drawableLevel, bool isField, float sqrDistance) {
    const auto level = static_cast<std::size_t>(drawableLevel);
    const std::array<float, 4>& squares = SquaredLengths(isField);
    return level < squares.size() && sqrDistance < squares[level];
}

Handle<UIMiniMapIcon> MiniMapIconController::AddToPool(const Ptr<SceneObject>& prefab, const Handle<Transform>& parent,
                                                       std::vector<Handle<UIMiniMapIcon>>& pool) {
    if (!prefab)
        return nullptr;
    const Handle<UIMiniMapIcon> icon = Instantiate(prefab.Get(), parent)->GetComponent<UIMiniMapIcon>();
    if (icon) {
        // A new widget starts idle, which is how FirstIdle recognises one that can be handed out.
        icon->SetEnableIcon(false, true);
        pool.push_back(icon);
    }
    return icon;
}

std::vector<Handle<RectTransform>> MiniMapIconController::CreateDrawGroups(const Handle<Transform>& parent) {
    std::vector<Handle<RectTransform>> groups;
    // The place of a group in the list is the draw order of its icons, by which ShowIcon picks the
    // parent.
    for (int group = 0; group < MapIconTypeHelper::MapIconDrawOrderMax; ++group)
        groups.push_back(RectTransform::Of(*SceneObject::Create("IconGroup" + std::to_string(group), parent)));
    return groups;
}

Handle<UIMiniMapIcon> MiniMapIconController::AddIcon() {
    return AddToPool(m_MapIconPrefab, GetTransform(), m_UIMapIconList);
}

void MiniMapIconController::Initialize() {
    for (int count = 0; count < DEFAULT_ICON_COUNT; ++count)
        AddIcon();
    m_IconParents = CreateDrawGroups(GetTransform());
    // Read before a widget has been rescaled: this is the prefab's own scale, from which
    // UpdateActiveIcon works out the size at each zoom.
    if (!m_UIMapIconList.empty())
        ICON_SCALE = m_UIMapIconList.front()->GetTransform()->LocalScale().x;
    m_HasPool = true;
}

void MiniMapIconController::Setup(const Ptr<MiniMapIconData>& iconData, bool isOpenField) {
    m_IconData = iconData;
    m_IsCurrentOpenField = isOpenField;
    // The timetable holds indices into the previous list, and the new list's revision could happen
    // to be the same number, so the next update must walk everything.
    m_ScheduledRevision.reset();
    if (!m_HasPool)
        Initialize();
    // Also clears the draw flags of the icons shown so far; an icon left flagged would be passed
    // over by ShowIfDrawable.
    RemoveAllMapIcon();
}

void MiniMapIconController::WhenEnabled() {
    for (std::size_t index = m_UIMapIconList.size(); index-- > 0;) {
        if (const Handle<UIMiniMapIcon>& icon = m_UIMapIconList[index])
            icon->SetEnableIcon(icon->EnableIcon(), false);
    }
}

Handle<UIMiniMapIcon> MiniMapIconController::FirstIdle(const std::vector<Handle<UIMiniMapIcon>>& pool) {
    for (const Handle<UIMiniMapIcon>& pooled : pool) {
        if (pooled && !pooled->EnableIcon())
            return pooled;
    }
    return nullptr;
}

void MiniMapIconController::ShowIcon(const Handle<UIMiniMapIcon>& widget, const Ptr<MapIconInfo>& mapIcon,
                                     const Transform& container, const std::vector<Handle<RectTransform>>& groups) {
    widget->SetMapIcon(mapIcon);
    widget->SetEnableIcon(true, false);
    // An icon that does not rotate is turned against the container to stand upright: with the
    // container at 30 degrees it gets -30.
    if (mapIcon->IsRotate)
        widget->ForceSetRotation(mapIcon->CurrentIconAngle);
    else
        widget->ForceSetRotation(-container.LocalRotation().EulerAngles().z);
    const auto group = static_cast<std::size_t>(MapIconTypeHelper::GetMapIconDrawOrder(mapIcon->IconType));
    if (group < groups.size())
        widget->GetTransform()->SetParent(groups[group], KeepPose::Local);
    // The flag keeps the icon from getting a second widget on the next walk, until RemoveMapIcon
    // clears it.
    mapIcon->SetIsDrawOnMiniMap(true);
}

void MiniMapIconController::CreateMapIcon(const Ptr<MapIconInfo>& mapIcon) {
    Handle<UIMiniMapIcon> icon = FirstIdle(m_UIMapIconList);
    if (!icon)
        icon = AddIcon();
    if (icon)
        ShowIcon(icon, mapIcon, *GetTransform(), m_IconParents);
}

void MiniMapIconController::RemoveMapIcon(std::size_t index, bool force) {
    if (index >= m_UIMapIconList.size() || !m_UIMapIconList[index])
        return;
    const Handle<UIMiniMapIcon>& icon = m_UIMapIconList[index];
    icon->SetEnableIcon(false, force);
    if (icon->MapIconInfo())
        icon->MapIconInfo()->SetIsDrawOnMiniMap(false);
}

void MiniMapIconController::RemoveAllMapIcon() {
    for (std::size_t index = m_UIMapIconList.size(); index-- > 0;) {
        // Idle widgets are passed over because one may still hold the icon it last showed, and
        // that icon may now be drawn by another widget, whose flag must stay set.
        if (m_UIMapIconList[index] && m_UIMapIconList[index]->EnableIcon())
            RemoveMapIcon(index, true);
    }
}

// While a widget shows the icon, the change goes through that widget. Without one, only the type
// is set, and ShowIcon reads it once the icon gets a widget.
void MiniMapIconController::ChangeMapIcon(const Ptr<MapIconInfo>& iconInfo, MapIconType iconType) {
    for (std::size_t index = m_UIMapIconList.size(); index-- > 0;) {
        const Handle<UIMiniMapIcon>& icon = m_UIMapIconList[index];
        if (icon && icon->EnableIcon() && icon->MapIconInfo() == iconInfo) {
            icon->ChangeMapIcon(iconType);
            return;
        }
    }
    if (iconInfo)
        iconInfo->IconType = iconType;
}

// Works from the positions the icons already hold: it neither updates the icons nor touches the
// timetable, unlike UpdateIconsAndObjects.
void MiniMapIconController::UpdateIconObjects(Vector2 drawPos, float drawRadius) {
    CheckDrawableIcon(drawPos);
    UpdateActiveIcon(drawPos, drawRadius);
}

void MiniMapIconController::UpdateIconsAndObjects(Vector2 drawPos, float drawRadius) {
    m_IsAddedUiIcons = false;
    // An empty schedule equals no revision, so resetting it is enough to force the full walk.
    if (m_IconData && m_ScheduledRevision == m_IconData->Revision())
        UpdateDueIcons(drawPos, drawRadius);
    else
        UpdateAllIcons(drawPos, drawRadius);
}

void MiniMapIconController::UpdateAllIcons(Vector2 drawPos, float drawRadius) {
    m_ScheduledRevision.reset();
    if (!m_IconData) {
        UpdateActiveIcon(drawPos, drawRadius);
        return;
    }
    m_MovingIcons.clear();
    m_Sleepers.clear();
    // Distances are counted from this walk on, so a sleeper's distance to reach serves directly as
    // its wakeAt.
    m_Travelled = 0;
    m_PrevDrawPos = drawPos;
    bool isDropped = false;
    const std::array<float, 4>& reach = SquaredLengths(m_IsCurrentOpenField);
    const std::vector<Ptr<MapIconInfo>>& infos = m_IconData->MapIconInfoList();
    // From the last icon to the first, so a drop leaves the icons still to come in place.
    for (std::size_t index = infos.size(); index-- > 0;) {
        if (!m_IconData->UpdateIcon(index)) {
            isDropped = true;
            continue;
        }
        const MapIconInfo& info = *infos[index];
        ShowIfDrawable(infos[index], drawPos, reach);
        if (info.IsDynamic) {
            m_MovingIcons.push_back(static_cast<uint32_t>(index));
        } else if (!info.IsDrawOnMiniMap()) {
            const float distance = DistanceToReach(info, drawPos);
            // An infinite distance means that no travel can bring the icon into view, so it is
            // left out until a change of the list causes another full walk.
            if (distance != std::numeric_limits<float>::infinity())
                m_Sleepers.push_back({distance, static_cast<uint32_t>(index)});
        }
    }
    // A drop moved the icons after it, so the timetable is made again next frame. So it is when the widgets' walk
    // releases one of a still icon, which the timetable does not hold.
    if (!isDropped) {
        // The indices were gathered from last to first; ascending order lets UpdateDueIcons walk
        // them backward, highest index first.
        std::ranges::reverse(m_MovingIcons);
        // A standard heap keeps the greatest element in front, so ordering by the later waking
        // puts the earliest sleeper there.
        std::ranges::make_heap(m_Sleepers, WakesLater);
        // Taken after the walk, so that changes made by the walk itself do not discard the
        // timetable, and before UpdateActiveIcon, so that changes made there do.
        m_ScheduledRevision = m_IconData->Revision();
    }
    UpdateActiveIcon(drawPos, drawRadius);
}

void MiniMapIconController::UpdateDueIcons(Vector2 drawPos, float drawRadius) {
    const std::array<float, 4>& reach = SquaredLengths(m_IsCurrentOpenField);
    const std::vector<Ptr<MapIconInfo>>& infos = m_IconData->MapIconInfoList();
    // Sums the path, not the displacement. The centre cannot get nearer to an icon than its path
    // allows, so a sleeper may wake early but not late: 30 units away and 30 back count as 60, and
    // an icon still out of reach is put back with a new distance.
    m_Travelled += (drawPos - m_PrevDrawPos).Magnitude();
    m_PrevDrawPos = drawPos;
    // Still icons first: the moving icons' walk may drop one, which moves the icons after it.
    // Strictly beyond, so that an icon put back at once waits for the centre to move.
    while (!m_Sleepers.empty() && m_Sleepers.front().wakeAt < m_Travelled) {
        std::ranges::pop_heap(m_Sleepers, WakesLater);
        const uint32_t index = m_Sleepers.back().index;
        m_Sleepers.pop_back();
        ShowIfDrawable(infos[index], drawPos, reach);
        if (infos[index]->IsDrawOnMiniMap())
            continue;
        const float distance = DistanceToReach(*infos[index], drawPos);
        if (distance != std::numeric_limits<float>::infinity()) {
            m_Sleepers.push_back({m_Travelled + distance, index});
            std::ranges::push_heap(m_Sleepers, WakesLater);
        }
    }
    // Backward, so that a drop moves only icons whose turn has passed in this frame.
    for (std::size_t moving = m_MovingIcons.size(); moving-- > 0;) {
        const uint32_t index = m_MovingIcons[moving];
        if (m_IconData->UpdateIcon(index))
            ShowIfDrawable(infos[index], drawPos, reach);
    }
    UpdateActiveIcon(drawPos, drawRadius);
}

// With a length of 100 and the icon 130 away, the result is 130 - 100 - 0.05 = 29.95. An icon
// already within reach gives 0, not a negative number.
float MiniMapIconController::DistanceToReach(const MapIconInfo& info, Vector2 drawPos) const {
    const auto level = static_cast<std::size_t>(info.IconDrawableLevel);
    const std::array<float, 4>& lengths = m_IsCurrentOpenField ? MiniMapIconDrawable::FIELD_DRAWABLE_LENGTH_LIST
                                                               : MiniMapIconDrawable::NONFIELD_DRAWABLE_LENGTH_LIST;
    if (!info.IsFound() || level >= lengths.size() || !info.IsVisibleNow())
        return std::numeric_limits<float>::infinity();
    if (info.IconDrawableLevel == MapIconDrawableLevel::Infinity)
        return 0;
    // Short of the exact distance by a margin that rounding cannot cross, so the icon is read no later than the frame
    // in which it comes within reach.
    const float beyond = (drawPos - info.CurrentDrawPosition()).Magnitude() - lengths[level];
    return std::max(beyond - WAKE_MARGIN, 0.0f);
}

void MiniMapIconController::CheckDrawableIcon(Vector2 drawPos) {
    m_IsAddedUiIcons = false;
    if (!m_IconData)
        return;
    const std::array<float, 4>& reach = SquaredLengths(m_IsCurrentOpenField);
    const std::vector<Ptr<MapIconInfo>>& infos = m_IconData->MapIconInfoList();
    for (std::size_t index = infos.size(); index-- > 0;)
        ShowIfDrawable(infos[index], drawPos, reach);
}

void MiniMapIconController::ShowIfDrawable(const Ptr<MapIconInfo>& mapIcon, Vector2 drawPos,
                                           const std::array<float, 4>& reach) {
    const MapIconInfo& info = *mapIcon;
    if (!info.IsDrawOnMiniMap() && IsInReach(info, drawPos, reach) && info.IsVisibleNow()) {
        CreateMapIcon(mapIcon);
        // Makes UpdateActiveIcon set the scale again, since a widget taken from the pool may carry
        // the scale of an earlier zoom.
        m_IsAddedUiIcons = true;
    }
}

void MiniMapIconController::UpdateActiveIcon(Vector2 drawPos, float drawRadius) {
    std::optional<float> scale;
    if (drawRadius != m_PrevDrawRadius || m_IsAddedUiIcons) {
        m_PrevDrawRadius = drawRadius;
        const float zoom = GetTransform()->LocalScale().x;
        // Cancels the container's zoom so icons keep their size: at zoom 2 a base scale of 1
        // becomes 0.5. A zoom of zero would divide by zero, so the base scale is used.
        scale = zoom != 0 ? ICON_SCALE / zoom : ICON_SCALE;
    }
    // Serves only to notice that the container has turned since the last call; it is not used as
    // an angle.
    const float angle = GetTransform()->Rotation().z;
    const bool turned = angle != m_PrevAngle;
    m_PrevAngle = angle;
    const float sqrRadius = drawRadius * drawRadius;
    for (std::size_t index = 0; index < m_UIMapIconList.size(); ++index) {
        // Each widget and its icon are reached once: a handle's check costs a look at its lifeline.
        UIMiniMapIcon* const widget = m_UIMapIconList[index].Get();
        if (!widget || !widget->EnableIcon() || !widget->MapIconInfo())
            continue;
        UIMiniMapIcon& icon = *widget;
        const MapIconInfo* const info = icon.MapIconInfo().Get();
        if (!info->IsVisibleNow()) {
            RemoveMapIcon(index, true);
            continue;
        }
        const Vector2 position = info->CurrentDrawPosition();
        const float sqrDistance = (drawPos - position).SqrMagnitude();
        // Icons of level Infinity skip the range test, so they keep their widget at any distance
        // and wait on the rim.
        if (info->IconDrawableLevel != MapIconDrawableLevel::Infinity &&
            !MiniMapIconDrawable::IsDrawableIconCircle(info->IconDrawableLevel, m_IsCurrentOpenField, sqrDistance)) {
            RemoveMapIcon(index, sqrRadius < sqrDistance);
            continue;
        }
        if (sqrRadius < sqrDistance) {
            if (!icon.IsOuterMode())
                icon.ChangeOuterMode(true);
            // Pulls the icon along its line to the centre onto the circle: with the centre at (0,
            // 0), radius 10 and the icon at (30, 40), the factor is 10 / 50 and the rim point is
            // (6, 8). The distance exceeds the radius here, so it cannot be zero.
            const Vector2 rim = drawPos - (drawPos - position) * (drawRadius / std::sqrt(sqrDistance));
            icon.ForceSetPosition({rim.x, rim.y, 0});
        } else if (info->IsDynamic || icon.IsOuterMode()) {
            if (icon.IsOuterMode())
                icon.ChangeOuterMode(false);
            icon.ForceSetPosition({position.x, position.y, 0});
        }
        if (info->IsRotate)
            icon.ForceSetRotation(info->CurrentIconAngle);
        else if (turned)
            icon.ForceSetRotationIdentity();
        if (scale)
            icon.SetScale(*scale);
    }
}

} // namespace Velk
