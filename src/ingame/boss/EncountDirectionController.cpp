/*
 * Plays a boss encounter's opening as a coroutine and puts the game back into play afterwards. A
 * request enters through CreateAndPlayDirectionHandler, ShowDirection picks the routine for the
 * encounter kind, and a CoroutineHandler runs it on the owner. The camera flight and the episode
 * first pause AI and quest and hide the player's target ring, then wait, then undo those steps. A
 * skipped routine does not reach its own end steps, so SkipNormalDirection repeats them for
 * dungeon bosses. PauseAi and ResumeAi share the two controller lists, and the static functions at
 * the end compute camera positions from plain vectors.
 */
#include "ingame/boss/EncountDirectionController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterParameter.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "actors/companions/OptionMonsterController.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyParameter.h"
#include "app/scenes/AppGameSceneManager.h"
#include "combat/boss/BossBattleController.h"
#include "combat/boss/BossBattleSituation.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "episode/EpisodeManager.h"
#include "ingame/boss/CoroutineHandler.h"
#include "ingame/boss/GeneralBossDirectionData.h"
#include "ingame/boss/UIEncountDirection.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/hud/UIPlayerTarget.h"
#include "ingame/quests/QuestManager.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sound/SoundDef.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

constexpr float DEG_TO_RAD = 0.017453292f;

// Yields null while there is no camera manager, so callers test one handle instead of asking
// IsValid first.
Handle<CameraManager> Cameras() {
    return CameraManager::IsValid() ? CameraManager::I() : nullptr;
}

// Falls back to 60 degrees without a main camera, which keeps the framing distance computable.
float MainCameraFov() {
    const Handle<CameraManager> cameras = Cameras();
    const Handle<Camera> camera = cameras ? cameras->MainCamera() : nullptr;
    return camera ? camera->fieldOfView : 60;
}

Vector3 MainCameraPosition() {
    const Handle<CameraManager> cameras = Cameras();
    const Handle<Camera> camera = cameras ? cameras->MainCamera() : nullptr;
    return camera ? camera->GetTransform()->Position() : Vector3::Zero();
}

// Returns a borrowed pointer: the pin taken here ends with the call, so use the record at once and
// do not store it.
const EnemyModel* EnemyRecordOf(const Handle<Character>& character) {
    if (!character || !character->Parameter())
        return nullptr;
    const Ptr<EnemyParameter> enemy = character->Parameter()->EnemyParameter.Pin();
    return enemy && enemy->EnemyUnitModel ? enemy->EnemyUnitModel->Enemy().Get() : nullptr;
}

void PauseQuest() {
    if (QuestManager::IsValid())
        QuestManager::I()->PauseQuest(false);
}

void ResumeQuest() {
    if (QuestManager::IsValid())
        QuestManager::I()->ResumeQuest(-1);
}

Handle<Character> CurrentPlayer() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

// A null player leaves the camera's target as it is, but the camera still goes back to following.
// The target is set before the change so that the follow camera starts on the right character.
void ReturnCameraTo(const Handle<Character>& player, float duration, const Curve* curve) {
    const Handle<CameraManager> cameras = Cameras();
    if (!cameras)
        return;
    if (player)
        cameras->ChangeTargetCharacter(player);
    cameras->ChangeFollowCamera(duration, curve);
}

// Resets the transparency as well as the visibility, because FadeInBattleEnemies sets it to 0 and
// a visible renderer could otherwise stay see-through.
void ShowCharacter(const Handle<Character>& character) {
    if (!character)
        return;
    if (const Ptr<CharacterRenderer>& renderer = character->GetCharacterRenderer()) {
        renderer->SetVisible(true);
        renderer->ResetTransparency();
    }
}

} // namespace

// Without battle enemies (nullopt) the show and fade steps do nothing, just as with an empty list.
// NodeAttach is the one trajectory kind put on the list that ReleaseBullets hands over as its
// exceptions.
EncountDirectionController::EncountDirectionController(std::vector<Handle<Character>> targetEnemys,
                                                       Handle<UIEncountDirection> ui, Ptr<EnemyDataSetModel> enemyData,
                                                       Ptr<GeneralBossDirectionData> generalDirectionData,
                                                       Action<> onCameraAnimationFinish,
                                                       std::optional<std::vector<Handle<Character>>> battleEnemies,
                                                       Action<> onStartDirection)
    : m_TargetEnemys(std::move(targetEnemys)), m_EncountDirection(std::move(ui)),
      m_GeneralDirectionData(std::move(generalDirectionData)),
      m_OnCameraAnimationFinish(std::move(onCameraAnimationFinish)), m_BattleEnemies(std::move(battleEnemies)),
      m_OnStartDirection(std::move(onStartDirection)), m_EnemyData(std::move(enemyData)),
      EXTRUDE_BULLET{BulletTrajectoryKind::NodeAttach} {}

