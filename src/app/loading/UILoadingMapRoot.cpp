/*
 * Shows a map with the route of a journey, drawn dot by dot. Show loads the map image, and
 * PlaceRoute then sets up the texts, the end points and the curve; after the opening transition
 * DrawRootPoint lays the dots and PlayGoal animates the arrival. Hide stops this at whatever stage
 * it is, plays the closing transition and calls Clear. The route comes from UIManager's
 * MapMovingPath, which Clear empties, and m_State lets Show start only from Init.
 */
#include "app/loading/UILoadingMapRoot.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/systemui/UIManager.h"
#include "app/transitions/UITransitionAnimationController.h"
#include "assets/resources/ResourceManager.h"
#include "data/maps/MapTravelRecords.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/curves/BezierSamplers.h"

namespace Velk {
namespace {

/// One segment takes its start and three more control points.
constexpr std::size_t FEWEST_ROUTE_POINTS = 4;

void SetMainCameraEnabled(bool enabled) {
    if (CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(enabled);
}

Ptr<MapMovingPathModel> MovingPath() {
    return UIManager::IsValid() ? UIManager::I()->MapMovingPath : nullptr;
}

} // namespace

VELK_REGISTER(UILoadingMapRoot) {
    VELK_FIELDS(m_Canvas, m_MapBgRectTransform, m_MapImage, m_MapName, m_MapDescription, m_StartPoint, m_StartPointName,
                m_EndPoint, m_EndPointName, m_EndPointImage, m_RootPointDot, m_RootPointParent,
                m_TransitionAnimationCtrl, m_AnimationController, m_RootPointInterval, m_RootPointStartWaitTime,
                m_RootPointShowIntervalTime);
}

UILoadingMapRoot::UILoadingMapRoot() = default;
// A unique_ptr can destroy its object only where the type is complete, as BezierSampler is here.
UILoadingMapRoot::~UILoadingMapRoot() = default;

bool UILoadingMapRoot::IsShowing() const {
    return m_Canvas && m_Canvas->IsEnabled();
}

void UILoadingMapRoot::Show(Action<> onComplete) {
    // The callback still runs when there is no route or the map is already in use, so that a
    // caller waiting for it can go on.
    if (m_State != State::Init || !MovingPath()) {
        onComplete();
        return;
    }
    m_State = State::WaitMapImageLoading;
    m_Routine = StartRoutine(ShowRoutine(std::move(onComplete)));
}

Routine UILoadingMapRoot::ShowRoutine(Action<> onComplete) {
    m_TextureLoader = ResourceManager::I()->Load<Texture>(AssetPath::Tips::NameData(MAP_IMAGE_ASSET_NAME));
    co_await m_TextureLoader;
    // The route is placed while the canvas is still off, so that the old content does not show.
    PlaceRoute(m_TextureLoader->GetValue());
    m_Canvas->SetEnabled(true);
    SetMainCameraEnabled(false);
    if (m_TransitionAnimationCtrl)
        co_await m_TransitionAnimationCtrl->PlayShow();
    // The dots run in a routine of their own, so onComplete does not wait for them. m_Routine now
    // holds that routine, which lets Hide stop the drawing.
    m_Routine = StartRoutine(DrawRootPoint());
    onComplete();
}

void UILoadingMapRoot::PlaceRoute(const Ptr<Texture>& map) {
    const Ptr<MapMovingPathModel> path = MovingPath();
    m_MapImage->SetTexture(map);
    const Vector3 root = path->RootPos;
    m_BgScale = path->ScaleFactor;
    // Converts a point of the map to the space of the map's parent: with a root of (100, 0) and a
    // scale of 2, (30, 10) becomes (160, 20).
    const auto onMap = [&](const Vector3& point) { return root + point * m_BgScale; };
    m_MapBgRectTransform->SetLocalPosition(root);
    m_MapBgRectTransform->SetLocalScale({m_BgScale, m_BgScale, 1});
    m_MapName->SetText(path->EndName);
    m_EndPointName->SetText(path->EndName);
    m_MapDescription->SetText(path->EndDescription);
    m_StartPointName->SetText(path->StartName);
    m_StartPoint->SetLocalPosition(onMap(path->StartPos));
    m_EndPoint->SetLocalPosition(onMap(path->EndPos));
    m_EndPoint->GetSceneObject()->SetActive(false);
    // This overwrites the points in the shared model, so PlaceRoute may run only once for each
    // model; a second run would shift and scale them again.
    for (Vector3& point : path->PathControlPoints)
        point = onMap(point);
    // With fewer points m_Sampler stays empty, and DrawRootPoint goes straight from its first wait
    // to the end point.
    if (path->PathControlPoints.size() >= FEWEST_ROUTE_POINTS)
        m_Sampler = std::make_unique<BezierSampler>(path->PathControlPoints, 0);
}

Routine UILoadingMapRoot::DrawRootPoint() {
    m_State = State::DrawRootPoint;
    co_await WaitSeconds(m_RootPointStartWaitTime);
    // A route too short for one step still gets its first dot; a spacing of nothing would never end.
    const float step = m_Sampler ? m_Sampler->GetEquidistantLength(m_RootPointInterval) : 0;
    while (m_Sampler) {
        const Handle<SceneObject> dot = Instantiate(m_RootPointDot, m_RootPointParent);
        dot->SetActive(true);
        dot->GetTransform()->SetLocalPosition(m_Sampler->Current());
        m_RootPoints.push_back(dot);
        // The dot is placed before the step is taken, so the start of the route gets one too. The
        // negated test also ends the loop for a NaN.
        if (!(step > 0) || !m_Sampler->Next(step))
            break;
        co_await WaitSeconds(m_RootPointShowIntervalTime);
    }
    m_EndPoint->GetSceneObject()->SetActive(true);
    // Not kept in m_Routine, so the state moves on at once. Clear ends these animations by name.
    StartRoutine(PlayGoal());
    m_State = State::EndDrawRootPoint;
}

Routine UILoadingMapRoot::PlayGoal() {
    if (!m_AnimationController)
        co_return;
    co_await m_AnimationController->Play(ANIM_NAME_GOAL);
    m_AnimationController->Play(ANIM_NAME_LOOP);
}

void UILoadingMapRoot::Hide(Action<> onComplete) {
    if (m_State == State::Init) {
        onComplete();
        return;
    }
    // The running routine is stopped first, or it could still turn the canvas on or add dots
    // during the closing.
    m_Routine.Stop();
    if (m_TextureLoader)
        m_TextureLoader->Cancel();
    // Close keeps Show from starting again until Clear has set Init.
    m_State = State::Close;
    m_Routine = StartRoutine(HideRoutine(std::move(onComplete)));
}

Routine UILoadingMapRoot::HideRoutine(Action<> onComplete) {
    // The camera comes back before the transition, so that the scene is drawn again while the map
    // goes away.
    SetMainCameraEnabled(true);
    if (m_TransitionAnimationCtrl)
        co_await m_TransitionAnimationCtrl->PlayHide();
    Clear();
    onComplete();
}

void UILoadingMapRoot::Clear() {
    m_Routine.Stop();
    // The member is emptied before the cancel, so that code run by it finds no loader here.
    if (const auto loader = std::exchange(m_TextureLoader, nullptr))
        loader->Cancel();
    m_State = State::Init;
    if (m_Canvas)
        m_Canvas->SetEnabled(false);
    if (m_MapImage)
        m_MapImage->SetTexture(nullptr);
    m_Sampler.reset();
    for (const Handle<SceneObject>& dot : std::exchange(m_RootPoints, {})) {
        // A dot may already be gone, so each handle is tested first.
        if (dot)
            DestroyImmediately(dot);
    }
    if (m_AnimationController &&
        (m_AnimationController->IsPlaying(ANIM_NAME_GOAL) || m_AnimationController->IsPlaying(ANIM_NAME_LOOP)))
        m_AnimationController->ImmediateEnd();
    // Without a path Show only calls back, so a new one must be set before the map can open again.
    if (UIManager::IsValid())
        UIManager::I()->MapMovingPath = nullptr;
}

} // namespace Velk
