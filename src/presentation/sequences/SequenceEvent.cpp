/*
 * Runs the timed events of a sequence and stores the values they look up by name. The calls that
 * begin, end or abort an event first store the caller's containers in it and then run its virtual
 * method without arguments, which reaches values and modules through those weak references. One
 * event object serves many characters, so the references describe just the latest call. The
 * editing methods shift the times by frames and put begin and end back in order.
 */
#include "presentation/sequences/SequenceEvent.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "combat/status/CharacterStatus.h"
#include "data/GameEnums.h"
#include "data/skills/ISkillModel.h"
#include "engine/core/CachedCast.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

VELK_REGISTER(SequenceEvent) {
    VELK_FIELDS(m_BeginTime, m_EndTime);
}

namespace {

/// The values that a player's events share at once, as the character, its players and an attack's curves.
constexpr std::size_t KEPT_VALUES = 16;

} // namespace

SequenceObjectContainer::SequenceObjectContainer() {
    // Removing and clearing keep this room, so the list allocates again only when a 17th value is
    // stored at the same time.
    m_Values.reserve(KEPT_VALUES);
}

void SequenceObjectContainer::SetReferenceValue(PropertyId name, Value value) {
    const auto found = std::ranges::find(m_Values, name.Index(), &std::pair<int, Value>::first);
    // Overwriting in place keeps one entry per name, which lets every search stop at its first
    // match.
    if (found != m_Values.end())
        found->second = std::move(value);
    else
        m_Values.emplace_back(name.Index(), std::move(value));
}

const Value* SequenceObjectContainer::Find(PropertyId name) const {
    const auto found = std::ranges::find(m_Values, name.Index(), &std::pair<int, Value>::first);
    return found != m_Values.end() ? &found->second : nullptr;
}

Value SequenceObjectContainer::GetReferenceValue(PropertyId name, bool& found) const {
    const Value* value = Find(name);
    // A name stored with none still counts as found, which the returned value alone could not
    // show.
    found = value != nullptr;
    return found ? *value : Value();
}

void SequenceObjectContainer::ClearReferenceValue(PropertyId name) {
    const auto found = std::ranges::find(m_Values, name.Index(), &std::pair<int, Value>::first);
    if (found == m_Values.end())
        return;
    // Released after it has left the list, in case releasing it comes back here.
    const Value released = std::move(found->second);
    // The last entry fills the gap, so the order is not kept: clearing A from A, B, C leaves C, B.
    // The check avoids moving the last entry onto itself.
    if (found != std::prev(m_Values.end()))
        *found = std::move(m_Values.back());
    m_Values.pop_back();
}

