/*
 * Shows the pictures of map areas near the draw centre with a pool of widgets. An update first
 * gives widgets to areas in reach that have none, then hides those that left it and passes on
 * changed lock states. A widget loads its sprite, places itself and only then turns visible; if it
 * already holds the right sprite, it skips the load. The area's IsDrawOnMiniMap flag ties both
 * sides: while it is set, the area gets no second widget. Setup must run before the updates, since
 * it stores the area data and builds the pool.
 */
#include "ingame/map/minimap/MiniMapImages.h"

#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "engine/core/strings/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

VELK_REGISTER(UIMapImage) {
    VELK_FIELDS(m_MapImage);
}

VELK_REGISTER(MiniMapImageController) {
    VELK_FIELDS(m_MapImageFieldPrefab, m_MapImageDungeonPrefab);
}

// A widget that is loading is not enabled yet but already promised to an area, so it counts as
// busy.
Handle<UIMapImage> UIMapImage::FirstIdle(const std::vector<Handle<UIMapImage>>& pool) {
    for (const Handle<UIMapImage>& pooled : pool) {
        if (pooled && !pooled->EnableImage() && !pooled->IsLoading())
            return pooled;
    }
    return nullptr;
}

// The flag is set at once, not when the picture arrives; otherwise the next update would see the
// area as undrawn and give it another widget.
void UIMapImage::ShowArea(bool isDungeon, uint64_t mapId, const Ptr<MapAreaImageInfo>& area) {
    SetMapImage(isDungeon, mapId, area, {this, [this] { SetEnableImage(true); }});
    area->IsDrawOnMiniMap = true;
}

void UIMapImage::HideArea() {
    SetEnableImage(false);
    if (m_AreaImageInfo)
        m_AreaImageInfo->IsDrawOnMiniMap = false;
}

// The callback runs within this call when the sprite is already in place, otherwise from
// OnSpriteLoaded.
void UIMapImage::SetMapImage(bool isDungeon, uint64_t mapId, const Ptr<MapAreaImageInfo>& mapImage, Action<> callback) {
    // SetTransform reads the area from the widget, not from an argument, so it is stored first.
    m_AreaImageInfo = mapImage;
    m_ImageLockState = mapImage->LockState;
    std::string spriteName;
    if (isDungeon) {
        spriteName = MapAreaImageHelper::GetDungeonPartsSpriteName(mapImage->GetMapAreaName());
        if (!m_Graphic)
            m_Graphic = GetComponent<Graphic>();
        // False leaves the visibility alone, as the right picture may not be in yet; only the
        // material is prepared.
        ChangeMapImage(m_ImageLockState, false);
    } else {
        spriteName = MapAreaImageHelper::GetFieldSpriteName(mapId);
    }
    if (m_MapImage && m_MapImage->GetSprite() && m_MapImage->GetSprite()->Name() == spriteName) {
        SetTransform(isDungeon);
        callback.Invoke();
        return;
    }
    if (!ResourceManager::IsValid())
        return;
    // Set before the load starts, so that a load completing at once can still reset it.
    m_IsLoading = true;
    m_IsCancelLoad = false;
    const AssetPath::AssetPathData path =
        isDungeon ? AssetPath::AssetPathData{AssetPath::MiniMapDungeon::AssetBundleName(
                                                 Strings::ToLower(mapImage->GetMapAreaDungeonVisualName())),
                                             spriteName}
                  : AssetPath::MiniMapField::NameData(spriteName);
    ResourceManager::I()->Load<Sprite>(path)->AddCompleted(
        {this, [this, isDungeon, callback](const Ptr<Sprite>& sprite, const Error&) {
             OnSpriteLoaded(sprite, isDungeon, callback);
         }});
}

