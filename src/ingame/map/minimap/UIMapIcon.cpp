/*
 * Drives one map icon widget: which sprite it shows, where it stands and how it fades in and out.
 * SetMapIcon binds it to an icon's data, places it and picks the sprite through the UIManager's
 * mini-map; fading it in is a separate call to SetEnableIcon. The mini-map variant replaces that
 * call with one that fades to a dimmer alpha while the icon is in outer mode.
 */
#include "ingame/map/minimap/UIMapIcon.h"

#include "app/animation/UIAlphaFade.h"
#include "app/systemui/UIManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/map/UIMiniMap.h"

namespace Velk {
namespace {

constexpr float QUEST_TARGET_PULSE_SECONDS = 1;

} // namespace

VELK_REGISTER(UIMapIcon) {
    VELK_FIELDS(m_IconImage, m_Fade);
}

VELK_REGISTER(UIMiniMapIcon) {}

void UIMapIcon::SetMapIcon(const Ptr<Velk::MapIconInfo>& mapIconInfo) {
    m_MapIconInfo = mapIconInfo;
    m_EnableIcon = true;
    const Vector2 position = mapIconInfo->CurrentDrawPosition();
    ForceSetPosition({position.x, position.y, 0});
    SetMapIconImage(mapIconInfo->IconType);
    OnFinishedSetup();
}

void UIMapIcon::SetMapIconImage(MapIconType iconType) {
    // One type can map to different icons in the two views, so the converted type is what is
    // compared and remembered.
    const MapIconType shown = ViewType() == IconViewType::MiniMap ? MapIconTypeHelper::ToMiniMap(iconType)
                                                                  : MapIconTypeHelper::ToEntireMap(iconType);
    // A reused widget that already shows this type keeps its sprite and pivot.
    if (shown == m_IconType)
        return;
    if (UIManager::IsValid() && UIManager::I()->MiniMap && m_IconImage)
        UIManager::I()->MiniMap->ApplyIconSprite(shown, m_IconImage);
    // The widget's position marks the sprite's own pivot.
    if (shown != MapIconType::None && m_IconImage && m_IconImage->GetSprite())
        GetRectTransform()->SetPivot(m_IconImage->GetSprite()->pivot);
    m_IconType = shown;
}

void UIMapIcon::ChangeMapIcon(MapIconType iconType) {
    if (!m_MapIconInfo)
        return;
    // The bound data object itself is changed, not only this widget.
    m_MapIconInfo->IconType = iconType;
    SetMapIconImage(iconType);
}

void UIMapIcon::ForceSetPosition(Vector3 position) {
    GetTransform()->SetLocalPosition(position);
}

void UIMapIcon::ForceSetRotation(Quaternion rotation) {
    GetTransform()->SetLocalRotation(rotation);
}

void UIMapIcon::ForceSetRotation(float angle) {
    GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, angle));
}

void UIMapIcon::ForceSetRotationIdentity() {
    // Sets the world rotation, unlike the methods above, so the icon stands upright even inside a
    // turned container.
    GetTransform()->SetRotation(Quaternion::Identity());
}

void UIMapIcon::SetScale(float scale) {
    if (m_MapIconInfo && m_MapIconInfo->IsMapImage)
        return;
    GetTransform()->SetLocalScale({scale, scale, 1});
}

void UIMapIcon::SetVisible(bool enable) {
    if (m_IconImage)
        m_IconImage->SetEnabled(enable);
}

void UIMapIcon::HideWhenFaded(const Handle<UIMapIcon>& self) {
    // The widget may be destroyed before the fade ends, so the handle is checked first.
    m_Fade->Out({this, [self] {
                     if (self)
                         self->SetVisible(false);
                 }});
}

void UIMapIcon::SetEnableIcon(bool enable, bool force) {
    m_EnableIcon = enable;
    if (!m_Fade) {
        SetVisible(enable);
        return;
    }
    if (enable) {
        SetVisible(true);
        if (force) {
            m_Fade->InImmediately();
            return;
        }
        // Starting from fully faded out, the fade-in runs its whole course even if an earlier fade
        // was cut short.
        m_Fade->OutImmediately();
        const Handle<UIMapIcon> self = this;
        m_Fade->In({this, [self] {
                        // The type is read when the fade ends, since the icon's data may have
                        // changed meanwhile.
                        if (self && self->m_MapIconInfo && self->m_MapIconInfo->IconType == MapIconType::QuestTarget)
                            self->m_Fade->PingPong(1, 0, QUEST_TARGET_PULSE_SECONDS);
                    }});
    } else if (force) {
        m_Fade->OutImmediately();
        SetVisible(false);
    } else {
        HideWhenFaded(this);
    }
}

void UIMiniMapIcon::SetEnableIcon(bool enable, bool force) {
    SetEnableValue(enable);
    // An inactive widget goes straight to its final state instead of fading.
    const bool immediate = force || !GetSceneObject()->IsActiveInHierarchy();
    if (!Fade()) {
        SetVisible(enable);
        return;
    }
    if (enable) {
        SetVisible(true);
        if (immediate) {
            Fade()->InImmediately();
        } else {
            Fade()->OutImmediately();
            PlayOuterFade(m_IsOuterMode);
        }
    } else if (immediate) {
        Fade()->OutImmediately();
        SetVisible(false);
    } else {
        HideWhenFaded(this);
    }
}

void UIMiniMapIcon::ChangeOuterMode(bool enable) {
    if (!GetSceneObject()->IsActiveInHierarchy())
        return;
    m_IsOuterMode = enable;
    if (MapIconInfo() && MapIconInfo()->IconDrawableLevel != MapIconDrawableLevel::Infinity)
        PlayOuterFade(enable);
}

void UIMiniMapIcon::PlayOuterFade(bool isOuter) {
    if (!Fade())
        return;
    // Icons whose level is Infinity keep full alpha in either mode; the others go to 0.8 while
    // outer.
    const bool dim = isOuter && MapIconInfo() && MapIconInfo()->IconDrawableLevel != MapIconDrawableLevel::Infinity;
    Fade()->FadeFreeValue(dim ? OUTER_ALPHA : 1);
}

} // namespace Velk
