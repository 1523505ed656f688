// The in-game scene's answers to what the field presents: the first meeting with a mount monster not identified yet,
// the banner of notable enemies met and the pick-up buttons of nearby gimmicks.

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/Placeholders.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/movement/LookDirection.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "actors/targeting/Targeting.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIManager.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "combat/boss/BossBattleController.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/Raycaster.h"
#include "ingame/flow/FirstEncountDirection.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/gimmicks/hud/GimmickButtonPopInfo.h"
#include "ingame/hud/UIGeneralButtonPop.h"
#include "ingame/hud/UIRankedEnemyEncount.h"
#include "ingame/map/MapManager.h"
#include "net/endpoints/farm/MountMonsterApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/encounter/UIUnidentifiedEnemyEncount.h"
#include "outgame/breeding/encounter/UIUnidentifiedEnemySearch.h"
#include "outgame/breeding/hatching/MountTypeAnimation.h"
#include "outgame/breeding/hatching/UnidentifiedMountMonsterDescriptionViewModel.h"
#include "outgame/settings/IngameSaveData.h"
#include "presentation/animation/ExternalController.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/ScreenshotBlur.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {
namespace {

// Null while there is no in-game manager, for instance during shutdown, so callers test the result
// before using it.
Ptr<InGameSituationManager> Situations() {
    return InGameManager::IsValid() ? InGameManager::I()->Situation() : nullptr;
}

/// The look and turn of a monster that faces the player through its first meeting.
constexpr float FACING_ROTATION_SPEED_LIMIT = 180;

} // namespace

// Prepares the search reticle and starts listening for first meetings. A repeated event finds the
// reticle's entry in the map and returns, which keeps the subscriptions single.
// DisposeFirstEncountUI takes that entry out again, after which a new set-up can run.
bool InGameScene::SetupFirstEncountUI(const Value&) {
    // Loaded once and kept: disposing of the reticle leaves the asset in place, so the next set-up
    // reuses it.
    if (!m_UnidentifiedMonsterAnimation && ResourceManager::IsValid())
        m_UnidentifiedMonsterAnimation = ResourceManager::I()->Load<MountTypeAnimation>(
            AssetPath::FarmHatching::NameData(UIUnidentifiedEnemyEncount::MOUNT_MONSTER_MOTION_ASSET));
    const std::string path = UIUnidentifiedEnemySearch::ASSET_PATH;
    if (m_TemporalyUIInstance.contains(path))
        return true;
    const Ptr<UIInstance> instance = UI()->LoadAndOpen(path, static_cast<int>(UIPriority::UIUnidentifiedEnemyEncount));
    // The reticle is opened ahead of time but stays hidden until OnActivateFirstEncountSituation
    // shows it.
    instance->Setup<UIUnidentifiedEnemySearch>({this, [instance](const Handle<UIUnidentifiedEnemySearch>& reticle) {
                                                    instance->SetVisible(false);
                                                    if (reticle)
                                                        reticle->HideImmediately();
                                                }});
    m_TemporalyUIInstance[path] = instance;
    if (const Ptr<InGameSituationManager> situations = Situations()) {
        m_FirstEncountSubscription = situations->onStartFirstEncountMountMonsterSituation.Subscribe(
            this, [this](const Ptr<NewMountMonsterEncounterModel>& encounter, const Handle<Character>& target) {
                OnActivateFirstEncountSituation(encounter, target);
            });
        // Bosses have a second way in: CheckAddBoss reports them as they are added, without the
        // reticle or the card.
        if (const Ptr<BossBattleController>& bosses = situations->BossBattle())
            m_AddBossSubscription =
                bosses->OnAddBoss.Subscribe(this, [this](const Handle<Character>& boss) { CheckAddBoss(boss); });
    }
    // The teardown unsubscribes only if the reticle's entry was still there. It is kept in a
    // member because UnsubscribeFirstEncount needs the same action to take it out of
    // onFinishScene.
    m_FirstEncountTeardown = {this, [this, path] {
                                  if (m_TemporalyUIInstance.erase(path) > 0)
                                      UnsubscribeFirstEncount();
                              }};
    onFinishScene.Add(m_FirstEncountTeardown);
    return true;
}

