/*
 * Keeps a name label over its owner and decides each frame whether it shows. SetOwner fills in the
 * name and places the window; from then on AfterFrameStep runs PositionUpdate, which projects the
 * owner's status point when needed and combines the screen, distance and target tests into one
 * SetVisible call. Show and Hide both go through Play, which either sets the alpha directly or
 * runs an animation. Setup supplies the player the distance is measured from.
 */
#include "ingame/statuswindows/UIOpmonStatusWindow.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "app/animation/SimpleAnimationController.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(UIOpmonStatusWindow) {
    VELK_FIELDS(m_CharacterName, m_Canvas, m_AnimationController, m_CanvasGroup);
}

namespace {

constexpr Vector3 PARKED_POSITION{10000, 10000, 10000};

// Falls back to the character's own transform when it has no separate root.
Vector3 RootOf(const Character& character) {
    const Ptr<CharacterTransform>& transforms = character.Transforms();
    const Handle<Transform> root = transforms ? transforms->Root() : nullptr;
    return root ? root->Position() : character.Component::GetTransform()->Position();
}

} // namespace

void UIOpmonStatusWindow::WhenCreated() {
    if (const Handle<Transform> parent = GetTransform()->Parent())
        m_Parent = parent.As<RectTransform>();
    if (!m_RectTransform)
        m_RectTransform = RectTransform::Of(*GetSceneObject());
}

void UIOpmonStatusWindow::SetOwner(const Handle<Character>& owner) {
    m_Owner = owner;
    // Forgetting the last placement forces a new projection for the new owner, even if the camera
    // has not moved.
    m_PlacedFrom.reset();
    if (!owner)
        return;
    UpdateStatus(*owner);
    PositionUpdate();
}

void UIOpmonStatusWindow::Setup(const Handle<Character>& player) {
    Hide(true, {});
    // Hide was given an empty callback, so nothing else clears the flag; left true, it would make
    // the next SetVisible(true) return without showing the window.
    m_IsVisible = false;
    const Ptr<CharacterTransform>& transforms = player ? player->Transforms() : nullptr;
    // Without a player this stays null, and PositionUpdate then skips the distance test.
    m_CurrentPlayerTransform = transforms && transforms->Root() ? transforms->Root()
                               : player                         ? player->Component::GetTransform()
                                                                : nullptr;
}

void UIOpmonStatusWindow::UpdateStatus(const Character& owner) {
    const Ptr<OptionMonsterParameter> parameter = owner.Parameter().As<OptionMonsterParameter>();
    const Ptr<UserOptionMonsterModel> record = parameter ? parameter->UserOptionMonsterModel() : nullptr;
    if (!m_CharacterName)
        return;
    if (!record || !record->HasNickname()) {
        m_CharacterName->GetSceneObject()->SetActive(false);
        return;
    }
    if (m_CharacterName->GetText() != record->Name)
        m_CharacterName->SetText(record->Name);
}

void UIOpmonStatusWindow::UpdateView() {
    if (m_Owner)
        UpdateStatus(*m_Owner);
}

void UIOpmonStatusWindow::SetWindowActive(bool active) {
    GetSceneObject()->SetActive(active);
}

// Measured on the ground, with both limits excluded: offsets of 3 and 4 give 5 and show the
// window, while 6 and 8 give exactly 10 and do not.
bool UIOpmonStatusWindow::IsInShowDistance(Vector3 companion, Vector3 player) {
    const float distance = Vector2{companion.x - player.x, companion.z - player.z}.Magnitude();
    return distance > NEAR_CLIP_DISTANCE && distance < FAR_CLIP_DISTANCE;
}