void UIMapImage::OnSpriteLoaded(const Ptr<Sprite>& sprite, bool isDungeon, const Action<>& callback) {
    if (m_IsCancelLoad) {
        m_IsCancelLoad = false;
        return;
    }
    // A picture that never loads stays busy, and the pool grows past it.
    if (!sprite || !m_MapImage)
        return;
    // Sprite and place come before the callback, which makes the picture visible; the other order
    // could show it where the previous area was.
    m_MapImage->SetSprite(sprite);
    SetTransform(isDungeon);
    m_IsLoading = false;
    callback.Invoke();
}

// With `refreshMapImage` the lock state alone decides the visibility, without a look at
// EnableImage, so true is only for a widget in use, as in UpdateActiveImage.
void UIMapImage::ChangeMapImage(MapAreaLockState state, bool refreshMapImage) {
    m_ImageLockState = state;
    if (refreshMapImage && m_MapImage)
        m_MapImage->SetEnabled(state != MapAreaLockState::OnlyVisible);
    if (m_Graphic) {
        if (const Ptr<Material> material = CreateLockStateMaterial())
            m_Graphic->SetMaterial(material);
    }
}

// Makes a new material rather than altering the current one, which other graphics may share. Null,
// when the shader or graphic is missing, leaves the present material in place.
Ptr<Material> UIMapImage::CreateLockStateMaterial() const {
    const Ptr<Shader> shader = Shader::Find(UI_MAP_IMAGE_DUNGEON_SHADER);
    if (!shader || !m_Graphic)
        return nullptr;
    const auto material = Make<Material>(shader);
    if (const Ptr<Material>& current = m_Graphic->GetMaterial())
        material->CopyPropertiesFrom(*current);
    // Set after the copy, which could otherwise overwrite it with the old value.
    material->SetFloat("_IsUnlocked", m_ImageLockState == MapAreaLockState::OnlyVisible ? 0.0f : 1.0f);
    return material;
}

void UIMapImage::SetTransform(bool isDungeon) {
    const Handle<RectTransform> rect = GetRectTransform();
    // Position (10, 20) with size (40, 60) gives the centre (30, 50).
    const Vector2 centre = m_AreaImageInfo->AreaRect().Position() + m_AreaImageInfo->AreaRect().Size() / 2;
    rect->SetLocalPosition({centre.x, centre.y, 0});
    if (isDungeon) {
        SetRotation(-m_AreaImageInfo->Angle);
        rect->SetSizeDelta(m_AreaImageInfo->GetImageSize() * PIXEL_SCALE);
    } else {
        SetRotation(0);
        rect->SetSizeDelta(m_AreaImageInfo->GetImageSize());
    }
}

// Skips the write when the angle is unchanged. The cache is right only while the rotation is set
// through here.
void UIMapImage::SetRotation(float angle) {
    if (angle == m_AngleCache)
        return;
    m_AngleCache = angle;
    GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, angle));
}

// An OnlyVisible area keeps its widget enabled, and so busy, with the picture off until the lock
// state changes.
void UIMapImage::SetEnableImage(bool enable) {
    m_EnableImage = enable;
    if (m_MapImage)
        m_MapImage->SetEnabled(enable && m_ImageLockState != MapAreaLockState::OnlyVisible);
    if (!enable && m_IsLoading) {
        m_IsCancelLoad = true;
        m_IsLoading = false;
    }
}

Handle<UIMapImage> MiniMapImageController::AddImage() {
    if (!m_MapImagePrefab)
        return nullptr;
    const Handle<SceneObject> copy = Instantiate(m_MapImagePrefab.Get(), GetTransform());
    const Handle<UIMapImage> image = copy->GetComponent<UIMapImage>();
    if (image) {
        image->SetEnableImage(false);
        m_UIMapImageList.push_back(image);
    }
    return image;
}

// Picks the prefab by m_IsCurrentOpenField, so Setup stores that before calling this.
void MiniMapImageController::Initialize() {
    m_MapImagePrefab = m_IsCurrentOpenField ? m_MapImageFieldPrefab : m_MapImageDungeonPrefab;
    for (int count = 0; count < DEFAULT_IMAGE_COUNT; ++count)
        AddImage();
    m_HasPool = true;
}