Ptr<UIInstance> InGameScene::TemporaryUI(const std::string& path) const {
    // A lookup with operator[] would insert an empty entry, and the contains checks in the set-up
    // methods would then take the part for open.
    const auto found = m_TemporalyUIInstance.find(path);
    return found != m_TemporalyUIInstance.end() ? found->second : nullptr;
}

Ptr<UIInstance> InGameScene::TakeTemporaryUI(const std::string& path) {
    const auto found = m_TemporalyUIInstance.find(path);
    if (found == m_TemporalyUIInstance.end())
        return nullptr;
    // The pointer is copied out before the erase, which destroys the entry that held it.
    const Ptr<UIInstance> instance = found->second;
    m_TemporalyUIInstance.erase(found);
    return instance;
}

bool InGameScene::DisposeFirstEncountUI(const Value&) {
    const Ptr<UIInstance> instance = TakeTemporaryUI(UIUnidentifiedEnemySearch::ASSET_PATH);
    // No entry means the reticle is already gone, so a repeated dispose starts no second closing
    // routine.
    if (!instance)
        return true;
    StartRoutine(RemoveUIInstanceRoutine(instance));
    UnsubscribeFirstEncount();
    return true;
}

void InGameScene::UnsubscribeFirstEncount() {
    m_FirstEncountSubscription.Dispose();
    m_AddBossSubscription.Dispose();
    // Taking the teardown out here keeps onFinishScene from gathering one more action with each
    // set-up and dispose.
    onFinishScene.Remove(std::exchange(m_FirstEncountTeardown, {}));
}

