/*
 * Runs a companion's slot: its icons, the cool time and remaining uses of its main skill, and the
 * tap that reserves that skill. Setup builds a new OpmonSkill for the companion after releasing
 * the old one, and UpdateStep drives it while the slot is not paused. Step polls the skill's state
 * and compares it with the previous step's, so sounds and effects play on a change. A tap goes
 * through OnClick to the companion's controller, which reports back through OnInvoke and OnEnd.
 */
#include "ingame/statuswindows/UIActiveOpmonStatus.h"

#include "actors/ai/AISkillInfo.h"
#include "actors/character/Character.h"
#include "actors/companions/OptionMonsterController.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "app/shell/GameManager.h"
#include "app/widgets/gauges/UIGauge.h"
#include "app/widgets/icons/SpriteSets.h"
#include "combat/enchant/EnchantStatus.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/skills/ISkillModel.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/hud/UILockStatusEffect.h"
#include "outgame/thumbnails/IconLoader.h"
#include "outgame/tutorial/UITutorial.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(OpmonSkill) {
    VELK_FIELDS(SkillLog);
}
VELK_REGISTER(UIActiveOpmonStatus::OpmonSkillComponents) {
    VELK_FIELDS(Gauge, AvailableEffect, ActivateEffect, SkillLockEffect, WaitImage);
}
VELK_REGISTER(UIActiveOpmonStatus::UIOpmonSkillCount) {
    VELK_FIELDS(CountBase, CountText, DefaultCountTextColor);
}
VELK_REGISTER(UIActiveOpmonStatus) {
    VELK_FIELDS(m_Icon, m_ElementIcon, m_RoleIcon, m_OptionMonsterRoleSpriteSet, m_ElementSpriteSet, m_SkillComponents,
                m_SkillCount);
    VELK_METHODS(OnClick);
}

namespace {

using AI::AISkillInfo;

constexpr Color NO_COUNT_COLOR = Color::Red();

Handle<OptionMonsterController> ControllerOf(const Handle<Character>& companion) {
    return companion ? companion->GetSceneObject()->GetComponent<OptionMonsterController>() : nullptr;
}

/// A main skill that cools down after each use; a cool time of 0 counts as none.
bool HasCoolingSkill(const Ptr<AISkillInfo>& skill) {
    return skill && skill->CoolTime != 0;
}

// Step asks for this over and over, so SetActive is called just when the state differs.
void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object && object->IsActiveSelf() != shown)
        object->SetActive(shown);
}

Ptr<UserOptionMonsterModel> RecordOf(const Character& companion) {
    const Ptr<OptionMonsterParameter> parameter = companion.Parameter().As<OptionMonsterParameter>();
    return parameter ? parameter->UserOptionMonsterModel() : nullptr;
}

} // namespace

// ---- The count of uses ----

UIActiveOpmonStatus::UIOpmonSkillCountController::UIOpmonSkillCountController(const Parameter& parameter)
    : m_UISkillCount(parameter.UISkillCount), m_OpmonController(ControllerOf(parameter.Target)) {
    m_SkillInfo = m_OpmonController ? m_OpmonController->GetMainSkill() : nullptr;
    // A limit of 0 is no limit: such a skill has no count to show.
    m_HasSkill = HasCoolingSkill(m_SkillInfo) && !m_SkillInfo->IsUnlimited();
    // Without a count, OnRecover is not taken from the parameter; Update returns early on
    // m_HasSkill and so does not call it.
    if (!m_HasSkill) {
        SetShown(m_UISkillCount.CountBase, false);
        return;
    }
    // UpdateText prints m_CurrentCount, so the count has to be read first.
    m_CurrentCount = CountOf();
    SetShown(m_UISkillCount.CountBase, true);
    UpdateText();
    OnRecover = parameter.OnRecoverSkillCount;
}

// Uses left: a limit of 3 with 1 use locked gives 2. Needs m_SkillInfo, so callers make sure of
// m_HasSkill first.
int32_t UIActiveOpmonStatus::UIOpmonSkillCountController::CountOf() const {
    return m_SkillInfo->MaxUseLockCount - m_SkillInfo->UseLockCount;
}

