/*
 * Drives the HUD icon for the gimmick within the player's reach, and a separate window that waits
 * for a tap. After each frame UIGimmickIcon finds the gimmick and asks the labelled view or an
 * animated one to show or hide. A view turns that request into a short list of steps, and its own
 * UpdateStep runs one of them a frame. Using the gimmick comes back through its onAction event to
 * the current animated view, which plays its tap and is left alone until that ends.
 * UIBeforeTapGimmick shares none of this: Setup subscribes it to taps and UnSet ends that.
 */
#include "ingame/gimmicks/hud/GimmickActionIcon.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/ObjectInteraction.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/input/InputManager.h"
#include "app/shell/GameManager.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/gimmicks/warps/WarpGimmicks.h"

namespace Velk {

VELK_REGISTER(UIGimmickViewAbstract) {}
VELK_REGISTER(UIGimmickValidView) {
    VELK_FIELDS(m_DefaultIcon, m_WarpInFloorIcon, m_Text, m_AnimationController, m_TapScreenAnimationControllerObject,
                m_GamePadButtonGuide);
}
VELK_REGISTER(UIGimmickValidAnimationView) {
    VELK_FIELDS(m_IconType, m_AnimationController, m_NormalButtonGuide, m_GamePadButtonGuide);
}
VELK_REGISTER(UIGimmickIcon) {
    VELK_FIELDS(m_ValidView, m_ValidAnimationViews);
}
VELK_REGISTER(UIBeforeTapGimmickSpriteSet) {}
VELK_REGISTER(UIBeforeTapGimmick) {
    VELK_FIELDS(m_SpriteSet, m_Root, m_TapToScreen, m_RootAnimationController, m_TapToScreenAnimationController, m_Icon,
                m_Message);
}

// These two kinds go to m_ValidView; other kinds except None go to the animated views.
bool GimmickIconTypeExtensions::IsSimpleIcon(GimmickIconType type) {
    return type == GimmickIconType::NextFloor || type == GimmickIconType::Treasure;
}

// The result already counts the action just run. With two steps, the first call runs step 0 and
// returns false (1 of 2), and the second runs step 1 and returns true. An empty list returns true
// at once, and calls after the end do nothing.
bool UIGimmickViewSteps::Step() {
    if (m_Next < m_Steps.size())
        m_Steps[m_Next++].Invoke();
    return m_Next >= m_Steps.size();
}

// The views

void UIGimmickViewAbstract::WhenCreated() {
    m_CanvasGroup = GetComponent<CanvasGroup>();
    m_ShowCoroutine = nullptr;
    // Queues a hide, so the view puts itself into the hidden state through its own steps once
    // UpdateStep runs.
    if (!m_HideCoroutine)
        m_HideCoroutine = HideCoroutine();
}

// At most one of the two lists is set, because Show and Hide each drop the other's. OnUpdate
// follows the steps, whether or not there were any.
void UIGimmickViewAbstract::UpdateStep() {
    if (m_ShowCoroutine && m_ShowCoroutine->Step())
        m_ShowCoroutine = nullptr;
    if (m_HideCoroutine && m_HideCoroutine->Step())
        m_HideCoroutine = nullptr;
    OnUpdate();
}

void UIGimmickViewAbstract::Show(const Handle<ActionableGimmickObject>& gimmick) {
    m_HideCoroutine = nullptr;
    // A show under way keeps its progress. The icon asks again after each frame until m_IsVisible
    // is set, which the labelled view does only in its second step; a fresh list each time would
    // repeat the first step and never get there.
    if (!m_ShowCoroutine)
        m_ShowCoroutine = ShowCoroutine(gimmick);
}

void UIGimmickViewAbstract::ShowIfNotVisible(const Handle<ActionableGimmickObject>& gimmick) {
    if (!m_IsVisible)
        Show(gimmick);
}

void UIGimmickViewAbstract::Hide() {
    m_ShowCoroutine = nullptr;
    if (!m_HideCoroutine)
        m_HideCoroutine = HideCoroutine();
}

// A show that has not yet set m_IsVisible is left to finish, and a later call then hides the view.
void UIGimmickViewAbstract::HideIfVisible() {
    if (m_IsVisible)
        Hide();
}

// m_IsVisible stays as it is, so a caller that cuts a show or hide short has to set the flag
// itself.
void UIGimmickViewAbstract::ClearShowHideCoroutine() {
    m_ShowCoroutine = nullptr;
    m_HideCoroutine = nullptr;
}

Ptr<UIGimmickViewSteps> UIGimmickViewAbstract::ShowCoroutine(const Handle<ActionableGimmickObject>&) {
    const auto steps = Make<UIGimmickViewSteps>();
    steps->Add({this, [this] {
                    if (m_CanvasGroup)
                        m_CanvasGroup->SetAlpha(1);
                    m_IsVisible = true;
                }});
    return steps;
}

Ptr<UIGimmickViewSteps> UIGimmickViewAbstract::HideCoroutine() {
    const auto steps = Make<UIGimmickViewSteps>();
    steps->Add({this, [this] {
                    if (m_CanvasGroup)
                        m_CanvasGroup->SetAlpha(0);
                    m_IsVisible = false;
                }});
    return steps;
}

void UIGimmickValidView::SetTapScreenHintActive(bool active) const {
    if (m_TapScreenAnimationControllerObject)
        m_TapScreenAnimationControllerObject->SetActive(active);
}

Ptr<UIGimmickViewSteps> UIGimmickValidView::ShowCoroutine(const Handle<ActionableGimmickObject>&) {
    const auto steps = Make<UIGimmickViewSteps>();
    steps->Add({this, [this] {
                    if (m_AnimationController)
                        m_AnimationController->Play(ANIM_NAME_SHOW);
                }});
    steps->Add({this, [this] {
                    SetTapScreenHintActive(true);
                    m_IsVisible = true;
                }});
    return steps;
}

Ptr<UIGimmickViewSteps> UIGimmickValidView::HideCoroutine() {
    const auto steps = Make<UIGimmickViewSteps>();
    steps->Add({this, [this] {
                    // The tap hint stays up until the hide animation ends. Without a controller
                    // there is no end to wait for, so it goes at once.
                    if (m_AnimationController)
                        m_AnimationController->Play(ANIM_NAME_HIDE, SimpleAnimationPlayer::DEFAULT_FADE, 1,
                                                    {this, [this] { SetTapScreenHintActive(false); }});
                    else
                        SetTapScreenHintActive(false);
                }});
    steps->Add({this, [this] { m_IsVisible = false; }});
    return steps;
}

// With no gimmick the text and icons stay as they were, so a view on its way out keeps its last
// label.
void UIGimmickValidView::OnLateUpdateRoot(const Handle<ActionableGimmickObject>& gimmick) {
    if (!gimmick)
        return;
    if (m_Text) {
        const std::string name = gimmick->GetActionName();
        if (m_Text->GetText() != name)
            m_Text->SetText(name);
    }
    const bool isWarpInFloor = static_cast<bool>(gimmick.As<DungeonWarpInFloorGimmickObject>());
    if (m_WarpInFloorIcon && m_WarpInFloorIcon->IsActiveSelf() != isWarpInFloor)
        m_WarpInFloorIcon->SetActive(isWarpInFloor);
    // Equal values mean the default icon is in the wrong state: at an in-floor warp an active one
    // (true, true) is switched off, and elsewhere an inactive one (false, false) is switched on.
    if (m_DefaultIcon && m_DefaultIcon->IsActiveSelf() == isWarpInFloor)
        m_DefaultIcon->SetActive(!isWarpInFloor);
}

// onEnd has to run even when no animation starts. OnAction relies on it to clear
// m_IsInActionProcess, and without the call the icon would pass over this view from then on.
void UIGimmickValidAnimationView::Play(const char* name, Action<> onEnd) const {
    if (!m_AnimationController ||
        !m_AnimationController->Play(name, SimpleAnimationPlayer::DEFAULT_FADE, 1, onEnd).IsRunning())
        onEnd.Invoke();
}

Ptr<UIGimmickViewSteps> UIGimmickValidAnimationView::ShowCoroutine(const Handle<ActionableGimmickObject>&) {
    const auto steps = Make<UIGimmickViewSteps>();
    steps->Add({this, [this] {
                    // Visible from the first step, so a hide asked for while the show animation
                    // plays takes effect.
                    m_IsVisible = true;
                    Play(ANIM_NAME_SHOW);
                }});
    // An empty action that keeps the show list alive for one more frame.
    steps->Add({});
    return steps;
}

Ptr<UIGimmickViewSteps> UIGimmickValidAnimationView::HideCoroutine() {
    const auto steps = Make<UIGimmickViewSteps>();
    steps->Add({this, [this] { Play(ANIM_NAME_HIDE); }});
    steps->Add({this, [this] { m_IsVisible = false; }});
    return steps;
}

void UIGimmickValidAnimationView::OnAction() {
    // Drops a show or hide under way, so neither can start its own animation over the tap.
    ClearShowHideCoroutine();
    if (m_ActionCoroutine)
        return;
    // Set here and not in the step, so ShowAnimatedViewOf leaves the view alone from this moment,
    // before the tap has begun to play.
    m_IsInActionProcess = true;
    m_ActionCoroutine = Make<UIGimmickViewSteps>();
    m_ActionCoroutine->Add({this, [this] {
                                // Marked hidden, so that once the tap ends ShowIfNotVisible shows
                                // the view afresh if the gimmick is still usable.
                                m_IsVisible = false;
                                Play(ANIM_NAME_ACTION, {this, [this] { m_IsInActionProcess = false; }});
                            }});
}

// The list has a single step, so later calls to Step do nothing. The list is kept until the
// animation's end clears the flag, and that makes OnAction ignore further uses meanwhile. If the
// animation could not start, the flag is cleared within Step and the list goes in the same call.
void UIGimmickValidAnimationView::OnUpdate() {
    if (!m_ActionCoroutine)
        return;
    m_ActionCoroutine->Step();
    if (!m_IsInActionProcess)
        m_ActionCoroutine = nullptr;
}

// The icon

Handle<ActionableGimmickObject> UIGimmickIcon::GimmickAtHand(const Handle<Character>& player) {
    // A pause counts as having no gimmick at hand, so the views hide and the icon unsubscribes
    // just as when the player walks away.
    if (GameManager::IsValid() && GameManager::I()->IsPausing())
        return nullptr;
    // Its slot, not a search of the modules: this runs every frame.
    const Ptr<ObjectInteraction>& interaction = player->Optional().ObjectInteraction.Module();
    return interaction ? interaction->ReadyToInteractObject().As<ActionableGimmickObject>() : nullptr;
}

void UIGimmickIcon::AfterFrameStep() {
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    // Without a player the views and the subscription stay as the last frame left them.
    if (!player)
        return;
    const Handle<ActionableGimmickObject> gimmick = GimmickAtHand(player);
    const bool usable = gimmick && gimmick->CanInteractByParam(player) && gimmick->CanAction();
    const GimmickIconType icon = gimmick ? gimmick->GetGimmickIconType() : GimmickIconType::None;
    if (GimmickIconTypeExtensions::IsSimpleIcon(icon)) {
        if (m_ValidView) {
            usable ? m_ValidView->ShowIfNotVisible(gimmick) : m_ValidView->HideIfVisible();
            // Called even when the gimmick is not usable, so the label stays right while the view
            // hides.
            m_ValidView->OnLateUpdateRoot(gimmick);
        }
    } else if (icon != GimmickIconType::None) {
        ShowAnimatedViewOf(icon, usable);
        if (m_CurrentValidAnimationView)
            m_CurrentValidAnimationView->OnLateUpdateRoot(gimmick);
    } else {
        if (m_ValidView)
            m_ValidView->HideIfVisible();
        // With usable false no view can match, so those not playing a tap are hidden and the
        // current view becomes null.
        ShowAnimatedViewOf(GimmickIconType::None, false);
    }
    FollowActions(gimmick);
}

// Chooses the current view anew on each call. A view playing its tap is neither hidden nor made
// current. If two views share an icon kind, both are shown and the later one in the list becomes
// current.
void UIGimmickIcon::ShowAnimatedViewOf(GimmickIconType icon, bool usable) {
    m_CurrentValidAnimationView = nullptr;
    for (const Handle<UIGimmickValidAnimationView>& view : m_ValidAnimationViews) {
        if (!view || view->IsInActionProcess())
            continue;
        if (usable && icon == view->IconType()) {
            // Null will do, as the animated view's ShowCoroutine ignores its gimmick.
            view->ShowIfNotVisible(nullptr);
            m_CurrentValidAnimationView = view;
        } else {
            view->HideIfVisible();
        }
    }
}

// Keeps the subscription on one gimmick, compared by id. From 7 to 8 it leaves 7 and joins 8; from
// 7 to 7 it does nothing, which avoids a double subscription; from 7 to none it only leaves.
void UIGimmickIcon::FollowActions(const Handle<ActionableGimmickObject>& gimmick) {
    const bool changed = !gimmick || !m_PrevGimmick || gimmick->Id() != m_PrevGimmick->Id();
    if (m_PrevGimmick && changed)
        m_PrevGimmick->onAction.Remove(this, &UIGimmickIcon::OnGimmickAction);
    if (gimmick && (!m_PrevGimmick || gimmick->Id() != m_PrevGimmick->Id()))
        gimmick->onAction.Add(this, &UIGimmickIcon::OnGimmickAction);
    m_PrevGimmick = gimmick;
}

void UIGimmickIcon::OnGimmickAction() {
    if (m_CurrentValidAnimationView)
        m_CurrentValidAnimationView->OnAction();
}

// The before-tap marker

void UIBeforeTapGimmick::WhenCreated() {
    if (m_Root)
        m_Root->SetActive(false);
    if (m_TapToScreen)
        m_TapToScreen->SetActive(false);
}

void UIBeforeTapGimmick::Setup(const Ptr<Param>& param) {
    m_Param = param;
    if (param) {
        if (m_Icon && m_SpriteSet)
            ImageExtensions::SetSpriteAndEnabled(*m_Icon, m_SpriteSet->Get(param->IconType));
        if (m_Message)
            m_Message->SetText(param->Message);
    }
    // A second Setup replaces the parameters but must not subscribe again, or one tap would be
    // reported twice.
    if (!m_IsListening) {
        InputManager::onTap.Add(this, &UIBeforeTapGimmick::OnTap);
        m_IsListening = true;
    }
}

// Show and Hide do not touch the subscription, so taps are reported until this is called, whether
// or not the window is on screen.
void UIBeforeTapGimmick::UnSet() {
    InputManager::onTap.Remove(this, &UIBeforeTapGimmick::OnTap);
    m_IsListening = false;
}

void UIBeforeTapGimmick::OnTap(const TouchInfo&) {
    if (m_Param)
        m_Param->OnTap.Invoke();
}

Routine UIBeforeTapGimmick::Show() {
    for (const Handle<SceneObject>& object : {m_Root, m_TapToScreen})
        if (object)
            object->SetActive(true);
    for (const Handle<SimpleAnimationController>& controller :
         {m_RootAnimationController, m_TapToScreenAnimationController})
        if (controller)
            controller->Play("show");
    // The routine ends with the base class's show; it does not wait for the two animations started
    // above.
    co_await UIWindowBase::Show();
}

Routine UIBeforeTapGimmick::Hide() {
    // The objects are switched off by the end of the root's animation, not by this routine, so
    // they stay visible while it plays. The tap hint has no hide animation of its own and goes
    // with the root.
    if (m_RootAnimationController)
        m_RootAnimationController->Play("hide", SimpleAnimationPlayer::DEFAULT_FADE, 1,
                                        {this, [this] {
                                             for (const auto& object : {m_Root, m_TapToScreen})
                                                 if (object)
                                                     object->SetActive(false);
                                         }});
    co_await UIWindowBase::Hide();
}

} // namespace Velk
