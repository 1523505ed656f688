/*
 * Shows, moves and retires the context buttons of the HUD. A wanted info enters through AddPop;
 * while buttons are visible, the container takes an idle pop or makes one, lists it under the
 * info's id, and the pop then follows the target node frame by frame. HideGimmickPop and
 * DoTouchPop take the pop off that list at once but give it back to the pool only when its
 * animation is over. The controller's info list outlives the shown buttons, so visibility can go
 * off and on without adding anything again.
 */
#include "ingame/gimmicks/hud/GimmickButtons.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(InteractableUISet) {
    VELK_FIELDS(m_Interactable, m_ShowUIs, m_HideUIs);
}

VELK_REGISTER(UIGimmickButtonPop) {
    VELK_FIELDS(m_PopType, m_ActionMenuRectTransform, m_Group, m_MenuPositionOffest, m_AnimationController,
                m_ButtonText, m_Button, m_InteractableUISet, m_IsChangeAlphaByAnimation, m_GamePadButtonGuide);
    VELK_METHODS(OnClick);
}

VELK_REGISTER(UIGimmickButtonContainer) {
    VELK_FIELDS(m_PopPrefab, m_PopRootNode);
}

void UIGimmickButtonPop::WhenCreated() {
    m_RectTransformCache = GetRectTransform();
}

void UIGimmickButtonPop::Detach() {
    // The callback is cleared through m_TargetInfo, so this has to come before the reference is
    // dropped.
    if (m_TargetInfo)
        m_TargetInfo->onChangeInteractable = nullptr;
    m_TargetInfo = nullptr;
}

void UIGimmickButtonPop::Show(const Ptr<GimmickButtonPopInfo>& info) {
    m_TargetInfo = info;
    if (info) {
        info->onChangeInteractable = {this, [this](bool interactable) { UpdateInteractable(interactable); }};
        if (info->overrideMenuPositionOffsetY != 0)
            m_MenuPositionOffest.y = info->overrideMenuPositionOffsetY;
        if (info->buttonText)
            UpdateButtonText(*info->buttonText);
        // onChangeInteractable reports only later changes, so the present state has to be applied
        // here.
        UpdateInteractable(info->Interactable());
    }
    if (m_Group) {
        m_Group->SetInteractable(true);
        m_Group->SetBlocksRaycasts(true);
        if (!m_IsChangeAlphaByAnimation)
            m_Group->SetAlpha(1);
    }
    if (m_AnimationController)
        m_AnimationController->Play(SHOW_ANIM_NAME);
}

void UIGimmickButtonPop::Hide(Action<> onComplete) {
    m_HideRoutine.Stop();
    m_HideRoutine = StartRoutine(HideRoutine(std::move(onComplete)));
}

Routine UIGimmickButtonPop::HideRoutine(Action<> onComplete) {
    if (m_Group) {
        m_Group->SetInteractable(false);
        m_Group->SetBlocksRaycasts(false);
        if (m_IsChangeAlphaByAnimation && m_AnimationController) {
            m_AnimationController->Play(HIDDEN_ANIM_NAME);
            // The hide animation itself must bring the alpha down to 0; until then neither Detach
            // nor onComplete runs. AfterFrameStep can also end the wait, as it sets the alpha to 0
            // when the target node is gone.
            while (m_Group->Alpha() > 0)
                co_await NextFrame();
        } else {
            m_Group->SetAlpha(0);
        }
    }
    Detach();
    onComplete.Invoke();
}

void UIGimmickButtonPop::HideImmediate() {
    if (m_Group) {
        m_Group->SetInteractable(false);
        m_Group->SetBlocksRaycasts(false);
        m_Group->SetAlpha(0);
    }
    Detach();
}

void UIGimmickButtonPop::PlayTouchAnimation(Action<> onComplete) {
    const bool isEgg = m_TargetInfo && m_TargetInfo->touchType == GimmickPopTouchType::Egg;
    // The touch-end event is raised through m_TargetInfo, which HideImmediate drops, so it has to
    // come first.
    const auto ended = [this, onComplete] {
        if (m_TargetInfo)
            m_TargetInfo->InvokeOnTouchAnimationEnd();
        onComplete.Invoke();
        HideImmediate();
    };
    if (m_AnimationController)
        m_AnimationController->Play(isEgg ? TOUCH_EGG_ANIM_NAME : TOUCH_ANIM_NAME, 0, 1, {this, ended});
    else
        ended();
}

