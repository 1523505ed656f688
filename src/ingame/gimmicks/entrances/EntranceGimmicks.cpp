/*
 * Runs two kinds of entrance that a player can walk up to, ruins and shrines, plus a block that
 * goes on floors with a shrine. Each setting takes its record and passes itself to its object,
 * whose start routine waits for the map before it reads that setting. Contact then raises a button
 * through scene events, and the click either opens the ruin or asks whether to leave for the
 * shrine. The shrine's setting also holds a find sphere borrowed from a cache, and the absence of
 * that sphere is what marks the shrine as found.
 */
#include "ingame/gimmicks/entrances/EntranceGimmicks.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/input/InputManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIManager.h"
#include "combat/attack/AttackCollision.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/physics/ShapeColliders.h"
#include "framework/core/Locker.h"
#include "ingame/LayerDefine.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/GimmickTriggerAreas.h"
#include "ingame/gimmicks/hud/GimmickButtonPopInfo.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapObjectActivator.h"
#include "ingame/map/MapStartPoint.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/tutorial/ClientFirstTimeTutorial.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(RuinGimmickSetting) {
    VELK_FIELDS(m_GimmickObject);
}
VELK_REGISTER(RuinGimmickObject) {
    VELK_FIELDS(m_TriggerArea);
}
VELK_REGISTER(ShrineGimmickSetting) {
    VELK_FIELDS(m_GimmickObject);
}
VELK_REGISTER(ShrineGimmickObject) {}
VELK_REGISTER(DestroyShrineBlockGimmick) {}

namespace {

/// The player's collider layer: the find sphere of a shrine answers only the player.
constexpr int PLAYER_HIT_MASK = 1 << LayerDefine::Player;

void Dispatch(const Value& event, const Value& argument) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event, argument);
}

bool IsMapReady() {
    return MapManager::IsValid() && MapManager::I()->Initialized();
}

Handle<MapObjectActivator> Activator() {
    return MapManager::IsValid() ? MapManager::I()->MapObjectActivator() : nullptr;
}

Handle<UIMiniMap> MiniMap() {
    return UIManager::IsValid() ? UIManager::I()->MiniMap : nullptr;
}

bool IsFreeWalkQuest() {
    return QuestManager::IsValid() && QuestManager::I()->QuestStage() &&
           QuestManager::I()->QuestStage()->QuestType == QuestType::FreeWalkQuest;
}

bool IsInPlay() {
    return InGameManager::IsValid() && InGameManager::I()->IsPlayState();
}

bool IsReadyInGameUI() {
    // Counts as ready when there is no quest manager, so the routines that wait on this do not
    // hang without one.
    return !QuestManager::IsValid() || QuestManager::I()->IsReadyInGameUI();
}

// The null check comes first because a missing character would otherwise equal a missing current
// player.
bool IsCurrentPlayer(const Handle<Character>& character) {
    return character && CharacterManager::IsValid() && CharacterManager::I()->CurrentPlayerCharacter() == character;
}

} // namespace

// Ruins

void RuinGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    GimmickSettingOf::SetGimmickModel(model);
    if (m_GimmickObject)
        m_GimmickObject->SetGimmickSetting(this);
}

void RuinGimmickObject::WhenStarted() {
    StartRoutine(PlaceRoutine());
}

Routine RuinGimmickObject::PlaceRoutine() {
    // The setting is read only after this wait, which leaves time for it to be assigned; a ruin
    // still without one stays as it is.
    co_await WaitUntil([] { return IsMapReady(); });
    if (!m_GimmickSetting)
        co_return;
    const RuinGimmickParamModel& param = *m_GimmickSetting->Param();
    // Done before the object may be destroyed below, so a ruin that is already open still puts its
    // map objects into the opened state.
    if (const Handle<MapObjectActivator> activator = Activator())
        activator->SetActiveByActiveMapId(param.MapId, param.IsOpened);
    // An unopened ruin with quest id 5 stays in a free-walk quest; with quest id 0 it goes,
    // whatever the quest type.
    if (param.IsOpened || param.QuestId < 1 || !IsFreeWalkQuest())
        Destroy(GetSceneObject());
}

bool RuinGimmickObject::CanInteractByParam(const Handle<Character>& character) {
    return m_GimmickSetting && !m_IsOpened && character &&
           character->CharacterType() == CharacterParameter::CharacterType::Player && IsInFrontOfCamera();
}