void UIActiveOpmonStatus::UIOpmonSkillCountController::UpdateText() {
    const Handle<Text>& text = m_UISkillCount.CountText;
    if (!text)
        return;
    text->SetText(std::to_string(m_CurrentCount));
    text->SetColor(m_CurrentCount < 1 ? NO_COUNT_COLOR : m_UISkillCount.DefaultCountTextColor);
}

void UIActiveOpmonStatus::UIOpmonSkillCountController::Update() {
    if (!m_HasSkill)
        return;
    const int32_t count = CountOf();
    if (count == m_CurrentCount)
        return;
    // A rise from 1 to 2 redraws the text and reports a recovery; a fall from 2 to 1 just redraws.
    const bool rose = count > m_CurrentCount;
    m_CurrentCount = count;
    UpdateText();
    if (rose)
        OnRecover();
}

// ---- The skill display ----

UIActiveOpmonStatus::OpmonSkill::OpmonSkill(const Param& param)
    : m_OpmonController(ControllerOf(param.Character)), m_UIs(param.UIs), m_Opmon(param.Character),
      m_Subject(param.SkillSubject) {
    m_EnchantStatus = m_Opmon ? m_Opmon->GetEnchantStatus() : nullptr;
    m_CountController = std::make_unique<UIOpmonSkillCountController>(
        UIOpmonSkillCountController::Parameter{m_Opmon, param.UISkillCount, [] {}});
    const Ptr<AISkillInfo> skill = MainSkill();
    // Has to be set before the calls below, because CoolTimeRate reads it and CanUseSkill relies
    // on that rate.
    m_HasSkill = HasCoolingSkill(skill);
    // Starting from the present state keeps a skill that is already usable from playing the
    // available sound and effect on the first step.
    m_PrevCanUseSkill = CanUseSkill();
    if (m_UIs.Gauge) {
        if (m_UIs.Gauge->GaugeImage())
            m_UIs.Gauge->GaugeImage()->SetEnabled(true);
        // A skill with no uses left is drawn fully covered, whatever its cool time.
        ShowCoolTimeRate(HasSkillCount() ? CoolTimeRate() : 1);
    }
    if (skill && skill->SkillModel)
        m_LogParam.SkillName = skill->SkillModel->GetName();
    if (const Ptr<UserOptionMonsterModel> record = m_Opmon ? RecordOf(*m_Opmon) : nullptr)
        if (const Ptr<OptionMonsterModel> master = record->OptionMonster())
            m_LogParam.Role = master->Role;
    OnReserveSkill.Add(this, &OpmonSkill::OnReady);
    ApplyCoolTimeState();
}

Ptr<AISkillInfo> UIActiveOpmonStatus::OpmonSkill::MainSkill() const {
    return m_OpmonController ? m_OpmonController->GetMainSkill() : nullptr;
}

bool UIActiveOpmonStatus::OpmonSkill::IsOwnerDead() const {
    const Handle<Character> owner = m_OpmonController ? m_OpmonController->OwnerPlayer() : nullptr;
    return owner && owner->IsDead();
}

// The share of the icon still covered: 3 s left of 12 s gives 0.25, and 0 means ready. A running
// skill, or none that cools down, counts as fully covered. The m_HasSkill check also keeps a cool
// time of 0 out of the division.
float UIActiveOpmonStatus::OpmonSkill::CoolTimeRate() const {
    const Ptr<AISkillInfo> skill = MainSkill();
    if (!m_HasSkill || !skill || skill->IsRunning)
        return 1;
    return std::clamp(skill->RemainingTime / skill->CoolTime, 0.f, 1.f);
}

bool UIActiveOpmonStatus::OpmonSkill::HasSkillCount() const {
    const Ptr<AISkillInfo> skill = MainSkill();
    return skill && !skill->IsUsedUp();
}

bool UIActiveOpmonStatus::OpmonSkill::CanUseSkill() const {
    // Comparing with exactly 0 works because CoolTimeRate clamps: a remaining time of 0 or less
    // gives 0.
    return !IsOwnerDead() && CoolTimeRate() == 0 && HasSkillCount();
}

// Either the companion's own enchants or its leader's can block the skill. A missing status or
// leader blocks nothing.
bool UIActiveOpmonStatus::OpmonSkill::IsRestricted() const {
    if (m_EnchantStatus && !m_EnchantStatus->CanFlickSkill())
        return true;
    const Handle<Character> leader = m_OpmonController ? m_OpmonController->Leader() : nullptr;
    const Ptr<EnchantStatus> leaderStatus = leader ? leader->GetEnchantStatus() : nullptr;
    return leaderStatus && !leaderStatus->CanReserveOpmonSkill();
}

