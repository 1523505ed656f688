#pragma once

#include "engine/math/Curve.h"
#include "engine/physics/ShapeColliders.h"
#include "ingame/map/MapSettingFadeParam.h"

namespace Velk {

/// (t, begin set, end set): the blend position, 0 at the begin set and 1 at the end set.
using FadeDelegate = Action<float, Handle<MapSettingFadeParam>, Handle<MapSettingFadeParam>>;

/// A box trigger in the map: while the main camera is inside it, the blend follows the camera along the box's local
/// x, from the begin set on the negative face to the end set on the positive one.
class MapSettingFader : public Component, public ITriggerListener {
public:
    /// Takes the box on its own object.
    void Initialize();
    /// Removes every handler.
    void Reset();

    /// Warn when missing.
    Handle<MapSettingFadeParam> BeginParam() const;
    Handle<MapSettingFadeParam> EndParam() const;
    void SetBeginParam(const Handle<MapSettingFadeParam>& param) { beginParam = param; }
    void SetEndParam(const Handle<MapSettingFadeParam>& param) { endParam = param; }
    bool IsCameraStay() const { return isCameraStay; }

    /// The blend position of a point in the world.
    float FadeRateAt(Vector3 worldPosition) const;

    FadeDelegate OnCameraEnter;
    FadeDelegate OnCameraExit;
    FadeDelegate OnCameraUpdate;

    void WhenTriggerEntered(Handle<Collider> other) override;
    void WhenTriggerExited(Handle<Collider> other) override;

private:
    VELK_REFLECT(MapSettingFader);
    void UpdateStep() override;
    float GetFadeRate() const;
    void FindCamera();

    Handle<Transform> cameraTrans;
    Handle<BoxCollider> boxCollider;
    Handle<MapSettingFadeParam> beginParam;
    Handle<MapSettingFadeParam> endParam;
    bool isCameraStay = false;
};

/// A blend driven from outside, by timeline clips, optionally reshaped by a curve.
class MapSettingFadeOperator : public Component {
public:
    /// Saves the flares of both sets and switches them off; warns of a set that is missing.
    void Initialize();
    void OnEnter(float t) const { Call(onEnterDelegate, t); }
    void OnUpdate(float t) const { Call(onUpdateDelegate, t); }
    void OnExit(float t) const { Call(onExitDelegate, t); }

    float FadeTime() const { return fadeTime; }
    const Handle<MapSettingFadeParam>& BeginParam() const { return beginParam; }
    const Handle<MapSettingFadeParam>& EndParam() const { return endParam; }
    void SetBeginParam(const Handle<MapSettingFadeParam>& param) { beginParam = param; }
    void SetEndParam(const Handle<MapSettingFadeParam>& param) { endParam = param; }

    FadeDelegate onEnterDelegate;
    FadeDelegate onExitDelegate;
    FadeDelegate onUpdateDelegate;

private:
    VELK_REFLECT(MapSettingFadeOperator);
    void Call(const FadeDelegate& handlers, float t) const;

    std::optional<Curve> fadeCurve;
    float fadeTime = 0;
    Handle<MapSettingFadeParam> beginParam;
    Handle<MapSettingFadeParam> endParam;
};

} // namespace Velk
