/*
 * Holds what the popup shows of one monster and plays its reveal as a timed routine. Setup fills
 * the bound values and builds the skill badges, still hidden; StartPerformance then waits for the
 * model and switches the panels on step by step. m_SkipActive marks the time in which a skip is
 * accepted and also gates the effect events, while m_IsSkip ends the waits and silences the bonus,
 * skill list and badge sounds. Setup must come first, since the routine uses the model renderer
 * created there.
 */
#include "ingame/merge/GetMountMonsterViewModel.h"

#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "assets/resources/ResourceManager.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/strings/Strings.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/breeding/hatching/MountTypeAnimation.h"
#include "outgame/breeding/obtaininfo/GetMountMonsterPerformanceSetting.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "presentation/sound/MountMonsterVoice.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/uimodel/SimpleCharacterCreator.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(GetMountMonsterPopupParameter) {}
VELK_REGISTER(GetMountMonsterViewModel) {}

namespace {

constexpr float FADE_IN_TIME = 0.5f;
constexpr const char* MODEL_NAME = "Monster";
constexpr const char* GET_ANIMATION_PREFIX = "get_";

// Without a quest manager or a stage this is false, and the close button then offers the return to
// the quest.
bool IsFreeWalkQuestRunning() {
    const Ptr<QuestStageModel> stage = QuestManager::IsValid() ? QuestManager::I()->QuestStage() : nullptr;
    return stage && stage->QuestType == QuestType::FreeWalkQuest;
}

} // namespace

void GetMountMonsterViewModel::Setup(const Ptr<GetMountMonsterPopupParameter>& parameter,
                                     const Ptr<RenderTexture>& renderTexture, const Ptr<MountTypeAnimation>& animations,
                                     bool isEnableChangeName, bool isEnableSell) {
    m_Model = parameter;
    // Name changes are followed only where renaming is enabled and there is a parameter to
    // announce them.
    if (isEnableChangeName && parameter) {
        parameter->OnChangeMountMonsterName.Add(this, &GetMountMonsterViewModel::OnUpdateName);
        m_BGActive.Set(true);
    }
    m_ChangeNickNameInteractable.Set(isEnableChangeName);
    m_FooterActive.Set(isEnableChangeName);
    if (isEnableChangeName)
        m_CloseButtonName.Set(
            TextHolder::ButtonTxt(IsFreeWalkQuestRunning() ? TextIdButton::ReturnFreeWalk : TextIdButton::ReturnQuest));
    // Kept apart from the button's state, so that UpdateFavorite cannot switch on a sale that was
    // never allowed.
    m_IsEnableSell = isEnableSell;
    m_InteractableSell.Set(isEnableSell);
    m_MountTypeAnimation = animations;
    // Has to exist before SetupMonster, which hands it the character to load.
    m_ModelRendererViewModel = Make<SimpleCharacterCreatorViewModel>();
    m_ModelRenderer.Set(m_ModelRendererViewModel);
    m_RenderTexture.Set(renderTexture);
    SetupMonster(parameter ? parameter->userMountMonster : nullptr);
}

void GetMountMonsterViewModel::SetupMonster(const Ptr<UserMountMonsterModel>& userMountMonster) {
    m_CurrentUserMountMonster = userMountMonster;
    m_Create = Make<SimpleCharacterCreate>(MODEL_NAME);
    m_Create->OnStateChange.Add(this, [this](const Ptr<SimpleCharacterCreate>& create) {
        if (create->LoadingState() == SimpleCharacterCreate::State::Idling)
            m_IsLoadedMountMonster = true;
    });
    const Ptr<MountMonsterModel> master = userMountMonster ? userMountMonster->MountMonster() : nullptr;
    // A monster without its master record has no model to wait for: the reveal goes on without one.
    m_IsLoadedMountMonster = !master;
    // Starts the character last. The listener is attached and the flag already reset, so a model
    // that becomes idle at once is still noticed; resetting the flag afterwards would leave the
    // reveal waiting for good.
    m_Create->SetCurrentCharacter(master ? Ptr<Object>(userMountMonster) : nullptr);
    m_ModelRendererViewModel->Setup(m_Create);
    m_Name.Set(master ? std::string(master->Name) : std::string());
    m_WeaponType.Set(master ? MountTypeExtension::ToWeaponType(master->MountType) : WeaponType::None);
    m_ElementalType.Set(master ? master->ElementalType : ElementalType::None);
    m_Gender.Set(userMountMonster ? userMountMonster->Gender : Gender::Other);
    m_StatusBonusRatio.Set(userMountMonster ? static_cast<int32_t>(userMountMonster->StatusBonusRatioEvaluation) : 0);
    m_Grade.Set(master ? master->Grade : 0);
    // Picks the badge list, while m_Grade keeps the record's own value. Grade 4 uses the fourth
    // list; grade 0, or one above GRADE_COUNT, uses the first.
    m_CurrentGrade = master && master->Grade >= 2 && master->Grade <= GRADE_COUNT ? master->Grade : 1;
    Collection<AbilityBadgeViewModel>& badges = AbilitiesOfGrade(m_CurrentGrade);
    // Cleared before the check for a monster, so that without one the list ends up empty instead
    // of keeping old badges.
    badges.Clear();
    if (!userMountMonster)
        return;
    for (const Ptr<PassiveSkillStatusModel>& skill : userMountMonster->PassiveSkills) {
        const auto badge = Make<AbilityBadgeViewModel>();
        badge->OnPlayBadgeSEEvent.Add(this, &GetMountMonsterViewModel::PlayAbilityBadgeSEEvent);
        badge->OnClick.Add(this, &GetMountMonsterViewModel::ClickAbility);
        badge->SetupBadge(skill);
        // Badges start hidden; DoPerformance shows them one after another.
        badge->SetActive(false);
        badges.Add(badge);
    }
}

