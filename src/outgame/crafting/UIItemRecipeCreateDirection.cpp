/*
 * Runs the two clips side by side and counts their ends in `m_Pending`. The last end starts the
 * background's fade-out, and that clip's end puts the item back and calls the caller's callback. A
 * missing controller counts as a clip that has already ended, so with neither of them set the
 * whole sequence finishes inside `Play`.
 */
#include "outgame/crafting/UIItemRecipeCreateDirection.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Velk {

VELK_REGISTER(UIItemRecipeCreateDirection) {
    VELK_FIELDS(m_TemporaryItemParent, m_AnimationController, m_BgAnimationController);
}

namespace {

/// Both clips start at once, at their own speed.
constexpr float NO_FADE = 0;
constexpr float NORMAL_SPEED = 1;

} // namespace

void UIItemRecipeCreateDirection::Play(const Handle<RectTransform>& item, Action<> onComplete) {
    m_Item = item;
    m_OnComplete = std::move(onComplete);
    // Without an item or a temporary parent there is nothing to lift, so the caller is told at
    // once and no clip runs.
    if (!m_Item || !m_TemporaryItemParent) {
        m_OnComplete();
        return;
    }
    m_ItemParent = m_Item->Parent();
    LiftItem();
    // Set before either clip starts, because a missing controller counts down right here: 2 to 1
    // for the background, 1 to 0 for the other.
    m_Pending = 2;
    const Action<> ended{this, [this] { OnOneEnded(); }};
    if (m_BgAnimationController)
        m_BgAnimationController->Play(FADE_IN_BG, NO_FADE, NORMAL_SPEED, ended);
    else
        OnOneEnded();
    if (m_AnimationController)
        m_AnimationController->Play(PLAY, NO_FADE, NORMAL_SPEED, ended);
    else
        OnOneEnded();
}

// The temporary parent takes the place and shape of the item's parent, so that the item looks where it was.
void UIItemRecipeCreateDirection::LiftItem() {
    if (const Handle<RectTransform> parent = m_ItemParent.As<RectTransform>()) {
        m_TemporaryItemParent->SetPivot(parent->Pivot());
        m_TemporaryItemParent->SetSizeDelta(parent->SizeDelta());
        m_TemporaryItemParent->SetAnchors(parent->AnchorMin(), parent->AnchorMax());
    }
    if (m_ItemParent) {
        m_TemporaryItemParent->SetLocalScale(m_ItemParent->LocalScale());
        m_TemporaryItemParent->SetLocalRotation(m_ItemParent->LocalRotation());
        // `Position` is in world space while a local position is relative to the holder, hence the
        // conversion; without a holder the two spaces are the same.
        const Handle<Transform> holder = m_TemporaryItemParent->Parent();
        const Vector3 place = m_ItemParent->Position();
        m_TemporaryItemParent->SetLocalPosition(holder ? holder->InverseTransformPoint(place) : place);
    }
    const Vector2 anchored = m_Item->AnchoredPosition();
    m_ItemOriginalAnchorPosition = {anchored.x, anchored.y, m_Item->LocalPosition().z};
    m_Item->SetParent(m_TemporaryItemParent, KeepPose::World);
    m_Item->SetAnchoredPosition(Vector2::Zero());
}

void UIItemRecipeCreateDirection::OnOneEnded() {
    if (--m_Pending > 0)
        return;
    if (m_BgAnimationController)
        m_BgAnimationController->Play(FADE_OUT_BG, NO_FADE, NORMAL_SPEED, {this, [this] { PutItemBack(); }});
    else
        PutItemBack();
}

void UIItemRecipeCreateDirection::PutItemBack() {
    if (m_Item) {
        m_Item->SetParent(m_ItemParent, KeepPose::Local);
        m_Item->SetAnchoredPosition({m_ItemOriginalAnchorPosition.x, m_ItemOriginalAnchorPosition.y});
    }
    // The member is emptied before the call, so a callback that starts another `Play` does not
    // have its new callback wiped afterwards.
    const Action<> onComplete = std::exchange(m_OnComplete, nullptr);
    onComplete();
}

} // namespace Velk
