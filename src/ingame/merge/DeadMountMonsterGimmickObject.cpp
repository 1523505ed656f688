/*
 * Runs the merge with a defeated monster, from lying it down to fading it out. Initialize starts
 * the loading, which leads to the lying motion and then to the Ready state, where the player can
 * call up the merge button. A press or an outside call starts MergeRoutine, which pauses the
 * quest, sends the pairing request on a success, plays the effects, takes the success or failure
 * branch, fades and finishes. The state gates the entry points, while counters shared with
 * callbacks let the success branch wait for screens and answers.
 */
#include "ingame/merge/DeadMountMonsterGimmickObject.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/Placeholders.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/targeting/Targeting.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/Clock.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "framework/scene/GameScene.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/gimmicks/hud/MergeMountMonsterGimmickInfo.h"
#include "ingame/gimmicks/hud/MergeMountMonsterSequenceData.h"
#include "ingame/merge/GetMountMonsterPopupScene.h"
#include "ingame/merge/IMergeSituationActivator.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/progress/BreederMissionApis.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/tutorial/ClientFirstTimeTutorial.h"
#include "outgame/tutorial/TutorialController.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/graphics/GlobalGraphicsConfig.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(DeadMountMonsterGimmickObject) {}

namespace {

// Without a scene manager the event is dropped, so callers need not know whether the play screens
// exist.
void DispatchScene(const Value& event, const Value& param = {}) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, param);
}

Ptr<InGameSituationManager> Situations() {
    return InGameManager::IsValid() ? InGameManager::I()->Situation() : nullptr;
}

/// Counts outstanding steps of the success performance down to 0.
struct Counter final : Object {
    int count = 0;
};

/// The merge result screen, once it has shown.
struct ResultScene final : Object {
    Handle<SceneManagement::GameScene> scene;
};

} // namespace

// ---- Set-up ----

void DeadMountMonsterGimmickObject::Initialize(int32_t mapEnemyId, bool isSuccess, const Ptr<DropItemModel>& dropItem,
                                               const Handle<Character>& monster,
                                               const Ptr<MergeMountMonsterSequenceData>& sequence) {
    m_State = State::Init;
    m_MapEnemyId = mapEnemyId;
    m_DropItem = dropItem;
    m_TargetMonster = monster;
    m_IsSuccess = isSuccess;
    m_SequenceData = sequence;
    StartRoutine(LoadRoutine());
    GetSceneObject()->SetLayer(LAYER);
    m_GimmickInfo = Make<MergeMountMonsterGimmickInfo>(mapEnemyId, monster);
    m_GimmickInfo->onStartMerge.Add(this, &DeadMountMonsterGimmickObject::OnPressMerge);
    if (dropItem && !dropItem->Contents.empty() && sequence) {
        // The offsets are indexed by mount type less one, taken from the first mount monster in
        // the drop: type 3 reads entry 2. Without such an item, or without its master record,
        // entry 0 is used.
        int index = 0;
        for (const Ptr<GeneralItemModel>& item : dropItem->Contents) {
            if (!item || item->Type != GeneralItemType::MountMonster)
                continue;
            if (const Ptr<MountMonsterModel> master = item->GetMountMonster())
                index = static_cast<int>(master->MountType) - 1;
            break;
        }
        const Ptr<EnemyParameter> enemy = monster ? EnemyParameter::Of(*monster) : nullptr;
        const EnemySize size = enemy && enemy->EnemyUnitModel ? enemy->EnemyUnitModel->EnemySize : EnemySize{};
        const auto& offsets = sequence->MountTypePopUIOffsets();
        // A size of 0 stands for no known enemy size here, and a mount type of 0 would give index
        // -1; in both cases the menu keeps its own height.
        if (static_cast<int>(size) > 0 && index >= 0 && index < static_cast<int>(offsets.size()))
            m_GimmickInfo->overrideMenuPositionOffsetY =
                MergeMountMonsterSequenceData::GetEnemySizeOffset(offsets[static_cast<std::size_t>(index)], size);
    }
    m_Transparency = 1;
    const float deadDuration = GraphicsManager::IsValid() && GraphicsManager::I()->GlobalConfig()
                                   ? GraphicsManager::I()->GlobalConfig()->deadDuration
                                   : GlobalGraphicsConfig().deadDuration;
    // The fade rate is the inverse of the duration: 2 seconds give 0.5 per second. A duration of 0
    // or less would divide by zero or count upwards, so the rate is then 1, a fade of one second.
    m_TransparencyPerSec = deadDuration > 0 ? 1 / deadDuration : 1;
    if (monster && monster->Physics()) {
        monster->Physics()->SetEnableCharacterController(true);
        monster->Physics()->SetEnablePushback(false);
        monster->Physics()->SetDontRecievePush(true);
    }
}

