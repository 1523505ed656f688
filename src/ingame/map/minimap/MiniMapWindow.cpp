/*
 * Moves, scales and turns the picture and icon containers so that the player's map point stays at
 * the window's centre. The radius last set gives the zoom, and an update multiplies world x and z
 * by that zoom to place both containers. In one mode the map keeps its angle and a separate
 * transform shows the camera's heading; in the other the map itself turns with the camera. Both
 * modes skip the work while m_IsUpdatedPosition holds, so a change of zoom or mode has to clear or
 * override it.
 */
#include "ingame/map/minimap/MiniMapWindow.h"

#include "actors/party/PlayerUnitSet.h"
#include "app/utility/math/MathUtility.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {
namespace {

/// The engine's comparison of vectors.
bool Differs(Vector3 a, Vector3 b) {
    // Squared, so the limit is a distance of about 0.00001.
    return (a - b).SqrMagnitude() >= 1e-10f;
}

} // namespace

VELK_REGISTER(MiniMapWindow) {
    VELK_FIELDS(m_MapImagesTrans, m_MapIconsTrans, m_FrameTrans, m_CameraAngleTrans);
}

void MiniMapWindow::WhenCreated() {
    // Half the width serves as the window's radius; both zoom calculations divide it by map units,
    // so it has to be known first.
    m_WindowRadius = GetRectTransform()->SizeDelta().x / 2;
}

void MiniMapWindow::Initialize(bool isDungeon) {
    m_CurrentDrawRadiusSize = isDungeon ? MINIMAP_NONFIELD_RADIUS : MINIMAP_FIELD_RADIUS;
    // A window 200 wide has radius 100, so a dungeon's 50 map units give zoom 2 and a field's 100
    // give 1.
    m_ZoomValue = m_WindowRadius / m_CurrentDrawRadiusSize;
    ChangeTransformScale(m_ZoomValue);
    m_IsUpdatedPosition = false;
}

void MiniMapWindow::SetWindowRange(float radius, bool forceUpdate) {
    if (radius == m_CurrentDrawRadiusSize && !forceUpdate)
        return;
    m_CurrentDrawRadiusSize = radius;
    m_ZoomValue = m_WindowRadius / radius;
    ChangeTransformScale(m_ZoomValue);
    // The containers' offsets contain the zoom, so even a player at rest needs them worked out
    // again.
    m_IsUpdatedPosition = false;
}

void MiniMapWindow::ChangeTransformScale(float scale) {
    for (const Handle<RectTransform>& container : {m_MapImagesTrans, m_MapIconsTrans}) {
        if (container)
            container->SetLocalScale({scale, scale, 0});
    }
}

void MiniMapWindow::SetRotateMiniMap(bool isRotateMinimap, bool doUpdate) {
    m_IsRotateMinimap = isRotateMinimap;
    if (!doUpdate)
        return;
    if (isRotateMinimap) {
        if (m_CameraAngleTrans)
            m_CameraAngleTrans->SetLocalRotation(Quaternion::Identity());
    } else {
        // UpdateMove does not touch these three rotations, so they would keep the last camera
        // angle.
        for (const Handle<RectTransform>& turned : {m_FrameTrans, m_MapIconsTrans, m_MapImagesTrans}) {
            if (turned)
                turned->SetLocalRotation(Quaternion::Identity());
        }
    }
    UpdateMapWindow(true);
}

void MiniMapWindow::UpdateMapWindow(bool forceUpdate) {
    UpdateMapWindow(m_PlayerUnitSet ? m_PlayerUnitSet->GetCurrentPlayerPosition() : Vector3(), forceUpdate);
}

void MiniMapWindow::UpdateMapWindow(Vector3 position, bool forceUpdate) {
    const Handle<Camera> camera = FindMainCamera();
    Vector3 forward = camera ? camera->GetTransform()->Forward() : Vector3::Forward();
    // Tilt is dropped, so that only the heading turns the map.
    forward.y = 0;
    forward = forward.Normalized();
    const Quaternion angle = MathUtility::ConvertAngleTo2D(forward.x, forward.z);
    if (m_IsRotateMinimap)
        UpdateMoveRotate(position, forward, angle, forceUpdate);
    else
        UpdateMove(position, angle, forceUpdate);
}

void MiniMapWindow::SetContainerPosition(Vector3 position) {
    for (const Handle<RectTransform>& container : {m_MapImagesTrans, m_MapIconsTrans}) {
        if (container)
            container->SetLocalPosition(position);
    }
}

void MiniMapWindow::UpdateMove(Vector3 playerPos, Quaternion cameraRotate, bool forceUpdate) {
    // Unchanged, it is left alone, so that a still camera does not have the canvas redrawn every frame.
    if (m_CameraAngleTrans && m_CameraAngleTrans->LocalRotation() != cameraRotate.Normalized())
        m_CameraAngleTrans->SetLocalRotation(cameraRotate);
    if (Differs(playerPos, m_PrevPosition))
        m_IsUpdatedPosition = false;
    if (m_IsUpdatedPosition && !forceUpdate)
        return;
    m_CurrentDrawPosition = {playerPos.x, playerPos.z};
    // At zoom 2 a player at x 30, z 10 puts the containers at (-60, -20).
    SetContainerPosition({-playerPos.x * m_ZoomValue, -playerPos.z * m_ZoomValue, 0});
    m_PrevPosition = playerPos;
    m_IsUpdatedPosition = true;
}

void MiniMapWindow::UpdateMoveRotate(Vector3 playerPos, Vector3 cameraForward, Quaternion cameraRotate,
                                     bool forceUpdate) {
    if (Differs(playerPos, m_PrevPosition) || Differs(cameraForward, m_PrevAngle))
        m_IsUpdatedPosition = false;
    if (m_IsUpdatedPosition && !forceUpdate)
        return;
    m_CurrentDrawPosition = {playerPos.x, playerPos.z};
    const float x = -playerPos.x * m_ZoomValue;
    const float y = -playerPos.z * m_ZoomValue;
    // The containers turn about their own pivot, not about the player, so the offset has to be
    // turned as well. With the camera facing +x, an offset of (-60, -20) becomes (20, -60).
    const Vector2 turned(cameraForward.z * x - cameraForward.x * y, cameraForward.x * x + cameraForward.z * y);
    SetContainerPosition({turned.x, turned.y, 0});
    for (const Handle<RectTransform>& container : {m_FrameTrans, m_MapIconsTrans, m_MapImagesTrans}) {
        if (container)
            container->SetLocalRotation(cameraRotate.Inverse());
    }
    m_PrevPosition = playerPos;
    m_PrevAngle = cameraForward;
    m_IsUpdatedPosition = true;
}

} // namespace Velk
