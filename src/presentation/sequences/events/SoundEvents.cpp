/*
 * Plays the sound effects, loops and voice lines of a character's motion sequence, and ends its
 * boss music. LoadAsset declares the sounds to preload; a voice event's Begin works out its ids
 * again where they are missing, applies its gates and plays. The loops and several of the voice
 * events share values, such as the running playbacks or the last play time, through named
 * properties read with TryResolve and written with SetValue. The effect events take their id by
 * element from a table that Initalize fills, so it has to run before Begin.
 */
#include "presentation/sequences/events/SoundEvents.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterSound.h"
#include "actors/character/OptionalModule.h"
#include "actors/players/PlayerParameter.h"
#include "combat/boss/BossBattleController.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/audio/Audio.h"
#include "engine/core/random/Random.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/map/MapManager.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/objects/SoundPlayback.h"

namespace Velk {

VELK_REGISTER(PlaySoundEvent) {}
VELK_REGISTER(PlayLoopSoundEvent) {}
VELK_REGISTER(PlayVoiceEvent) {}
VELK_REGISTER(PlayVoiceLiteralEvent) {}
VELK_REGISTER(PlayVoiceSymbolicEvent) {}
VELK_REGISTER(PlayMonsterVoiceEvent) {}
VELK_REGISTER(EndBossBgmEvent) {}

namespace {

constexpr int VOICE_CHANNEL = 0;
// The draw ends at 99, so a probability of 100 always passes, one of 0 never does, and 50 passes
// about 50 times in 99.
constexpr float PROBABILITY_RANGE = 99;
constexpr std::size_t LITERAL_LENGTH = 14;

/// The user character of a player's character; none for any other.
Ptr<UserCharacterModel> UserCharacterOf(const Character& character) {
    const Ptr<CharacterParameter> parameter = character.Parameter();
    const Ptr<PlayerParameter> player = parameter ? parameter->PlayerParameter.Pin() : nullptr;
    return player && player->UserPartyUnitModel ? player->UserPartyUnitModel->UserCharacter() : nullptr;
}

/// The character id of a player's playable character; 0 when there is none.
int32_t PlayerCharacterIdOf(const Character& character) {
    const Ptr<UserCharacterModel> user = UserCharacterOf(character);
    const Ptr<PlayableCharacterModel> playable = user ? user->PlayableCharacter() : nullptr;
    return playable ? playable->CharacterId : 0;
}

bool IsTownLoaded() {
    return MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town;
}

/// The integer that the digits write; 0 when any is not a digit.
int32_t ParseDigits(std::string_view digits) {
    // The callers pass seven digits, so the value stays at or below 9,999,999 and fits; text of
    // more than nine digits could overflow. Empty text gives 0.
    int32_t value = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return 0;
        value = value * 10 + (digit - '0');
    }
    return value;
}

Ptr<ICharacterSound> SoundOf(const Character& character) {
    return character.Optional().Sound.Module();
}

/// A handler that stops a playback at the next change of motion.
struct StopAtChange final : Object {
    Subscription subscription;
};

/// The playbacks of the loop-sound events of one player, each kept under its own event.
struct LoopSounds final : Object {
    // The event is held weakly, so an entry alone does not keep it alive, while the playback is
    // held strongly until End takes it out.
    std::vector<std::pair<Weak<SequenceEvent>, Ptr<Sound::SoundPlayback>>> playing;
};

} // namespace

namespace VoiceGate {

bool PassesProbability(float probability) {
    return Random::Range(0.0f, PROBABILITY_RANGE) < probability;
}

bool PassesInterval(int32_t intervalMilliseconds, double lastPlayed, double now) {
    return intervalMilliseconds <= 0 || now < lastPlayed || now > lastPlayed + intervalMilliseconds / 1000.0;
}

} // namespace VoiceGate

// A plain id already set is kept. An empty table leaves the list of slots empty, which is how Get
// knows to use the plain id.
void ElementSoundIds::Initialize(int32_t soundId, const ElementIdsStruct& elementIds) {
    if (m_SoundId == 0)
        m_SoundId = soundId;
    if (elementIds.IsEmpty())
        return;
    // All slots start at the plain id, so an element without a positive id in the table falls back
    // to it. With a plain id of 100 and a single entry giving slot 2 the id 300, Get returns 300
    // for slot 2 and 100 for the rest.
    m_ElementSoundIds.assign(ElementEffectsStruct::ELEMENT_COUNT, soundId);
    const std::size_t count = std::min(elementIds.elementalTypes.size(), elementIds.ids.size());
    for (std::size_t i = count; i-- > 0;) {
        const int slot = static_cast<int>(elementIds.elementalTypes[i]);
        if (elementIds.ids[i] > 0 && slot >= 0 && slot < ElementEffectsStruct::ELEMENT_COUNT)
            m_ElementSoundIds[slot] = elementIds.ids[i];
    }
}