Routine DeadMountMonsterGimmickObject::LoadRoutine() {
    // The effects are loaded before anything else, because the performance later plays them by the
    // hash of their names.
    if (EffectManager::IsValid())
        co_await EffectManager::I()->LoadEffect(
            std::vector<std::string>{MERGE_EFFECT_ENEMY, MERGE_EFFECT_PLAYER, MERGE_SUCCESS_EFFECT_ENEMY});
    m_Collider = GetComponent<SphereCollider>();
    // A collider already on the object keeps its own radius and trigger setting; the values below
    // apply to one added here.
    if (!m_Collider) {
        m_Collider = GetSceneObject()->AddComponent<SphereCollider>();
        m_Collider->SetRadius(INTERACT_RANGE);
        m_Collider->SetTrigger(true);
    }
    if (GraphicsManager::IsValid())
        m_Material = GraphicsManager::I()->LoadCommonAsset<Material>(MATERIAL_ASSET_NAME);
    // Comes after the material is loaded, since LayMaterial does nothing without it and lying down
    // is what lays it on the monster.
    co_await LieDownRoutine();
}

Routine DeadMountMonsterGimmickObject::LieDownRoutine() {
    const Handle<Character> monster = m_TargetMonster;
    if (!monster)
        co_return;
    // Waits for the death motion to reach its loop. A monster that has gone back to an idle motion
    // would never get there, so that ends the wait too. The handle is tested again after each
    // frame because the monster can vanish while the routine is suspended.
    while (monster && !monster->IsPlayingSequence(MotionKey::DeadLoop)) {
        co_await NextFrame();
        if (monster &&
            (monster->IsPlayingSequence(MotionKey::Idle) || monster->IsPlayingSequence(MotionKey::MergeIdle)))
            break;
    }
    if (!monster)
        co_return;
    if (const Ptr<Targeting>& targeting = monster->GetTargeting())
        targeting->SetTarget(Handle<ITargetable>(GetSceneObject()->AddComponent<DummyCurrentPlayerTarget>()));
    // With a rise motion, the material and the tutorial check wait for its callback, which reads
    // the target anew because it may be gone by then. Without one, both follow at once, as a
    // looping motion has no end to wait for.
    if (HasMotion(static_cast<int>(MotionKey::MergeDeadRise))) {
        monster->PlayAnimation(MotionKey::MergeDeadRise, -1, 0, false, 0,
                               {this,
                                [this] {
                                    LayMaterial(m_TargetMonster);
                                    TutorialCheck();
                                }},
                               nullptr);
    } else {
        monster->PlayAnimation(MotionKey::DownFaceUpLoop, -1, 0, false, 0, nullptr, nullptr);
        LayMaterial(monster);
        TutorialCheck();
    }
}

void DeadMountMonsterGimmickObject::TutorialCheck() {
    // When the tutorial shows, Ready waits for its callback; otherwise it is set below. Both
    // places test for Init first, because an outside call may have started the merge in the
    // meantime, and going back to Ready would let a second one begin.
    const bool shown =
        ClientFirstTimeTutorial::CheckTutorial(SaveData::Key::TutorialPairing, {this, [this] {
                                                                                    if (m_State == State::Init)
                                                                                        m_State = State::Ready;
                                                                                }});
    if (!shown && m_State == State::Init)
        m_State = State::Ready;
}