// Starts the direction of a first meeting: the reticle appears, monster and player are turned to
// each other and the card is loaded hidden. Card and reticle run side by side as two processes on
// one FirstEncountDirection. Each reports through the same endProcess, and once EndProcess returns
// true EndFirstEncountDirection decides whether the card is played. The target may be null; the
// steps that need it test for it.
void InGameScene::OnActivateFirstEncountSituation(const Ptr<NewMountMonsterEncounterModel>& encounter,
                                                  const Handle<Character>& target) {
    const Ptr<UIInstance> reticleInstance = TemporaryUI(UIUnidentifiedEnemySearch::ASSET_PATH);
    const Ptr<InGameSituationManager> situations = Situations();
    if (!CharacterManager::IsValid() || !reticleInstance || !situations || !encounter)
        return;
    reticleInstance->SetVisible(true);
    const auto direction = Make<FirstEncountDirection>();
    direction->encounter = encounter;
    direction->target = target;
    direction->reticle = reticleInstance->GetComponent<UIUnidentifiedEnemySearch>();
    // The direction holds its own listener: the listener must not hold the direction.
    direction->listener = {this, [weak = Weak<FirstEncountDirection>(direction)](const ISituationCondition& condition) {
                               if (const Ptr<FirstEncountDirection> pinned = weak.Pin())
                                   pinned->OnUpdateCondition(condition);
                           }};
    // EndFirstEncountDirection removes this same listener, which is why the direction keeps it.
    situations->AddOnUpdateCondition(direction->listener);

    const Handle<EnemyController> controller =
        target ? target->GetSceneObject()->GetComponent<EnemyController>() : nullptr;
    const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter();
    if (player && target) {
        // The monster is made to look at a target with its turning speed capped at 180, so it
        // turns round instead of snapping.
        if (const Ptr<LookDirection>& look = target->Look()) {
            look->UseTarget = true;
            look->EnableLimit = true;
            look->SetRotationSpeedLimit(FACING_ROTATION_SPEED_LIMIT);
            look->SetForwardAngleAxis(0);
        }
        // What it looks at is a DummyCurrentPlayerTarget placed on the monster's own object.
        // GetOrAddComponent reuses one left from an earlier call.
        if (const Ptr<Targeting>& targeting = target->GetTargeting())
            targeting->SetTarget(
                Handle<ITargetable>(target->GetSceneObject()->GetOrAddComponent<DummyCurrentPlayerTarget>()));
    }
    if (const Ptr<LockOnTargetingSelector> lockOn = player ? player->GetModule<LockOnTargetingSelector>() : nullptr) {
        direction->lockOn = lockOn;
        // With auto lock-on the player's selector takes the monster and may not switch away until
        // the direction ends. Otherwise only the camera is locked on, and cameraLockOn records
        // that this was done. The selector is stored in both cases.
        if (IngameSaveData::AutoLockonEnabled()) {
            lockOn->EnableLockOn(target);
            lockOn->IsEnableLockOnTargetChange = false;
        } else if (CameraManager::IsValid()) {
            CameraManager::I()->ChangeLockOnCharacter(target);
            direction->cameraLockOn = true;
        }
    }

    // The lambda holds the direction by value, so the direction lives for as long as the card or
    // the reticle still has a callback to make.
    const auto endProcess = [this, direction] {
        if (direction->EndProcess())
            EndFirstEncountDirection(direction);
    };
    // Counted before the card is loaded, so that the card's report has a process to end.
    direction->AddProcess();
    const std::string cardPath = UIUnidentifiedEnemyEncount::ASSET_PATH;
    const Ptr<UIInstance> cardInstance =
        UI()->LoadAndOpen(cardPath, static_cast<int>(UIPriority::UIUnidentifiedEnemyEncount));
    // Any gap on the way from the target to its unit model gives a null design, and the card is
    // set up with that.
    const Ptr<MonsterDesignModel> design = [&]() -> Ptr<MonsterDesignModel> {
        const Ptr<EnemyParameter> parameter = target ? EnemyParameter::Of(*target) : nullptr;
        return parameter && parameter->EnemyUnitModel ? parameter->EnemyUnitModel->Design : nullptr;
    }();
    cardInstance->Setup<UIUnidentifiedEnemyEncount>(
        {this, [this, cardInstance, encounter, design, endProcess](const Handle<UIUnidentifiedEnemyEncount>& card) {
             cardInstance->SetVisible(false);
             // A card that failed to load still ends its process; otherwise the direction would
             // wait for a report that cannot come.
             if (!card) {
                 endProcess();
                 return;
             }
             card->HideImmediately();
             const auto viewModel = Make<UnidentifiedMountMonsterDescriptionViewModel>();
             viewModel->Setup(*encounter);
             card->SetViewModel(viewModel);
             card->Setup(encounter, {this, endProcess}, m_UnidentifiedMonsterAnimation, design);
         }});
    // EndFirstEncountDirection looks for this entry to tell whether there is a card to play.
    m_TemporalyUIInstance[cardPath] = cardInstance;
    direction->AddProcess();
    // The reticle's process ends when its lock-on direction reports, or at once when there is no
    // reticle.
    if (direction->reticle)
        direction->reticle->StartLockOnDirection(target, {this, endProcess});
    else
        endProcess();

    // The motion is optional and not waited for: if the asset has not finished loading, the
    // monster simply keeps its pose. A non-null controller implies a non-null target, so the
    // target needs no test of its own here.
    if (m_UnidentifiedMonsterAnimation && m_UnidentifiedMonsterAnimation->IsSucceeded() && controller &&
        !controller->IsEnabled() && target->GetSequencePlayer()) {
        const Ptr<MountTypeAnimation>& motions = m_UnidentifiedMonsterAnimation->GetValue();
        if (const Ptr<AnimationClip> clip = motions ? motions->GetAnimationClip(encounter->MountType) : nullptr)
            target->GetSequencePlayer()->GetNonSequenceAnimationPlayer().Play(clip, -1, 0);
    }
}