void RuinGimmickObject::BeginInteraction(const Handle<Character>&, bool) {
    if (!IsInPlay() || m_IsOpened)
        return;
    // The icon is added at the first contact and kept after the player leaves, so later contacts
    // reuse it instead of stacking another on the same spot.
    if (!m_RuinIcon) {
        if (const Handle<UIMiniMap> miniMap = MiniMap())
            m_RuinIcon = miniMap->AddStaticIcon("", MapIconType::MapRuinPoint, GetTransform()->Position(), true);
    }
    const auto pop = Make<GimmickButtonPopInfo>(Id(), GetTransform());
    pop->type = GimmickPopType::Ruin;
    // The flag is checked again at the click because the button can still be up after the ruin has
    // opened; a second click then sends no second request.
    pop->OnClick.Add(this, [this] {
        if (!m_IsOpened)
            ReleaseRuin();
    });
    pop->OnTouchAnimationEnd.Add(this, &RuinGimmickObject::OnTouchPickupButtonPopEnd);
    Dispatch(InGameScene::PickupEvent::ShowPickupButtonPop, pop);
}

void RuinGimmickObject::EndInteraction(const Handle<Character>& character, bool) {
    if (IsCurrentPlayer(character))
        Dispatch(InGameScene::PickupEvent::HidePickupButtonPop, Id());
}

void RuinGimmickObject::ReleaseRuin() {
    if (NetworkManager::IsValid()) {
        const auto api = Make<FreeWalkQuestOpenRuinQuestApi>();
        api->Param->RuinGimmickId = Id();
        NetworkManager::I()->Request(api, false);
    }
    // Set even when there is no network manager to send through. From here on both the contact
    // check and the start of an interaction refuse this ruin.
    m_IsOpened = true;
    ReleaseRuinIcon();
}

void RuinGimmickObject::OnTouchPickupButtonPopEnd() {
    if (m_IsShowEffect)
        return;
    // Never cleared, so the tutorial and the release effect start at most once for this object.
    m_IsShowEffect = true;
    StartRoutine(TutorialRoutine());
}

Routine RuinGimmickObject::TutorialRoutine() {
    co_await WaitUntil([] { return IsReadyInGameUI(); });
    // The effect has two ways in: a shown tutorial starts it from its callback, otherwise it is
    // awaited here. Running it in both cases would show the notice twice.
    const bool isShown = ClientFirstTimeTutorial::CheckTutorial(
        SaveData::Key::TutorialOpenRuin, {this, [this] { StartRoutine(ReleaseEffectRoutine()); }});
    if (!isShown)
        co_await ReleaseEffectRoutine();
}

Routine RuinGimmickObject::ReleaseEffectRoutine() {
    // Waited for again because the tutorial's callback enters here on its own, some time after the
    // first wait.
    co_await WaitUntil([] { return IsReadyInGameUI(); });
    if (!m_GimmickSetting)
        co_return;
    const RuinGimmickParamModel& param = *m_GimmickSetting->Param();
    if (const Handle<MapObjectActivator> activator = Activator())
        activator->SetReleaseDungeonActiveObject(param.MapId, true);
    const auto notice = Make<InGameScene::ReleaseRuinParameter>();
    notice->ruinName = param.Name;
    Dispatch(InGameScene::Event::ShowReleaseRuinUI, notice);
}

void RuinGimmickObject::ReleaseRuinIcon() {
    // The field is emptied before the icon is cleared, so the call at destruction does nothing
    // when opening the ruin has already removed it.
    if (const Ptr<MapIconInfo> icon = std::exchange(m_RuinIcon, nullptr))
        icon->Clear();
}

void RuinGimmickObject::WhenDestroyed() {
    ReleaseRuinIcon();
    ContactWhileInteractionObject::WhenDestroyed();
}

// Shrines

void ShrineGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    GimmickSettingOf::SetGimmickModel(model);
    if (m_GimmickObject)
        m_GimmickObject->SetGimmickSetting(this);
    // Arriving with warp id 7 at a shrine whose entrance warp id is 7 returns here without a
    // sphere, which the later found check reads as found.
    const Ptr<MapStartPoint> entered = MapManager::IsValid() ? MapManager::I()->MapStartPoint() : nullptr;
    if (entered && entered->Param()->WarpId == m_Param->EntranceWarpId)
        return;
    if (!AttackColliderCache::IsValid())
        return;
    m_FindCollider = AttackColliderCache::I()->GetSphere();
    if (!m_FindCollider)
        return;
    // The sphere comes from a shared cache, so radius, position, handler and layer mask are all
    // set here rather than taken over from its last use.
    if (const auto sphere = m_FindCollider->GetCollider<SphereCollider>())
        sphere->SetRadius(m_Param->FindRadius);
    m_FindCollider->GetTransform()->SetPosition(m_Param->FindPosition);
    m_FindCollider->SetHandler(nullptr);
    m_FindCollider->SetLayerMask(PLAYER_HIT_MASK);
    m_FindCollider->onEnter.Add(this, &ShrineGimmickSetting::OnFindEnter);
}

void ShrineGimmickSetting::OnFindEnter(const Handle<Collider>&) {
    // Giving the sphere back first also drops the subscription, so one entry is enough and further
    // ones do not mark the shrine again.
    RemoveCollision();
    MarkFound();
}