void UIGimmickButtonPop::OnClick() {
    if (!m_TargetInfo || !m_TargetInfo->Interactable())
        return;
    // Without an animation controller the touch ends right here and detaches the info. The click
    // below still reaches a living info, since the container's onClick holds its own weak
    // reference.
    PlayTouchAnimation({});
    onClick.Invoke();
}

void UIGimmickButtonPop::UpdateInteractable(bool interactable) {
    if (!m_Button)
        return;
    m_Button->SetInteractable(interactable);
    // The first set made for the new state wins; later ones for the same state are ignored.
    for (const InteractableUISet& set : m_InteractableUISet) {
        if (set.m_Interactable != interactable)
            continue;
        for (const Handle<SceneObject>& shown : set.m_ShowUIs) {
            if (shown)
                shown->SetActive(true);
        }
        for (const Handle<SceneObject>& hidden : set.m_HideUIs) {
            if (hidden)
                hidden->SetActive(false);
        }
        break;
    }
}

void UIGimmickButtonPop::UpdateButtonText(const std::string& text) {
    if (m_ButtonText && !text.empty())
        m_ButtonText->SetText(text);
}

void UIGimmickButtonPop::AfterFrameStep() {
    if (!m_TargetInfo || !m_TargetInfo->TargetNode) {
        // A button whose target has gone turns invisible but stays in its container's list until
        // it is hidden there.
        if (m_Group)
            m_Group->SetAlpha(0);
        return;
    }
    const Handle<Camera> camera = FindMainCamera();
    if (!camera || !m_ActionMenuRectTransform || !CameraManager::IsValid())
        return;
    // For a camera at the origin looking along (0, 0, 1), a target at (1, 0, 5) gives a dot
    // product of 5 and is followed; one at (1, 0, -2) gives -2 and is not.
    const Vector3 target = m_TargetInfo->TargetNode->Position();
    // Behind the camera the button keeps its last place.
    if (Vector3::Dot(camera->GetTransform()->Forward(), target - camera->GetTransform()->Position()) <= 0)
        return;
    m_ActionMenuRectTransform->SetAnchoredPosition(
        CameraManager::I()->WorldToUIScreenPosition(m_RectTransformCache, target) + m_MenuPositionOffest);
}

Handle<UIGimmickButtonPop> UIGimmickButtonContainer::CreatePop() {
    if (!m_PopPrefab)
        return nullptr;
    const Handle<UIGimmickButtonPop> pop =
        Instantiate(m_PopPrefab.Get(), m_PopRootNode ? m_PopRootNode : GetTransform())
            ->GetComponent<UIGimmickButtonPop>();
    if (pop) {
        pop->HideImmediate();
        m_Pool.push_back(pop);
    }
    return pop;
}

void UIGimmickButtonContainer::InitializePool(std::size_t size) {
    while (m_Pool.size() > size) {
        if (const Handle<UIGimmickButtonPop> idle = m_Pool.front())
            Destroy(idle->GetSceneObject());
        m_Pool.pop_front();
    }
    // CreatePop puts the new pop into m_Pool itself, which is what moves this loop on; a null
    // result, as without a prefab, ends it.
    while (m_Pool.size() < size && CreatePop()) {
    }
}

Handle<UIGimmickButtonPop> UIGimmickButtonContainer::TakePop() {
    if (m_Pool.empty() && !CreatePop())
        return nullptr;
    const Handle<UIGimmickButtonPop> pop = m_Pool.front();
    m_Pool.pop_front();
    return pop;
}

void UIGimmickButtonContainer::ReturnPop(const Handle<UIGimmickButtonPop>& pop) {
    if (pop)
        m_Pool.push_back(pop);
}

void UIGimmickButtonContainer::ShowGimmickPop(const Ptr<GimmickButtonPopInfo>& info) {
    if (!info)
        return;
    // An id has at most one entry in m_PopList, so an earlier button for it goes first. That pop
    // is back in the pool only when its hiding is over, so TakePop may have to make another.
    if (std::ranges::any_of(m_PopList, [&](const auto& shown) { return shown.first == info->Id; }))
        HideGimmickPop(info->Id);
    const Handle<UIGimmickButtonPop> pop = TakePop();
    if (!pop)
        return;
    // Weak, so that a handler left on a pop does not keep the info alive.
    const Weak<GimmickButtonPopInfo> clicked = info;
    pop->onClick = {this, [clicked] {
                        if (clicked)
                            clicked->InvokeOnClick();
                    }};
    m_PopList.emplace_back(info->Id, pop);
    pop->Show(info);
}