// ---- Choosing and running ----

Ptr<CoroutineHandler> EncountDirectionController::CreateAndPlayDirectionHandler(const Handle<Component>& owner,
                                                                                DirectionType type,
                                                                                const std::string& episodeAssetName,
                                                                                bool isImmediatelySkip) {
    // Must be stored before the handler is made: the handler starts the routine in its
    // constructor, and the episode routine starts its playback on m_Owner.
    m_Owner = owner;
    const auto handler = Make<CoroutineHandler>(owner, ShowDirection(type, episodeAssetName, isImmediatelySkip));
    // Only the dungeon boss routines pause AI and quest and hide the target ring, so only they
    // need this restoring step on a skip. The listener covers the flight and the episode alike.
    if (type == DirectionType::DungeonBoss)
        handler->OnSkip.Add(this, &EncountDirectionController::SkipNormalDirection);
    m_Handler = handler;
    return handler;
}

// An episode name counts for dungeon bosses only. DungeonBoss with a name plays the episode,
// DungeonBoss with an empty name flies the camera, and FieldBoss with a name still gets its
// cut-in.
Routine EncountDirectionController::ShowDirection(DirectionType type, std::string episodeAssetName,
                                                  bool isImmediatelySkip) {
    if (type == DirectionType::DungeonBoss && !episodeAssetName.empty())
        return EventBossDirection(std::move(episodeAssetName), isImmediatelySkip);
    switch (type) {
    case DirectionType::FieldBoss:
        return FieldDirection();
    case DirectionType::DungeonBoss:
        return NormalDirection();
    case DirectionType::SuddenPop:
        return SuddenPopDirection();
    default:
        return NoneDirection();
    }
}

// Does nothing once the handler is gone, since m_Handler does not keep it alive.
void EncountDirectionController::Skip() {
    if (const Ptr<CoroutineHandler> handler = m_Handler.Pin())
        handler->Skip();
}

// ---- The routines ----

Routine EncountDirectionController::NoneDirection() {
    // Both callbacks fire without a wait between them, start before finish, and the battle enemies
    // are made visible and their fog stopped in between.
    m_OnStartDirection();
    if (m_BattleEnemies) {
        for (const Handle<Character>& enemy : *m_BattleEnemies) {
            ShowCharacter(enemy);
            StopFogOf(enemy);
        }
    }
    m_OnCameraAnimationFinish();
    // With no co_await in the body, this statement is what makes the function a coroutine.
    co_return;
}

Routine EncountDirectionController::FieldDirection() {
    return CutInDirection(false);
}

Routine EncountDirectionController::SuddenPopDirection() {
    return CutInDirection(true);
}

// Shared body of the field and sudden-pop cut-ins. It leaves AI, quest and camera alone and shows
// the target enemies, not the battle enemies. Without a UI there is nothing to wait for, and the
// finish callback follows at once.
Routine EncountDirectionController::CutInDirection(bool suddenPop) {
    m_OnStartDirection();
    for (const Handle<Character>& target : m_TargetEnemys)
        ShowCharacter(target);
    SoundManager::PlaySE(static_cast<int32_t>(SE_ID::FIELD_BOSS_ENCOUNT));
    if (m_EncountDirection) {
        if (suddenPop)
            co_await m_EncountDirection->SuddenPopBossDirection(true);
        else
            co_await m_EncountDirection->FieldBossDirection(true);
    }
    m_OnCameraAnimationFinish();
}

