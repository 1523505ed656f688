/*
 * Prepares and plays a boss encounter direction. OnCreateSceneImpl caches the stage's enemy data,
 * marks the encounter as active, and gathers the commentator's voice and the episode or flight
 * settings before it opens the direction. OpenDirection passes the shared layout to Direction,
 * which runs an EncountDirectionController to its end and completes the scene.
 * OnCompleteDestroyScene releases the voice and clears the situation set at creation.
 */
#include "ingame/boss/BossEncountDirectionScene.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterParameter.h"
#include "actors/enemies/EnemyParameter.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "episode/EpisodeManager.h"
#include "episode/commands/AnimationCameraEpisodePreLoadParam.h"
#include "framework/futures/Future.h"
#include "ingame/boss/CoroutineHandler.h"
#include "ingame/boss/EncountDirectionController.h"
#include "ingame/boss/GeneralBossDirectionData.h"
#include "ingame/boss/UIEncountDirection.h"
#include "ingame/boss/UISkipButton.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/quests/QuestManager.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UIEncountDirectionSceneParam) {}
VELK_REGISTER(BossEncountDirectionScene) {
    // The event plays the line LoadCommon chose earlier.
    VELK_SCENE_EVENT(BossEncountDirectionScene::BOSS_ENCOUNT_COMMENTATORVOICE, PlayCommentatorVoice);
}

namespace {

using DirectionType = BossBattle::EncountDirectionType;

bool IsCutIn(DirectionType type) {
    return type == DirectionType::FieldBoss || type == DirectionType::SuddenPop;
}

// Null covers a missing character, parameter, enemy parameter or unit model, so callers need only
// test the result. The pointer owns nothing: callers read from it at once and do not store it.
const EnemyModel* EnemyRecordOf(const Handle<Character>& character) {
    if (!character || !character->Parameter())
        return nullptr;
    const Ptr<EnemyParameter> enemy = character->Parameter()->EnemyParameter.Pin();
    return enemy && enemy->EnemyUnitModel ? enemy->EnemyUnitModel->Enemy().Get() : nullptr;
}

void SetSituation(bool active) {
    const Ptr<InGameSituationManager> situation = InGameManager::IsValid() ? InGameManager::I()->Situation() : nullptr;
    if (situation)
        situation->SetActive(InGameSituation::BossEncount, active);
}

} // namespace

bool UIEncountDirectionSceneParam::IsHideInGameUI() const {
    return m_ShouldUIHide && !IsCutIn(DirectionType);
}

// The scene counts as Default only when it hides the HUD; a missing parameter or a cut-in kind
// makes it a Popup.
GameSceneType BossEncountDirectionScene::GetGameSceneType() const {
    const Ptr<UIEncountDirectionSceneParam> param = Param();
    return param && param->IsHideInGameUI() ? GameSceneType::Default : GameSceneType::Popup;
}

std::string BossEncountDirectionScene::EpisodeNameOf(const UIEncountDirectionSceneParam& param) {
    // The size test also protects front() below from an empty list.
    if (IsCutIn(param.DirectionType) || param.TargetEnemies.size() != 1)
        return {};
    const EnemyModel* record = EnemyRecordOf(param.TargetEnemies.front());
    return record ? std::string(record->PerformanceName) : std::string();
}

bool BossEncountDirectionScene::IsImmediatelySkip(const UIEncountDirectionSceneParam& param,
                                                  const std::string& episodeAssetName) {
    // The immediate skip applies to episodes only, so without one the enemies' skip behaviour is
    // not consulted.
    if (episodeAssetName.empty())
        return false;
    return std::ranges::any_of(param.TargetEnemies, [](const Handle<Character>& target) {
        const EnemyModel* record = EnemyRecordOf(target);
        return record && record->PerformanceSkipBehavior == EnemyPerformanceSkipBehavior::Fade;
    });
}

std::optional<int32_t> BossEncountDirectionScene::TryGetTargetGrade(const Ptr<EnemyDataSetModel>& dataSet,
                                                                    const EnemyUnitModel& unit) {
    const Ptr<EnemyModel> enemy = unit.Enemy();
    if (!dataSet || !enemy)
        return std::nullopt;
    // The first match wins: with entries for monster 7 at grade 2 and again at grade 3, the result
    // is 2. Null entries are passed over.
    for (const Ptr<MountMonsterEnemyModel>& entry : dataSet->MountMonsterEnemies)
        if (entry && entry->MonsterId == enemy->OriginalMonsterId)
            return entry->Grade;
    return std::nullopt;
}