// Runs when both processes have ended. With the ending Card it hands over to PlayFirstEncountCard
// and leaves the situation active; with another ending it clears up at once. If the situation
// manager has gone, for example, the ending is SkipCard: the reticle is hidden, the card is
// removed and the direction exits.
void InGameScene::EndFirstEncountDirection(const Ptr<FirstEncountDirection>& direction) {
    if (direction->lockOn)
        direction->lockOn->IsEnableLockOnTargetChange = true;
    const Ptr<InGameSituationManager> situations = Situations();
    if (situations)
        situations->RemoveOnUpdateCondition(direction->listener);
    const bool hasCard = static_cast<bool>(TemporaryUI(UIUnidentifiedEnemyEncount::ASSET_PATH));
    const FirstEncountDirection::Ending ending =
        situations ? FirstEncountDirection::EndingOf(*situations, hasCard, direction->wasAnnihilated)
                   : FirstEncountDirection::Ending::SkipCard;
    if (ending == FirstEncountDirection::Ending::Card) {
        PlayFirstEncountCard(direction);
        return;
    }
    if (situations)
        situations->Deactivate(InGameSituation::FirstEncountMountMonster);
    if (const Ptr<UIInstance> reticle = TemporaryUI(UIUnidentifiedEnemySearch::ASSET_PATH))
        reticle->SetVisible(false);
    // The card is loaded anew for each meeting and so is removed, while the reticle is only hidden
    // and stays in the map for the next one.
    if (const Ptr<UIInstance> card = TakeTemporaryUI(UIUnidentifiedEnemyEncount::ASSET_PATH))
        StartRoutine(RemoveUIInstanceRoutine(card));
    direction->Exit();
}

// Freezes play behind the card and starts its wipe. The caller must have made sure that the card's
// entry exists, since at() throws on a missing key. The pause and the blur images taken here are
// undone when CloseFirstEncountCard finishes.
void InGameScene::PlayFirstEncountCard(const Ptr<FirstEncountDirection>& direction) {
    const Handle<UIUnidentifiedEnemyEncount> card =
        m_TemporalyUIInstance.at(UIUnidentifiedEnemyEncount::ASSET_PATH)->GetComponent<UIUnidentifiedEnemyEncount>();
    if (GameManager::IsValid())
        GameManager::I()->Pause(true);
    if (UIManager::IsValid())
        direction->blur = UIManager::I()->CaptureBlurImage();
    if (card)
        card->CaptureBlurImage();
    if (direction->reticle)
        direction->reticle->StopLockOnDirection();
    // The encounter is reported as the card starts, and the direction does not wait for the
    // answer.
    RequestMountMonsterEncounter(direction->encounter->MountMonsterId);
    // Without the card component the closing starts directly, so that the pause is still lifted.
    if (card)
        card->PlayWipeDirection({this, [this, direction] { CloseFirstEncountCard(direction); }});
    else
        CloseFirstEncountCard(direction);
}