// Runs the flight in a fixed order: pause the game, visit the fixed views, move onto the bosses,
// stay there, then give camera, AI and quest back. The waits set the pace, so it takes the same
// time when no camera manager exists.
Routine EncountDirectionController::NormalDirection() {
    if (m_EncountDirection)
        m_EncountDirection->Setup(m_TargetEnemys);
    if (!m_GeneralDirectionData || m_TargetEnemys.empty())
        co_return;
    const Ptr<GeneralBossDirectionData> data = m_GeneralDirectionData;
    if (m_EncountDirection)
        m_EncountDirection->SetupNewMountMonsterUi(FindNewMountMonster());

    // Kept for the whole flight: the fixed views are placed around this character and the camera
    // returns to it at the end.
    m_Player = CurrentPlayer();
    ShowPlayerTarget(false);
    PauseAi();
    PlayIdleMotion(false);
    PauseQuest();
    // Both UI routines are started without being awaited, so they run alongside the camera flight.
    if (m_EncountDirection) {
        m_EncountDirection->StartRoutine(m_EncountDirection->BlackFade(false));
        m_EncountDirection->StartRoutine(m_EncountDirection->NormalBossDirection(false));
    }
    m_OnStartDirection();
    // Read before the first camera change, because each fixed view sets its own field of view. The
    // value serves twice: it gives the framing distance for several bosses and is the base of the
    // final view, so 60 with a FovOffset of -10 ends at 50.
    const float startFov = MainCameraFov();
    const auto [bossPosition, bossLook] = CalcBossFraming(startFov);
    if (GraphicsManager::IsValid() && data->DoZoomBlur)
        GraphicsManager::I()->PlayZoomBlur(data->BlurPower, data->BlurRadius, data->BlurStartDuration,
                                           data->BlurKeepDuration, data->BlurEndDuration);

    const Handle<Character>& lead = m_TargetEnemys.front();
    // The direction from the camera's starting point to the first boss, flattened to the ground.
    // It is taken once, so all fixed views share the same axes even though the camera moves
    // between them.
    Vector3 toBoss = (lead ? lead->RootTransform()->Position() : Vector3::Zero()) - MainCameraPosition();
    toBoss.y = 0;
    const Vector3 forward = toBoss.Normalized();
    // The forward axis turned by 90 degrees on the ground: (0, 0, 1) gives (-1, 0, 0). With the
    // player at (10, 0, 10), up along y and an offset of (2, 1, -3), the camera stands at (8, 1,
    // 7).
    const Vector3 side(-forward.z, 0, forward.x);
    for (const GeneralBossDirectionData::FixCameraDirection& view : data->Directions) {
        // The player's position and up vector are read anew for each view, so a view starts from
        // where the player is by then.
        const Handle<Transform> player = m_Player ? m_Player->RootTransform() : nullptr;
        const Vector3 origin = player ? player->Position() : Vector3::Zero();
        const Vector3 up = player ? player->Up() : Vector3::Up();
        const Vector3 position =
            origin + forward * view.Pos_Offset.z + side * view.Pos_Offset.x + up * view.Pos_Offset.y;
        const Quaternion rotation = Quaternion::LookRotation(toBoss) * Quaternion::Euler(view.Euler_Offset);
        if (const Handle<CameraManager> cameras = Cameras())
            cameras->ChangeFixedCamera(position, rotation, view.Fov, view.Duration, &view.Curve, false);
        // Waits as long as the camera change was given, so the next view begins when this one
        // should have arrived. An empty list goes straight on to the bosses.
        co_await WaitSeconds(view.Duration);
    }
    if (const Handle<CameraManager> cameras = Cameras())
        cameras->ChangeFixedCamera(bossPosition + data->BossCameraPositionOffset,
                                   Quaternion::LookRotation(bossLook) * Quaternion::Euler(data->BossCameraEulerOffset),
                                   startFov + data->FovOffset, data->ToBossDuration, &data->ToBossAnimationCurve,
                                   false);
    ReleaseBullets();
    if (FightOf(lead)) {
        // The delayed call holds its own copy of the handle, as it can run after this routine and
        // its local reference have ended.
        const Handle<Character> fogTarget = lead;
        Tweens::DelayedCall(data->BossEffectStopDelay, {this, [fogTarget] { StopFogOf(fogTarget); }})->SetUnscaled();
    }
    // Starts together with the move onto the bosses but has its own length, so fade and camera
    // need not end at the same time.
    FadeInBattleEnemies(data->BossFadeInTime);
    co_await WaitSeconds(data->ToBossDuration);
    ResetPlayerCondition();
    co_await WaitSeconds(data->FaceBossDuration);
    // Makes the battle enemies fully visible before the black fade is taken away.
    ShowBattleEnemies();
    if (m_EncountDirection)
        co_await m_EncountDirection->BlackFadeOut(true);

    // SkipNormalDirection holds its own copy of these end steps. A step added here that undoes
    // something done above must be added there too, or a skip leaves it undone.
    m_OnCameraAnimationFinish();
    ShowPlayerTarget(true);
    ReturnCameraTo(m_Player, data->ToPlayerDuration, &data->ToPlayerAnimationCurve);
    ResumeAi();
    ResumeQuest();
}

