/*
 * Loads what a farm animation asset names, then fires it in step with the clip. The loader makes
 * its own copies of the asset's sound parameters, preloads the sounds and effects, writes the
 * lengths of keyed sounds into the copies, and builds a player from them. That player walks its
 * time-sorted events with an index and passes each step on to a second player for the random ones,
 * which take a key from a shared lock before they sound. Loading has to finish before a player is
 * created, since events copy their parameters.
 */
#include "outgame/farm/FarmAnimationEvents.h"

#include "actors/movement/FootStepEvent.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "engine/core/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"
#include "outgame/farm/FarmMountMonsterParam.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/SoundData.h"

namespace Velk {

// A static string, so the returned reference stays valid. An empty key tells the random player to
// fire without asking the lock.
const std::string& FarmAnimationEvent::ExclusionKey() const {
    static const std::string none;
    return none;
}

// A key's handle is made on first use and then stays in the map. The caller gets that same object,
// not a copy, so releasing it later frees the key for everyone who shares this lock.
bool FarmAnimationExclusiveEventLock::TryTake(const std::string& key, Ptr<Handle>& handle) {
    Ptr<Handle>& held = m_Handles[key];
    if (!held)
        held = Make<Handle>();
    if (held->Locked()) {
        handle = nullptr;
        return false;
    }
    held->Lock();
    handle = held;
    return true;
}

// The key is freed only when the time falls below zero. With a length of 1 and steps of 0.5, the
// first two updates leave 0.5 and 0 and keep the key, and the third releases it. A length of 0
// therefore holds until the next step that is longer than zero.
bool FarmAnimationLockTimer::Update(float deltaTime) {
    m_Time -= deltaTime;
    if (m_Time >= 0)
        return true;
    if (m_Handle)
        m_Handle->Release();
    return false;
}

void FarmAnimationRandomEvent::Invoke() {
    m_Event->Invoke();
    Invoked = true;
}

FarmAnimationRandomEventPlayer::FarmAnimationRandomEventPlayer(std::vector<Ptr<FarmAnimationRandomEvent>> events,
                                                               float min, float max)
    : m_Events(std::move(events)), m_Min(min), m_Max(max) {
    // Room for a timer per event, so that forwarding allocates nothing.
    m_LockTimers.reserve(m_Events.size());
}

void FarmAnimationRandomEventPlayer::Reset() {
    m_CurrentTime = 0;
    Randomize();
}

// One draw serves all events of the loop, so they keep their spacing. With a range of 2 to 6 and a
// random value of 0.25 the moment is 3, and an event with a delay of 0.5 fires at 3.5.
void FarmAnimationRandomEventPlayer::Randomize() {
    const float moment = m_Min + Engine::Random::Value() * (m_Max - m_Min);
    for (const Ptr<FarmAnimationRandomEvent>& event : m_Events) {
        event->Reset();
        event->SetTime(moment);
    }
}

void FarmAnimationRandomEventPlayer::Forward(float deltaTime) {
    m_CurrentTime += deltaTime;
    // Timers run down before the events are looked at, so a key that frees in this step can be
    // taken in this same step.
    std::erase_if(m_LockTimers, [deltaTime](FarmAnimationLockTimer& timer) { return !timer.Update(deltaTime); });
    for (const Ptr<FarmAnimationRandomEvent>& event : m_Events) {
        // These events are not sorted and have different delays, so each one is checked on every
        // step.
        if (event->Invoked || event->Time() > m_CurrentTime)
            continue;
        const std::string& key = event->ExclusionKey();
        if (key.empty()) {
            event->Invoke();
            continue;
        }
        Ptr<FarmAnimationExclusiveEventLock::Handle> handle;
        // A refused event is not marked as invoked, so the next step tries it again. If the key
        // stays held until `Reset`, the event is skipped for that loop and gets a new moment.
        // Without a lock a keyed event keeps waiting too.
        if (!m_Lock || !m_Lock->TryTake(key, handle))
            continue;
        m_LockTimers.emplace_back(handle, event->ExclusionLength());
        event->Invoke();
    }
}

void FarmAnimationRandomEventPlayer::Dispose() {
    for (const Ptr<FarmAnimationRandomEvent>& event : m_Events)
        event->Dispose();
}

const FarmAnimationEventPlayer::Comparer FarmAnimationEventPlayer::Comparer::Instance{};

FarmAnimationEventPlayer::FarmAnimationEventPlayer(std::vector<Ptr<FarmAnimationEvent>> events,
                                                   Ptr<FarmAnimationRandomEventPlayer> randomEventPlayer)
    : m_Events(std::move(events)), m_RandomEventPlayer(std::move(randomEventPlayer)) {
    // Nulls go first because the comparer dereferences both sides. The index used by `SetTime` and
    // `Forward` relies on the sorted order. The sort is not stable, so events with equal times may
    // fire in either order.
    std::erase(m_Events, nullptr);
    std::sort(m_Events.begin(), m_Events.end(), Comparer::Instance);
    Reset();
}

// The player does not know the clip's length and never wraps by itself: whoever drives it has to
// call this at each loop, or the events fire once and no more.
void FarmAnimationEventPlayer::Reset() {
    m_Index = 0;
    m_CurrentTime = 0;
    if (m_RandomEventPlayer)
        m_RandomEventPlayer->Reset();
}

void FarmAnimationEventPlayer::SetTime(float time) {
    Reset();
    m_CurrentTime = time;
    // An event exactly at `time` counts as passed. With events at 0.5, 1 and 1.5, `SetTime(1)`
    // leaves the index at the third, and a following `Forward(0.5)` fires only that one.
    while (m_Index < m_Events.size() && m_Events[m_Index]->Time() <= time)
        ++m_Index;
}

void FarmAnimationEventPlayer::Forward(float deltaTime) {
    m_CurrentTime += deltaTime;
    if (m_RandomEventPlayer)
        m_RandomEventPlayer->Forward(deltaTime);
    // A loop, so that a long step fires everything it covers, in time order. The index moves on
    // before `Invoke` runs. An event at time 0 fires on the first step, whatever its length.
    // Exclusion keys are not consulted here; they matter only to the random player.
    while (m_Index < m_Events.size() && m_Events[m_Index]->Time() <= m_CurrentTime)
        m_Events[m_Index++]->Invoke();
}

void FarmAnimationEventPlayer::Dispose() {
    for (const Ptr<FarmAnimationEvent>& event : m_Events)
        event->Dispose();
    if (m_RandomEventPlayer)
        m_RandomEventPlayer->Dispose();
}

namespace {

constexpr std::string_view MOVE_NODE = "c_move";

// Gives a null handle for a null object; the callers decide what that means for them.
Handle<Transform> MoveNode(const Handle<SceneObject>& obj) {
    return obj ? TransformExtension::FindChildByName(obj, MOVE_NODE) : nullptr;
}

} // namespace

void FarmAnimationEffectEvent::Setup(const Handle<SceneObject>& obj) {
    // Hashed once here, so that firing needs no work on the name.
    m_EffectHash = EffectManager::NameToHash(m_Param.m_EffectName);
    if (!obj)
        return;
    // Only an empty node name falls back to the object itself. A name that is given but not found
    // leaves no node, and `Invoke` then does nothing.
    if (m_Param.m_NodeName.empty()) {
        m_Node = MoveNode(obj);
        if (!m_Node)
            m_Node = obj->GetTransform();
    } else {
        m_Node = TransformExtension::FindChildByName(obj, m_Param.m_NodeName);
    }
}

void FarmAnimationEffectEvent::Invoke() {
    if (!m_Node || !EffectManager::IsValid())
        return;
    // The offset is added to the world position without the node's rotation: a node at (1, 0, 2)
    // with an offset of (0, 1, 0) plays at (1, 1, 2) whichever way it faces.
    const Vector3 position = m_Node->Position() + m_Param.m_Offset;
    m_Handler = m_Param.m_IsTracking
                    ? EffectManager::I()->PlayAndTrackParent(m_EffectHash, position, Quaternion::Identity(),
                                                             Vector3::One(), m_Node)
                    : EffectManager::I()->Play(m_EffectHash, position, Quaternion::Identity(), Vector3::One());
}

void FarmAnimationEffectEvent::Dispose() {
    if (m_Handler) {
        if (m_Handler->IsPlaying())
            m_Handler->Stop(true);
        m_Handler->Release();
    }
    // Cleared so that a second `Dispose` finds nothing to stop or release.
    m_Handler = nullptr;
}

void FarmAnimationSEEvent::Setup(const Handle<SceneObject>& obj) {
    // There is no fallback to the object's own transform here. Without the move node the target is
    // null, and `Invoke` then passes the same arguments as for a non-spatial sound.
    m_Target = MoveNode(obj);
    m_FarmCharacterController = obj ? obj->GetComponent<FarmCharacterController>() : nullptr;
}

void FarmAnimationSEEvent::Invoke() {
    // A cry of a monster without a voice family has no sound.
    if (m_Param.m_SEId < 1)
        return;
    // Tested before the voice case, so a non-spatial cry goes straight to the sound manager and
    // its controller cannot hold it off.
    if (!m_Param.IsSpatial())
        SoundManager::PlaySE(m_Param.m_SEId, 1, 1, false, nullptr, SoundDef::TYPE::SE);
    else if (m_Param.IsVoice && m_FarmCharacterController)
        m_FarmCharacterController->PlayVoice(m_Param.m_SEId);
    else
        SoundManager::PlaySE(m_Param.m_SEId, 1, 1, false, m_Target, SoundDef::TYPE::SE);
}

void FarmAnimationCharacterVoiceEvent::Setup(const Handle<SceneObject>& obj, int32_t characterId) {
    // Uses the object's own transform, unlike sounds and steps, which look for the move node.
    m_Target = obj ? obj->GetTransform() : nullptr;
    m_CharacterId = characterId;
}

void FarmAnimationCharacterVoiceEvent::Invoke() {
    if (m_Target)
        SoundManager::PlayVoice(m_CharacterId, m_Param.m_VoiceId, m_Target->Position());
    else
        SoundManager::PlayVoice(m_CharacterId, m_Param.m_VoiceId);
}

void FarmAnimationFootStepEvent::Setup(const Handle<SceneObject>& obj, MountType mountType) {
    m_Target = MoveNode(obj);
    m_MountType = mountType;
}

void FarmAnimationFootStepEvent::Invoke() {
    if (!m_Target || !MapManager::IsValid())
        return;
    const std::optional<FootStepData::GroundType> ground = FootStepEvent::GroundTypeUnder(m_Target->Position());
    if (!ground)
        return;
    // Effect and sound are handled separately: a ground may give just one of them, and an empty
    // name or an id below 1 means none.
    std::string effectName;
    int32_t soundId = 0;
    MapManager::I()->GetEffectAndSound(*ground, m_MountType, effectName, soundId);
    if (!effectName.empty() && EffectManager::IsValid())
        EffectManager::I()->Play(EffectManager::NameToHash(effectName), m_Target->Position(), m_Target->Rotation());
    if (soundId > 0)
        SoundManager::PlaySE(soundId, 1, 1, false, m_Target, SoundDef::TYPE::SE);
}

namespace {

// A `dynamic_cast` of null gives null, so a prop, which has no parameter, simply counts as not
// being a monster.
const FarmMountMonsterParam* AsMountMonster(const Ptr<Object>& param) {
    return dynamic_cast<const FarmMountMonsterParam*>(param.Get());
}

// Empty both for a parameter that is no character and for a record without a playable character;
// character voices are then neither loaded nor played.
std::optional<int32_t> CharacterIdOf(const Ptr<Object>& param) {
    const auto* character = dynamic_cast<const UserCharacterModel*>(param.Get());
    if (!character)
        return std::nullopt;
    const Ptr<PlayableCharacterModel> playable = character->PlayableCharacter();
    return playable ? std::optional<int32_t>(playable->CharacterId) : std::nullopt;
}

/// Waits for one preload routine of the sound manager, which calls back only on success, and completes either way.
Routine AwaitPreload(Routine preload, Ptr<Future<>> done) {
    co_await std::move(preload);
    done->Success();
}

} // namespace

FarmAnimationEventAssetLoader::FarmAnimationEventAssetLoader(Ptr<FarmAnimationAsset> asset)
    : m_Asset(std::move(asset)) {}

// Rebuilds the lists from the start, so that loading twice does not double the entries. They are
// copies of the asset's lists, because the lengths written during loading must not end up in the
// asset, which others may share.
void FarmAnimationEventAssetLoader::PrepareParams(const Ptr<Object>& param) {
    m_SEs.clear();
    m_MonsterVoices.clear();
    m_CharacterVoices.clear();
    if (!m_Asset)
        return;
    m_SEs = m_Asset->SEs();
    if (const FarmMountMonsterParam* monster = AsMountMonster(param))
        for (const FarmAnimationMonsterVoiceEventParam& voice : m_Asset->MonsterVoices())
            m_MonsterVoices.push_back(voice.CreateSEEventParam(monster->VoiceCategory()));
    m_CharacterVoices = m_Asset->CharacterVoices();
    const FarmAnimationRandomEventParam& random = m_Asset->RandomEvent();
    m_RandomEffectEventParam = random.CreateEffectEventParam();
    const FarmMountMonsterParam* monster = AsMountMonster(param);
    // Anything but a mount monster gets the category `None`; its random cry is neither loaded nor
    // played.
    m_RandomSEEventParam = random.CreateSEEventParam(monster ? monster->VoiceCategory() : MonsterVoiceCategory::None);
}

Ptr<IFuture<>> FarmAnimationEventAssetLoader::LoadEffect(const std::string& name) {
    const auto loaded = Make<Future<>>();
    if (!EffectManager::IsValid()) {
        loaded->Success();
        return loaded;
    }
    // The callback holds `loaded` by value, which keeps the future alive until the effect arrives.
    // A null holder still completes it, so one missing effect does not stall the whole load.
    EffectManager::I()->LoadEffect(name, Action<Ptr<EffectManager::EffectHolder>>(
                                             this, [this, loaded](const Ptr<EffectManager::EffectHolder>& holder) {
                                                 if (holder)
                                                     m_Holders.push_back(holder);
                                                 loaded->Success();
                                             }));
    return loaded;
}

Ptr<IFuture<>> FarmAnimationEventAssetLoader::LoadSE(FarmAnimationSEEventParam& param) {
    const auto loaded = Make<Future<>>();
    if (!SoundManager::IsValid() || param.m_SEId < 1) {
        loaded->Success();
        return loaded;
    }
    // Points into one of the loader's lists or at the random sound. The list must not grow or be
    // refilled until the load ends, or the pointer would dangle.
    FarmAnimationSEEventParam* target = &param;
    SoundManager::I()->StartRoutine(
        AwaitPreload(SoundManager::I()->PreloadSoundData(
                         SoundDef::TYPE::SE, param.m_SEId, false,
                         {this,
                          [this, target](const Ptr<Sound::SoundData>& data, const Ptr<SoundHolder>& holder) {
                              if (holder)
                                  m_Holders.push_back(holder);
                              // Only keyed sounds need a length, as it decides how long the key is
                              // held; the others keep 0.
                              if (!target->ExclusionKey.empty() && data && data->GetClip())
                                  target->ExclusionLength = data->GetClip()->Length();
                          }}),
                     loaded));
    return loaded;
}

Ptr<IFuture<>> FarmAnimationEventAssetLoader::LoadCharacterVoice(FarmAnimationCharacterVoiceEventParam& param,
                                                                 int32_t characterId) {
    const auto loaded = Make<Future<>>();
    if (!SoundManager::IsValid()) {
        loaded->Success();
        return loaded;
    }
    FarmAnimationCharacterVoiceEventParam* target = &param;
    SoundManager::I()->StartRoutine(AwaitPreload(
        SoundManager::I()->PreloadVoices({VoiceId{characterId, param.m_VoiceId}},
                                         {this,
                                          [this, target](const std::vector<Ptr<SoundHolder>>& holders) {
                                              for (const Ptr<SoundHolder>& holder : holders) {
                                                  if (!holder)
                                                      continue;
                                                  m_Holders.push_back(holder);
                                                  // One voice is requested but the result is a list,
                                                  // so if several clips came back the length of the
                                                  // last one would stand.
                                                  if (!target->ExclusionKey.empty() && holder->Data() &&
                                                      holder->Data()->GetClip())
                                                      target->ExclusionLength = holder->Data()->GetClip()->Length();
                                              }
                                          }}),
        loaded));
    return loaded;
}

Ptr<IFuture<>> FarmAnimationEventAssetLoader::LoadEventAssets(const Handle<Component>& /*host*/,
                                                              const Ptr<Object>& param) {
    PrepareParams(param);
    if (!m_Asset)
        return Future<>::FromSuccess();
    // Every list is filled before the loads start: a sound's length is written into its entry as it arrives.
    std::vector<Ptr<IFuture<>>> loads;
    for (const FarmAnimationEffectEventParam& effect : m_Asset->Effects())
        loads.push_back(LoadEffect(effect.m_EffectName));
    for (FarmAnimationSEEventParam& se : m_SEs)
        loads.push_back(LoadSE(se));
    for (FarmAnimationSEEventParam& voice : m_MonsterVoices)
        loads.push_back(LoadSE(voice));
    if (const std::optional<int32_t> characterId = CharacterIdOf(param))
        for (FarmAnimationCharacterVoiceEventParam& voice : m_CharacterVoices)
            loads.push_back(LoadCharacterVoice(voice, *characterId));
    if (HasRandomEffect())
        loads.push_back(LoadEffect(m_RandomEffectEventParam.m_EffectName));
    if (HasRandomMonsterVoice() && AsMountMonster(param))
        loads.push_back(LoadSE(m_RandomSEEventParam));
    // Each load completes, whether or not what it asked for arrived.
    const auto done = Make<Future<>>();
    // With no loads no observer would ever count down, so the future is completed here.
    if (loads.empty()) {
        done->Success();
        return done;
    }
    // Shared by all the observers and set to the full number before the first `Observe`, so a load
    // that has already finished cannot complete `done` early. Three loads count 2, 1, 0, and the
    // one that reaches 0 completes it. The error is ignored.
    const auto outstanding = std::make_shared<std::size_t>(loads.size());
    for (const Ptr<IFuture<>>& load : loads)
        load->Observe(Action<Error>(this, [done, outstanding](const Error&) {
            if (--*outstanding == 0)
                done->Success();
        }));
    return done;
}

// Effects and steps are read from the asset, but sounds and voices come from the lists that
// `LoadEventAssets` fills, so before that call they would be absent. Each event copies its
// parameter, so a length that arrives later would not reach it. `param` should be the one used for
// loading, as it decides which lists apply.
Ptr<FarmAnimationEventPlayer> FarmAnimationEventAssetLoader::CreateEventPlayer(
    const Ptr<FarmAnimationExclusiveEventLock>& exclusiveEventLock, const Handle<SceneObject>& go,
    const Ptr<Object>& param) {
    // A player without events, so the caller gets a usable object even without an asset.
    if (!m_Asset)
        return Make<FarmAnimationEventPlayer>(std::vector<Ptr<FarmAnimationEvent>>{}, nullptr);
    const FarmMountMonsterParam* monster = AsMountMonster(param);
    const std::optional<int32_t> characterId = CharacterIdOf(param);
    std::vector<Ptr<FarmAnimationEvent>> events;
    for (const FarmAnimationEffectEventParam& effect : m_Asset->Effects()) {
        const auto event = Make<FarmAnimationEffectEvent>(effect);
        event->Setup(go);
        events.push_back(event);
    }
    const auto addSE = [&](const FarmAnimationSEEventParam& se) {
        const auto event = Make<FarmAnimationSEEvent>(se);
        event->Setup(go);
        events.push_back(event);
    };
    for (const FarmAnimationSEEventParam& se : m_SEs)
        addSE(se);
    if (monster)
        for (const FarmAnimationSEEventParam& voice : m_MonsterVoices)
            addSE(voice);
    if (characterId)
        for (const FarmAnimationCharacterVoiceEventParam& voice : m_CharacterVoices) {
            const auto event = Make<FarmAnimationCharacterVoiceEvent>(voice);
            event->Setup(go, *characterId);
            events.push_back(event);
        }
    // Steps need a mount type to pick their effect and sound, so only monsters have them.
    if (monster)
        for (const FarmAnimationFootStepEventParam& step : m_Asset->FootSteps()) {
            const auto event = Make<FarmAnimationFootStepEvent>(step);
            event->Setup(go, monster->MountType());
            events.push_back(event);
        }

    Ptr<FarmAnimationRandomEventPlayer> randomPlayer;
    // With a random cry but no monster the list stays empty, and the player fires nothing.
    if (HasRandomEffect() || HasRandomMonsterVoice()) {
        const FarmAnimationRandomEventParam& random = m_Asset->RandomEvent();
        std::vector<Ptr<FarmAnimationRandomEvent>> randomEvents;
        if (HasRandomEffect()) {
            const auto effect = Make<FarmAnimationEffectEvent>(m_RandomEffectEventParam);
            effect->Setup(go);
            // An effect event has no exclusion key, so it appears at its moment even while the cry
            // that belongs to it is still waiting for its key.
            randomEvents.push_back(Make<FarmAnimationRandomEvent>(effect, random.m_EffectDelay));
        }
        if (HasRandomMonsterVoice() && monster) {
            const auto voice = Make<FarmAnimationSEEvent>(m_RandomSEEventParam);
            voice->Setup(go);
            randomEvents.push_back(Make<FarmAnimationRandomEvent>(voice, random.m_VoiceDelay));
        }
        randomPlayer =
            Make<FarmAnimationRandomEventPlayer>(std::move(randomEvents), random.m_MinTime, random.m_MaxTime);
        // Cries exclude each other only among players that were given this same lock object.
        randomPlayer->SetExclusiveEventLock(exclusiveEventLock);
    }
    return Make<FarmAnimationEventPlayer>(std::move(events), std::move(randomPlayer));
}

} // namespace Velk
