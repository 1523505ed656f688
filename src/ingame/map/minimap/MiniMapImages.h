#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "ingame/map/minimap/MiniMapAreaData.h"

namespace Engine {
class Graphic;
class Image;
class Material;
class Sprite;
} // namespace Engine

namespace Velk {

/// One ground picture of a map display, in map units.
class UIMapImage : public UIComponent {
public:
    static constexpr const char* UI_MAP_IMAGE_DUNGEON_SHADER = "Velk/UI/MapImageDungeon";
    /// Dungeon pictures overlap their neighbours a little, so that no seam shows.
    static constexpr float PIXEL_SCALE = 1.015f;

    void SetMapImage(bool isDungeon, uint64_t mapId, const Ptr<MapAreaImageInfo>& mapImage, Action<> callback);
    void ChangeMapImage(MapAreaLockState state, bool refreshMapImage);
    Ptr<Material> CreateLockStateMaterial() const;
    void SetTransform(bool isDungeon);
    void SetRotation(float angle);
    virtual void SetEnableImage(bool enable);
    /// Shows the area's picture, once its sprite has loaded, and marks the area drawn.
    void ShowArea(bool isDungeon, uint64_t mapId, const Ptr<MapAreaImageInfo>& area);
    /// Hides the picture and marks its area no longer drawn.
    void HideArea();
    /// The first picture of the pool that neither shows nor loads; none when all are busy.
    static Handle<UIMapImage> FirstIdle(const std::vector<Handle<UIMapImage>>& pool);

    bool EnableImage() const { return m_EnableImage; }
    bool IsLoading() const { return m_IsLoading; }
    const Ptr<MapAreaImageInfo>& AreaImageInfo() const { return m_AreaImageInfo; }
    MapAreaLockState ImageLockState() const { return m_ImageLockState; }

private:
    VELK_REFLECT(UIMapImage);
    void OnSpriteLoaded(const Ptr<Sprite>& sprite, bool isDungeon, const Action<>& callback);

    Handle<Image> m_MapImage;
    Handle<Graphic> m_Graphic;
    bool m_EnableImage = false;
    bool m_IsLoading = false;
    bool m_IsCancelLoad = false;
    Ptr<MapAreaImageInfo> m_AreaImageInfo;
    float m_AngleCache = 0;
    MapAreaLockState m_ImageLockState = MapAreaLockState::Locked;
};

/// The pool of ground pictures of the mini-map, which shows those whose area is near the draw point.
class MiniMapImageController : public UIComponent {
public:
    static constexpr int DEFAULT_IMAGE_COUNT = 4;

    void Initialize();
    void Setup(const Ptr<MiniMapAreaData>& areaData, uint64_t mapId, bool isOpenField);
    void UpdateImageObjects(Vector2 drawPos, float drawRadius);
    void CreateMapImage(const Ptr<MapAreaImageInfo>& mapArea);
    void RemoveMapImage(std::size_t index);
    void RemoveAllMapImage();
    void ClearAllMapImages();
    /// Strictly inside the rectangle grown by `extend` on every side.
    static bool IsHitRect(Vector2 point, const Rect& rect, float extend);

    const std::vector<Handle<UIMapImage>>& Images() const { return m_UIMapImageList; }

private:
    VELK_REFLECT(MiniMapImageController);
    void CheckDrawableImage(Vector2 drawPos, float drawRadius);
    void UpdateActiveImage(Vector2 drawPos, float drawRadius);
    Handle<UIMapImage> AddImage();

    Ptr<SceneObject> m_MapImageFieldPrefab;
    Ptr<SceneObject> m_MapImageDungeonPrefab;
    Ptr<SceneObject> m_MapImagePrefab;
    std::vector<Handle<UIMapImage>> m_UIMapImageList;
    Ptr<MiniMapAreaData> m_AreaData;
    uint64_t m_MapId = 0;
    bool m_IsCurrentOpenField = false;
    bool m_HasPool = false;
};

} // namespace Velk
