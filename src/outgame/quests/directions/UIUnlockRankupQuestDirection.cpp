/*
 * Runs a direction in two halves split by a tap. Either Play form fades the background in, stores
 * its lifting work in m_QuestFrameDirection and starts a routine that ends in ListenToTap.
 * OnScreenTap then starts TapSequence, which invokes the stored work, waits out the closing
 * animations, calls PutBack and dispatches the scene's Complete event. The four item vectors are
 * read by one shared index, so they must grow and clear together.
 */
#include "outgame/quests/directions/UIUnlockRankupQuestDirection.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "data/quests/QuestModel.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/Button.h"
#include "outgame/quests/directions/QuestUnlockRankupQuestScene.h"
#include "outgame/quests/freewalk/FreeWalkBoostViewModels.h"
#include "outgame/quests/freewalk/FreeWalkQuestSelectViewModel.h"
#include "outgame/quests/list/QuestListViewModels.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

/// Puts the target under the temporary parent where it stands on the screen: the temporary parent takes the source
/// parent's rectangle, scale, rotation and place first, so that the target keeps its look above the dimming.
void Lift(const Handle<Transform>& target, const Handle<Transform>& source, const Handle<RectTransform>& temporary) {
    if (!target || !source || !temporary)
        return;
    if (const Handle<RectTransform> rect = source.As<RectTransform>()) {
        temporary->SetPivot(rect->Pivot());
        temporary->SetSizeDelta(rect->SizeDelta());
        // The anchors go in before the size is corrected, since Size() minus SizeDelta() is the
        // share they add. With a source 300 wide and anchors that span 1080 here, the size delta
        // becomes 300 - 1080 = -780, which gives 300 again.
        temporary->SetAnchors(rect->AnchorMin(), rect->AnchorMax());
        // Stretched anchors span another parent here: the size follows the source's, so that what is lifted keeps
        // its width.
        temporary->SetSizeDelta(rect->Size() - (temporary->Size() - temporary->SizeDelta()));
    }
    temporary->SetLocalScale(source->LocalScale());
    temporary->SetRotation(source->Rotation());
    // The source's world position is converted into the space of the temporary parent's own
    // parent; with no parent, world and local are the same.
    const Handle<Transform> above = temporary->Parent();
    temporary->SetLocalPosition(above ? above->InverseTransformPoint(source->Position()) : source->Position());
    target->SetParent(temporary, KeepPose::World);
    // Depth is flattened only after the target hangs below, so the target moves along with its
    // temporary parent instead of keeping its old world depth.
    const Vector3 place = temporary->LocalPosition();
    temporary->SetLocalPosition({place.x, place.y, 0});
}

} // namespace

VELK_REGISTER(UIUnlockRankupQuestDirection) {
    VELK_FIELDS(m_TemporaryItemParent, m_TemporaryPopupParent, m_AnimationController, m_Button, m_TextObject,
                m_HideAnimationDuration, m_BgAnimationController, m_FreeWalkQuestUnlockText);
}

// Reads the button's own active flag, which ShowTapTarget sets; without a button the answer is
// false.
bool UIUnlockRankupQuestDirection::IsActiveTapScreen() const {
    return m_Button && m_Button->GetSceneObject()->IsActiveSelf();
}

void UIUnlockRankupQuestDirection::Play(const Ptr<QuestFrameViewModel>& item, const Ptr<QuestPopupViewModel>& popup) {
    if (m_BgAnimationController)
        m_BgAnimationController->Play(FADE_IN_BG);
    // The frame and the panel are only touched once the player has tapped.
    m_QuestFrameDirection = {this, [this, item, popup] { LiftRankupQuest(item, popup); }};
    // Drops a listener left by an earlier Play that was not tapped, so that one tap does not run
    // the sequence twice.
    if (m_Button)
        m_Button->onClick.Clear();
    ShowTapTarget(false);
    StartRoutine(ShowThenListen());
}

Routine UIUnlockRankupQuestDirection::ShowThenListen() {
    // The show animation is awaited, so a tap counts only once the belt is in; without a
    // controller listening starts at once.
    if (m_AnimationController)
        co_await m_AnimationController->Play(SHOW, 0, 1);
    ListenToTap();
}