void InGameScene::CloseFirstEncountCard(const Ptr<FirstEncountDirection>& direction) {
    // The card reports once more as it is disabled on its removal.
    if (std::exchange(direction->isClosing, true))
        return;
    const Ptr<InGameSituationManager> situations = Situations();
    const Ptr<EnemyParameter> parameter = direction->target ? EnemyParameter::Of(*direction->target) : nullptr;
    const Ptr<EnemyModel> enemy = parameter && parameter->EnemyUnitModel ? parameter->EnemyUnitModel->Enemy() : nullptr;
    // Once shown, the monster leaves the monitored ones, so it is no longer treated as
    // unidentified.
    if (situations && enemy)
        situations->RemoveMonitoringUnidentifiedMonster(enemy->OriginalMonsterId);
    const Ptr<UIInstance> cardInstance = TemporaryUI(UIUnidentifiedEnemyEncount::ASSET_PATH);
    const Handle<UIUnidentifiedEnemyEncount> card =
        cardInstance ? cardInstance->GetComponent<UIUnidentifiedEnemyEncount>() : nullptr;
    // Undoes what the direction set up, after the card has wiped out or at once when there is no
    // card. The instance and the card are captured now because the map may hold something else by
    // the time the wipe ends.
    const auto wipedOut = [this, direction, cardInstance, card] {
        direction->Exit();
        if (GameManager::IsValid())
            GameManager::I()->Resume();
        // Asked for again and not captured, since the manager may have gone while the card was
        // wiping out.
        if (const Ptr<InGameSituationManager> each = Situations())
            each->Deactivate(InGameSituation::FirstEncountMountMonster);
        if (const Ptr<UIInstance> reticle = TemporaryUI(UIUnidentifiedEnemySearch::ASSET_PATH))
            reticle->SetVisible(false);
        if (cardInstance)
            cardInstance->SetVisible(false);
        if (card)
            card->ReleaseCaptureBlurImage();
        if (const Ptr<IScreenshotBlurHolder> blur = std::exchange(direction->blur, nullptr))
            blur->Release();
        if (cardInstance) {
            StartRoutine(RemoveUIInstanceRoutine(cardInstance));
            // The entry is dropped only if it is still this card: a later meeting may have stored
            // its own under the same path, and that one must stay.
            if (TemporaryUI(UIUnidentifiedEnemyEncount::ASSET_PATH) == cardInstance)
                TakeTemporaryUI(UIUnidentifiedEnemyEncount::ASSET_PATH);
        }
    };
    if (card)
        card->WipeOut({this, wipedOut});
    else
        wipedOut();
}

void InGameScene::RequestMountMonsterEncounter(int64_t mountMonsterId) {
    if (!NetworkManager::IsValid())
        return;
    const auto api = Make<MountMonsterEncounterApi>();
    api->Param->MountMonsterId = mountMonsterId;
    // The answer is not used: a failure takes the request layer's own way.
    NetworkManager::I()->Request(api, true);
}

// Reports an unidentified boss as soon as it is added, in a dungeon or shrine only. Other
// characters, and bosses whose monster is not being monitored, are passed over.
void InGameScene::CheckAddBoss(const Handle<Character>& character) {
    const Ptr<EnemyParameter> parameter = character ? EnemyParameter::Of(*character) : nullptr;
    if (!parameter || !parameter->IsBoss || !MapManager::IsValid() || !MapManager::I()->IsInDungeonOrShrine())
        return;
    const Ptr<EnemyModel> enemy = parameter->EnemyUnitModel ? parameter->EnemyUnitModel->Enemy() : nullptr;
    const Ptr<InGameSituationManager> situations = Situations();
    // Only a placeholder: the id is used solely after the lookup has succeeded and filled it.
    int64_t mountMonsterId = -1;
    if (!enemy || !situations ||
        !situations->TryGetMonitoringUndentifiedMountmonsterId(enemy->OriginalMonsterId, mountMonsterId))
        return;
    RequestMountMonsterEncounter(mountMonsterId);
    // Removed after the request, so that the same monster added again finds no monitored id and
    // sends nothing more.
    situations->RemoveMonitoringUnidentifiedMonster(enemy->OriginalMonsterId);
}

bool InGameScene::SetupEnemySizeEncountUI(const Value&) {
    const std::string path = UIRankedEnemyEncount::ASSETPATH;
    if (m_TemporalyUIInstance.contains(path))
        return true;
    // The banner is loaded ahead and kept hidden; ShowEnemyEncountUI makes it visible when an
    // enemy is met.
    const Ptr<UIInstance> instance = UI()->Load(path, false, static_cast<int>(UIPriority::UIEnemySizeEncount));
    instance->Setup<UIRankedEnemyEncount>({this, [instance](const Handle<UIRankedEnemyEncount>& banner) {
                                               if (!banner)
                                                   return;
                                               instance->SetVisible(false);
                                               banner->Setup();
                                           }});
    m_TemporalyUIInstance[path] = instance;
    // The scene lives from home to quest and back: a teardown kept past the release would pile up trip by trip.
    m_EnemySizeEncountTeardown = {this, [this, path] { m_TemporalyUIInstance.erase(path); }};
    onFinishScene.Add(m_EnemySizeEncountTeardown);
    return true;
}

