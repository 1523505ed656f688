/*
 * Prepares a play session in separate steps: camera collision, quest assets, effects, player units
 * and the map. Each step is a Process routine that works on shared managers and returns no value,
 * so its result is found in those managers. The effect, player and map steps end quietly when the
 * manager they need is absent. A failed asset list is reported and passed over, whereas a town
 * player or prologue player that cannot be built throws, because play cannot go on without it.
 */
#include "ingame/setup/InGameSetupProcesses.h"

#include "actors/assembly/BuildParams.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/OptionalModule.h"
#include "actors/hate/PlayerHateModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/ObjectInteraction.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/BattleModule.h"
#include "actors/players/PlayerDead.h"
#include "actors/players/PlayerManager.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "actors/targeting/TargetingSelector.h"
#include "app/shell/GameManager.h"
#include "assets/predownload/AssetBatchDownloadList.h"
#include "combat/damage/DamageHit.h"
#include "data/battle/BattleRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/maps/MapModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/Error.h"
#include "ingame/map/MapManager.h"
#include "ingame/quests/QuestManager.h"
#include "net/reports/ClientLogReporter.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/InGameEffectDefine.h"

namespace Velk {

VELK_REGISTER(InGameFieldSetupPreProcess) {}
VELK_REGISTER(InGameDungeonSetupPreProcess) {}
VELK_REGISTER(InGameShrineSetupPreProcess) {}
VELK_REGISTER(InGameQuestAssetDownloadProcess) {}
VELK_REGISTER(InGameResourceSetup) {}
VELK_REGISTER(InGameSinglePlayerSetup) {}
VELK_REGISTER(InGameMapSetup) {}
VELK_REGISTER(InGameQuestMapSetup) {}
VELK_REGISTER(InGameQuestSimpleMapSetup) {}
VELK_REGISTER(InGameEmptyMapSetup) {}

namespace {

/// The quest whose party may come from the quest's own designated party.
constexpr int32_t DESIGNATED_PARTY_QUEST_ID = 100010102;

// Refers to the hash instead of copying it, so the int behind it must outlive the entry. The table
// in InGameResourceSetup is used up within its own loop.
struct EffectCache {
    const int& hash;
    int count;
};

} // namespace

// Pre-processes

void InGameSetupPreProcessBase::InactivateCameraCollision() {
    if (CameraManager::IsValid())
        CameraManager::I()->EnableCameraCollision(false);
}

// Not a coroutine: the camera is changed during the call itself, and the Routine returned has no
// steps of its own.
Routine InGameSetupPreProcessBase::Process() {
    InactivateCameraCollision();
    return {};
}

// Quest assets

Routine InGameQuestAssetDownloadProcess::Process() {
    // The prologue downloads nothing here, and the session goes on to its next step.
    if (GameManager::IsValid() && GameManager::I()->IsPrologue())
        co_return;
    // Without a quest manager the id is 0, and the list is then looked up under the name "0".
    const int32_t questId = QuestManager::IsValid() ? QuestManager::I()->QuestId() : 0;
    const auto list = Make<AssetBatchDownloadList>();
    // A list that cannot load is reported below and skipped; it must not raise the loader's go-to-title alert.
    const ResourceManager::ErrorHandling ignoreBundleError([](const auto&, const auto&) {});
    const auto loading = AssetBatchDownloadListExtensions::LoadAndAddPreDownloadList(
        list, AssetPath::PreDownload::NameData("quest", std::to_string(questId)), ignoreBundleError, true);
    co_await loading;
    // A failed load arrives as a result, not as an exception, so it has to be tested before the
    // list is used.
    if (!loading->Succeeded()) {
        if (GameManager::IsValid())
            if (const auto reporter = GameManager::I()->GetClientLogReporter())
                reporter->ManualSend("[Assetロードエラー] " + loading->GetError().Message(), "", LogType::Error);
        co_return;
    }
    // Turns the completion callback into something the routine can await. The callback holds its
    // own pointer to the future, so the future lives until the download has reported back.
    const auto done = Make<Future<>>();
    list->PreDownloadAll(Priority::Normal, true, {}, [done] { done->Success(); }, true);
    co_await done;
}

// Resources

Routine InGameResourceSetup::Process() {
    if (!EffectManager::IsValid())
        co_return;
    // The manager can disappear during this wait, so it must be looked up again afterwards and not
    // kept from before.
    co_await EffectManager::I()->LoadEffect(InGameEffectDefine::UseInGameEffectNameList());
    // A map that failed to load meanwhile has sent the player to the title, which took the effects away with play:
    // that failure is the one reported, and nothing is left to set up.
    if (!EffectManager::IsValid())
        co_return;
    // Instances are cached ahead of play, after their effects have been loaded: five for each hit
    // and death effect, three for the just-avoid effect.
    for (const auto& [hash, count] : {EffectCache{InGameEffectDefine::HIT_EFFECT_ADV_HASH, 5},
                                      EffectCache{InGameEffectDefine::HIT_EFFECT_DISADV_HASH, 5},
                                      EffectCache{InGameEffectDefine::HIT_EFFECT_HITSTOP_HASH, 5},
                                      EffectCache{InGameEffectDefine::HIT_EFFECT_JUST_AVOID_HASH, 3},
                                      EffectCache{InGameEffectDefine::ENEMY_DEAD_HASH, 5}})
        EffectManager::I()->CreateCache(hash, count, false);
    // The rescue circles are loaded for multiplayer only. Nothing uses the manager after this
    // wait, so it needs no further validity check; a step added below would need one.
    if (m_IsMulti)
        co_await EffectManager::I()->LoadEffect(std::vector<std::string>{
            InGameEffectDefine::RESCUE_CIRCLE_WAIT_EFFECT, InGameEffectDefine::RESCUE_CIRCLE_PROGRESS_EFFECT});
}

// Party

InGameSinglePlayerSetup::InGameSinglePlayerSetup(Ptr<UserPartyModel> userParty, bool isTown,
                                                 std::vector<Ptr<UnitAdditionalDataModel>> unitAdditionalDataModels)
    : m_UserParty(std::move(userParty)), m_IsTown(isTown),
      m_UnitAdditionalDataModels(std::move(unitAdditionalDataModels)) {}

// Picks the unit with the lowest No, skipping null entries. With the numbers 3, 1, 2 it takes 3,
// replaces it with 1 and keeps that, since 2 is not lower. On equal numbers the earlier entry
// stays, and a party without units gives null.
Ptr<UserPartyUnitModel> InGameSinglePlayerSetup::TownUnit(const UserPartyModel& party) {
    Ptr<UserPartyUnitModel> chosen;
    for (const Ptr<UserPartyUnitModel>& unit : party.PartyUnitModelList())
        if (unit && (!chosen || unit->No < chosen->No))
            chosen = unit;
    return chosen;
}

// The designated party replaces the user's only in that one quest and only if the quest manager
// has one. Otherwise the user's party is taken, and no party at all gives an empty list.
std::vector<Ptr<UserPartyUnitModel>> InGameSinglePlayerSetup::FieldUnits() const {
    if (QuestManager::IsValid() && QuestManager::I()->QuestId() == DESIGNATED_PARTY_QUEST_ID)
        if (const Ptr<UserPartyModel> designated = QuestManager::I()->DesignatedParty())
            return designated->PartyUnitModelList();
    return m_UserParty ? m_UserParty->PartyUnitModelList() : std::vector<Ptr<UserPartyUnitModel>>{};
}

// Reuses the units that are already there, or starts building new ones and waits for their
// callbacks. The town gets one unit, other places the whole party.
Routine InGameSinglePlayerSetup::Process() {
    if (!CharacterManager::IsValid())
        co_return;
    const Handle<CharacterManager> characters = CharacterManager::I();
    // Units kept from before are not built again: they are switched off and given this session's
    // passive skills. This comes before the town check, so it holds for the town as well.
    if (CharacterManager::HasCurrent()) {
        for (const Ptr<PlayerUnit>& unit : characters->PlayerUnitSet()->Units()) {
            unit->SetActive(false);
            unit->SetPassiveSkills(m_UnitAdditionalDataModels);
        }
        co_return;
    }
    // Counts the builds still running. The callbacks hold the counter and the flag by shared
    // pointer, so both stay valid even if the routine is gone when a build reports.
    const auto loading = std::make_shared<int>(0);
    const auto failed = std::make_shared<bool>(false);
    if (m_IsTown) {
        // With no party or no unit in it nothing is started, the counter stays at 0 and no failure
        // is recorded.
        if (const Ptr<UserPartyUnitModel> unit = m_UserParty ? TownUnit(*m_UserParty) : nullptr) {
            ++*loading;
            characters->CreateHumanUnit(unit, false, [loading, failed](const Ptr<PlayerUnit>& created) {
                *failed = *failed || !created;
                --*loading;
            });
        }
    } else {
        for (const Ptr<UserPartyUnitModel>& unit : FieldUnits()) {
            // Entries without a user character are skipped before they are counted, as no callback
            // would come to count them down.
            if (!unit || !unit->IsExistUserChara())
                continue;
            // Counted before the call, so a callback that runs at once brings the counter from 1
            // back to 0 and not below it.
            ++*loading;
            characters->CreatePartyUnit(
                unit,
                [loading](const Ptr<PlayerUnit>& created) {
                    // Units outside the town start switched off. A unit that failed to build
                    // arrives as null and, unlike in the town, does not make the setup throw.
                    if (created)
                        created->SetActive(false);
                    if (QuestManager::IsValid())
                        QuestManager::I()->RegisterPlayerAction(created);
                    // Counted down for a failed build too, or the wait below would never end.
                    --*loading;
                },
                m_UnitAdditionalDataModels);
        }
    }
    // Waits frame by frame until every build has reported. With three units of which one has no
    // user character, the counter starts at 2 and the loop ends after the second callback.
    while (*loading > 0)
        co_await NextFrame();
    // The town cannot be walked without its player.
    if (*failed)
        throw InvalidOperationException("The player of the town could not be built.");
}

// Changes the character's MountType for the length of one call and then puts it back. The model is
// reached through a shared pointer, so a value left at None would show wherever else that model is
// used.
Ptr<PlayerParameter> InGameSinglePlayerRirurAzadSetup::CreateParameter() const {
    // The young character rides nothing: its parameter is made as if its character had no mount.
    const Ptr<UserCharacterModel> userCharacter = m_DummyUnit->UserCharacter();
    // A dummy unit without a character has no mount to hide, so the parameter is then made without
    // touching anything.
    const Ptr<PlayableCharacterModel> playable = userCharacter ? userCharacter->PlayableCharacter() : nullptr;
    const MountType mountType = playable ? playable->MountType : MountType::None;
    if (playable)
        playable->MountType = MountType::None;
    Ptr<PlayerParameter> parameter;
    try {
        // CreateFrom has to run while the mount is set to None. Nothing here suspends, so no other
        // routine on this thread sees the changed model.
        parameter = PlayerParameter::CreateFrom(m_DummyUnit, 1, false, UnitColorType::Single);
    } catch (...) {
        // The mount is restored on failure as well, and the exception then goes on unchanged to
        // Process.
        if (playable)
            playable->MountType = mountType;
        throw;
    }
    if (playable)
        playable->MountType = mountType;
    return parameter;
}

// Fits the built character with its player modules by hand. Process calls this before it adds the
// character to the manager, so the manager receives one that is already equipped.
void InGameSinglePlayerRirurAzadSetup::AttachPlayerModules(Character& character) {
    CharacterOptionalModule& slots = character.Optional();
    character.AttachDead(Make<PlayerDead>());
    character.AttachModule(Make<DamageHitEffect>());
    slots.ObjectInteraction.Attach(Make<ObjectInteraction>());
    slots.LockOnTargetingSelector.Attach(Make<LockOnTargetingSelector>());
    slots.TargetingSelector.Attach(Make<TargetingSelector>());
    slots.BattleModule.Attach(Make<BattleModule>());
    // The hate module starts on a fresh HateModel of its own, shared with no other character.
    character.AttachHate(Make<PlayerHateModule>(Make<HateModel>()));
}

// Builds the prologue's single player in a fixed order: parameter, character, modules, then
// registration with the manager and the unit set. Without a manager or a dummy unit it does
// nothing.
Routine InGameSinglePlayerRirurAzadSetup::Process() {
    if (!CharacterManager::IsValid() || !m_DummyUnit)
        co_return;
    const Handle<CharacterManager> characters = CharacterManager::I();
    PlayerBuildParam buildParam(CHARACTER_MODEL_ID, -1, -1, MountType::None, SEQUENCE_ID,
                                static_cast<CharacterBodyShape>(BODY_SHAPE), MonsterCategory::Normal, nullptr);
    // Must be set before Build is called, since the builder is made from this parameter object.
    buildParam.PlayerParameter = CreateParameter();
    buildParam.IsWalk = false;
    const auto loading = PlayerBuildParamExtensions::RirurAzad(buildParam)->Build(Handle<Component>(characters));
    co_await loading;
    // Tested before GetValue, which has a character to give only after a successful build.
    if (!loading->Succeeded())
        throw InvalidOperationException("The prologue's player could not be built: " + loading->GetError().Message());
    const Handle<Character> player = loading->GetValue();
    AttachPlayerModules(*player);
    characters->Add(player);
    // Other code finds the player through its unit, so the character is wrapped in one here, with
    // the dummy unit as its party data.
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, m_DummyUnit, player, nullptr, nullptr));
    if (const Ptr<CharacterPhysics>& physics = player->Physics())
        physics->onReturnToSafe.Add(player, [player] {
            // Checked when the event fires and not when the listener is added, because the manager
            // may have come or gone in between.
            if (PlayerManager::IsValid())
                PlayerManager::I()->WarpToSafePotision(player);
        });
}