// ---- Opening ----

Routine BossEncountDirectionScene::OnCreateSceneImpl() {
    const Ptr<UIEncountDirectionSceneParam> param = Param();
    if (QuestManager::IsValid() && QuestManager::I()->QuestStage())
        m_CachedDataSet = QuestManager::I()->QuestStage()->EnemyDataSet;
    SetSituation(true);
    // The value says whether the UI stays interactable: false when this direction hides the HUD,
    // true for a cut-in or a missing parameter.
    if (Manager())
        Manager()->Dispatch(InGameScene::Event::SetInteractableUI, Value(!(param && param->IsHideInGameUI())));
    m_EpisodeAssetName.clear();
    // The voice load starts before the episode load is awaited, so the two can overlap. Opening
    // waits for both.
    const Ptr<Future<>> voice = LoadCommon();
    co_await LoadEpisodeDirection();
    co_await WaitUntil([voice] { return voice->Completed(); });
    OpenDirection(m_EpisodeAssetName);
}

Ptr<Future<>> BossEncountDirectionScene::LoadCommon() {
    const Ptr<UIEncountDirectionSceneParam> param = Param();
    const EnemyModel* lead =
        param && !param->TargetEnemies.empty() ? EnemyRecordOf(param->TargetEnemies.front()) : nullptr;
    // Each early return hands back a future that has already succeeded, so the wait in
    // OnCreateSceneImpl passes straight through when there is no line to load.
    if (!lead || !m_CachedDataSet || !SoundManager::IsValid())
        return Future<>::FromSuccess();
    const auto first = std::ranges::find_if(m_CachedDataSet->NewMountMonsterEncounters,
                                            [lead](const Ptr<NewMountMonsterEncounterModel>& encounter) {
                                                return encounter && encounter->MonsterId == lead->OriginalMonsterId;
                                            });
    if (first == m_CachedDataSet->NewMountMonsterEncounters.end())
        return Future<>::FromSuccess();
    const int32_t voice = m_CommentVoiceCtl.RandomChoiceVoiceId((*first)->Rarity);
    // This is set before the preload finishes, and PlayCommentatorVoice tests only this value, not
    // the holder.
    m_CurrentCommentatorVoiceInfo = std::pair(COMMENTATOR_ID, voice);
    // A holder from an earlier load is released here, before the callback overwrites the field.
    ReleaseCommentatorVoice();
    const auto loaded = Make<Future<>>();
    SoundManager::PreloadVoice(COMMENTATOR_ID, voice,
                               {this, [this, loaded](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) {
                                    m_CommentatorVoiceSoundHolder = holder;
                                    // Success is reported whatever holder arrives, so a null one
                                    // does not hold up the direction.
                                    loaded->Success();
                                }});
    return loaded;
}

void BossEncountDirectionScene::ReleaseCommentatorVoice() {
    // The field is emptied before Release is called, so a repeated call does nothing.
    if (m_CommentatorVoiceSoundHolder)
        std::exchange(m_CommentatorVoiceSoundHolder, nullptr)->Release();
}

Routine BossEncountDirectionScene::LoadEpisodeDirection() {
    const Ptr<UIEncountDirectionSceneParam> param = Param();
    if (!param || IsCutIn(param->DirectionType))
        co_return;
    // Several targets use the flight settings whatever the kind, since the cut-in kinds have
    // already left above.
    if (param->TargetEnemies.size() > 1) {
        LoadGeneralDirectionData();
        co_return;
    }
    const std::string episode = EpisodeNameOf(*param);
    // An empty name means the lone boss has no episode or the target list is empty. Only
    // DungeonBoss then loads the flight settings; other kinds go on with neither.
    if (episode.empty()) {
        if (param->DirectionType == DirectionType::DungeonBoss)
            LoadGeneralDirectionData();
        co_return;
    }
    // A non-empty episode name proves there is exactly one target, so front() is valid here.
    const Ptr<EnemyParameter> enemy = EnemyParameter::Of(*param->TargetEnemies.front());
    const Ptr<EnemyUnitModel> unit = enemy ? enemy->EnemyUnitModel : nullptr;
    const EnemyModel* record = EnemyRecordOf(param->TargetEnemies.front());
    Ptr<Object> cameraVariant;
    // Only a mount monster with a grade in the stage's data gets a camera variant; otherwise a
    // null one is passed to the preload.
    if (unit && record && record->MonsterType == MonsterType::MountMonster)
        if (const std::optional<int32_t> grade = TryGetTargetGrade(m_CachedDataSet, *unit))
            cameraVariant = Make<AnimationCameraEpisodePreLoadParam>(*grade, unit->EnemySize);
    if (EpisodeManager::IsValid()) {
        const auto preloaded = Make<Future<>>();
        EpisodeManager::I()->PreLoadScript(episode, [preloaded] { preloaded->Success(); }, {cameraVariant});
        co_await WaitUntil([preloaded] { return preloaded->Completed(); });
    }
    // The name is stored only after the preload has completed. Until then it stays empty, which
    // OpenDirection and IsImmediatelySkip take to mean that no episode plays.
    m_EpisodeAssetName = episode;
}