void DeadMountMonsterGimmickObject::ActivateCollider() {
    if (m_Collider)
        m_Collider->SetEnabled(true);
}

void DeadMountMonsterGimmickObject::WhenDestroyed() {
    onDestroyEvent();
    ContactWhileInteractionObject::WhenDestroyed();
}

// ---- Interaction ----

Handle<Character> DeadMountMonsterGimmickObject::PlayerCharacter() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

bool DeadMountMonsterGimmickObject::CanInteractByParam(const Handle<Character>& character) {
    const Handle<Character> player = PlayerCharacter();
    // Tested on the character that is the player's current one, so any other character in range
    // never gets the button.
    return m_State == State::Ready && player && character == player && IsInFrontOfCamera();
}

void DeadMountMonsterGimmickObject::BeginInteraction(const Handle<Character>& /*character*/, bool /*isRemoteExecute*/) {
    if (m_State == State::Ready)
        DispatchScene(InGameScene::MergeEvent::ShowMergeButtonPop, Value(m_GimmickInfo));
}

void DeadMountMonsterGimmickObject::EndInteraction(const Handle<Character>& character, bool /*isRemoteExecute*/) {
    // Unlike BeginInteraction this does not look at the state, so the button also goes away when
    // the player leaves after the merge has moved on.
    if (character && character == PlayerCharacter())
        DispatchScene(InGameScene::MergeEvent::HideMergeButtonPop, Value(m_MapEnemyId));
}

void DeadMountMonsterGimmickObject::OnPressMerge() {
    // MergeRoutine begins by setting Merging, so a further press during or after the performance
    // is turned away here.
    if (m_State != State::Init && m_State != State::Ready)
        return;
    const bool questRunning = QuestManager::IsValid() && QuestManager::I()->QuestStage();
    const Ptr<InGameSituationManager> situations = Situations();
    const bool completed = situations && situations->IsActive(InGameSituation::QuestComplete);
    const bool paused = GameManager::IsValid() && GameManager::I()->IsPausing();
    // A press counts only while a quest stage runs that is neither complete nor paused. The -1
    // means no extra wait, since MergeRoutine waits just for values above 0.
    if (questRunning && !completed && !paused)
        StartRoutine(MergeRoutine(-1));
}

void DeadMountMonsterGimmickObject::RunMergeByOutside() {
    // Init is accepted as well, so the merge can start before the monster has finished lying down.
    // The quest tests of OnPressMerge do not apply on this path.
    if (m_State != State::Init && m_State != State::Ready)
        return;
    StartRoutine(MergeRoutine(m_SequenceData ? m_SequenceData->WaitTimeAfterBossMerge() : 0));
}

void DeadMountMonsterGimmickObject::RunMergeCancelByOutside() {
    // Cancelling skips the whole performance: no quest pause, no situation and no request, just
    // the fade and the finish.
    StartRoutine(CancelRoutine());
}

Routine DeadMountMonsterGimmickObject::CancelRoutine() {
    co_await FadeOutRoutine();
    Finish();
}

// ---- The performance ----

void DeadMountMonsterGimmickObject::SetupSituation() {
    // The activator is pinned for the length of the call, and nothing happens when it is gone or
    // does not implement the interface. The cast removes const because the pinned pointer is to a
    // const object and the interface's call is not const.
    if (const Ptr<const Object> owner = m_SituationActivator.Pin())
        if (auto* activator = dynamic_cast<IMergeSituationActivator*>(const_cast<Object*>(owner.Get())))
            activator->SetupMergeSituation();
}

void DeadMountMonsterGimmickObject::ReleaseSituation() {
    if (const Ptr<const Object> owner = m_SituationActivator.Pin())
        if (auto* activator = dynamic_cast<IMergeSituationActivator*>(const_cast<Object*>(owner.Get())))
            activator->ReleaseMergeSituation();
}