bool InGameScene::ShowEnemyEncountUI(const Value& param) {
    const Ptr<UIInstance> instance = TemporaryUI(UIRankedEnemyEncount::ASSETPATH);
    // An event that arrives before the set-up, after the release or with another kind of parameter
    // is answered without effect.
    if (!instance || !param.Is<Ptr<EnemyUnitModel>>())
        return true;
    instance->SetVisible(true);
    if (InGameManager::IsValid())
        InGameManager::I()->Situation()->Activate(InGameSituation::RankedEnemyEncount);
    // Enemies met in quick succession go into the queue of this one banner instead of opening
    // further instances.
    if (const Handle<UIRankedEnemyEncount> banner = instance->GetComponent<UIRankedEnemyEncount>())
        banner->Queueing(param.As<Ptr<EnemyUnitModel>>());
    return true;
}

bool InGameScene::ReleaseEnemySizeEncountUI(const Value&) {
    const Ptr<UIInstance> instance = TakeTemporaryUI(UIRankedEnemyEncount::ASSETPATH);
    // Done before the instance is tested, so the teardown leaves onFinishScene even when the
    // banner's entry is already gone.
    onFinishScene.Remove(std::exchange(m_EnemySizeEncountTeardown, {}));
    if (!instance)
        return true;
    // The banner is disposed of while its instance still exists; the removal routine starts
    // afterwards.
    if (const Handle<UIRankedEnemyEncount> banner = instance->GetComponent<UIRankedEnemyEncount>())
        banner->Dispose();
    StartRoutine(RemoveUIInstanceRoutine(instance));
    return true;
}

bool InGameScene::ShowPickupButtonPop(const Value& param) {
    if (!m_GeneralButtonPop || !param.Is<Ptr<GimmickButtonPopInfo>>())
        return true;
    m_GeneralButtonPop->AddPop(param.As<Ptr<GimmickButtonPopInfo>>());
    // Under a covering screen the pop is made usable all the same.
    SetPickupButtonsInteractable(true);
    return true;
}

bool InGameScene::TouchPickupButtonPop(const Value& param) {
    // The parameter is the number that identifies the pop, the same kind that HidePickupButtonPop
    // takes.
    if (m_GeneralButtonPop && param.Is<uint64_t>())
        m_GeneralButtonPop->DoTouchPop(param.As<uint64_t>());
    return true;
}

bool InGameScene::HidePickupButtonPop(const Value& param) {
    if (!m_GeneralButtonPop || !param.Is<uint64_t>())
        return true;
    m_GeneralButtonPop->RemovePop(param.As<uint64_t>());
    SetPickupButtonsInteractable(false);
    return true;
}

/// Only while another screen lies over this one: on top, the scene's own state rules.
void InGameScene::SetPickupButtonsInteractable(bool interactable) {
    // Without a scene manager the top is null, which differs from this scene, so the buttons are
    // switched as if a screen covered it.
    const Handle<SceneManagement::GameScene> top =
        AppGameSceneManager::I() ? AppGameSceneManager::I()->PeekScene() : nullptr;
    if (!m_GeneralButtonPopInstance || top.Get() == this)
        return;
    m_GeneralButtonPopInstance->SetInteractable(interactable);
    const Handle<SceneObject>& root = m_GeneralButtonPopInstance->Instance();
    // The raycaster sits on the parent of the instance's root, so it is switched along with the
    // instance itself; otherwise the layer would not follow the buttons' state. A missing parent
    // or raycaster leaves just the instance switched.
    if (const Handle<Transform> parent = root ? root->GetTransform()->Parent() : nullptr)
        if (const Handle<GraphicRaycaster> raycaster = parent->GetSceneObject()->GetComponent<GraphicRaycaster>())
            raycaster->SetEnabled(interactable);
}

} // namespace Velk