Collection<AbilityBadgeViewModel>& GetMountMonsterViewModel::AbilitiesOfGrade(int32_t grade) {
    // The order must follow the grades, because the grade less one is the index: grade 3 gives
    // index 2.
    const std::array<DisposableCollection<AbilityBadgeViewModel>*, GRADE_COUNT> all{
        &m_AbilitiesGrade1, &m_AbilitiesGrade2, &m_AbilitiesGrade3, &m_AbilitiesGrade4, &m_AbilitiesGrade5};
    return *all.at(static_cast<std::size_t>(std::clamp(grade, 1, GRADE_COUNT) - 1));
}

// Shares the lookup with the version that is not const; the list is not changed and goes out as
// const.
const Collection<AbilityBadgeViewModel>& GetMountMonsterViewModel::CurrentAbilities() const {
    return const_cast<GetMountMonsterViewModel*>(this)->AbilitiesOfGrade(m_CurrentGrade);
}

void GetMountMonsterViewModel::StartPerformance(const Handle<GetMountMonsterPerformanceSetting>& setting,
                                                bool isFadeIn) {
    m_PerformanceSetting = setting;
    // The routine runs on a host outside this view model, the resource manager if there is one.
    // The caller does not wait for it and learns of the end through OnCompletePerformance.
    if (ResourceManager::IsValid())
        ResourceManager::I()->StartRoutine(DoPerformance(setting, isFadeIn));
    else
        RoutineHost::Global().Start(DoPerformance(setting, isFadeIn));
}

// Counts unscaled time, so the reveal goes on while game time is stopped. Zero seconds or a skip
// ends it without another frame; at 60 frames a second, 0.5 seconds take about 30 frames.
Routine GetMountMonsterViewModel::Wait(float seconds) {
    for (float left = seconds; left > 0 && !m_IsSkip; left -= Clock::UnscaledDeltaTime())
        co_await NextFrame();
}

Routine GetMountMonsterViewModel::DoPerformance(Handle<GetMountMonsterPerformanceSetting> setting, bool isFadeIn) {
    // The flag is set when the model becomes idle, or from the start if there is no master record.
    // Nothing is shown before that.
    co_await WaitUntil([this] { return m_IsLoadedMountMonster; });
    if (isFadeIn && UIManager::IsValid() && UIManager::I()->Fade())
        UIManager::I()->Fade()->In({}, FADE_IN_TIME);
    m_IsModelRendererImage.Set(true);
    const Ptr<MountMonsterModel> master =
        m_CurrentUserMountMonster ? m_CurrentUserMountMonster->MountMonster() : nullptr;
    const MountType mountType = master ? master->MountType : MountType::None;
    if (m_MountTypeAnimation)
        m_ModelRendererViewModel->SetMountMonsterAnimationClip(m_MountTypeAnimation->GetAnimationClip(mountType));
    // The name is built from the mount type in lower case, so a monster without a master record,
    // whose type is None, asks for "get_none".
    m_GetAnimation.Set(GET_ANIMATION_PREFIX + Strings::ToLower(EnumName(mountType)));
    // Opens the time for skipping; a tap before this point is ignored.
    m_SkipActive.Set(true);
    if (setting)
        PlayUISE(setting->StartPerformaceSE());
    co_await NextFrame();
    // Reads one duration from the setting by its getter. Without a setting each is zero, so the
    // steps follow one another without a timed wait.
    const auto time = [&setting](float (GetMountMonsterPerformanceSetting::*field)() const) {
        return setting ? (*setting.Get().*field)() : 0.0f;
    };
    co_await Wait(time(&GetMountMonsterPerformanceSetting::TimeUntilNew));
    // Only the mark depends on isNew; the wait after it passes either way, so the timing is the
    // same for a known monster.
    if (m_Model && m_Model->isNew) {
        m_NewActive.Set(true);
        m_NewAnimation.Set(SHOW_ANIMATION);
    }
    co_await Wait(time(&GetMountMonsterPerformanceSetting::TimeFromNewToStatus));
    m_StatusActive.Set(true);
    m_StatusAnimation.Set(SHOW_ANIMATION);
    co_await Wait(time(&GetMountMonsterPerformanceSetting::TimeFromStatusToAbility));
    m_StatusBonusActive.Set(true);
    m_StatusBonusAnimation.Set(SHOW_ANIMATION);
    m_AbilityActive.Set(true);
    m_AbilityAnimation.Set(SHOW_ANIMATION);
    // After a skip the panels still appear, but their sound is left out.
    if (!m_IsSkip && setting)
        PlayUISE(setting->ShowAbilityListSE());
    co_await Wait(time(&GetMountMonsterPerformanceSetting::TimeFromAbilityToBadge));
    for (const Ptr<AbilityBadgeViewModel>& badge : AbilitiesOfGrade(m_CurrentGrade)) {
        badge->SetActive(true);
        badge->SetBadgeAnimation(SHOW_ANIMATION);
        // The wait also follows the last badge: three badges at 0.2 seconds put 0.6 seconds
        // between the first badge and the end. After a skip the rest appear without a pause.
        co_await Wait(time(&GetMountMonsterPerformanceSetting::IntervalTimeAbilityBadge));
    }
    // Cleared before the listeners are told, so that late taps and effect events find the reveal
    // already closed.
    m_SkipActive.Set(false);
    OnCompletePerformance.Invoke();
}