Routine DeadMountMonsterGimmickObject::MergeRoutine(float extraWait) {
    // Set before the first wait, so that from here on the other ways into a merge are closed.
    m_State = State::Merging;
    if (QuestManager::IsValid())
        QuestManager::I()->PauseQuest();
    if (const Ptr<InGameSituationManager> situations = Situations())
        situations->Activate(InGameSituation::MergeDirection);
    SetupSituation();
    // Sent ahead of the effects, so that the answer can arrive while they play; SuccessRoutine
    // waits for it only near its end.
    if (m_IsSuccess)
        SendPairingRequest();
    co_await MergeEffectRoutine();
    if (m_IsSuccess)
        co_await SuccessRoutine();
    else
        co_await FailureRoutine();
    co_await FadeOutRoutine();
    // Undoes the PauseQuest from the start of the routine. It and the situation's end come after
    // the fade, so the quest stands still until the monster has faded.
    if (QuestManager::IsValid())
        QuestManager::I()->ResumeQuest(-1);
    if (const Ptr<InGameSituationManager> situations = Situations())
        situations->Deactivate(InGameSituation::MergeDirection);
    DispatchScene(InGameScene::MergeEvent::HideMergeButtonPop, Value(m_MapEnemyId));
    // SuccessRoutine leaves BootTutorial as its message to this line. It has to be read before
    // Finish, which overwrites the state.
    if (m_State == State::BootTutorial && GameManager::IsValid() && GameManager::I()->TutorialCtrl())
        GameManager::I()->TutorialCtrl()->StartQuestUITutorial(TutorialType::EndFreeWalkQuest);
    if (extraWait > 0)
        co_await WaitSeconds(extraWait);
    Finish();
}

void DeadMountMonsterGimmickObject::Finish() {
    // Listeners are told first, while the object is still active and its state is not yet
    // Finished.
    onFinished();
    GetSceneObject()->SetActive(false);
    m_State = State::Finished;
}

void DeadMountMonsterGimmickObject::SendPairingRequest() {
    // Without a network no request is made; SuccessRoutine then waits for none, finds an empty id
    // and closes without the popup.
    if (!NetworkManager::IsValid())
        return;
    const Handle<QuestManager> quests = QuestManager::IsValid() ? QuestManager::I() : nullptr;
    const Ptr<QuestStageModel> stage = quests ? quests->QuestStage() : nullptr;
    const bool freeWalkField =
        stage && stage->QuestType == QuestType::FreeWalkQuest && stage->StageType == QuestStageType::Field;
    // A field stage of a free walk has its own request, made by the quest manager. Any other
    // stage, and a missing one, uses the general pairing request.
    if (freeWalkField) {
        const Ptr<FreeWalkQuestPairingApi> api = quests->CreateFreeQuestMergePayoffApi();
        api->Param->PairingMapEnemyId = m_MapEnemyId;
        m_FreeWalkPairingRequest = NetworkManager::I()->Request(api, true);
        quests->UpdateFreeWalkQuestObtainRewards();
        // The request is kept twice: typed, so that TakePairingAnswer can read its fields, and as
        // a plain future, so that SuccessRoutine can wait without knowing which kind was sent.
        m_PairingRequest = m_FreeWalkPairingRequest;
        return;
    }
    const auto api = Make<QuestPairingApi>();
    api->Param->PairingMapEnemyId = m_MapEnemyId;
    m_QuestPairingRequest = NetworkManager::I()->Request(api, true);
    m_PairingRequest = m_QuestPairingRequest;
}

void DeadMountMonsterGimmickObject::TakePairingAnswer() {
    // Used for either kind of answer. An empty id is stored but not added to the quest's list, and
    // SuccessRoutine treats it as nothing to show.
    const auto take = [this](const std::string& id, bool isNew) {
        m_MergeUserMountMonsterId = id;
        m_IsNewMergeMountMonster = isNew;
        if (QuestManager::IsValid() && !id.empty())
            QuestManager::I()->AddGetMountMonsterList(id);
    };
    // A request that failed or brought no value is passed over, which leaves the id as it was.
    if (m_QuestPairingRequest && m_QuestPairingRequest->Succeeded() && m_QuestPairingRequest->GetValue())
        take(std::string(m_QuestPairingRequest->GetValue()->UserMountMonsterId),
             m_QuestPairingRequest->GetValue()->IsNew);
    if (m_FreeWalkPairingRequest && m_FreeWalkPairingRequest->Succeeded() && m_FreeWalkPairingRequest->GetValue())
        take(std::string(m_FreeWalkPairingRequest->GetValue()->UserMountMonsterId),
             m_FreeWalkPairingRequest->GetValue()->IsNew);
    // Dropping both requests keeps a later call from adding the same monster to the list again.
    m_QuestPairingRequest = nullptr;
    m_FreeWalkPairingRequest = nullptr;
}