void UIUnlockRankupQuestDirection::LiftRankupQuest(const Ptr<QuestFrameViewModel>& item,
                                                   const Ptr<QuestPopupViewModel>& popup) {
    m_Item.clear();
    m_ItemParent.clear();
    m_ItemSiblingIndex.clear();
    m_ItemSpacer.clear();
    if (item && item->GetTransform()) {
        // Without a temporary parent Lift does nothing, so no spacer is asked for either.
        Remember(item->GetTransform(), static_cast<bool>(m_TemporaryItemParent));
        Lift(m_Item.back(), m_ItemParent.back(), m_TemporaryItemParent);
    }
    m_Popup = popup ? popup->GetRoot() : nullptr;
    // Parent and sibling index are read before Lift, which changes both. The panel gets no spacer,
    // unlike the frame.
    m_PopupParent = m_Popup ? m_Popup->Parent() : nullptr;
    m_PopupSiblingIndex = m_Popup ? m_Popup->SiblingIndex() : 0;
    Lift(m_Popup, m_PopupParent, m_TemporaryPopupParent);
    if (item) {
        // The frame takes its state from the model before the unlock animation starts on it.
        if (const auto& quest = item->Item(); quest && quest->Model)
            item->SetQuestState(quest->Model->State);
        item->PlayAnimation(ITEM_UNLOCK);
    }
    if (popup)
        popup->PlayUnlockAnimation();
}

void UIUnlockRankupQuestDirection::Play(const std::vector<Ptr<FreeWalkQuestItemViewModel>>& items) {
    if (m_BgAnimationController)
        m_BgAnimationController->Play(FADE_IN_BG);
    std::vector<std::string> names;
    for (const Ptr<FreeWalkQuestItemViewModel>& item : items) {
        if (item)
            names.push_back(item->QuestName());
    }
    // The items are only touched once the player has tapped.
    m_QuestFrameDirection = {this, [this, items] { LiftFreeWalkQuests(items); }};
    if (m_Button)
        m_Button->onClick.Clear();
    ShowTapTarget(false);
    StartRoutine(BeltSequence(std::move(names)));
}

// Works in two passes: every item is remembered while all of them still stand in their lists, and
// only then are they lifted. Skipped items add to no vector, so m_Item and temporaries stay
// aligned.
void UIUnlockRankupQuestDirection::LiftFreeWalkQuests(const std::vector<Ptr<FreeWalkQuestItemViewModel>>& items) {
    m_Item.clear();
    m_ItemParent.clear();
    m_ItemSiblingIndex.clear();
    m_ItemSpacer.clear();
    std::vector<Handle<RectTransform>> temporaries;
    for (const Ptr<FreeWalkQuestItemViewModel>& item : items) {
        if (!item || !item->GetTransform())
            continue;
        Remember(item->GetTransform(), static_cast<bool>(m_TemporaryItemParent));
        item->SetLockState(false);
        item->PlayAnimation(ITEM_UNLOCK);
        if (m_TemporaryItemParent) {
            // Each item needs a holder of its own, because Lift reshapes the temporary parent to
            // match one source and would shift items already hanging under a shared one.
            const Handle<SceneObject> holder = SceneObject::Create("Item", m_TemporaryItemParent);
            temporaries.push_back(RectTransform::Of(*holder));
        } else {
            temporaries.emplace_back();
        }
    }
    for (std::size_t index = 0; index < m_Item.size(); ++index)
        Lift(m_Item[index], m_ItemParent[index], temporaries[index]);
}

namespace {

/// An empty rectangle of the item's size where the item stands among its siblings, so that a list laid out in rows
/// does not close up behind a lifted item.
Handle<SceneObject> KeepRoom(const Handle<Transform>& item) {
    const Handle<RectTransform> rect = item.As<RectTransform>();
    if (!rect || !item->Parent())
        return nullptr;
    const Handle<SceneObject> spacer = SceneObject::Create("Spacer", item->Parent());
    const Handle<RectTransform> room = RectTransform::Of(*spacer);
    room->SetAnchors(rect->AnchorMin(), rect->AnchorMax());
    room->SetPivot(rect->Pivot());
    room->SetSizeDelta(rect->SizeDelta());
    // The preferred size serves a parent that lays out its children; the copied anchors and size
    // delta serve one that does not.
    const Handle<LayoutElement> layout = spacer->AddComponent<LayoutElement>();
    layout->SetPreferredWidth(rect->Size().x);
    layout->SetPreferredHeight(rect->Size().y);
    spacer->GetTransform()->SetSiblingIndex(item->SiblingIndex());
    return spacer;
}

/// Back under its parent with its own placement, at its old place among its siblings, which a list's layout follows.
void Return(const Handle<Transform>& target, const Handle<Transform>& parent, int siblingIndex) {
    // An item that was not lifted is still under its parent and is left at its current place.
    if (!target || !parent || target->Parent() == parent)
        return;
    target->SetParent(parent, KeepPose::Local);
    target->SetSiblingIndex(siblingIndex);
}

} // namespace

