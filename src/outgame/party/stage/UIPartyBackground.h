#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Velk {

class PartyUnitSimpleModelLoading;
class SimpleAnimationController;
class UIModelRenderer;
class UIPartyUnitFrame;
class UIPartyUnitModelRenderer;
struct UserPartyUnitModel;

/// The 3D stage behind the party edit screen: the party's three units side by side, each on its mount monster, drawn
/// into the screen by the UI model renderer. A unit fades in with its appear motion once loaded, only changed units
/// load again, two units' models swap when they are exchanged, and clips zoom onto a unit, move between units or drop
/// the whole stage for the leader change. The clips write the animated fields, which apply after every step.
class UIPartyBackground final : public UIWindowBase {
public:
    static constexpr int32_t UNIT_COUNT = 3;
    static constexpr const char* ANIM_NAME_ZOOM_IN_SET[UNIT_COUNT] = {"zoomin1", "zoomin2", "zoomin3"};
    static constexpr const char* ANIM_NAME_DROP_DOWN = "dropdown";
    static constexpr int32_t SOUND_ZOOM_IN = 1010011;
    static constexpr int32_t SOUND_ZOOM_OUT = 1010012;
    /// The fade divides by this, not by the fade time: a unit starts at a third of its opacity.
    static constexpr float APPEAR_FADE_DIVISOR = 0.3f;

    /// Shows the party, loading again only the units whose character, mount monster or weapon changed.
    void SetupEditPartyUnit3DModels(const std::vector<Ptr<UserPartyUnitModel>>& units);
    /// Swaps the two units' models and places.
    void ExchangePartyUnitModels(int32_t unitNoA, int32_t unitNoB);
    void ZoomIn(int32_t unitNo, Action<> onComplete);
    void ZoomOut(Action<> onComplete);
    /// Stands zoomed onto the unit at once.
    void ZoomEnd(int32_t unitNo);
    /// From the zoomed unit to the next; nothing for the same unit or with none zoomed.
    void ChangeUnit(int32_t nextUnitNo, Action<> onComplete);
    void DropDown(Action<> onComplete);
    void DropUp(Action<> onComplete);
    void SetRendererActive(bool active);
    /// Runs the triggered events once and lets them go.
    void StartUnitEditWindowAnimation();
    void ApplyAnimatedProperties();
    void ApplyAnimatedUnitProperty(int32_t index);
    Vector3 GetBaseUnitPos(int32_t unitNo) const;
    static int32_t UnitNoToIndex(int32_t unitNo) { return unitNo - 1; }
    Routine Deinit() override;

    int32_t CurrentZoomUnitNo() const { return m_CurrentZoomUnitNo; }
    /// The scene UI root's height over its reference height: above 1 on a screen narrower than the reference's.
    static float CanvasScaleRate();
    float CurrentCanvasScaleRate() const { return m_CanvasScaleRate; }
    const Handle<UIModelRenderer>& ModelRenderer() const { return m_ModelRenderer; }
    const Handle<UIPartyUnitModelRenderer>& Renderer(int32_t index) const { return m_Renderers.at(index); }
    float UnitAlphaMul(int32_t index) const { return m_UnitAlphaMul.at(index); }
    bool IsLoading(int32_t index) const { return static_cast<bool>(m_Loadings.at(index)); }
    /// Raised once by `StartUnitEditWindowAnimation`, when the unit window may animate.
    Action<> triggeredEvents;

private:
    VELK_REFLECT(UIPartyBackground);
    void WhenStarted() override;
    void AfterFrameStep() override;

    void SetupPartyUnit3DModel(const Ptr<UserPartyUnitModel>& unit, float delay);
    void DestroyRenderer(int32_t index);
    Routine FadeIn(int32_t index, float delay);
    /// The perspective of the stage's camera, once the stage has started and a unit stands on it.
    void ApplyCameraSetting();
    void PlayClip(const std::string& name, bool backward, int32_t sound, Action<> onComplete);

    float m_MountAndHumanModelInterval = 3.15f;
    Vector3 m_LeftOptionMonsterModelRelatedPosition{0.8f, 0, 8};
    Vector3 m_RightOptionMonsterModelRelatedPosition{-0.8f, 0, 8};
    float m_OpmonScaleMultiplier = 0.8f;
    Vector3 m_CameraPosition{0, 0.97f, 320.27f};
    float m_CameraFarClip = 400;
    float m_CameraFOV = 1;
    float m_AnimationDelay = 0.1f;
    float m_AppearFadeTime = 0.2f;
    Vector3 m_BasePos;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<UIModelRenderer> m_ModelRenderer;
    std::vector<Handle<UIPartyUnitFrame>> m_UnitFrameGroup;

    // Written by the clips.
    float m_UnitAlpha1 = 1;
    float m_UnitAlpha2 = 1;
    float m_UnitAlpha3 = 1;
    float m_UnitAlpha1Opmon = 1;
    float m_UnitAlpha2Opmon = 1;
    float m_UnitAlpha3Opmon = 1;
    float m_Unit1Scale = 1;
    float m_Unit2Scale = 1;
    float m_Unit3Scale = 1;
    Vector3 m_UI3DCameraLocalPosition;

    std::array<Handle<UIPartyUnitModelRenderer>, UNIT_COUNT> m_Renderers;
    std::array<Ptr<PartyUnitSimpleModelLoading>, UNIT_COUNT> m_Loadings;
    std::array<float, UNIT_COUNT> m_UnitAlphaMul{1, 1, 1};
    /// The character, mount monster and weapon shown in each slot, to tell a change.
    std::array<std::array<std::string, 3>, UNIT_COUNT> m_Shown;
    int32_t m_CurrentZoomUnitNo = 0;
    float m_CanvasScaleRate = 1;
    Handle<Transform> m_CameraTransform;
};

/// A slot's frame on the stage: what shows while the slot holds a unit.
class UIPartyUnitFrame final : public Component {
public:
    void Fill();
    void Empty();

private:
    VELK_REFLECT(UIPartyUnitFrame);
    std::vector<Handle<SceneObject>> m_Objects;
};

/// Where on the screen a unit's panel stands: its rect, its unit number and, once the window has started, its
/// rectangle in screen pixels.
struct PartyEditModelArea {
    Handle<RectTransform> rectTransform;
    int32_t unitNo = 0;
    Rect screenRect;
};

/// The front window of the party edit screen: its clips towards the leader change and back, and the screen
/// rectangles of the three unit panels.
class UIPartyEdit final : public UIWindowBase {
public:
    void RunAnimationToChangeLeader();
    void RunAnimationFromChangeLeader();
    /// Each area's rectangle: centred on the screen point of its rect as the UI camera sees it, of the rect's size.
    void ComputeModelAreas();

    const PartyEditModelArea& ModelArea1() const { return m_ModelArea1; }
    const PartyEditModelArea& ModelArea2() const { return m_ModelArea2; }
    const PartyEditModelArea& ModelArea3() const { return m_ModelArea3; }

private:
    VELK_REFLECT(UIPartyEdit);
    void WhenStarted() override;

    Handle<SimpleAnimationController> m_AnimationController;
    PartyEditModelArea m_ModelArea1;
    PartyEditModelArea m_ModelArea2;
    PartyEditModelArea m_ModelArea3;
};

} // namespace Velk