Routine DeadMountMonsterGimmickObject::MergeEffectRoutine() {
    // Started beside this routine and not awaited, so the monster changes size while the effects
    // below play.
    StartRoutine(ScalingRoutine());
    const Handle<Character> monster = m_TargetMonster;
    const Handle<Character> player = PlayerCharacter();
    EffectLease enemyEffect;
    if (EffectManager::IsValid() && monster) {
        const Handle<Transform> at = monster->GetTransform();
        enemyEffect = EffectManager::I()->PlayAndTrackParent(EffectManager::NameToHash(MERGE_EFFECT_ENEMY),
                                                             at->Position(), at->Rotation(), Vector3::One(), at);
        if (player)
            EffectManager::I()->Play(EffectManager::NameToHash(MERGE_EFFECT_PLAYER), player->GetTransform()->Position(),
                                     player->GetTransform()->Rotation());
    }
    m_GimmickInfo->InvokeStartMergeUIEffect();
    SoundManager::PlaySE(MERGE_START_SE, 1, 1, false, monster ? monster->GetTransform() : nullptr);
    co_await WaitSeconds(m_SequenceData ? m_SequenceData->ApplyCharacterMaterialTime() : 0);
    // The player wears the material from here until the effect stops emitting. The monster has had
    // it since it lay down, so the resets below cover both.
    LayMaterial(player);
    // Also ends at once when there is no effect, for instance because the effect manager or the
    // monster is missing.
    while (enemyEffect && enemyEffect->IsEmitting())
        co_await NextFrame();
    m_GimmickInfo->InvokeFinishMergeUIEffect();
    ResetMaterial(player);
    ResetMaterial(m_TargetMonster);
}

Routine DeadMountMonsterGimmickObject::ScalingRoutine() {
    const Handle<Character> monster = m_TargetMonster;
    if (!monster || !m_SequenceData)
        co_return;
    const Ptr<EnemyParameter> enemy = EnemyParameter::Of(*monster);
    const EnemySize size = enemy && enemy->EnemyUnitModel ? enemy->EnemyUnitModel->EnemySize : EnemySize{};
    const Curve& curve = m_SequenceData->GetScalingCurve(size);
    const float start = monster->GetTransform()->LocalScale().x;
    const float end = m_SequenceData->ScalingTarget();
    const float total = m_SequenceData->ScalingTotalTimeSec();
    for (float t = 0; t < total && monster; t += Clock::DeltaTime()) {
        const float c = std::clamp(curve.Evaluate(t / total), 0.0f, 1.0f);
        // The curve gives the share of the starting size that is left: 1 is the start and 0 the
        // target. From 2 to 1 with a curve value of 0.25, the scale is 1 + (2 - 1) * 0.25 = 1.25.
        const float scale = end + (start - end) * c;
        monster->GetTransform()->SetLocalScale({scale, scale, scale});
        co_await NextFrame();
    }
    // Sets the exact target, because the last frame of the loop falls short of the full time. With
    // a total of 0 the loop never runs and this is the whole change.
    if (monster)
        monster->GetTransform()->SetLocalScale({end, end, end});
}