// Each id is made on the first call and then kept, so it does not depend on the order in which
// static objects are built.
#define VELK_SEQUENCE_OBJECT_NAME(Name)                                                                                \
    PropertyId SequenceObjectName::Name() {                                                                            \
        static const PropertyId id(#Name);                                                                             \
        return id;                                                                                                     \
    }
VELK_SEQUENCE_OBJECT_NAME(Character)
VELK_SEQUENCE_OBJECT_NAME(AnimationPlayer)
VELK_SEQUENCE_OBJECT_NAME(CurrentActionItem)
VELK_SEQUENCE_OBJECT_NAME(EffectPlayer)
VELK_SEQUENCE_OBJECT_NAME(Random)
VELK_SEQUENCE_OBJECT_NAME(RequestLoopEnd)
#undef VELK_SEQUENCE_OBJECT_NAME

Ptr<SequenceEvent> SequenceEvent::Clone() const {
    // Created through the type info, so a derived class gets its own class back without overriding
    // this. The containers and the forwarded time stay at their defaults too.
    const Ptr<SequenceEvent> copy = GetTypeInfo().Create().Cast<SequenceEvent>();
    copy->m_BeginTime = m_BeginTime;
    copy->m_EndTime = m_EndTime;
    return copy;
}

void SequenceEvent::Initialize(const Ptr<SequenceEventModuleContainer>& modules) {
    // No context is set here, so Initalize can use modules but must not count on values by name.
    m_ModuleContainer = modules;
    Initalize();
}

void SequenceEvent::Begin(const Ptr<SequenceObjectContainer>& context, const Ptr<SequenceEventModuleContainer>& modules,
                          float forwarded) {
    // Stored before the virtual call, because GetCharacter, TryResolve and TryGetModule read these
    // members.
    m_Context = context;
    m_ModuleContainer = modules;
    m_Forwarded = forwarded;
    Begin();
}

void SequenceEvent::End(const Ptr<SequenceObjectContainer>& context, const Ptr<SequenceEventModuleContainer>& modules) {
    // The forwarded time is not passed again: Forwarded() still gives what the latest Begin
    // stored, whichever character that was for.
    m_Context = context;
    m_ModuleContainer = modules;
    End();
}

void SequenceEvent::Abort(const Ptr<SequenceObjectContainer>& context,
                          const Ptr<SequenceEventModuleContainer>& modules) {
    m_Context = context;
    m_ModuleContainer = modules;
    Abort();
}

int SequenceEvent::TimeToFrame(float time, float rate) {
    // The cast truncates, so a product that rounding left just short of a frame would lose one:
    // 2.9995 becomes 3.0005 and gives 3, not 2.
    return static_cast<int>(time * rate + 0.001f);
}

int SequenceEvent::GetTotalFrame(float rate) const {
    // One-shots and whole-sequence events count as one frame. After Full() at rate 30 the frames
    // are -29 and -59, and their difference of -30 is raised to 1.
    return std::max(1, GetEndFrame(rate) - GetBeginFrame(rate));
}

float SequenceEvent::GetRate(float time) const {
    return std::clamp((time - m_BeginTime) / std::max(0.0f, m_EndTime - m_BeginTime), 0.0f, 1.0f);
}

void SequenceEvent::Full() {
    m_BeginTime = -1;
    m_EndTime = -2;
}

void SequenceEvent::FullReset(float clipLength) {
    m_BeginTime = 0;
    m_EndTime = clipLength;
}

// A whole-sequence event does not survive this: -1 and -2 are swapped and then raised to 0 and 0,
// a one-shot at the start. So each editing method below also turns it into a timed event.
void SequenceEvent::Consistency() {
    if (m_BeginTime > m_EndTime)
        std::swap(m_BeginTime, m_EndTime);
    m_BeginTime = std::max(m_BeginTime, 0.0f);
    m_EndTime = std::max(m_EndTime, 0.0f);
}

void SequenceEvent::AddBegin(float frames, float rate) {
    Consistency();
    m_BeginTime = std::max(0.0f, m_BeginTime + frames / rate);
    // Needed when begin moves past end. With 1.0 to 1.5, adding 30 frames at rate 30 gives begin
    // 2.0, and the swap makes it 1.5 to 2.0.
    Consistency();
}

void SequenceEvent::AddEnd(float frames, float clipLength, float rate) {
    Consistency();
    m_EndTime = std::min(clipLength, m_EndTime + frames / rate);
    Consistency();
}

void SequenceEvent::Add(float frames, float clipLength, float rate) {
    Consistency();
    // Each time is limited on its own, so a move against an edge shortens the span: 0.5 to 1.5
    // moved by -30 frames at rate 30 becomes 0 to 0.5.
    m_BeginTime = std::max(0.0f, m_BeginTime + frames / rate);
    m_EndTime = std::min(clipLength, m_EndTime + frames / rate);
    Consistency();
}

const Value* SequenceEvent::FindValue(PropertyId name) const {
    // The pin ends on return, so the pointer given out needs the container to be kept alive by its
    // owner.
    const Ptr<SequenceObjectContainer> context = m_Context.Pin();
    return context ? context->Find(name) : nullptr;
}

void SequenceEvent::RemoveValue(PropertyId name) {
    if (const Ptr<SequenceObjectContainer> context = m_Context.Pin())
        context->ClearReferenceValue(name);
}

Handle<Character> SequenceEvent::GetCharacter() const {
    // Most events' begins ask for the character: a stored character is cast through the cache of classes, without
    // the checked cast's two runtime casts.
    if (const Value* value = FindValue(SequenceObjectName::Character())) {
        if (Character* const character = CachedCast<Character>(value->GetObject()))
            return Handle<Character>(character);
    }
    // Anything else as the checked read gives it: absent, none or gone, or another class, which throws.
    Handle<Character> character;
    // The result can be ignored, since a missing name leaves the handle empty.
    TryResolve(SequenceObjectName::Character(), character);
    return character;
}

Handle<Transform> SequenceEvent::FindNodeOrReport(const Character& character, const std::string& nodeName) const {
    // A character without Transforms() counts as lacking the node and takes the same path to the
    // log.
    const Handle<Transform> node = nodeName.empty()         ? character.GetTransform()
                                   : character.Transforms() ? character.Transforms()->Find(nodeName)
                                                            : nullptr;
    if (!node)
        EngineLog::Error(Format("[{0}] ノード({1})が{2}の子要素から見つかりませんでした。", GetTypeInfo().Name(),
                                nodeName, character.GetSceneObject()->Name()));
    return node;
}

ElementalType SequenceEvent::GetElementalType(const Handle<Character>& character) const {
    if (!character || !character->Parameter())
        return ElementalType::None;
    const Ptr<CharacterStatus> status = character->Status();
    const ElementalType own = status ? status->Element() : ElementalType::None;
    if (character->CharacterType() != CharacterParameter::CharacterType::Player)
        return own;
    Ptr<ISkillModel> skill;
    if (!TryResolve(SequenceObjectName::CurrentActionItem(), skill) || !skill)
        return ElementalType::None;
    // For a player the skill decides: a Fire character using a Water skill gives Water, or Fire
    // when the skill forces the attacker's element. Without a current skill a player gives None,
    // while other characters give their status element above.
    return skill->IsForceAttackerElement() ? own : skill->GetElementType1();
}

} // namespace Velk