// Raises a flag and nothing more. DoPerformance still goes through its remaining steps, so a
// skipped reveal ends with the same panels shown as a full one.
void GetMountMonsterViewModel::SkipPerformance() {
    if (m_SkipActive.Get())
        m_IsSkip = true;
}

void GetMountMonsterViewModel::UpdateFavorite() {
    if (m_IsEnableSell && m_CurrentUserMountMonster)
        m_InteractableSell.Set(!m_CurrentUserMountMonster->IsFavorite);
}

void GetMountMonsterViewModel::OnUpdateName() {
    if (m_CurrentUserMountMonster)
        m_Name.Set(m_CurrentUserMountMonster->GetName());
}

void GetMountMonsterViewModel::HideUniqueSkill() {
    for (const Ptr<AbilityBadgeViewModel>& badge : AbilitiesOfGrade(m_CurrentGrade))
        badge->SetUniqueSkill(false);
}

void GetMountMonsterViewModel::ClickAbility(const Ptr<AbilityIconViewModel>& icon) {
    const Ptr<Object> model = icon ? icon->GetModel() : nullptr;
    // Listeners must expect null, which is passed on when there is no icon or it has no model.
    OnClickAbility.Invoke(model ? model.As<PassiveSkillStatusModel>() : nullptr);
}

void GetMountMonsterViewModel::OnClickCloseEvent() {
    // Only the first click gets through, so a double tap cannot close the popup twice.
    if (m_IsClickClose)
        return;
    m_IsClickClose = true;
    OnClickClose.Invoke();
}

void GetMountMonsterViewModel::PlayMonsterEffectEvent() {
    // Outside the reveal the event is ignored. The value set is the grade itself, not the list
    // number in m_CurrentGrade.
    if (m_SkipActive.Get())
        m_MonsterEffect.Set(m_Grade.Get());
}

void GetMountMonsterViewModel::PlayMonsterVoiceEvent() {
    if (!m_SkipActive.Get() || !m_CurrentUserMountMonster)
        return;
    const Ptr<MountMonsterModel> master = m_CurrentUserMountMonster->MountMonster();
    const Ptr<MonsterModel> monster = master ? master->Monster() : nullptr;
    // The cry is chosen by the voice category of the monster's record; if a record is missing on
    // the way there, it stays silent.
    if (monster)
        PlayUISE(MountMonsterVoiceExtensions::GetVoiceId(MountMonsterVoice::Type::Birth, monster->VoiceCategory));
}

void GetMountMonsterViewModel::PlayStatusBonusEffectEvent() {
    if (m_SkipActive.Get())
        m_StatusBonusEffect.Set(m_StatusBonusRatio.Get());
}

void GetMountMonsterViewModel::PlayStatusBonusSEEvent() {
    // Stricter than the effect above: a skip made during the reveal silences the sound but still
    // lets the effect through.
    if (m_SkipActive.Get() && !m_IsSkip && m_PerformanceSetting)
        PlayUISEOf(m_PerformanceSetting->StatusBonusSEs(), m_StatusBonusRatio.Get());
}

void GetMountMonsterViewModel::PlayAbilityBadgeSEEvent(int32_t rarity) {
    if (!m_IsSkip && m_PerformanceSetting)
        PlayUISEOf(m_PerformanceSetting->AbilityBadgeSEs(), rarity);
}

void GetMountMonsterViewModel::PlayUISEOf(const std::vector<int32_t>& sounds, int32_t rank) const {
    // Ranks count from 1. With three sounds, rank 3 plays index 2, while 0, negative ranks and 4
    // play nothing; testing for 1 first keeps a negative rank out of the unsigned cast.
    if (rank >= 1 && static_cast<std::size_t>(rank) <= sounds.size())
        PlayUISE(sounds[static_cast<std::size_t>(rank - 1)]);
}

void GetMountMonsterViewModel::PlayUISE(int32_t soundId) const {
    // An id of 0 stands for no sound.
    if (soundId != 0)
        SoundManager::PlaySEforUX(soundId);
}

} // namespace Velk