Routine DeadMountMonsterGimmickObject::SuccessRoutine() {
    const auto counter = Make<Counter>();
    // One step is outstanding at first, the result screen. Later the popup adds one and the
    // mission list another, so the count goes 1, 0, then 1 or 2, and back to 0; each callback
    // takes off its own.
    counter->count = 1;
    const auto resultScene = Make<ResultScene>();
    // The callback holds the counter and the scene holder by pointer, so it can still write to
    // them if it comes late.
    const Action<Handle<SceneManagement::GameScene>> onResult{
        counter, [counter, resultScene](const Handle<SceneManagement::GameScene>& scene) {
            resultScene->scene = scene;
            --counter->count;
        }};
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    // Without play's screens no result screen shows, and nothing is waited for.
    if (!scenes || !scenes->Dispatch(InGameScene::MergeEvent::ShowMergeSuccess, Value(onResult)))
        --counter->count;
    const Handle<Character> monster = m_TargetMonster;
    SoundManager::PlaySE(MERGE_SUCCESS_JINGLE, 1, 1, false, monster ? monster->GetTransform() : nullptr);
    if (GameManager::IsValid())
        GameManager::I()->Pause(false);
    const auto motionEnded = Make<Counter>();
    if (monster) {
        const MotionKey motion =
            HasMotion(static_cast<int>(MotionKey::MergeSuccess)) ? MotionKey::MergeSuccess : MotionKey::RiseFaceUp;
        // Both callbacks set the same mark, so either one ends the wait. If the motion did not
        // start, no callback is counted on and the mark is set here. It is assigned and not added
        // to, so a second callback changes nothing.
        if (!monster->PlayAnimation(motion, -1, 0, false, 0, {motionEnded, [motionEnded] { motionEnded->count = 1; }},
                                    {motionEnded, [motionEnded] { motionEnded->count = 1; }}))
            motionEnded->count = 1;
    } else {
        motionEnded->count = 1;
    }
    EffectLease success;
    if (EffectManager::IsValid() && monster)
        success = EffectManager::I()->Play(EffectManager::NameToHash(MERGE_SUCCESS_EFFECT_ENEMY),
                                           monster->GetTransform()->Position(), monster->GetTransform()->Rotation());
    // One allowance covers both the start of the effect and the end of the motion: if the effect
    // takes 2 seconds to start, the motion has TIMEOUT_TIME less 2 left. Once it is overrun, the
    // motion is not waited for at all.
    float budget = TIMEOUT_TIME;
    while (success && !success->IsPlaying()) {
        co_await NextFrame();
        budget -= Clock::DeltaTime();
        if (budget < 0) {
            success->Stop();
            break;
        }
    }
    // The wait for the result screen has no time limit and takes nothing from the allowance.
    co_await WaitUntil([counter] { return counter->count <= 0; });
    while (motionEnded->count == 0 && budget >= 0) {
        co_await NextFrame();
        budget -= Clock::DeltaTime();
    }
    const Ptr<IFuture<>> request = m_PairingRequest;
    // The answer decides what is shown next, so the routine holds here, without a time limit,
    // until the request has completed.
    if (request)
        co_await WaitUntil([request] { return request->Completed(); });
    TakePairingAnswer();
    m_PairingRequest = nullptr;
    ReleaseSituation();
    const Handle<SceneManagement::GameScene> shown = resultScene->scene;
    // The id is looked up among the user's own records, so the popup needs the registry to hold
    // the new monster already.
    const Ptr<UserMountMonsterModel> record =
        m_MergeUserMountMonsterId.empty() ? nullptr
                                          : Database::I().UserMountMonsters().FindByKey(m_MergeUserMountMonsterId);
    if (!record) {
        // Nothing to show, or an answer naming a monster the registry does not hold: the result screen closes and
        // play goes on, as the popup's end would have it.
        m_MergeUserMountMonsterId.clear();
        if (shown)
            shown->Complete();
        if (GameManager::IsValid())
            GameManager::I()->Resume();
        co_return;
    }
    // Counted before the popup is asked for, so that its completion cannot arrive ahead of its own
    // count. Without a result screen to change from, the completion is called directly below to
    // keep the count balanced.
    ++counter->count;
    const auto parameter = Make<GetMountMonsterPopupScene::SceneParameter>();
    parameter->userMountMonster = record;
    parameter->isNew = m_IsNewMergeMountMonster;
    parameter->OnComplete = {counter, [counter] { --counter->count; }};
    // The parameter already holds the record and the flag, so the id can go and is not taken up
    // again later.
    m_MergeUserMountMonsterId.clear();
    if (shown)
        shown->Change<GetMountMonsterPopupScene>(Value(parameter));
    else
        parameter->OnComplete();
    const auto missionCompleted = Make<Counter>();
    if (QuestManager::IsValid() && QuestManager::I()->HasTutorial(TutorialType::EndFreeWalkQuest) &&
        NetworkManager::IsValid()) {
        // The mission list is asked for just when the quest has the free walk's closing tutorial,
        // and it runs beside the popup; the wait below ends when both are done.
        ++counter->count;
        const auto api = Make<BreederMissionListApi>();
        api->Param->ContainsReceived = false;
        api->Param->ScrollIndex = 0;
        // A failed list is the network layer's to report; it counts as no completed mission.
        NetworkManager::I()->Request(api, true)->Observe(Action<Ptr<BreederMissionListResponse>, Error>(
            counter, [counter, missionCompleted](const Ptr<BreederMissionListResponse>& answer, const Error& error) {
                // Only the first mission in the list is looked at; the comparison is stored as 1
                // or 0.
                if (!error && answer && !answer->BreederMissions.empty() && answer->BreederMissions.front())
                    missionCompleted->count = answer->BreederMissions.front()->State == BreederMissionState::Completed;
                --counter->count;
            }));
    }
    co_await WaitUntil([counter] { return counter->count <= 0; });
    if (missionCompleted->count)
        m_State = State::BootTutorial;
}