// Can run at any point of the flight or the episode, so it relies on nothing the routine has
// reached: it asks for the current player again and accepts missing direction data.
void EncountDirectionController::SkipNormalDirection() {
    m_OnCameraAnimationFinish();
    ShowPlayerTarget(true);
    if (m_GeneralDirectionData)
        ReturnCameraTo(CurrentPlayer(), m_GeneralDirectionData->ToPlayerDuration,
                       &m_GeneralDirectionData->ToPlayerAnimationCurve);
    else
        ReturnCameraTo(CurrentPlayer(), -1, nullptr);
    // A skip can land in the middle of the fade-in, so the enemies are set to full visibility
    // here.
    ShowBattleEnemies();
    // Stops the fog at once instead of waiting for the flight's delayed call, which may not even
    // have been set up yet.
    if (!m_TargetEnemys.empty())
        StopFogOf(m_TargetEnemys.front());
    ResumeAi();
    ResumeQuest();
}

// Hands bullets, start callback and camera return to the episode as callbacks, then waits for the
// episode and runs the end steps. There is no camera call among those steps, because
// ResumeCameraFunc makes it.
Routine EncountDirectionController::EventBossDirection(std::string episodeName, bool isImmediatelySkip) {
    ShowPlayerTarget(false);
    PauseAi();
    PlayIdleMotion(false);
    PauseQuest();
    const Ptr<NewMountMonsterEncounterModel> newMonster = FindNewMountMonster();
    // No matching entry means the monster counts as known, and only then can the episode be
    // skipped. A lead boss with an entry gives known = false and CanSkip = false.
    const bool known = newMonster == nullptr;
    const auto episode = Make<EpisodeParameter>(episodeName, known);
    episode->CanSkip = known;
    episode->SetTransition(EpisodeTransitionType::None, EpisodeTransitionType::None);
    if (m_EncountDirection)
        m_EncountDirection->SetupNewMountMonsterUi(newMonster);
    // The lambda is stored in the episode it refers to, so it holds that episode weakly; a strong
    // pointer would form a cycle and keep the episode alive.
    episode->SkipAction(
        {this, [this, isImmediatelySkip, weakEpisode = Weak<EpisodeParameter>(episode)](const Ptr<EpisodeStatus>&) {
             const Ptr<EpisodeParameter> held = weakEpisode.Pin();
             if (isImmediatelySkip && held)
                 held->Transition.EndTransitionType = EpisodeTransitionType::Fade;
             if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
                 scenes->Dispatch(EpisodeParameter::COMPLETE_EPISODE_EVENT);
             if (m_EncountDirection)
                 m_EncountDirection->ImmediatelyEnd();
         }});
    // An immediate skip ignores the duration the episode passes and returns the camera with 0,
    // then restarts the idle motion afterwards. Otherwise the episode's own duration is used.
    if (isImmediatelySkip) {
        episode->ResumeCameraFunc({this, [this](float) { return ResumeCameraFunc(0); }});
        episode->OnAfterEpisode({this, [this](Ptr<EpisodeAfterParam>) { return OnAfterImmediateSkip(); }});
    } else {
        episode->ResumeCameraFunc({this, [this](float duration) { return ResumeCameraFunc(duration); }});
    }
    // Here the start callback waits until the episode really plays, unlike in the other routines,
    // which call it themselves.
    episode->OnCompleteLoad({this, [this] { ReleaseBullets(); }}).OnJustPlay({this, [this] { m_OnStartDirection(); }});
    RoutineHandle playing;
    // Playback is started as a routine of its own and awaited further down, so that the player's
    // effects and sequences can be cleared in between.
    if (EpisodeManager::IsValid() && m_Owner)
        playing = m_Owner->StartRoutine(EpisodeManager::I()->Play(episode));
    ResetPlayerCondition();
    co_await playing;
    ShowPlayerTarget(true);
    m_OnCameraAnimationFinish();
    ResumeAi();
    ResumeQuest();
    if (!m_TargetEnemys.empty())
        StopFogOf(m_TargetEnemys.front());
    ShowBattleEnemies();
}