void ShrineGimmickSetting::MarkFound() const {
    if (const Handle<UIMiniMap> miniMap = MiniMap())
        miniMap->SetFoundGimmickId(Id());
}

void ShrineGimmickSetting::RemoveCollision() {
    // Taking the handle out of the field makes repeated calls harmless: the one at destruction
    // finds nothing after a find. The listener must come off before the sphere returns to the
    // cache, or the next borrower's hits would reach this shrine.
    const Handle<AttackCollider> collider = std::exchange(m_FindCollider, nullptr);
    if (!collider)
        return;
    collider->onEnter.Remove(this, &ShrineGimmickSetting::OnFindEnter);
    if (AttackColliderCache::IsValid())
        AttackColliderCache::I()->ReturnSphere(collider);
}

void ShrineGimmickSetting::FoundCheck() {
    // Runs once the mini-map is initialised, so it also repeats the mark for a sphere that was
    // touched before then.
    if (!m_FindCollider)
        MarkFound();
}

void ShrineGimmickObject::WhenStarted() {
    StartRoutine(SetupRoutine());
}

Routine ShrineGimmickObject::SetupRoutine() {
    co_await WaitUntil([] { return IsMapReady(); });
    if (!m_GimmickSetting) {
        Destroy(GetSceneObject());
        co_return;
    }
    const Handle<MapObjectActivator> activator = Activator();
    if (!activator)
        co_return;
    activator->SetActiveByActiveMapId(m_GimmickSetting->Param()->MapId, true);
    if (const Handle<UIMiniMap> miniMap = MiniMap())
        miniMap->OnInitalized.Add(this, &ShrineGimmickObject::OnMiniMapInitalized);
}

void ShrineGimmickObject::OnMiniMapInitalized() {
    // Unsubscribes itself so that the found check runs for one initialisation only.
    if (const Handle<UIMiniMap> miniMap = MiniMap())
        miniMap->OnInitalized.Remove(this, &ShrineGimmickObject::OnMiniMapInitalized);
    if (m_GimmickSetting)
        m_GimmickSetting->FoundCheck();
}

bool ShrineGimmickObject::CanInteractByParam(const Handle<Character>& character) {
    return IsCurrentPlayer(character) && IsInFrontOfCamera();
}

void ShrineGimmickObject::BeginInteraction(const Handle<Character>&, bool) {
    m_ButtonPopInfo = Make<GimmickButtonPopInfo>(Id(), GetTransform());
    m_ButtonPopInfo->type = GimmickPopType::Shrine;
    m_ButtonPopInfo->OnClick.Add(this, &ShrineGimmickObject::OnClick);
    ShowButton();
}

void ShrineGimmickObject::ShowButton() {
    // Sends the stored info again after a cancelled dialog, with its click listener still
    // attached, so the button works as before.
    Dispatch(InGameScene::PickupEvent::ShowPickupButtonPop, m_ButtonPopInfo);
}

void ShrineGimmickObject::OnClick() {
    if (m_IsOpenDialog)
        return;
    if (InputManager::IsValid()) {
        InputManager::I()->Untouch();
        m_InputLock = InputManager::I()->InputLock();
    }
    // Blocks further clicks while the dialog is up. Only a cancel clears it, so after a yes the
    // button cannot ask again while the quest is ending.
    m_IsOpenDialog = true;
    const bool hasTexts = TextHolder::IsValid();
    CommonDialogParam::YesNo(hasTexts ? TextHolder::ButtonTxt(TextIdButton::OK3) : std::string(),
                             hasTexts ? TextHolder::SystemTxt(TextIdSystem::FromSearchToShrine) : std::string())
        ->OnSubmit({this,
                    [this] {
                        if (QuestManager::IsValid())
                            QuestManager::I()->CompleteQuest(0, Id());
                    }})
        ->OnCancel({this,
                    [this] {
                        ShowButton();
                        m_IsOpenDialog = false;
                    }})
        ->OnFinish({this,
                    [this] {
                        // The input lock taken at the click is held until the dialog finishes,
                        // whichever answer was given; emptying the field first means it is
                        // disposed of once.
                        if (const Ptr<LockHandle> lock = std::exchange(m_InputLock, nullptr))
                            lock->Dispose();
                    }})
        ->Show();
}

void ShrineGimmickObject::EndInteraction(const Handle<Character>& character, bool) {
    if (IsCurrentPlayer(character))
        Dispatch(InGameScene::PickupEvent::HidePickupButtonPop, Id());
}

void DestroyShrineBlockGimmick::WhenCreated() {
    // Checked once at creation, so the floor must already be set by then; without a quest manager
    // or floor the block stays.
    if (QuestManager::IsValid() && QuestManager::I()->QuestFloor() && QuestManager::I()->QuestFloor()->ShrineExists)
        Destroy(GetSceneObject());
}

} // namespace Velk