Routine DeadMountMonsterGimmickObject::FailureRoutine() {
    // The situation is released before the wait, so whatever it held is given back while the
    // failure still shows. The failure motion is started but not awaited, so it plays during the
    // fade that follows.
    m_GimmickInfo->InvokeMergeFail({});
    ReleaseSituation();
    co_await WaitSeconds(m_SequenceData ? m_SequenceData->WaitTimeAfterMergeFailed() : 0);
    if (m_TargetMonster && HasMotion(static_cast<int>(MotionKey::MergeFailure)))
        m_TargetMonster->PlayAnimation(MotionKey::MergeFailure, -1, 0, false, 0, nullptr, nullptr);
}

Routine DeadMountMonsterGimmickObject::FadeOutRoutine() {
    while (m_Transparency > 0) {
        co_await NextFrame();
        // Clamped at 0, so the loop ends on exactly 0 and the renderer gets that last value. At a
        // rate of 0.5 a frame of 0.1 seconds takes off 0.05. A missing monster does not shorten
        // the countdown, so Finish comes at the same time either way.
        m_Transparency = std::max(0.0f, m_Transparency - m_TransparencyPerSec * Clock::DeltaTime());
        if (m_TargetMonster && m_TargetMonster->GetCharacterRenderer())
            m_TargetMonster->GetCharacterRenderer()->SetTransparency(m_Transparency);
    }
}

// ---- Materials and motions ----

void DeadMountMonsterGimmickObject::LayMaterial(const Handle<Character>& actor) const {
    // A missing material, actor or renderer is passed over, so callers can hand in a player or
    // monster that may be gone.
    if (m_Material && actor && actor->GetCharacterRenderer())
        actor->GetCharacterRenderer()->SetMaterialWithoutTexture(m_Material);
}

void DeadMountMonsterGimmickObject::ResetMaterial(const Handle<Character>& actor) {
    if (actor && actor->GetCharacterRenderer())
        actor->GetCharacterRenderer()->ResetMaterial();
}

bool DeadMountMonsterGimmickObject::HasMotion(int key) const {
    // With no monster or no sequence player the answer is no, which sends the callers to their
    // fallback motion or, after a failure, to none.
    const Ptr<SequencePlayer>& sequences = m_TargetMonster ? m_TargetMonster->GetSequencePlayer() : nullptr;
    return sequences && sequences->HasMotionKey(static_cast<MotionKey>(key), -1);
}

} // namespace Velk
