#include "outgame/breeding/result/BreedingAbilityViewModel.h"

#include "app/shell/GameManager.h"
#include "assets/resources/ResourceManager.h"
#include "engine/core/Clock.h"
#include "outgame/breeding/result/BreedingAbilityPerformanceSetting.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(BreedingAbilityViewModel) {}

void BreedingAbilityViewModel::Setup(const Ptr<UserMountMonsterModel>& monster,
                                     const std::vector<Ptr<BreedingResultPassiveSkill>>& resultSkills,
                                     bool isBreeding) {
    m_Monster = monster;
    m_ResultSkills = resultSkills;
    m_IsBreeding = isBreeding;
    // The desktop skips with a click or a key: the skip shows no tap image.
    if (GameManager::IsStandaloneWin())
        m_SkipImageActive.Set(false);
    const Ptr<BreedingAbilityMountMonsterDetailViewModel> status = m_MonsterStatus.Get();
    status->OnClickSwitchViewEnd.Add(this, [this] { OnClickSwitchViewEnd(); });
    status->OnClickAbility.Add(this, [this](const Ptr<PassiveSkillStatusModel>& slot, int32_t index, bool inactive) {
        OnClickAbility(slot, index, inactive);
    });
}

void BreedingAbilityViewModel::StartPerformance(const Handle<BreedingAbilityPerformanceSetting>& setting) {
    m_PerformanceSetting = setting;
    const Ptr<BreedingAbilityMountMonsterDetailViewModel> status = m_MonsterStatus.Get();
    status->Setup(m_Monster, m_ResultSkills, m_IsBreeding, {this, &BreedingAbilityViewModel::PlayAbilityIconSEEvent});
    status->HideAbilities();
    if (ResourceManager::IsValid())
        ResourceManager::I()->StartRoutine(DoPerformance(setting));
    else
        RoutineHost::Global().Start(DoPerformance(setting));
}

Routine BreedingAbilityViewModel::WaitSeconds(float seconds) {
    for (float waited = 0; waited < seconds && !m_IsSkip; waited += Clock::UnscaledDeltaTime())
        co_await NextFrame();
}

Routine BreedingAbilityViewModel::DoPerformance(Handle<BreedingAbilityPerformanceSetting> setting) {
    const auto time = [&setting](float (BreedingAbilityPerformanceSetting::*field)() const) {
        return setting ? (*setting.Get().*field)() : 0.0f;
    };
    const Ptr<BreedingAbilityMountMonsterDetailViewModel> status = m_MonsterStatus.Get();
    m_SkipActive.Set(true);
    m_ShowAnimation.Set(SHOW_ANIMATION);
    m_ScreenButtonActive.Set(true);
    co_await WaitSeconds(time(&BreedingAbilityPerformanceSetting::WaitTimeShowAbility));

    status->SetAbilityActive(true);
    status->SetStatusActive(true);
    if (setting && setting->StartPerformaceSE() != 0)
        SoundManager::PlaySE(setting->StartPerformaceSE(), 1, 1, false);
    co_await WaitSeconds(time(&BreedingAbilityPerformanceSetting::TimeFromAbilityToStart));

    for (std::size_t i = 0; i < m_ResultSkills.size(); ++i) {
        status->ShowAbility(static_cast<int32_t>(i));
        co_await WaitSeconds(time(&BreedingAbilityPerformanceSetting::IntervalTimeAbility));
    }
    status->StopChangeAnimation();

    if (m_IsBreeding) {
        m_ScreenButtonActive.Set(false);
        m_SkipActive.Set(false);
        m_FooterActive.Set(true);
        status->SetChangeNickNameButtonActive(true);
        status->SetChangeAbilityButtonActive(true);
        m_FooterAnimation.Set(SHOW_ANIMATION);
        OnCompletePerformance();
    } else if (m_IsSkip) {
        OnClickNext();
    } else {
        m_TapButtonActivated.Set(true);
    }
}

void BreedingAbilityViewModel::SkipPerformance() {
    if (!m_SkipActive.Get())
        return;
    m_IsSkip = true;
    m_SkipActive.Set(false);
    OnSkipPerformance();
    if (m_TapButtonActivated.Get())
        OnClickNext();
}

void BreedingAbilityViewModel::OnClickNextEvent() {
    if (m_FooterActive.Get() || m_TapButtonActivated.Get())
        OnClickNext();
}

void BreedingAbilityViewModel::PlayAbilityIconSEEvent(int32_t rarity) {
    const std::vector<int32_t> none;
    const std::vector<int32_t>& sounds = m_PerformanceSetting ? m_PerformanceSetting->AbilitySEs() : none;
    // A rarity that the setting has no sound for plays nothing.
    if (rarity <= 0 || m_IsSkip || static_cast<std::size_t>(rarity) > sounds.size())
        return;
    if (const int32_t id = sounds[static_cast<std::size_t>(rarity - 1)]; id != 0)
        SoundManager::PlaySE(id, 1, 1, false);
}

} // namespace Velk