void BossEncountDirectionScene::LoadGeneralDirectionData() {
    m_GeneralDirectionData = Resources::Load<GeneralBossDirectionData>(GENERAL_DIRECTION_PARAM);
    // A failed load is only logged; the null settings go on to the controller.
    if (!m_GeneralDirectionData)
        EngineLog::Error(std::string("[BossEncount] no camera flight settings at ") + GENERAL_DIRECTION_PARAM, this);
}

void BossEncountDirectionScene::OpenDirection(std::string episodeAssetName) {
    const Ptr<UIEncountDirectionSceneParam> param = Param();
    const Ptr<UIInstance> shared = GetSharedUI(SharedUIType::UIBossEncountDirection, 0);
    if (shared) {
        shared->Setup<UIEncountDirection>({this, [this, episodeAssetName](const Handle<UIEncountDirection>& ui) {
                                               // Direction starts from the setup callback because
                                               // it needs the layout's UI handle.
                                               StartRoutine(Direction(ui, episodeAssetName));
                                           }});
    }
    if (param && param->DirectionType == DirectionType::DungeonBoss && episodeAssetName.empty()) {
        UI()->Load(SKIP_BUTTON_UI, false, SKIP_BUTTON_PRIORITY)
            ->Setup<UISkipButton>({this, [this](const Handle<UISkipButton>& button) {
                                       if (button)
                                           button->Setup({this, &BossEncountDirectionScene::Skip});
                                   }});
    }
}

void BossEncountDirectionScene::Skip() {
    // The button is loaded separately from the direction, so a press can come before the
    // controller exists and then does nothing.
    if (m_CurrentDirection)
        m_CurrentDirection->Skip();
}

Routine BossEncountDirectionScene::Direction(Handle<UIEncountDirection> ui, std::string episodeAssetName) {
    const Ptr<UIEncountDirectionSceneParam> param = Param() ? Param() : Make<UIEncountDirectionSceneParam>();
    if (param->IsHideInGameUI() && Manager())
        Manager()->Dispatch(InGameScene::Event::HideUI);
    // The controller is kept in a member, not a local, so that Skip can reach it while this
    // routine is waiting.
    m_CurrentDirection =
        Make<EncountDirectionController>(param->TargetEnemies, ui, m_CachedDataSet, m_GeneralDirectionData,
                                         param->onFinish, param->BattleEnemies, param->onStartEncountDirection);
    const bool immediatelySkip = IsImmediatelySkip(*param, episodeAssetName);
    const Ptr<CoroutineHandler> handler = m_CurrentDirection->CreateAndPlayDirectionHandler(
        this, param->DirectionType, episodeAssetName, immediatelySkip);
    co_await handler->WaitForCompletion();
    // Dispose clears the handler's OnSkip callbacks, so it has to follow the wait; earlier, a skip
    // would find none to call.
    handler->Dispose();
    // The same test guarded HideUI above, which keeps the hide and show events paired.
    if (param->IsHideInGameUI() && Manager())
        Manager()->Dispatch(InGameScene::Event::ShowUI);
    // Only a scene run by the app's own scene manager waits to be active again; under another
    // manager it completes straight away.
    if (AppGameSceneManager::I() && Manager() == AppGameSceneManager::I())
        co_await WaitUntil([this] { return IsActive(); });
    Complete();
}

// ---- Closing ----

void BossEncountDirectionScene::OnCompleteDestroyScene() {
    ReleaseCommentatorVoice();
    SetSituation(false);
}

bool BossEncountDirectionScene::PlayCommentatorVoice(const Value& /*param*/) {
    // With no line chosen nothing plays, yet the event still returns true.
    if (m_CurrentCommentatorVoiceInfo)
        SoundManager::PlayVoice(m_CurrentCommentatorVoiceInfo->first, m_CurrentCommentatorVoiceInfo->second, 0);
    return true;
}

} // namespace Velk