Routine EncountDirectionController::ResumeCameraFunc(float duration) {
    if (const Handle<Character> player = CurrentPlayer())
        ReturnCameraTo(player, duration, nullptr);
    // Waits the full duration even without a player, which keeps the episode's timing the same.
    co_await WaitSeconds(duration);
}

Routine EncountDirectionController::OnAfterImmediateSkip() {
    PlayIdleMotion(true);
    co_return;
}

// ---- Common steps ----

void EncountDirectionController::PauseAi() {
    if (!CharacterManager::IsValid())
        return;
    // Remembers every controller it switches off, so that ResumeAi touches no others. The
    // companion controller is looked for first; a character that has one is not checked for an
    // enemy controller.
    for (const Handle<Character>& character : CharacterManager::I()->GetCharacterList()) {
        if (!character)
            continue;
        if (const Handle<OptionMonsterController> companion = character->GetComponent<OptionMonsterController>()) {
            companion->SetEnabled(false);
            m_OpmonControllers.push_back(companion);
        } else if (const Handle<EnemyController> enemy = character->GetComponent<EnemyController>()) {
            enemy->SetEnabled(false);
            m_EnemyControllers.push_back(enemy);
        }
    }
}

void EncountDirectionController::ResumeAi() {
    for (const Handle<EnemyController>& enemy : m_EnemyControllers) {
        // Characters can disappear during the performance, so each remembered handle is tested
        // before use.
        if (!enemy)
            continue;
        const Handle<Character> character = enemy->GetComponent<Character>();
        // Enemies marked IsRemote are not switched on here. A character without parameters counts
        // as not remote.
        const bool remote = character && character->Parameter() && character->Parameter()->IsRemote;
        if (!remote)
            enemy->SetEnabled(true);
    }
    for (const Handle<OptionMonsterController>& companion : m_OpmonControllers) {
        if (companion)
            companion->SetEnabled(true);
    }
    // Emptied so that a later call finds nothing to do, and a new PauseAi starts from clean lists.
    m_EnemyControllers.clear();
    m_OpmonControllers.clear();
}

void EncountDirectionController::PlayIdleMotion(bool immediate) {
    for (const Handle<Character>& target : m_TargetEnemys) {
        if (target)
            target->PlayAnimation(MotionKey::Idle, -1, 0, immediate, 0, nullptr, nullptr);
    }
}

// Asks for the current player instead of using m_Player, which the episode routine does not set.
void EncountDirectionController::ResetPlayerCondition() {
    const Handle<Character> player = CurrentPlayer();
    if (!player)
        return;
    if (const Ptr<CharacterEffectPlayer>& effects = player->EffectPlayer())
        effects->Clear();
    if (const Ptr<SequencePlayer>& sequences = player->GetSequencePlayer())
        sequences->Reset();
}

void EncountDirectionController::ReleaseBullets() {
    if (BulletManager::IsValid())
        BulletManager::I()->ReleaseAll(EXTRUDE_BULLET, false);
}

// Looks only at the first target enemy and returns the first entry whose id equals its
// OriginalMonsterId. Null covers missing data, a missing enemy record and no match alike; the
// episode routine reads each of them as a known monster.
Ptr<NewMountMonsterEncounterModel> EncountDirectionController::FindNewMountMonster() const {
    if (m_TargetEnemys.empty() || !m_EnemyData)
        return nullptr;
    const EnemyModel* lead = EnemyRecordOf(m_TargetEnemys.front());
    if (!lead)
        return nullptr;
    for (const Ptr<NewMountMonsterEncounterModel>& entry : m_EnemyData->NewMountMonsterEncounters) {
        if (entry && entry->MonsterId == lead->OriginalMonsterId)
            return entry;
    }
    return nullptr;
}

void EncountDirectionController::ShowBattleEnemies() {
    if (!m_BattleEnemies)
        return;
    for (const Handle<Character>& enemy : *m_BattleEnemies)
        ShowCharacter(enemy);
}

