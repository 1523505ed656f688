/*
 * Turns the main camera's place inside a box trigger, or a time given from outside, into a blend
 * position and hands it with both sets to the subscribed handlers; the blend itself is left to
 * them. The trigger announces the camera's entry, reports its position on each step and settles on
 * one end at the exit. The operator has no trigger: its caller supplies the time, which a curve
 * may reshape.
 */
#include "ingame/map/MapSettingFader.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(MapSettingFader) {
    VELK_FIELDS(beginParam, endParam);
}

VELK_REGISTER(MapSettingFadeOperator) {
    VELK_FIELDS(fadeCurve, fadeTime, beginParam, endParam);
}

void MapSettingFader::Initialize() {
    boxCollider = GetComponent<BoxCollider>();
}

void MapSettingFader::Reset() {
    OnCameraEnter.Clear();
    OnCameraExit.Clear();
    OnCameraUpdate.Clear();
}

Handle<MapSettingFadeParam> MapSettingFader::BeginParam() const {
    if (!beginParam)
        EngineLog::Warning(GetSceneObject()->Name() + " : BeginParamが設定されていません", this);
    return beginParam;
}

Handle<MapSettingFadeParam> MapSettingFader::EndParam() const {
    if (!endParam)
        EngineLog::Warning(GetSceneObject()->Name() + " : EndParamが設定されていません", this);
    return endParam;
}

float MapSettingFader::FadeRateAt(Vector3 worldPosition) const {
    if (!boxCollider)
        return 0;
    const Vector3 local = GetTransform()->InverseTransformPoint(worldPosition);
    const float size = boxCollider->Size().x;
    const float offset = local.x - boxCollider->Center().x;
    // A box 10 wide centred at 2 and a local x of 4.5 give an offset of 2.5, and so a position of
    // 0.75.
    return Math::InverseLerp(-size / 2, size / 2, offset);
}

float MapSettingFader::GetFadeRate() const {
    return cameraTrans ? FadeRateAt(cameraTrans->Position()) : 0;
}

void MapSettingFader::FindCamera() {
    if (cameraTrans || !CameraManager::IsValid())
        return;
    if (const Handle<Camera> camera = CameraManager::I()->MainCamera())
        cameraTrans = camera->GetTransform();
}

void MapSettingFader::WhenTriggerEntered(Handle<Collider> other) {
    FindCamera();
    // Without an enter handler this returns before isCameraStay is set, so UpdateStep stays silent
    // too.
    if (!cameraTrans || !other || other->GetTransform() != cameraTrans || !OnCameraEnter)
        return;
    OnCameraEnter.Invoke(GetFadeRate(), BeginParam(), EndParam());
    isCameraStay = true;
}

void MapSettingFader::UpdateStep() {
    if (!isCameraStay || !cameraTrans || !OnCameraUpdate || !CameraManager::IsValid())
        return;
    const Handle<Camera> camera = CameraManager::I()->MainCamera();
    if (!camera || !camera->IsEnabled())
        return;
    OnCameraUpdate.Invoke(GetFadeRate(), BeginParam(), EndParam());
}

void MapSettingFader::WhenTriggerExited(Handle<Collider> other) {
    if (!cameraTrans || !other || other->GetTransform() != cameraTrans || !OnCameraExit)
        return;
    // Rounding ends the blend on one whole set wherever the camera leaves: out through a side face
    // at 0.4 it reports 0, at 0.9 it reports 1.
    OnCameraExit.Invoke(std::nearbyint(GetFadeRate()), BeginParam(), EndParam());
    isCameraStay = false;
}

void MapSettingFadeOperator::Initialize() {
    // A missing set is passed on as none, which the map setting ignores.
    if (!beginParam)
        EngineLog::Warning(GetSceneObject()->Name() + " : BeginParamが設定されていません", this);
    if (!endParam)
        EngineLog::Warning(GetSceneObject()->Name() + " : EndParamが設定されていません", this);
    for (const Handle<MapSettingFadeParam>& param : {beginParam, endParam}) {
        if (param)
            param->Initialize();
    }
}

void MapSettingFadeOperator::Call(const FadeDelegate& handlers, float t) const {
    if (!handlers)
        return;
    // The curve sees the caller's t unchanged; without a curve t passes straight through.
    handlers.Invoke(fadeCurve ? fadeCurve->Evaluate(t) : t, beginParam, endParam);
}

} // namespace Velk