void UIActiveOpmonStatus::OpmonSkill::CoverIcon() const {
    ShowCoolTimeRate(1);
}

void UIActiveOpmonStatus::OpmonSkill::ShowCoolTimeRate(float rate) const {
    // The last rate written is remembered, so an unchanged rate does not set the gauge again on
    // each step.
    if (m_UIs.Gauge && m_ShownRate != rate) {
        m_ShownRate = rate;
        m_UIs.Gauge->SetValue(rate, 0);
    }
}

void UIActiveOpmonStatus::OpmonSkill::ApplyCoolTimeState() const {
    const float rate = CoolTimeRate();
    // Both ends are left out: 0 is ready, and 1 stands for a running or absent skill as well as a
    // cool time that has just begun.
    SetShown(m_UIs.WaitImage, HasSkillCount() && rate > 0 && rate < 1);
}

void UIActiveOpmonStatus::OpmonSkill::Step() {
    if (IsOwnerDead()) {
        // While the owner is dead the count, the remembered ready state and the lock stay as they
        // were.
        CoverIcon();
        return;
    }
    if (m_HasSkill) {
        m_CountController->Update();
        const bool hasCount = HasSkillCount();
        const float rate = CoolTimeRate();
        // With no uses left the cool time no longer drives the gauge; otherwise it would uncover
        // an icon that cannot be used.
        if (hasCount) {
            ShowCoolTimeRate(rate);
            SetShown(m_UIs.WaitImage, rate > 0 && rate < 1);
        }
        // The cover is applied once, on the step where the uses run out. When a use comes back,
        // the branch above draws the rate again.
        if (hasCount != m_PrevHasSkillCount) {
            if (!hasCount)
                CoverIcon();
            m_PrevHasSkillCount = hasCount;
        }
        // Leaves before m_PrevCanUseSkill is updated, so a skill that became ready during the
        // pause is still noticed on the first step after it.
        if (IsPausing())
            return;
        // The owner is alive: it was asked above.
        const bool ready = rate == 0 && hasCount;
        // Fires on the step from not ready to ready, not on each step the skill stays ready.
        if (ready && !m_PrevCanUseSkill)
            Execute({this, &OpmonSkill::OnAvailable});
        m_PrevCanUseSkill = ready;
    }
    // Stands outside the m_HasSkill block, so the lock also follows restrictions for a skill
    // without a cool time.
    if (m_UIs.SkillLockEffect) {
        if (IsRestricted())
            m_UIs.SkillLockEffect->Lock();
        else
            m_UIs.SkillLockEffect->UnLock();
    }
}

void UIActiveOpmonStatus::OpmonSkill::OnAvailable() const {
    // The sound is limited to the play state; the effect plays regardless.
    if (InGameManager::IsValid() && InGameManager::I()->IsPlayState())
        SoundManager::PlaySE(SE_SKILL_AVAILABLE);
    if (m_UIs.AvailableEffect)
        m_UIs.AvailableEffect->Play();
}

void UIActiveOpmonStatus::OpmonSkill::OnClick() {
    if (m_HasSkill && m_OpmonController && CanUseSkill() && !IsRestricted()) {
        const OptionMonsterSkillReserveResult result =
            m_OpmonController->ReserveMainSkill({this, &OpmonSkill::OnInvoke}, {this, &OpmonSkill::OnEnd});
        if (result != OptionMonsterSkillReserveResult::Failed) {
            // Raises OnReady, which sets m_IsReserved. It has to run before the OnEnd below, which
            // clears the flag again when the skill was carried out immediately.
            OnReserveSkill();
            if (result == OptionMonsterSkillReserveResult::Immediate)
                OnEnd();
            // Lets the next OnInvoke announce the skill name again.
            m_IsShowSkillName = false;
            SoundManager::PlaySE(SE_SKILL_RESERVE);
            if (m_UIs.ActivateEffect)
                m_UIs.ActivateEffect->Play();
        }
    }
    // Outside the check above, so during a tutorial a tap finishes the step even when no skill was
    // reserved.
    if (GameManager::IsValid() && GameManager::I()->IsTutorialExecute())
        if (const Handle<UITutorial> tutorial = GameManager::I()->InGameTutorial())
            tutorial->FinishCurrentStep();
}