// Maps

Routine InGameMapSetup::Process() {
    if (MapManager::IsValid())
        co_await MapManager::I()->Initialize(m_MapGenerateInfoModel, m_DungeonGenerateInfoData, m_IsHome);
}

// Needs a floor as well as both managers; without one the map is left as it is.
Routine InGameQuestMapSetup::Process() {
    if (!MapManager::IsValid() || !QuestManager::IsValid() || !QuestManager::I()->QuestFloor())
        co_return;
    const Handle<QuestManager> quest = QuestManager::I();
    co_await MapManager::I()->Initialize(quest->QuestStage(), quest->QuestFloor(), quest->QuestProgress(),
                                         m_NextLayoutInfo);
}

// Makes a map from the stage's entering map instead of a floor. A stage without an entering map
// leaves the map untouched.
Routine InGameQuestSimpleMapSetup::Process() {
    if (!MapManager::IsValid() || !QuestManager::IsValid() || !QuestManager::I()->QuestStage())
        co_return;
    const Ptr<QuestStageModel> stage = QuestManager::I()->QuestStage();
    const Ptr<QuestEnteringMapModel> entering = stage->EnteringMap;
    if (!entering)
        co_return;
    // Only these four fields are filled in; the rest of the model keeps its defaults.
    const auto map = Make<MapModel>();
    map->MapId = entering->MapSceneId;
    map->Type = entering->MapType;
    map->Name = entering->MapName;
    map->BgmId = entering->BgmId;
    co_await MapManager::I()->InitializeEnteringMap(map, entering->EnteringMapGimmick);
}

Routine InGameEmptyMapSetup::Process() {
    if (!MapManager::IsValid())
        co_return;
    // The map name is switched off before the wait, so it is already off while the old map's
    // resources are being released.
    MapManager::I()->SetIsShouldShowMapName(false);
    co_await MapManager::I()->ReleaseMapResources(false);
}

} // namespace Velk