int32_t ElementSoundIds::Get(ElementalType element) const {
    const int slot = static_cast<int>(element);
    if (m_ElementSoundIds.empty() || slot < 0 || slot >= static_cast<int>(m_ElementSoundIds.size()))
        return m_SoundId;
    return m_ElementSoundIds[slot];
}

void ElementSoundIds::Declare(SequenceEventAssetLoader& loader, int32_t soundId, const ElementIdsStruct& elementIds) {
    for (const ElementalType element : loader.ElementsToLoad()) {
        const int32_t id = elementIds.GetId(element);
        // A negative id from GetId marks a missing entry. With a plain id of 100, an element
        // outside the table preloads 100, the id that Get returns for it after Initialize.
        loader.AddSE(id < 0 ? soundId : id);
    }
}

// Sound effects.

void PlaySoundEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    if (m_IsIgnoreCharacterTypeOpmon && character->CharacterType() == CharacterParameter::CharacterType::OptionMonster)
        return;
    const Ptr<ICharacterSound> sound = SoundOf(*character);
    if (!sound)
        return;
    // A playback is asked for only when there is something to stop later; otherwise the sound is
    // started and left to end by itself.
    const Ptr<Sound::SoundPlayback> playback =
        sound->PlaySE(m_Ids.Get(GetElementalType(character)), m_SoundVolume, 1, /*isLoop=*/false,
                      character->GetTransform(), SoundDef::TYPE::SE, /*isRequirePlayback=*/m_IsStopAtSequenceEnd);
    if (!m_IsStopAtSequenceEnd || !playback)
        return;
    // Stops at the next change of motion, and then lets go.
    const auto stopper = Make<StopAtChange>();
    // The callback holds the stopper and the playback, and the stopper holds the subscription, so
    // no member of the event is needed once Begin has returned. Disposing of the subscription at
    // the first call ends this arrangement and keeps the stop from being repeated.
    stopper->subscription = character->onChangeCurrentSequence.Subscribe(playback, [playback, stopper] {
        playback->Stop();
        stopper->subscription.Dispose();
    });
}

void PlaySoundEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>& /*onLoaded*/) {
    ElementSoundIds::Declare(loader, m_SoundID, m_ElementIds);
}

PropertyId PlayLoopSoundEvent::SoundName() {
    static const PropertyId name("PlayLoopSoundEvent.Sound");
    return name;
}

void PlayLoopSoundEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    const Ptr<ICharacterSound> sound = character ? SoundOf(*character) : nullptr;
    if (!sound)
        return;
    const Ptr<Sound::SoundPlayback> playback =
        sound->PlaySE(m_Ids.Get(GetElementalType(character)), m_SoundVolume, 1, /*isLoop=*/true,
                      character->GetTransform(), SoundDef::TYPE::SE, /*isRequirePlayback=*/true);
    if (!playback)
        return;
    Ptr<LoopSounds> sounds;
    // The first loop creates the list and publishes it; later ones resolve the same object and
    // append to it, so it needs no second SetValue.
    if (!TryResolve(SoundName(), sounds) || !sounds) {
        sounds = Make<LoopSounds>();
        SetValue(SoundName(), sounds);
    }
    sounds->playing.emplace_back(Weak<SequenceEvent>(this), playback);
}

// Does nothing when Begin started no loop or an earlier End already took it out, so Abort may
// follow End.
void PlayLoopSoundEvent::End() {
    Ptr<LoopSounds> sounds;
    if (!TryResolve(SoundName(), sounds) || !sounds)
        return;
    const auto mine =
        std::ranges::find_if(sounds->playing, [this](const auto& entry) { return entry.first.Get() == this; });
    if (mine == sounds->playing.end())
        return;
    // Moved out before the erase, which destroys the entry, so that the playback can still be
    // stopped after the list is tidied.
    const Ptr<Sound::SoundPlayback> playback = std::move(mine->second);
    sounds->playing.erase(mine);
    if (sounds->playing.empty())
        RemoveValue(SoundName());
    if (playback)
        playback->Stop();
}

void PlayLoopSoundEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>& /*onLoaded*/) {
    ElementSoundIds::Declare(loader, m_SoundID, m_ElementIds);
}

// Voices.

PropertyId PlayVoiceEvent::CharacterIdName() {
    static const PropertyId name("PlayVoiceEvent.CharacterId");
    return name;
}

PropertyId PlayVoiceEvent::LastPlayedDSPTimeName() {
    static const PropertyId name("PlayVoiceEvent.LastPlayedDSPTime");
    return name;
}

void PlayVoiceEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>& /*onLoaded*/) {
    m_VoiceNo = m_SoundID;
    if (loader.CharacterModel && loader.CharacterModel->CharacterId > 0)
        loader.AddVoice(loader.CharacterModel->CharacterId, m_VoiceNo);
}

void PlayVoiceEvent::Begin() {
    // The shared values come first, as the tests below depend on the character id. A character
    // with no user character leaves the resolved id in place.
    TryResolve(CharacterIdName(), m_CharacterId);
    TryResolve(LastPlayedDSPTimeName(), m_LastPlayedDSPTime);
    if (m_VoiceNo < 1 || m_CharacterId < 1)
        m_VoiceNo = m_SoundID;
    if (const Handle<Character> character = GetCharacter()) {
        if (UserCharacterOf(*character)) {
            m_CharacterId = PlayerCharacterIdOf(*character);
            SetValue(CharacterIdName(), m_CharacterId);
        }
    }
    // The probability comes last, so a random number is drawn only for a line that could play.
    if (m_VoiceNo < 1 || m_CharacterId < 1 || !VoiceGate::PassesProbability(m_Probability))
        return;
    SoundManager::PlayVoice(m_CharacterId, m_VoiceNo, VOICE_CHANNEL);
    m_LastPlayedDSPTime = Audio::Time();
    SetValue(LastPlayedDSPTimeName(), m_LastPlayedDSPTime);
}

// The id is read from the end, and text before the last 14 characters is ignored. In
// 12100000300045, the first two digits 12 and the last five 00045 join to give voice 1200045; the
// seven between, 1000003, are the character for ParseCharacterId.
int32_t PlayVoiceLiteralEvent::ParseVoiceId(std::string_view literal) {
    if (literal.size() < LITERAL_LENGTH)
        return 0;
    const std::string_view id = literal.substr(literal.size() - LITERAL_LENGTH);
    // A letter anywhere in the id makes it no id at all.
    if (id.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    return ParseDigits(std::string(id.substr(0, 2)) + std::string(id.substr(LITERAL_LENGTH - 5)));
}

int32_t PlayVoiceLiteralEvent::ParseCharacterId(std::string_view literal) {
    constexpr std::size_t FROM_END = 12;
    constexpr std::size_t DIGITS = 7;
    if (literal.size() < FROM_END)
        return 0;
    return ParseDigits(literal.substr(literal.size() - FROM_END, DIGITS));
}

void PlayVoiceLiteralEvent::ResolveVoiceId() {
    m_VoiceId = m_SoundID.size() > LITERAL_LENGTH - 1 ? ParseVoiceId(m_SoundID) : 0;
}

// In town, or without a character, the id already held stays as it is. A player's character speaks
// with its own id whatever the literal says, and another character takes the id packed in the
// literal.
void PlayVoiceLiteralEvent::ResolveCharacterId() {
    if (IsTownLoaded())
        return;
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    if (character->CharacterType() == CharacterParameter::CharacterType::Player) {
        m_CharacterId = PlayerCharacterIdOf(*character);
        return;
    }
    m_CharacterId = m_SoundID.size() > LITERAL_LENGTH - 2 ? ParseCharacterId(m_SoundID) : 0;
}

void PlayVoiceLiteralEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>& /*onLoaded*/) {
    ResolveVoiceId();
    if (!loader.CharacterModel)
        return;
    m_CharacterId = loader.CharacterModel->CharacterId;
    if (m_CharacterId > 0)
        loader.AddVoice(m_CharacterId, m_VoiceId);
}

void PlayVoiceLiteralEvent::Begin() {
    // Parses again when LoadAsset has not left both ids, for example when the loader had no
    // character model.
    if (m_VoiceId < 1 || m_CharacterId < 1)
        ResolveVoiceId();
    ResolveCharacterId();
    const double now = Audio::Time();
    if (m_VoiceId < 1 || m_CharacterId < 1 || !VoiceGate::PassesInterval(m_Interval, m_LastPlayedDSPTime, now) ||
        !VoiceGate::PassesProbability(m_Probability))
        return;
    SoundManager::PlayVoice(m_CharacterId, m_VoiceId, VOICE_CHANNEL);
    // Kept in the event itself, so the interval runs for this event alone and not, as for
    // PlayVoiceSymbolicEvent, through a property.
    m_LastPlayedDSPTime = now;
}

PropertyId PlayVoiceSymbolicEvent::CharacterIdName() {
    static const PropertyId name("PlayVoiceSymbolicEvent.CharacterId");
    return name;
}

PropertyId PlayVoiceSymbolicEvent::LastPlayedDSPTimeName() {
    static const PropertyId name("PlayVoiceSymbolicEvent.LastPlayedDSPTime");
    return name;
}