void UIActiveOpmonStatus::OpmonSkill::OnReady() {
    // Applies to counted skills: the icon is covered as soon as the last use is reserved, without
    // waiting for the next step.
    if (m_CountController->HasSkill() && !HasSkillCount())
        CoverIcon();
    m_IsReserved = true;
}

void UIActiveOpmonStatus::OpmonSkill::OnInvoke() {
    if (IsPausing())
        return;
    // One use may invoke more than once. The name is sent to the cut-in the first time, while the
    // sound below plays on each call.
    if (!m_IsShowSkillName) {
        m_IsShowSkillName = true;
        if (m_Subject)
            m_Subject->Notify(m_LogParam, UIOpmonSkillCutinController::Notify::Activate);
    }
    SoundManager::PlaySE(SE_SKILL_INVOKE);
}

void UIActiveOpmonStatus::OpmonSkill::OnEnd() {
    // Release empties m_Opmon, so an end reported after it changes nothing.
    if (!m_Opmon)
        return;
    m_IsShowSkillName = false;
    m_IsReserved = false;
    if (!HasSkillCount())
        CoverIcon();
}

void UIActiveOpmonStatus::OpmonSkill::Release() {
    OnReserveSkill.RemoveAll(this);
    Clear();
    m_Opmon = nullptr;
}

// ---- The slot ----

void UIActiveOpmonStatus::WhenCreated() {
    // UpdateText paints the text red at zero uses, so the layout's own colour is kept here to
    // return to.
    if (m_SkillCount.CountText)
        m_SkillCount.DefaultCountTextColor = m_SkillCount.CountText->GetColor();
}

void UIActiveOpmonStatus::Setup(const Handle<Character>& companion, const Ptr<UserOptionMonsterModel>& record,
                                const Ptr<UIOpmonSkillCutinController::Subject>& subject) {
    // The old display is released first, so its event handler is gone before a new one is built.
    UnsubscribeEvents();
    const Ptr<OptionMonsterModel> master = record ? record->OptionMonster() : nullptr;
    if (m_ElementIcon)
        ImageExtensions::SetSpriteAndEnabled(*m_ElementIcon, m_ElementSpriteSet && record
                                                                 ? m_ElementSpriteSet->Get(record->GetElementalType())
                                                                 : nullptr);
    if (m_RoleIcon)
        ImageExtensions::SetSpriteAndEnabled(*m_RoleIcon, m_OptionMonsterRoleSpriteSet && master
                                                              ? m_OptionMonsterRoleSpriteSet->Get(master->Role)
                                                              : nullptr);
    // The loader is made once and reused by later setups.
    if (!m_Loader && m_Icon)
        m_Loader = Make<IconLoader>(m_Icon);
    if (m_Loader)
        m_Loader->OptionMonster(record);
    m_OpmonSkill = Make<OpmonSkill>(OpmonSkill::Param{companion, subject, m_SkillComponents, m_SkillCount});
    // The new display starts unpaused, so one built while the slot is paused has to be paused
    // here.
    if (m_Pause)
        m_OpmonSkill->Pause();
}

void UIActiveOpmonStatus::UnsubscribeEvents() {
    if (m_OpmonSkill)
        std::exchange(m_OpmonSkill, nullptr)->Release();
}

void UIActiveOpmonStatus::Dispose() {
    if (m_Icon)
        m_Icon->SetTexture(nullptr);
    UnsubscribeEvents();
}

void UIActiveOpmonStatus::Pause() {
    m_Pause = true;
    if (m_OpmonSkill)
        m_OpmonSkill->Pause();
}

void UIActiveOpmonStatus::Resume() {
    m_Pause = false;
    if (m_OpmonSkill)
        m_OpmonSkill->Resume();
}

void UIActiveOpmonStatus::UpdateStep() {
    if (!m_Pause && m_OpmonSkill)
        m_OpmonSkill->Step();
}

void UIActiveOpmonStatus::OnClick() {
    if (m_OpmonSkill)
        m_OpmonSkill->OnClick();
}

} // namespace Velk
