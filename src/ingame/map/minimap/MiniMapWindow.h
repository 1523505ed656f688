/*
 * Holds the view state of the mini-map window: the radius in map units, the zoom derived from it
 * and the position last drawn. Initialize or SetWindowRange fixes the zoom, after which
 * UpdateMapWindow takes the player's position and picks the fixed or the turning mode.
 */
#pragma once

#include "engine/ui/canvas/UIComponent.h"

namespace Velk {

class PlayerUnitSet;

/// Centres, zooms and turns the mini-map's containers of pictures and icons on the party's player.
class MiniMapWindow : public UIComponent {
public:
    /// Map units from the centre to the rim.
    static constexpr float MINIMAP_FIELD_RADIUS = 100;
    static constexpr float MINIMAP_NONFIELD_RADIUS = 50;

    void Initialize(bool isDungeon);
    void SetWindowRange(float radius, bool forceUpdate);
    void ChangeTransformScale(float scale);
    void SetRotateMiniMap(bool isRotateMinimap, bool doUpdate);
    void UpdateMapWindow(bool forceUpdate);
    void UpdateMapWindow(Vector3 position, bool forceUpdate);
    void UpdateMove(Vector3 playerPos, Quaternion cameraRotate, bool forceUpdate);
    void UpdateMoveRotate(Vector3 playerPos, Vector3 cameraForward, Quaternion cameraRotate, bool forceUpdate);

    float CurrentDrawRadiusSize() const { return m_CurrentDrawRadiusSize; }
    Vector2 CurrentDrawPosition() const { return m_CurrentDrawPosition; }
    float ZoomValue() const { return m_ZoomValue; }
    bool IsRotateMinimap() const { return m_IsRotateMinimap; }
    // Velk:: is needed because this accessor's name hides the class of the same name.
    const Ptr<Velk::PlayerUnitSet>& PlayerUnitSet() const { return m_PlayerUnitSet; }
    void SetPlayerUnitSet(Ptr<Velk::PlayerUnitSet> party) { m_PlayerUnitSet = std::move(party); }

private:
    VELK_REFLECT(MiniMapWindow);
    void WhenCreated() override;
    void SetContainerPosition(Vector3 position);

    Handle<RectTransform> m_MapImagesTrans;
    Handle<RectTransform> m_MapIconsTrans;
    Handle<RectTransform> m_FrameTrans;
    Handle<RectTransform> m_CameraAngleTrans;
    float m_WindowRadius = 0;
    // Window units per map unit.
    float m_ZoomValue = 1;
    Vector3 m_PrevPosition;
    float m_CurrentDrawRadiusSize = MINIMAP_FIELD_RADIUS;
    // World x and z of the position last applied, without the zoom.
    Vector2 m_CurrentDrawPosition;
    Ptr<Velk::PlayerUnitSet> m_PlayerUnitSet;
    bool m_IsRotateMinimap = false;
    // True while the containers match m_PrevPosition; cleared to make the next update do its work.
    bool m_IsUpdatedPosition = false;
    // The flattened camera direction last applied, not an angle; only the turning mode uses it.
    Vector3 m_PrevAngle;
};

} // namespace Velk