void UIUnlockRankupQuestDirection::Remember(const Handle<Transform>& item, bool isLifted) {
    m_Item.push_back(item);
    m_ItemParent.push_back(item->Parent());
    // Read before the item's own spacer goes in ahead of it. Spacers of earlier items do count:
    // neighbours at 0 and 1 are remembered as 0 and 2.
    m_ItemSiblingIndex.push_back(item->SiblingIndex());
    m_ItemSpacer.push_back(isLifted ? KeepRoom(item) : nullptr);
}

void UIUnlockRankupQuestDirection::PutBack() {
    for (std::size_t index = 0; index < m_Item.size(); ++index) {
        if (m_ItemSpacer[index])
            Engine::Destroy(m_ItemSpacer[index]);
        Return(m_Item[index], m_ItemParent[index], m_ItemSiblingIndex[index]);
    }
    // In the free-walk form there is no panel, and Return does nothing on a null target. Clearing
    // the panel below keeps a later free-walk run from returning an old one.
    Return(m_Popup, m_PopupParent, m_PopupSiblingIndex);
    m_Item.clear();
    m_ItemParent.clear();
    m_ItemSiblingIndex.clear();
    m_ItemSpacer.clear();
    m_Popup = nullptr;
    m_PopupParent = nullptr;
}

// Three names give show, hide, show, hide, show, then the tap. The names are held by value because
// the routine outlives the call that starts it. With no names it goes straight to listening.
Routine UIUnlockRankupQuestDirection::BeltSequence(std::vector<std::string> names) {
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (m_FreeWalkQuestUnlockText)
            m_FreeWalkQuestUnlockText->SetText(
                Format(TextHolder::SystemTxt(TextIdSystem::StageReleased), names[index]));
        if (!m_AnimationController)
            continue;
        co_await m_AnimationController->Play(SHOW, 0, 1);
        if (index + 1 < names.size())
            co_await m_AnimationController->Play(HIDE, 0, 1);
    }
    ListenToTap();
}

void UIUnlockRankupQuestDirection::ListenToTap() {
    ShowTapTarget(true);
    // A missing button counts as an immediate tap, so the direction still reaches its end.
    if (!m_Button) {
        OnScreenTap();
        return;
    }
    m_Button->SetInteractable(true);
    m_Button->onClick.Add(this, &UIUnlockRankupQuestDirection::OnScreenTap);
}

void UIUnlockRankupQuestDirection::OnScreenTap() {
    if (m_Button) {
        // The listener goes first, so a second tap cannot start another TapSequence.
        m_Button->onClick.Clear();
        m_Button->SetInteractable(false);
    }
    ShowTapTarget(false);
    StartRoutine(TapSequence());
}

Routine UIUnlockRankupQuestDirection::TapSequence() {
    if (m_AnimationController)
        m_AnimationController->Play(HIDE, 0, 1);
    // Runs while the belt is still hiding, since that animation is not awaited.
    m_QuestFrameDirection.Invoke();
    if (m_BgAnimationController)
        m_BgAnimationController->Play(FADE_OUT_BG);
    // The longer of the two waits decides: a duration of 2 with a fade of 3 seconds ends at about
    // 3, with a fade of 1 at about 2.
    co_await WaitSeconds(m_HideAnimationDuration);
    while (m_BgAnimationController && m_BgAnimationController->IsPlaying(FADE_OUT_BG))
        co_await NextFrame();
    // Must come before the dispatch: the hosting scene completes on that event, and anything still
    // lifted would be missing from its list.
    PutBack();
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(Value(QuestUnlockRankupQuestScene::Event::Complete));
}

void UIUnlockRankupQuestDirection::ShowTapTarget(bool show) const {
    if (m_TextObject)
        m_TextObject->SetActive(show);
    if (m_Button)
        m_Button->GetSceneObject()->SetActive(show);
}

} // namespace Velk
