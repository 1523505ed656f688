/*
 * Takes cast members and props off the episode stage, shows or hides them, and places the player
 * once the episode ends. The exit and visibility commands share one path: the command's ids, with
 * a mount key for a ridden human, are looked up in the episode's resources, and the result is
 * switched off as an object or by its renderer. The end transform works on the current party's
 * character instead, and does so in the exit step. The number and lookup helpers at the top also
 * serve the movement commands.
 */
#include "episode/commands/CastExitCommands.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "assets/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeResource.h"
#include "episode/stage/EpisodeStageSets.h"

#include <charconv>

namespace Velk {

VELK_REGISTER(ExitAvaterEpisodeCommand) {
    VELK_FIELDS(CharaId, UniqueCharacterId, MonsterId, IsRide);
}
VELK_REGISTER(ExitMonsterEpisodeCommand) {
    VELK_FIELDS(MonsterId, UniqueMonster);
}
VELK_REGISTER(ExitPropEpisodeCommand) {
    VELK_FIELDS(PropId, UniquePropId);
}
VELK_REGISTER(VisibleAvaterEpisodeCommand) {
    VELK_FIELDS(IsVisible, CharaId, UniqueCharacterId, IsRide, MonsterId);
}
VELK_REGISTER(VisibleMonsterEpisodeCommand) {
    VELK_FIELDS(IsVisible, MonsterId, UniqueMonster);
}
VELK_REGISTER(VisiblePropEpisodeCommand) {
    VELK_FIELDS(IsVisible, PropId, UniquePropId);
}
VELK_REGISTER(EndTransformEpisodeCommand) {
    VELK_FIELDS(Position, Rotation);
}
VELK_REGISTER(AvaterLayoutPresetEpisodeCommand) {
    VELK_FIELDS(LayoutId, Position, Rotation, LayoutType);
}

// Empty text is a field left blank and gives none without a warning. The whole text must be used
// up: "12" gives 12, while "12a" stops at the "a" and is refused, as is a number too large for 64
// bits.
std::optional<int64_t> EpisodeNumberField(const std::string& text, const char* field) {
    if (text.empty())
        return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        EngineLog::Warning(std::string("The episode's ") + field + " \"" + text + "\" is no number");
        return std::nullopt;
    }
    return value;
}

Handle<Character> EpisodeCastMember(const Ptr<EpisodeResource>& resource, int32_t id, bool isMonster, int32_t uniqueId,
                                    std::optional<int64_t> mountMonsterId) {
    return resource ? resource->GetCharacter(id, isMonster, uniqueId, mountMonsterId) : nullptr;
}

// Without the ride flag the text is not even parsed, so a leftover id in it raises no warning.
std::optional<int64_t> EpisodeMountKey(bool isRide, const std::string& monsterId) {
    return isRide ? EpisodeNumberField(monsterId, "MonsterId") : std::nullopt;
}

namespace {

// Monsters leave out the mount, so their lookup carries no mount key.
Handle<Character> Member(const ExecuteParameter& parameter, int32_t id, bool isMonster, int32_t uniqueId,
                         std::optional<int64_t> mount = {}) {
    return EpisodeCastMember(parameter.Resource(), id, isMonster, uniqueId, mount);
}

Ptr<EpisodeProp> PropOf(const ExecuteParameter& parameter, int32_t propId, int32_t uniqueId) {
    const Ptr<EpisodeResource>& resource = parameter.Resource();
    return resource ? resource->GetProp(AssetPath::Episode_Prop_Model::NameData(propId), uniqueId) : nullptr;
}

/// Makes the member's object inactive; without the member, logs the error given.
void TakeOff(const Handle<Character>& member, const char* missing) {
    if (!member) {
        EngineLog::Error(missing);
        return;
    }
    member->GetSceneObject()->SetActive(false);
}

// A missing member or renderer is passed over in silence, whereas TakeOff logs an error for a
// missing member.
void SetVisible(const Handle<Character>& member, bool visible) {
    if (member && member->GetCharacterRenderer())
        member->GetCharacterRenderer()->SetVisible(visible);
}

} // namespace

void ExitAvaterEpisodeCommand::Process(const ExecuteParameter& parameter) const {
    TakeOff(Member(parameter, CharaId, false, UniqueCharacterId, EpisodeMountKey(IsRide, MonsterId)),
            "表示されていないキャラクターが削除されてます");
}

void ExitMonsterEpisodeCommand::Process(const ExecuteParameter& parameter) const {
    TakeOff(Member(parameter, MonsterId, true, UniqueMonster), "表示されていないモンスターが削除されてます");
}

void ExitPropEpisodeCommand::Process(const ExecuteParameter& parameter) const {
    const Ptr<EpisodeResource>& resource = parameter.Resource();
    // The prop's object is switched off directly, and a prop that is not there is ignored without
    // a log.
    if (const Handle<SceneObject> prop =
            resource ? resource->GetSceneObject(AssetPath::Episode_Prop_Model::NameData(PropId), UniquePropId)
                     : nullptr)
        prop->SetActive(false);
}

void VisibleAvaterEpisodeCommand::Process(const ExecuteParameter& parameter) const {
    SetVisible(Member(parameter, CharaId, false, UniqueCharacterId, EpisodeMountKey(IsRide, MonsterId)), IsVisible);
}

void VisibleMonsterEpisodeCommand::Process(const ExecuteParameter& parameter) const {
    SetVisible(Member(parameter, MonsterId, true, UniqueMonster), IsVisible);
}

void VisiblePropEpisodeCommand::Process(const ExecuteParameter& parameter) const {
    if (const Ptr<EpisodeProp> prop = PropOf(parameter, PropId, UniquePropId); prop && prop->Renderer())
        prop->Renderer()->SetVisible(IsVisible);
}

Routine EndTransformEpisodeCommand::DoExit(Ptr<ExitParameter>) {
    // The manager is asked for its instance only after HasCurrent, and a missing manager, unit or
    // player all end in the same warning.
    const Ptr<PlayerUnit> unit = CharacterManager::HasCurrent() ? CharacterManager::I()->CurrentPlayerUnit() : nullptr;
    const Handle<Character> player = unit ? unit->Player : nullptr;
    if (!player) {
        EngineLog::Warning("パーティが存在しないので、掛け合い後のプレイヤーの位置を操作できません");
        return {};
    }
    player->Physics()->SetPosition(Position);
    // The Euler angles become a direction by turning the forward axis: a Rotation of (0, 90, 0)
    // makes the player look along (1, 0, 0).
    player->LookDirection(Quaternion::Euler(Rotation) * Vector3(0, 0, 1), false);
    return {};
}

} // namespace Velk
