/*
 * Moves looping scenery pieces, looks up background effect sets by index and wraps a prop with its
 * clip player and renderer. A scroller is set up first, then started with Play, after which every
 * update advances its progress and derives the position from it. The effect lookups share one
 * bounds check and report a missing entry through their return value. The prop's player chains a
 * default clip behind each clip that ends.
 */
#include "episode/stage/EpisodeStageSets.h"

#include "actors/character/CharacterRenderer.h"
#include "app/animation/SimpleAnimationPlayer.h"
#include "assets/AssetPath.h"
#include "engine/core/Clock.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velk {

VELK_REGISTER(Episode3DFieldScroller) {
    VELK_FIELDS(m_CreateObjectNum, m_ScrollOffset);
}
VELK_REGISTER(EpisodeEffectBgSet) {
    VELK_FIELDS(FrontEffectLayerStyle, FrontEffectAssetName, BackEffectLayerStyle, BgEffectAssetName);
}
VELK_REGISTER(EpisodeEffectBgSetData) {
    VELK_FIELDS(BgSet);
}
VELK_REGISTER(EpisodeCharacterModelConfig) {
    VELK_FIELDS(Position, Rotation, OrthoSizeRate);
}
VELK_REGISTER(EpisodeCharacterTypeConfig) {
    VELK_FIELDS(Position, Rotation, OrthoSize);
}

void Episode3DFieldScroller::Setup(Vector3 defaultPosition, float speed, int32_t index) {
    // With an offset of (0, 0, 20) the piece at index 2 rests 40 units beyond the default
    // position.
    m_DefaultPosition = defaultPosition + m_ScrollOffset * static_cast<float>(index);
    m_Index = index;
    Setup(speed);
}

// Changes the speed alone: progress and rest position stay, so a running scroll goes on from where
// it is.
void Episode3DFieldScroller::Setup(float speed) {
    m_Speed = speed;
    const float length = m_ScrollOffset.Magnitude();
    // Converts units per second to pieces per second: speed 5 over a piece of length 20 gives
    // 0.25, or four seconds a piece. An offset of zero length gives 0 instead of a division by
    // zero.
    m_FieldLengthPerSpeed = length > 0 ? speed / length : 0;
}

void Episode3DFieldScroller::Play() {
    m_Play = true;
    m_MoveRate = 0;
    // Takes the first step at once, so the piece is placed in the frame of the call.
    Move(Clock::DeltaTime());
}

void Episode3DFieldScroller::UpdateStep() {
    if (m_Play)
        Move(Clock::DeltaTime());
}

void Episode3DFieldScroller::Move(float deltaTime) {
    m_MoveRate += deltaTime * m_FieldLengthPerSpeed;
    // The position is set before the wrap below, so the jump back shows at the next step. From
    // 0.98 a step of 0.05 is drawn at 1.03 and leaves 0.03.
    GetTransform()->SetPosition(m_DefaultPosition + m_ScrollOffset * m_MoveRate);
    // Taking off a whole piece keeps the remainder, so pieces started together stay evenly spaced.
    // The second branch serves negative speeds.
    if (m_MoveRate > 1)
        m_MoveRate -= 1;
    else if (m_MoveRate < -1)
        m_MoveRate += 1;
}

AssetPath::AssetPathData EpisodeEffectBgSetData::GetAssetPath() {
    return AssetPath::Episode_DataSet::GlobalNameData(Strings::ToLower(FILE_NAME));
}

const EpisodeEffectBgSet* EpisodeEffectBgSetData::At(int32_t index) const {
    // The sign is tested before the cast, which would turn a negative index into a large one.
    return index >= 0 && static_cast<std::size_t>(index) < BgSet.size() ? &BgSet[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

namespace {

bool PathOf(const std::string& name, AssetPath::AssetPathData& path) {
    // The path is written even for an empty name; the return value tells whether it names an
    // effect. A missing set reaches this as an empty name too.
    path = AssetPath::Episode_BgPrefab::NameData(name);
    return !name.empty();
}

} // namespace

bool EpisodeEffectBgSetData::TryGetBgPath(int32_t index, AssetPath::AssetPathData& path) const {
    const EpisodeEffectBgSet* set = At(index);
    return PathOf(set ? set->BgEffectAssetName : std::string(), path);
}

bool EpisodeEffectBgSetData::TryGetFrontPath(int32_t index, AssetPath::AssetPathData& path) const {
    const EpisodeEffectBgSet* set = At(index);
    return PathOf(set ? set->FrontEffectAssetName : std::string(), path);
}

bool EpisodeEffectBgSetData::TryGetFrontLayerStyle(int32_t index, Episode::EpisodeEffectLayerStyle& style) const {
    const EpisodeEffectBgSet* set = At(index);
    style = set ? set->FrontEffectLayerStyle : Episode::EpisodeEffectLayerStyle::None;
    // Reports whether the set exists, not whether it has an effect: a set whose style is None
    // still gives true.
    return set != nullptr;
}

bool EpisodeEffectBgSetData::TryGetBgLayerStyle(int32_t index, Episode::EpisodeEffectLayerStyle& style) const {
    const EpisodeEffectBgSet* set = At(index);
    style = set ? set->BackEffectLayerStyle : Episode::EpisodeEffectLayerStyle::None;
    return set != nullptr;
}

EpisodeProp::PropAnimationPlayer::PropAnimationPlayer(const Handle<SceneObject>& prop)
    : m_Player(prop->GetOrAddComponent<SimpleAnimationPlayer>()) {}

void EpisodeProp::PropAnimationPlayer::Play(const Ptr<AnimationClip>& clip, float time, float speed, Action<> onEnd) {
    // The default clip is looked up when the clip ends, after onEnd has run, so one set during
    // playback or by onEnd itself is the one that follows. It fades in over 0.2 seconds at normal
    // speed.
    m_Player->Play(clip, time, speed, 0, {this, [this, onEnd] {
                                              if (onEnd)
                                                  onEnd();
                                              if (m_CurrentDefaultClip)
                                                  m_Player->Play(m_CurrentDefaultClip, m_DefaultTransitionSec, 1);
                                          }});
}

EpisodeProp::EpisodeProp(Handle<SceneObject> prop)
    : m_Prop(std::move(prop)), m_AnimationPlayer(Make<PropAnimationPlayer>(m_Prop)),
      m_Renderer(Make<CharacterRenderer>()) {
    m_Renderer->SetModel(m_Prop, nullptr);
}

} // namespace Velk
