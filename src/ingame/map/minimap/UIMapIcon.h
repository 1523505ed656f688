#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "ingame/map/minimap/MapIconInfo.h"

namespace Engine {
class Image;
}

namespace Velk {

class UICanvasGroupFade;

VELK_ENUM(IconViewType, MiniMap = 0, EntireMap = 1);

/// The widget of one map icon; a display pools them.
class UIMapIcon : public UIComponent {
public:
    virtual IconViewType ViewType() const { return IconViewType::MiniMap; }
    virtual void OnFinishedSetup() {}
    virtual void SetEnableIcon(bool enable, bool force);
    virtual void SetVisible(bool enable);

    void SetMapIcon(const Ptr<MapIconInfo>& mapIconInfo);
    /// Takes the sprite of the type as this view shows it.
    void SetMapIconImage(MapIconType iconType);
    void ChangeMapIcon(MapIconType iconType);
    void ForceSetPosition(Vector3 position);
    void ForceSetRotation(Quaternion rotation);
    void ForceSetRotation(float angle);
    void ForceSetRotationIdentity();
    /// A map-image icon keeps its scale.
    void SetScale(float scale);

    bool EnableIcon() const { return m_EnableIcon; }
    const Ptr<Velk::MapIconInfo>& MapIconInfo() const { return m_MapIconInfo; }

protected:
    void SetEnableValue(bool enable) { m_EnableIcon = enable; }
    const Handle<UICanvasGroupFade>& Fade() const { return m_Fade; }
    void HideWhenFaded(const Handle<UIMapIcon>& self);

private:
    VELK_REFLECT(UIMapIcon);

    bool m_EnableIcon = false;
    Ptr<Velk::MapIconInfo> m_MapIconInfo;
    Handle<Image> m_IconImage;
    MapIconType m_IconType = MapIconType::None;
    Handle<UICanvasGroupFade> m_Fade;
};

/// An icon of the mini-map, which may be pinned to the rim.
class UIMiniMapIcon : public UIMapIcon {
public:
    static constexpr float OUTER_ALPHA = 0.8f;

    IconViewType ViewType() const override { return IconViewType::MiniMap; }
    void SetEnableIcon(bool enable, bool force) override;
    void ChangeOuterMode(bool enable);
    void PlayOuterFade(bool isOuter);
    bool IsOuterMode() const { return m_IsOuterMode; }

private:
    VELK_REFLECT(UIMiniMapIcon);

    bool m_IsOuterMode = false;
};

} // namespace Velk