void UIGimmickButtonContainer::HideGimmickPop(uint64_t id) {
    const auto shown = std::ranges::find(m_PopList, id, &std::pair<uint64_t, Handle<UIGimmickButtonPop>>::first);
    if (shown == m_PopList.end())
        return;
    // Copied out because erase invalidates the iterator. The entry goes before the fade starts, so
    // the id counts as not shown from here on.
    const Handle<UIGimmickButtonPop> pop = shown->second;
    m_PopList.erase(shown);
    if (!pop)
        return;
    pop->onClick = nullptr;
    pop->Hide({this, [this, pop] { ReturnPop(pop); }});
}

void UIGimmickButtonContainer::DoTouchPop(uint64_t id) {
    const auto shown = std::ranges::find(m_PopList, id, &std::pair<uint64_t, Handle<UIGimmickButtonPop>>::first);
    if (shown == m_PopList.end())
        return;
    const Handle<UIGimmickButtonPop> pop = shown->second;
    m_PopList.erase(shown);
    if (pop)
        pop->PlayTouchAnimation({this, [this, pop] { ReturnPop(pop); }});
}

void UIGimmickButtonContainer::Reset() {
    // The pool is cut to POOL_SIZE before the shown pops come back, so it can end up larger: with
    // 1 idle and 3 shown pops it holds 4 once all are hidden.
    InitializePool(POOL_SIZE);
    for (const auto& [id, pop] : std::exchange(m_PopList, {})) {
        if (pop)
            pop->Hide({this, [this, pop] { ReturnPop(pop); }});
    }
}

GimmickPopType UIGimmickButtonContainer::PopType() const {
    return m_PopPrefab ? m_PopPrefab->GetComponent<UIGimmickButtonPop>()->PopType() : GimmickPopType::Pickup;
}

GimmickPopType GimmickButtonController::PopType() const {
    return m_UIContainer ? m_UIContainer->PopType() : GimmickPopType::Pickup;
}

void GimmickButtonController::AddPop(const Ptr<GimmickButtonPopInfo>& info) {
    m_GimmickInfoList.push_back(info);
    if (m_IsVisibleButtonPop && m_UIContainer)
        m_UIContainer->ShowGimmickPop(info);
}

void GimmickButtonController::RemovePop(uint64_t id) {
    // Counting down keeps the indexes still to visit valid after an erase. The scan goes on after
    // a match, so every info with this id is removed.
    for (std::size_t index = m_GimmickInfoList.size(); index-- > 0;) {
        if (m_GimmickInfoList[index]->Id != id)
            continue;
        m_GimmickInfoList.erase(m_GimmickInfoList.begin() + static_cast<std::ptrdiff_t>(index));
        if (m_UIContainer)
            m_UIContainer->HideGimmickPop(id);
    }
}

// The info stays in m_GimmickInfoList, so until RemovePop the button can come back when visibility
// is switched off and on.
void GimmickButtonController::DoTouchPop(uint64_t id) {
    if (m_UIContainer)
        m_UIContainer->DoTouchPop(id);
}

void GimmickButtonController::SetButtonPopVisible(bool visible) {
    // Repeating the current state must do nothing: a second show would replace every button and
    // play its animation again.
    if (visible == m_IsVisibleButtonPop)
        return;
    m_IsVisibleButtonPop = visible;
    for (std::size_t index = m_GimmickInfoList.size(); index-- > 0;) {
        if (!m_UIContainer)
            break;
        if (visible)
            m_UIContainer->ShowGimmickPop(m_GimmickInfoList[index]);
        else
            m_UIContainer->HideGimmickPop(m_GimmickInfoList[index]->Id);
    }
}

void GimmickButtonController::Reset() {
    // The buttons are hidden while the list still supplies their ids, and only then is it cleared.
    // Visible is the starting state, so the next AddPop shows its button at once.
    SetButtonPopVisible(false);
    if (m_UIContainer)
        m_UIContainer->Reset();
    m_GimmickInfoList.clear();
    m_IsVisibleButtonPop = true;
}

} // namespace Velk
