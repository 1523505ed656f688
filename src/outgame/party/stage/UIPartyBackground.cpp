/*
 * Stages the party's three unit models behind the edit UI and moves the view between them.
 * SetupEditPartyUnit3DModels compares the units with m_Shown and loads the changed ones; a
 * finished load puts its renderer in the slot, places it and fades it in. Clips write plain fields
 * of the background, and AfterFrameStep carries those to the renderers and the camera. A unit's
 * renderer, loading, shown records and fade share one index, while m_CurrentZoomUnitNo holds the
 * zoomed unit's number, 0 for none. The edit window computes the screen areas of its three model
 * panels.
 */
#include "outgame/party/stage/UIPartyBackground.h"

#include "actors/character/Character.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/systemui/UIManager.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "framework/futures/IFuture.h"
#include "outgame/party/PartyUnitSimpleModelLoading.h"
#include "outgame/party/UIPartyUnitModelRenderer.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/uimodel/UIModelRenderer.h"

#include <algorithm>

namespace Velk {
namespace {

/// The records whose change loads a unit again: its character, mount monster and weapon.
std::array<std::string, 3> ShownRecordsOf(const UserPartyUnitModel& unit) {
    return {std::string(unit.UserCharacterId), std::string(unit.UserMountMonsterId), std::string(unit.UserWeaponId)};
}

} // namespace

VELK_REGISTER(UIPartyBackground) {
    VELK_FIELDS(m_MountAndHumanModelInterval, m_LeftOptionMonsterModelRelatedPosition,
                m_RightOptionMonsterModelRelatedPosition, m_OpmonScaleMultiplier, m_CameraPosition, m_CameraFarClip,
                m_CameraFOV, m_AnimationDelay, m_AppearFadeTime, m_BasePos, m_AnimationController, m_ModelRenderer,
                m_UnitFrameGroup, m_UnitAlpha1, m_UnitAlpha2, m_UnitAlpha3, m_UnitAlpha1Opmon, m_UnitAlpha2Opmon,
                m_UnitAlpha3Opmon, m_Unit1Scale, m_Unit2Scale, m_Unit3Scale, m_UI3DCameraLocalPosition);
}
VELK_REGISTER(UIPartyUnitFrame) {
    VELK_FIELDS(m_Objects);
}
VELK_REGISTER(PartyEditModelArea) {
    VELK_FIELDS(rectTransform, unitNo);
}
VELK_REGISTER(UIPartyEdit) {
    VELK_FIELDS(m_AnimationController, m_ModelArea1, m_ModelArea2, m_ModelArea3);
}

void UIPartyBackground::WhenStarted() {
    UIWindowBase::WhenStarted();
    if (m_ModelRenderer && m_ModelRenderer->GetCamera())
        m_CameraTransform = m_ModelRenderer->GetCamera()->GetTransform();
    m_CanvasScaleRate = CanvasScaleRate();
    // The animated position is in the reference resolution's units, as the clips write it: the rate applies once,
    // where the camera is placed.
    m_UI3DCameraLocalPosition = m_CameraPosition;
    // A unit whose assets the home field already holds is built before the stage starts: its camera is set here.
    if (std::ranges::any_of(
            m_Renderers, [](const Handle<UIPartyUnitModelRenderer>& renderer) { return static_cast<bool>(renderer); }))
        ApplyCameraSetting();
}

// A root 1350 high on a reference of 1080 gives 1.25. Anything missing, or a height of 0, gives 1,
// which leaves the camera values unscaled and avoids a division by zero.
float UIPartyBackground::CanvasScaleRate() {
    if (!UIManager::IsValid() || !UIManager::I()->SceneUIRoot())
        return 1;
    const Handle<RectTransform>& root = UIManager::I()->SceneUIRoot();
    const Handle<CanvasScaler> scaler = root->GetComponentInParent<CanvasScaler>();
    const float reference = scaler ? scaler->ReferenceResolution().y : 0;
    const float height = root->Size().y;
    return reference > 0 && height > 0 ? height / reference : 1;
}

// Does nothing before WhenStarted has found the camera's transform, so a load that finishes
// earlier relies on the call made there.
void UIPartyBackground::ApplyCameraSetting() {
    if (!m_CameraTransform || !m_ModelRenderer)
        return;
    // At a rate of 1.25, a camera 10 back with a far clip of 100 goes to 12.5 and 125.
    m_CameraTransform->SetLocalPosition(m_UI3DCameraLocalPosition * m_CanvasScaleRate);
    const Handle<Camera> camera = m_ModelRenderer->GetCamera();
    camera->orthographic = false;
    // A canvas taller than the reference's moves the camera back by its rate, so the units keep their size on
    // screen; the far clip follows, or they would fall behind it.
    camera->farClip = m_CameraFarClip * m_CanvasScaleRate;
    camera->fieldOfView = m_CameraFOV;
}

void UIPartyBackground::AfterFrameStep() {
    ApplyAnimatedProperties();
}

// A unit that stays the same keeps its model, so editing one slot does not reload the others. The
// unit at a position is expected to carry that slot's number, since loading picks the slot from
// unit->No.
void UIPartyBackground::SetupEditPartyUnit3DModels(const std::vector<Ptr<UserPartyUnitModel>>& units) {
    float delay = 0;
    const int32_t count = std::min<int32_t>(static_cast<int32_t>(units.size()), UNIT_COUNT);
    for (int32_t index = 0; index < count; ++index) {
        const Ptr<UserPartyUnitModel>& unit = units[index];
        const std::array<std::string, 3> records = unit ? ShownRecordsOf(*unit) : std::array<std::string, 3>{};
        // Equal records are enough to skip only if a model is there, is on its way, or is not
        // wanted for lack of a character. After a failed load none of these holds, so the next
        // call tries again.
        if (records == m_Shown[index] && (m_Renderers[index] || m_Loadings[index] || records[0].empty()))
            continue;
        DestroyRenderer(index);
        m_Shown[index] = records;
        if (unit)
            SetupPartyUnit3DModel(unit, delay);
        // Staggers the slots handled in this call: with a delay of 0.2, three changed units start
        // at 0, 0.2 and 0.4, and a third unit changed alone starts at 0.
        delay += m_AnimationDelay;
    }
    for (int32_t index = 0; index < static_cast<int32_t>(m_UnitFrameGroup.size()); ++index) {
        const Handle<UIPartyUnitFrame>& frame = m_UnitFrameGroup[index];
        if (!frame)
            continue;
        if (index < count && units[index] && units[index]->IsExistUserChara())
            frame->Fill();
        else
            frame->Empty();
        // The list no longer reaches this slot: the model goes, and with its records cleared the
        // same unit loads anew when it returns.
        if (index >= count && index < UNIT_COUNT) {
            DestroyRenderer(index);
            m_Shown[index] = {};
        }
    }
    ApplyAnimatedProperties();
}

// The slot is emptied before Cancel or Destroy runs, so anything they call back into already finds
// it empty.
void UIPartyBackground::DestroyRenderer(int32_t index) {
    if (const Ptr<PartyUnitSimpleModelLoading> loading = std::exchange(m_Loadings[index], nullptr))
        loading->Cancel();
    if (const Handle<UIPartyUnitModelRenderer> renderer = std::exchange(m_Renderers[index], nullptr))
        renderer->Destroy();
}

void UIPartyBackground::SetupPartyUnit3DModel(const Ptr<UserPartyUnitModel>& unit, float delay) {
    const int32_t index = UnitNoToIndex(unit->No);
    if (index < 0 || index >= UNIT_COUNT)
        return;
    if (const Ptr<PartyUnitSimpleModelLoading> loading = std::exchange(m_Loadings[index], nullptr))
        loading->Cancel();
    // A unit without a character loads nothing: the slot stays empty.
    if (!unit->IsExistUserChara() || !m_ModelRenderer)
        return;
    const Ptr<PartyUnitSimpleModelLoading> loading = m_ModelRenderer->SetupPartyUnitModels(unit, false);
    m_Loadings[index] = loading;
    // Keeps the model invisible until FadeIn raises this; it would otherwise show while its delay
    // runs.
    m_UnitAlphaMul[index] = 0;
    // Option monsters are reported separately from the unit and need the current alpha and scale
    // when they come. One that comes before the renderer is covered once the renderer is set, as
    // applying without a renderer does nothing.
    for (const OptionMonsterStandType side : {OptionMonsterStandType::Left, OptionMonsterStandType::Right})
        loading->ObserveSuccessOpmon(
            side, {this, [this, index](const Handle<Character>&) { ApplyAnimatedUnitProperty(index); }});
    const int32_t no = unit->No;
    loading->ObserveSuccess(this, [this, index, no, delay, loading](const Handle<UIPartyUnitModelRenderer>& renderer) {
        // A load that was replaced or cancelled for this slot no longer matches and its result is
        // dropped, or an earlier unit could overwrite a later choice.
        if (m_Loadings[index] != loading)
            return;
        m_Loadings[index] = nullptr;
        m_Renderers[index] = renderer;
        if (!renderer)
            return;
        if (const Handle<Transform> root = renderer->RootTransform())
            root->SetLocalPosition(GetBaseUnitPos(no));
        renderer->SetLocalPosition(Vector3::Zero(), m_LeftOptionMonsterModelRelatedPosition,
                                   m_RightOptionMonsterModelRelatedPosition);
        renderer->MultiplyOpmonScale(m_OpmonScaleMultiplier);
        m_ModelRenderer->ApplyMapSetting();
        m_ModelRenderer->SetImageEnabled(true);
        ApplyCameraSetting();
        StartRoutine(FadeIn(index, delay));
        ApplyAnimatedUnitProperty(index);
    });
    // A model that fails to load leaves its slot empty.
    loading->ObserveFail(this, [this, index, loading](const Error&) {
        if (m_Loadings[index] == loading)
            m_Loadings[index] = nullptr;
    });
}

Routine UIPartyBackground::FadeIn(int32_t index, float delay) {
    while (delay > 0) {
        co_await NextFrame();
        delay -= Clock::DeltaTime();
    }
    // Looked up after the wait, because the slot may have been emptied meanwhile.
    if (const Handle<UIPartyUnitModelRenderer> renderer = m_Renderers[index])
        renderer->PlaySequence(MotionKey::Appear);
    // With fade time and divisor both 0.5, the multiplier is 0 at the start and 0.5 when 0.25 is
    // left. The loop stops short of 1, so 1 is set afterwards; a fade time of 0 goes there
    // directly.
    float remaining = m_AppearFadeTime;
    while (remaining > 0) {
        m_UnitAlphaMul[index] = 1 - remaining / APPEAR_FADE_DIVISOR;
        ApplyAnimatedUnitProperty(index);
        co_await NextFrame();
        remaining -= Clock::DeltaTime();
    }
    m_UnitAlphaMul[index] = 1;
    ApplyAnimatedUnitProperty(index);
}

void UIPartyBackground::ApplyAnimatedProperties() {
    for (int32_t index = 0; index < UNIT_COUNT; ++index)
        ApplyAnimatedUnitProperty(index);
    // Only the position is refreshed here; field of view and far clip stay as ApplyCameraSetting
    // left them.
    if (m_CameraTransform)
        m_CameraTransform->SetLocalPosition(m_UI3DCameraLocalPosition * m_CanvasScaleRate);
}

void UIPartyBackground::ApplyAnimatedUnitProperty(int32_t index) {
    const Handle<UIPartyUnitModelRenderer> renderer = index >= 0 && index < UNIT_COUNT ? m_Renderers[index] : nullptr;
    if (!renderer)
        return;
    const float alphas[] = {m_UnitAlpha1, m_UnitAlpha2, m_UnitAlpha3};
    const float opmonAlphas[] = {m_UnitAlpha1Opmon, m_UnitAlpha2Opmon, m_UnitAlpha3Opmon};
    const float scales[] = {m_Unit1Scale, m_Unit2Scale, m_Unit3Scale};
    // The fade multiplies the unit's alpha alone: an alpha field of 0.8 halfway through the fade
    // gives 0.4, while the option monsters' field is passed on as it is.
    renderer->SetTransparency(alphas[index] * m_UnitAlphaMul[index], opmonAlphas[index]);
    renderer->SetActiveOpmons(true);
    renderer->SetScale(scales[index]);
}

// With an interval of 2, unit 1 stands 2 to the right of m_BasePos, unit 3 stands 2 to the left,
// and unit 2 stands on it.
Vector3 UIPartyBackground::GetBaseUnitPos(int32_t unitNo) const {
    Vector3 position = m_BasePos;
    if (unitNo == 1)
        position += Vector3::Right() * m_MountAndHumanModelInterval;
    else if (unitNo == 3)
        position += Vector3::Left() * m_MountAndHumanModelInterval;
    return position;
}

// Each renderer is moved to the other unit's place before the swap, while the indices still name
// the old owners.
void UIPartyBackground::ExchangePartyUnitModels(int32_t unitNoA, int32_t unitNoB) {
    const int32_t a = UnitNoToIndex(unitNoA);
    const int32_t b = UnitNoToIndex(unitNoB);
    if (a < 0 || a >= UNIT_COUNT || b < 0 || b >= UNIT_COUNT)
        return;
    if (const Handle<UIPartyUnitModelRenderer> renderer = m_Renderers[b]; renderer && renderer->RootTransform())
        renderer->RootTransform()->SetLocalPosition(GetBaseUnitPos(unitNoA));
    if (const Handle<UIPartyUnitModelRenderer> renderer = m_Renderers[a]; renderer && renderer->RootTransform())
        renderer->RootTransform()->SetLocalPosition(GetBaseUnitPos(unitNoB));
    std::swap(m_Renderers[a], m_Renderers[b]);
    // The records move along, so a later SetupEditPartyUnit3DModels with the new order does not
    // take the two units for changed ones.
    std::swap(m_Shown[a], m_Shown[b]);
    std::swap(m_Loadings[a], m_Loadings[b]);
    std::swap(m_UnitAlphaMul[a], m_UnitAlphaMul[b]);
    ApplyAnimatedProperties();
}

// A sound of 0 or less is silent, and backward plays the same clip at speed -1. Without an
// animation controller onComplete runs at once, inside this call, so a caller waiting for it still
// goes on.
void UIPartyBackground::PlayClip(const std::string& name, bool backward, int32_t sound, Action<> onComplete) {
    if (sound > 0)
        SoundManager::PlaySE(sound);
    if (!m_AnimationController) {
        onComplete.Invoke();
        return;
    }
    m_AnimationController->Play(name, 0, backward ? -1.0f : 1.0f, onComplete);
}

void UIPartyBackground::ZoomIn(int32_t unitNo, Action<> onComplete) {
    if (unitNo < 1 || unitNo > UNIT_COUNT)
        return;
    m_CurrentZoomUnitNo = unitNo;
    PlayClip(ANIM_NAME_ZOOM_IN_SET[UnitNoToIndex(unitNo)], false, SOUND_ZOOM_IN, std::move(onComplete));
}

// Plays the zoomed unit's zoom-in clip backwards. The number is reset first, so a second call
// finds nothing zoomed and completes at once without sound.
void UIPartyBackground::ZoomOut(Action<> onComplete) {
    const int32_t zoomed = std::exchange(m_CurrentZoomUnitNo, 0);
    if (zoomed < 1 || zoomed > UNIT_COUNT) {
        onComplete.Invoke();
        return;
    }
    PlayClip(ANIM_NAME_ZOOM_IN_SET[UnitNoToIndex(zoomed)], true, SOUND_ZOOM_OUT, std::move(onComplete));
}

// Jumps to the zoomed state without sound or callback; ZoomOut and ChangeUnit then work as after
// ZoomIn.
void UIPartyBackground::ZoomEnd(int32_t unitNo) {
    if (unitNo < 1 || unitNo > UNIT_COUNT)
        return;
    m_CurrentZoomUnitNo = unitNo;
    if (m_AnimationController)
        m_AnimationController->ImmediateEnd(ANIM_NAME_ZOOM_IN_SET[UnitNoToIndex(unitNo)]);
}

void UIPartyBackground::ChangeUnit(int32_t nextUnitNo, Action<> onComplete) {
    struct Move {
        int32_t from, to;
        const char* clip;
        bool backward;
    };
    // Three clips serve six moves: 2 to 1 is move12 backwards. With nothing zoomed, or the same
    // unit again, no row matches and the zoom stays as it is.
    static constexpr Move MOVES[] = {{1, 2, "move12", false}, {1, 3, "move13", false}, {2, 3, "move23", false},
                                     {2, 1, "move12", true},  {3, 2, "move23", true},  {3, 1, "move13", true}};
    for (const Move& move : MOVES) {
        if (move.from == m_CurrentZoomUnitNo && move.to == nextUnitNo) {
            // Set before the clip starts, as onComplete may run inside PlayClip and must find the
            // new unit as the zoomed one.
            m_CurrentZoomUnitNo = nextUnitNo;
            PlayClip(move.clip, move.backward, 0, std::move(onComplete));
            return;
        }
    }
}

void UIPartyBackground::DropDown(Action<> onComplete) {
    PlayClip(ANIM_NAME_DROP_DOWN, false, SOUND_ZOOM_OUT, std::move(onComplete));
}

// The reverse of DropDown: the same clip backwards, with the zoom-in sound.
void UIPartyBackground::DropUp(Action<> onComplete) {
    PlayClip(ANIM_NAME_DROP_DOWN, true, SOUND_ZOOM_IN, std::move(onComplete));
}

void UIPartyBackground::SetRendererActive(bool active) {
    if (!m_ModelRenderer)
        return;
    // The renderer's own activation only reapplies its blur: the stage hides with the renderer's object.
    m_ModelRenderer->GetSceneObject()->SetActive(active);
    m_ModelRenderer->SetActive(active);
}

void UIPartyBackground::StartUnitEditWindowAnimation() {
    // Taken out before running, so the events run once, and any that a handler sets meanwhile wait
    // for the next call.
    const Action<> events = std::exchange(triggeredEvents, {});
    events.Invoke();
}

Routine UIPartyBackground::Deinit() {
    co_await UIWindowBase::Deinit();
    // The callbacks of a pending load write into this object's slots, so loads still running are
    // cancelled here.
    for (Ptr<PartyUnitSimpleModelLoading>& loading : m_Loadings)
        if (const Ptr<PartyUnitSimpleModelLoading> pending = std::exchange(loading, nullptr))
            pending->Cancel();
}

void UIPartyUnitFrame::Fill() {
    for (const Handle<SceneObject>& object : m_Objects)
        if (object)
            object->SetActive(true);
}

void UIPartyUnitFrame::Empty() {
    for (const Handle<SceneObject>& object : m_Objects)
        if (object)
            object->SetActive(false);
}

void UIPartyEdit::WhenStarted() {
    UIWindowBase::WhenStarted();
    ComputeModelAreas();
}

void UIPartyEdit::ComputeModelAreas() {
    // The panels stand where the window's layout puts them, which may not have run yet.
    if (const Handle<RectTransform> window = GetComponent<RectTransform>())
        Layout::RebuildNow(*window);
    const Handle<Camera> camera = UIManager::IsValid() ? UIManager::I()->GetCamera() : nullptr;
    for (PartyEditModelArea* area : {&m_ModelArea1, &m_ModelArea2, &m_ModelArea3}) {
        if (!area->rectTransform)
            continue;
        // The position is taken as the panel's centre: centre (300, 400) and size (200, 100) give
        // a rectangle starting at (200, 350). Without a camera the world position serves as the
        // screen position.
        const Vector3 world = area->rectTransform->Position();
        const Vector2 centre = camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
        const Vector2 size = area->rectTransform->Size();
        area->screenRect = Rect(centre - size * 0.5f, size);
    }
}

void UIPartyEdit::RunAnimationToChangeLeader() {
    if (m_AnimationController)
        m_AnimationController->Play("toChangeLeader");
}

void UIPartyEdit::RunAnimationFromChangeLeader() {
    if (m_AnimationController)
        m_AnimationController->Play("fromChangeLeader");
}

} // namespace Velk