// Field and dungeon use different prefabs, so a change of kind discards the pool, and the
// comparison has to come before the new kind is stored. For the same kind the pool stays and its
// widgets are only hidden.
void MiniMapImageController::Setup(const Ptr<MiniMapAreaData>& areaData, uint64_t mapId, bool isOpenField) {
    m_AreaData = areaData;
    m_MapId = mapId;
    if (m_HasPool && isOpenField != m_IsCurrentOpenField)
        ClearAllMapImages();
    m_IsCurrentOpenField = isOpenField;
    if (!m_HasPool)
        Initialize();
    RemoveAllMapImage();
}

void MiniMapImageController::ClearAllMapImages() {
    for (const Handle<UIMapImage>& image : m_UIMapImageList) {
        if (image)
            DestroyImmediately(image->GetSceneObject());
    }
    m_UIMapImageList.clear();
    m_HasPool = false;
}

// With no idle widget the pool grows by one, so DEFAULT_IMAGE_COUNT is a start and not a limit.
void MiniMapImageController::CreateMapImage(const Ptr<MapAreaImageInfo>& mapArea) {
    Handle<UIMapImage> image = UIMapImage::FirstIdle(m_UIMapImageList);
    if (!image)
        image = AddImage();
    if (image)
        image->ShowArea(m_AreaData->IsDungeon, m_MapId, mapArea);
}

// Hides the widget but keeps it in the pool, so the indices of a running loop stay valid.
void MiniMapImageController::RemoveMapImage(std::size_t index) {
    if (index < m_UIMapImageList.size() && m_UIMapImageList[index])
        m_UIMapImageList[index]->HideArea();
}

void MiniMapImageController::RemoveAllMapImage() {
    for (std::size_t index = m_UIMapImageList.size(); index-- > 0;)
        RemoveMapImage(index);
}

// Grows the rect by `extend` on each side, edges excluded: for x from 0 to 100 and extend 50, 149
// hits and 150 does not. The corners stay square, so there an area counts up to about 1.4 times
// the radius away.
bool MiniMapImageController::IsHitRect(Vector2 point, const Rect& rect, float extend) {
    return point.x > rect.XMin() - extend && point.x < rect.XMax() + extend && point.y > rect.YMin() - extend &&
           point.y < rect.YMax() + extend;
}

// Both steps use the same hit test, so a picture given out by the first is not taken back by the
// second. Widgets freed by the second serve from the next update on.
void MiniMapImageController::UpdateImageObjects(Vector2 drawPos, float drawRadius) {
    CheckDrawableImage(drawPos, drawRadius);
    UpdateActiveImage(drawPos, drawRadius);
}

void MiniMapImageController::CheckDrawableImage(Vector2 drawPos, float drawRadius) {
    if (!m_AreaData)
        return;
    const auto& areas = m_AreaData->MapImageInfoList();
    for (std::size_t index = areas.size(); index-- > 0;) {
        const Ptr<MapAreaImageInfo>& area = areas[index];
        // Only Locked areas are kept out; an OnlyVisible one takes a widget although its picture
        // stays off.
        if (area->LockState != MapAreaLockState::Locked && !area->IsDrawOnMiniMap &&
            IsHitRect(drawPos, area->AreaRect(), drawRadius))
            CreateMapImage(area);
    }
}

// Loading widgets are passed over, so an area that leaves the reach meanwhile can be hidden here
// only after its picture has come.
void MiniMapImageController::UpdateActiveImage(Vector2 drawPos, float drawRadius) {
    for (std::size_t index = m_UIMapImageList.size(); index-- > 0;) {
        const Handle<UIMapImage>& image = m_UIMapImageList[index];
        if (!image || !image->EnableImage() || !image->AreaImageInfo())
            continue;
        const Ptr<MapAreaImageInfo>& area = image->AreaImageInfo();
        if (!IsHitRect(drawPos, area->AreaRect(), drawRadius))
            RemoveMapImage(index);
        else if (area->LockState != image->ImageLockState())
            image->ChangeMapImage(area->LockState, true);
    }
}

} // namespace Velk