void UIOpmonStatusWindow::PositionUpdate() {
    if (!m_Owner)
        return;
    const Handle<Camera> camera = FindMainCamera();
    const Vector3 point = m_Owner->Transforms() ? m_Owner->Transforms()->StatusUIPosition() : RootOf(*m_Owner);
    const Vector3 root = RootOf(*m_Owner);
    // Projected again only when the owner or the view has moved.
    const bool isViewChanged = !camera || m_View.HasChanged(*camera);
    // An empty m_PlacedFrom differs from any pair, so the first pass after SetOwner always gets
    // through. Without a camera the test also passes, and IsOnScreen then answers false.
    if (isViewChanged || m_PlacedFrom != std::pair(point, root)) {
        m_PlacedFrom = std::pair(point, root);
        m_IsOnScreen = IsOnScreen(camera, point, root);
        if (m_IsOnScreen && CameraManager::IsValid() && m_RectTransform)
            m_RectTransform->SetAnchoredPosition(CameraManager::I()->WorldToUIScreenPosition(m_Parent, point));
    }
    // Kept outside the block above because the player can walk in or out of range while owner and
    // camera stand still.
    const bool inDistance = !m_CurrentPlayerTransform || IsInShowDistance(root, m_CurrentPlayerTransform->Position());
    SetVisible(m_IsOnScreen && inDistance && !m_PlayerTargetActive, true);
}

bool UIOpmonStatusWindow::IsOnScreen(const Handle<Camera>& camera, Vector3 point, Vector3 root) {
    if (!camera)
        return false;
    // Tests the midpoint: a status point at height 2 over a root at height 0 is judged at height
    // 1, so the window can show while one of the two is outside the view.
    const Vector3 viewport = camera->WorldToViewportPoint((point + root) / 2);
    const bool onScreen = viewport.x >= 0 && viewport.x < 1 && viewport.y >= 0 && viewport.y < 1;
    // The viewport range alone is not enough, since a point behind a perspective camera can also
    // project to values between 0 and 1.
    return onScreen && Vector3::Dot(camera->GetTransform()->Forward(), root - camera->GetTransform()->Position()) > 0;
}

void UIOpmonStatusWindow::SetVisible(bool visible, bool immediately) {
    if (m_IsVisible == visible)
        return;
    // The flag changes when the callback runs: within this call if nothing is animated, otherwise
    // when the animation controller calls it.
    const Action<> done{this, [this, visible] { m_IsVisible = visible; }};
    if (visible)
        Show(immediately, done);
    else
        Hide(immediately, done);
}

void UIOpmonStatusWindow::Show(bool immediately, Action<> onComplete) {
    Play(SHOW_ANIMATION, HIDE_ANIMATION, 1, immediately, std::move(onComplete));
}

void UIOpmonStatusWindow::Hide(bool immediately, Action<> onComplete) {
    Play(HIDE_ANIMATION, SHOW_ANIMATION, 0, immediately, std::move(onComplete));
}

void UIOpmonStatusWindow::Play(const char* name, const char* other, float alpha, bool immediately,
                               Action<> onComplete) {
    // An animation needs an active object, a controller and a canvas that is enabled or not set.
    // In all other cases the final alpha is set and the callback runs before Play returns.
    const bool animated = !immediately && (!m_Canvas || m_Canvas->IsEnabled()) &&
                          GetSceneObject()->IsActiveInHierarchy() && m_AnimationController;
    if (!animated) {
        if (m_CanvasGroup)
            m_CanvasGroup->SetAlpha(alpha);
        onComplete();
        return;
    }
    // The opposite animation is ended first, so that showing and hiding do not run against each
    // other.
    if (m_AnimationController->IsPlaying(other))
        m_AnimationController->ImmediateEnd(other);
    m_AnimationController->Play(name, 0, 1, onComplete);
}

void UIOpmonStatusWindow::AfterFrameStep() {
    // Without an owner the window is switched off and moved far away. SetOwner does not switch the
    // object on again; SetWindowActive does.
    if (!m_Owner) {
        GetSceneObject()->SetActive(false);
        GetTransform()->SetLocalPosition(PARKED_POSITION);
        return;
    }
    PositionUpdate();
}

} // namespace Velk