void EncountDirectionController::FadeInBattleEnemies(float duration) {
    if (!m_BattleEnemies)
        return;
    for (const Handle<Character>& enemy : *m_BattleEnemies) {
        const Ptr<CharacterRenderer> renderer = enemy ? enemy->GetCharacterRenderer() : nullptr;
        if (!renderer)
            continue;
        renderer->SetVisible(true);
        // Set to 0 right away, so the enemy does not appear at full opacity before the tween's
        // first step.
        renderer->SetTransparency(0);
        // The lambda's copy of the pointer keeps the renderer alive until the tween lets go of it.
        Tweens::FromTo(renderer.Get(), 0.0f, 1.0f, duration,
                       [renderer](float alpha) { renderer->SetTransparency(alpha); });
    }
}

// Gives null when any link is missing: the manager, the situation, the battle controller, the
// target or a fight for it.
Ptr<BossBattleSituation> EncountDirectionController::FightOf(const Handle<Character>& target) {
    const Ptr<InGameSituationManager> situation = InGameManager::IsValid() ? InGameManager::I()->Situation() : nullptr;
    const Ptr<BossBattleController> battles = situation ? situation->BossBattle() : nullptr;
    return battles && target ? battles->Find(target) : nullptr;
}

void EncountDirectionController::StopFogOf(const Handle<Character>& target) {
    if (const Ptr<BossBattleSituation> fight = FightOf(target))
        fight->StopFog();
}

void EncountDirectionController::ShowPlayerTarget(bool shown) {
    const Ptr<InGameUI> ui = InGameManager::IsValid() ? InGameManager::I()->UI() : nullptr;
    const Handle<UIPlayerTarget> target = ui ? ui->PlayerTarget() : nullptr;
    if (!target)
        return;
    if (shown)
        target->Show();
    else
        target->Hide();
}

// ---- Framing ----

std::pair<Vector3, Vector3> EncountDirectionController::CalcBossFraming(float fieldOfView) const {
    // Needs at least one target, because front() on an empty list is undefined; NormalDirection
    // has checked this before. With a single boss the look vector runs from the camera to the
    // boss's root and is not normalised.
    if (m_TargetEnemys.size() < 2) {
        const Handle<Character>& lead = m_TargetEnemys.front();
        const Vector3 position = CalcWholeVisibleCameraPosition(lead);
        return {position, (lead ? lead->RootTransform()->Position() : Vector3::Zero()) - position};
    }
    std::vector<Vector3> positions;
    std::vector<Vector3> statusPoints;
    for (const Handle<Character>& target : m_TargetEnemys) {
        if (!target)
            continue;
        positions.push_back(target->RootTransform()->Position());
        // Both lists must grow together, since CalcMultiBossFraming pairs them by index. A boss
        // without transforms uses its root position for both points.
        statusPoints.push_back(target->Transforms() ? target->Transforms()->StatusUIPosition() : positions.back());
    }
    const Handle<Character> player = m_Player ? m_Player : CurrentPlayer();
    return CalcMultiBossFraming(positions, statusPoints, player ? player->RootTransform()->Position() : Vector3::Zero(),
                                fieldOfView);
}

Vector3 EncountDirectionController::CalcWholeVisibleCameraPosition(const Handle<Character>& target) const {
    if (!target)
        return Vector3::Zero();
    const Handle<Transform> transform = target->RootTransform();
    std::optional<Bounds> bounds;
    // Merges the world bounds of all skinned renderers, inactive ones included: heights 0 to 2 and
    // 1 to 5 become 0 to 5. With no renderer the bounds stay empty and the overload uses the plain
    // distance.
    for (const Handle<SkinnedMeshRenderer>& renderer :
         target->GetSceneObject()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        const Bounds world = renderer->WorldBounds();
        bounds = bounds ? Bounds::FromMinMax(Vector3::Min(bounds->Min(), world.Min()),
                                             Vector3::Max(bounds->Max(), world.Max()))
                        : world;
    }
    return CalcWholeVisibleCameraPosition(transform->Position(), transform->Forward(), transform->LocalScale(), bounds,
                                          m_GeneralDirectionData->BossCameraDistance,
                                          m_GeneralDirectionData->BossCameraEuler);
}

