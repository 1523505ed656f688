/*
 * Runs one banner as a small state machine. The show methods first choose the roots, text and
 * animation controller, then change state, because entering the state plays the animation on the
 * controller just chosen. Show counts down to Hide by itself, while HoldShow waits for a call to
 * Hide. The object stays active until the hide animation ends, so IsShow is still true during it.
 */
#include "ingame/combo/UIComboCutInItem.h"

#include "app/animation/SimpleAnimationController.h"
#include "data/skills/ISkillModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(UIComboCutInItem) {
    VELK_FIELDS(m_AlertRoot, m_NormalRoot, m_IconImage, m_NameText, m_AlertText, m_AnimationController,
                m_AlertAnimationController);
}

namespace {

void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}

} // namespace

void UIComboCutInItem::WhenCreated() {
    // Both banners start hidden.
    GetSceneObject()->SetActive(false);
}

int UIComboCutInItem::VariantIndexOf(const Ptr<ISkillModel>& skill) {
    const Ptr<PlayerSkillSlotModel> slot = skill.As<PlayerSkillSlotModel>();
    // Rank 3 gives index 2; a model of another kind, or null, gives 0.
    return slot ? slot->SkillRank - 1 : 0;
}

void UIComboCutInItem::ShowVariant(int index) {
    // Rank 0 gives index -1, which is logged and replaced by the first variant, so the banner
    // still appears.
    if (index < 0 || index >= static_cast<int>(m_NormalRoot.size())) {
        EngineLog::Error("UIComboCutInItem: no variant for the skill rank " + std::to_string(index + 1));
        index = 0;
    }
    for (size_t i = 0; i < m_NormalRoot.size(); ++i)
        SetActive(m_NormalRoot[i], static_cast<int>(i) == index);
    SetActive(m_AlertRoot, false);
    m_Variant = index;
    m_TargetAnimationController = static_cast<size_t>(index) < m_AnimationController.size()
                                      ? m_AnimationController[static_cast<size_t>(index)]
                                      : nullptr;
}

void UIComboCutInItem::Show(const Ptr<ISkillModel>& skill, float /*previousSpRate*/, float /*currentSpRate*/,
                            bool /*isExhausted*/) {
    const int index = VariantIndexOf(skill);
    ShowVariant(index);
    // Reads m_Variant, not index, because ShowVariant may have fallen back to 0.
    if (skill && static_cast<size_t>(m_Variant) < m_NameText.size() && m_NameText[static_cast<size_t>(m_Variant)])
        m_NameText[static_cast<size_t>(m_Variant)]->SetText(skill->GetName());
    ChangeState(State::Show);
}

void UIComboCutInItem::Show(const Ptr<ISkillModel>& skill, const Handle<Character>& /*character*/) {
    // Without a skill only the first variant is selected; the state and timer do not change.
    if (!skill) {
        ShowVariant(0);
        return;
    }
    Show(skill, 0, 0, false);
}

void UIComboCutInItem::ShowAlert(const std::string& message) {
    ShowAlertVariant(message);
    ChangeState(State::Show);
}

void UIComboCutInItem::ShowAlertVariant(const std::string& message) {
    for (const Handle<SceneObject>& root : m_NormalRoot)
        SetActive(root, false);
    SetActive(m_AlertRoot, true);
    // No rank variant is active during an alert, so no skill name can be read through this index.
    m_Variant = -1;
    m_TargetAnimationController = m_AlertAnimationController;
    if (m_AlertText && m_AlertText->GetText() != message)
        m_AlertText->SetText(message);
}

void UIComboCutInItem::ShowHoldAlert(const std::string& message) {
    ShowAlertVariant(message);
    ChangeState(State::HoldShow);
}

std::string UIComboCutInItem::ShownText() const {
    if (IsAlertShown())
        return m_AlertText ? m_AlertText->GetText() : std::string();
    if (m_Variant >= 0 && static_cast<size_t>(m_Variant) < m_NameText.size() &&
        m_NameText[static_cast<size_t>(m_Variant)])
        return m_NameText[static_cast<size_t>(m_Variant)]->GetText();
    return {};
}

bool UIComboCutInItem::IsAlertShown() const {
    return m_AlertRoot && m_AlertRoot->IsActiveSelf();
}

void UIComboCutInItem::OnEnterState(State state) {
    if (state == State::Hide) {
        // Index 0 puts this banner behind its sibling, so the one shown next covers it while it
        // hides.
        GetTransform()->SetSiblingIndex(0);
        // An object inactive in the hierarchy cannot be relied on to play to the end, so the hide
        // is finished at once.
        if (m_TargetAnimationController && GetSceneObject()->IsActiveInHierarchy())
            m_TargetAnimationController->Play(HIDE, 0, 1, {this, &UIComboCutInItem::OnHideEnd});
        else
            OnHideEnd();
        return;
    }
    // ChangeState enters even the current state again, so showing a visible banner restarts its
    // full time.
    m_Timer = 0;
    SetActive(GetSceneObject(), true);
    GetTransform()->SetSiblingIndex(1);
    if (m_TargetAnimationController)
        m_TargetAnimationController->Play(SHOW);
}

void UIComboCutInItem::OnHideEnd() {
    // A banner shown again meanwhile stays.
    if (m_CurrentState == State::Hide)
        SetActive(GetSceneObject(), false);
}

void UIComboCutInItem::OnState(State state) {
    // HoldShow leaves here as well, which is what keeps a held alert up.
    if (state != State::Show)
        return;
    m_Timer += Clock::DeltaTime();
    // With frames of 0.25 s, the banner stays at 0.75 and starts to hide at 1.0.
    if (m_Timer > INTERVAL)
        ChangeState(State::Hide);
}

} // namespace Velk