void PlayVoiceSymbolicEvent::ResolveVoiceIds() {
    const std::span<const int32_t> candidates = VoiceDef::GetCandidateIds(static_cast<int32_t>(m_VoiceType));
    m_VoiceIds.assign(candidates.begin(), candidates.end());
}

void PlayVoiceSymbolicEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>& /*onLoaded*/) {
    ResolveVoiceIds();
    if (loader.CharacterModel && loader.CharacterModel->CharacterId > 0)
        loader.AddVoices(loader.CharacterModel->CharacterId, m_VoiceIds);
}

void PlayVoiceSymbolicEvent::Begin() {
    TryResolve(CharacterIdName(), m_CharacterId);
    TryResolve(LastPlayedDSPTimeName(), m_LastPlayedDSPTime);
    if (m_VoiceIds.empty() || m_CharacterId < 1)
        ResolveVoiceIds();
    // Outside the town the id is taken afresh at each Begin and published even when it is 0, which
    // silences the line. In town the id resolved above is used.
    if (!IsTownLoaded()) {
        const Handle<Character> character = GetCharacter();
        m_CharacterId = character ? PlayerCharacterIdOf(*character) : 0;
        SetValue(CharacterIdName(), m_CharacterId);
    }
    const double now = Audio::Time();
    if (m_VoiceIds.empty() || m_CharacterId < 1 || !VoiceGate::PassesInterval(m_Interval, m_LastPlayedDSPTime, now) ||
        !VoiceGate::PassesProbability(m_Probability))
        return;
    // The test above has ruled out an empty list, so there is at least one index to draw.
    const int32_t voiceNo = m_VoiceIds[Random::Range(0, static_cast<int>(m_VoiceIds.size()))];
    SoundManager::PlayVoice(m_CharacterId, voiceNo, VOICE_CHANNEL);
    m_LastPlayedDSPTime = now;
    SetValue(LastPlayedDSPTimeName(), m_LastPlayedDSPTime);
}

PropertyId PlayMonsterVoiceEvent::MonsterVoiceCategoryName() {
    static const PropertyId name("PlayMonsterVoiceEvent.MonsterVoiceCategory");
    return name;
}

PropertyId PlayMonsterVoiceEvent::LastPlayedDSPTimeName() {
    static const PropertyId name("PlayMonsterVoiceEvent.LastPlayedDSPTime");
    return name;
}

void PlayMonsterVoiceEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>& /*onLoaded*/) {
    if (loader.MonsterVoiceCategory > MonsterVoiceCategory::None)
        loader.AddSE(MountMonsterVoiceExtensions::GetVoiceId(m_VoiceType, loader.MonsterVoiceCategory));
}

void PlayMonsterVoiceEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    TryResolve(MonsterVoiceCategoryName(), m_MonsterVoiceCategory);
    TryResolve(LastPlayedDSPTimeName(), m_LastPlayedDSPTime);
    // The walk to the mount's monster runs only while no category is known. Once found, the
    // category is published, so later events can resolve it and skip the walk.
    if (m_MonsterVoiceCategory < MonsterVoiceCategory{1}) {
        const Ptr<CharacterParameter> parameter = character->Parameter();
        const Ptr<PlayerParameter> player = parameter ? parameter->PlayerParameter.Pin() : nullptr;
        const Ptr<UserMountMonsterModel> mount =
            player && player->UserPartyUnitModel ? player->UserPartyUnitModel->UserMountMonster() : nullptr;
        const Ptr<MountMonsterModel> monster = mount ? mount->MountMonster() : nullptr;
        const Ptr<MonsterModel> kind = monster ? monster->Monster() : nullptr;
        if (kind) {
            m_MonsterVoiceCategory = kind->VoiceCategory;
            SetValue(MonsterVoiceCategoryName(), m_MonsterVoiceCategory);
        }
    }
    if (m_MonsterVoiceCategory < MonsterVoiceCategory{1})
        return;
    // Played through SoundManager, so the cry does not need the character's sound module, and no
    // interval or probability holds it back.
    SoundManager::PlaySE(MountMonsterVoiceExtensions::GetVoiceId(m_VoiceType, m_MonsterVoiceCategory), 1, 1,
                         /*isLoop=*/false, character->GetTransform(), SoundDef::TYPE::SE);
    m_LastPlayedDSPTime = Audio::Time();
    SetValue(LastPlayedDSPTimeName(), m_LastPlayedDSPTime);
}

// Without a running game, a situation manager or a boss battle controller there is nothing to
// leave, and the event does nothing.
void EndBossBgmEvent::Begin() {
    const Ptr<InGameSituationManager> situation = InGameManager::IsValid() ? InGameManager::I()->Situation() : nullptr;
    if (const Ptr<BossBattleController> boss = situation ? situation->BossBattle() : nullptr)
        boss->Remove(GetCharacter(), m_FadeTime);
}

} // namespace Velk