// Fits a line through the positions on the ground and returns its normal, ignoring height. For (0,
// 0, 0) and (2, 0, 2) the mean is (1, 0, 1) and sxx = sxz = 2, so the normal is (1, 0, -1), or
// about (0.71, 0, -0.71) at unit length.
Vector3 EncountDirectionController::CalcEnemysDirection(const std::vector<Vector3>& positions, Vector3 reference) {
    if (positions.empty())
        return Vector3::Zero();
    float meanX = 0;
    float meanZ = 0;
    for (const Vector3& position : positions) {
        meanX += position.x;
        meanZ += position.z;
    }
    meanX /= static_cast<float>(positions.size());
    meanZ /= static_cast<float>(positions.size());
    float sxx = 0;
    float sxz = 0;
    for (const Vector3& position : positions) {
        sxx += (position.x - meanX) * (position.x - meanX);
        sxz += (position.x - meanX) * (position.z - meanZ);
    }
    // The separate case avoids dividing by zero when the bosses stand along x: (0, 0, 0) and (4,
    // 0, 0) give sxx = 8 and sxz = 0, hence (0, 0, -8).
    Vector3 normal = sxz == 0 ? Vector3(0, 0, -sxx) : Vector3(1, 0, -sxx / sxz);
    // Bosses on a line along z (or all on one spot) leave the least-squares normal undefined: face along x then.
    if (sxz == 0 && sxx == 0)
        normal = Vector3(1, 0, 0);
    const Vector3 direction = normal.Normalized();
    // A line has two opposite normals; the sign of the dot product picks the one on the
    // reference's side. At exactly 0 the computed one is kept.
    const float side = Vector3::Dot(direction, reference.Normalized());
    return side < 0 ? direction * -1.0f : direction;
}

// Both lists need the same length, as at() throws when a status point is missing. Take bosses at
// (-3, 0, 10) and (3, 0, 10) with status points at height 4, the player at the origin and 60
// degrees: the centre is (0, 2, 10), the facing (0, 0, 1) and the half width 3. The distance is (3
// + 5) / tan 30 = 13.86, so the camera stands at (0, 2, -3.86).
std::pair<Vector3, Vector3> EncountDirectionController::CalcMultiBossFraming(
    const std::vector<Vector3>& positions, const std::vector<Vector3>& statusUIPositions, Vector3 player,
    float fieldOfView) {
    Vector3 centre = Vector3::Zero();
    for (std::size_t i = 0; i < positions.size(); ++i)
        centre += (positions[i] + statusUIPositions.at(i)) * 0.5f;
    if (!positions.empty())
        centre = centre / static_cast<float>(positions.size());
    const Vector3 facing = CalcEnemysDirection(positions, Vector3(centre.x - player.x, 0, centre.z - player.z));
    // The facing turned by 90 degrees on the ground. Its y is 0, so height differences between a
    // boss and the centre add nothing to the width.
    const Vector3 across = Vector3(facing.z, 0, -facing.x).Normalized();
    float halfWidth = 0;
    for (const Vector3& position : positions)
        halfWidth = std::max(halfWidth, std::abs(Vector3::Dot(across, position - centre)));
    const float distance = std::abs((halfWidth + MULTI_BOSS_MARGIN) / std::tan(fieldOfView * 0.5f * DEG_TO_RAD));
    return {centre - facing * distance, facing};
}

// With the boss at the origin facing (0, 0, 1), scale 1, extents (1, 2, 1), distance 5 and 30
// degrees, the radius is 1 and reach is the length of (0, 2, 6), about 6.32. The camera then
// stands at about (0, 5.16, 5.48), in front of the boss and above it.
Vector3 EncountDirectionController::CalcWholeVisibleCameraPosition(Vector3 position, Vector3 forward,
                                                                   Vector3 localScale,
                                                                   std::optional<Bounds> worldBounds, float distance,
                                                                   float euler) {
    if (!worldBounds)
        return position + forward * distance;
    const Vector3 extents = worldBounds->extents;
    // Extents are half sizes, divided here by the local scale, so no component of the scale may be
    // 0. The larger of x and z is used, whichever way the boss is turned.
    const float radius = std::max(extents.x / localScale.x, extents.z / localScale.z);
    const Vector3 offset(0, extents.y / localScale.y, 0);
    const float reach = (offset + Vector3(forward.x, 0, forward.z) * (distance + radius)).Magnitude();
    const float angle = euler * DEG_TO_RAD;
    return position + offset + forward * (reach * std::cos(angle)) + Vector3::Up() * (reach * std::sin(angle));
}

} // namespace Velk
