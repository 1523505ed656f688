/*
 * Keeps a list of animation sets that are looked up, replaced and removed by name. Lookups walk
 * the list in order and take the first match, passing over null entries. Adding goes through one
 * overload that keeps names unique, though a list filled by other means may hold duplicates.
 */
#include "presentation/animation/AnimationSet.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Unicode.h"

namespace Velk {

namespace {

// The predicate keeps only a view, so the name's characters must outlive the search.
auto IsNamed(std::string_view name) {
    return [name](const Ptr<AnimationSet>& set) { return set && set->name == name; };
}

} // namespace

VELK_REGISTER(AnimationSet) {
    VELK_FIELDS(name, clip, id);
}

VELK_REGISTER(AnimationSetList) {
    VELK_FIELDS(m_DefaultName, m_AnimationSetList);
}

VELK_REGISTER(BlendAnimationSet) {
    VELK_FIELDS(Start, Loop, End);
}

VELK_REGISTER(AnimationCharacterData) {
    VELK_FIELDS(clip, faceType);
}

VELK_REGISTER(AnimationClipStruct) {
    VELK_FIELDS(Clip);
}

VELK_REGISTER(AnimationCurveStruct) {
    VELK_FIELDS(Curve);
}

void AnimationSet::SetId() {
    // The id does not follow later changes of name: call this again after one.
    id = Animator::StringToHash(name);
}

Ptr<AnimationSet> AnimationSetList::GetAnimationSetByIndex(int index) const {
    return index >= 0 && index < Count() ? Get(index) : nullptr;
}

Ptr<AnimationSet> AnimationSetList::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(m_AnimationSetList, IsNamed(name));
    return found != end() ? *found : nullptr;
}

// Falls back to the first entry that is not null, and gives null when there is none.
Ptr<AnimationSet> AnimationSetList::GetDefault() const {
    if (Ptr<AnimationSet> named = Find(m_DefaultName))
        return named;
    const auto first = std::ranges::find_if(m_AnimationSetList, [](const Ptr<AnimationSet>& set) { return bool(set); });
    return first != end() ? *first : nullptr;
}

Ptr<AnimationClip> AnimationSetList::GetClip(std::string_view name) const {
    const Ptr<AnimationSet> set = Find(name);
    return set ? set->clip : nullptr;
}

// Without the first test, a null clip would match a name that is not listed, as GetClip gives null
// for both.
bool AnimationSetList::Contains(std::string_view name, const Ptr<AnimationClip>& clip) const {
    return Has(name) && GetClip(name) == clip;
}

bool AnimationSetList::IsDuplicated(std::string_view name) const {
    return std::ranges::count_if(m_AnimationSetList, IsNamed(name)) > 1;
}

// A known name keeps its set and place and only changes clip: adding "run" twice leaves one entry,
// with the second clip.
void AnimationSetList::Add(const std::string& name, const Ptr<AnimationClip>& clip) {
    if (!clip)
        EngineLog::Warning(Format("[{0}] to add clip ({1}) is null.", GetTypeInfo().Name(), name));
    else if (const Ptr<AnimationSet> set = Find(name))
        set->clip = clip;
    else
        m_AnimationSetList.push_back(Make<AnimationSet>(name, clip));
}

void AnimationSetList::Add(const Ptr<AnimationClip>& clip) {
    Add(clip ? clip->Name() : "", clip);
}

void AnimationSetList::Add(const Ptr<AnimationSet>& set) {
    if (set)
        Add(set->name, set->clip);
}

void AnimationSetList::Add(Sets sets) {
    for (const Ptr<AnimationSet>& set : sets)
        Add(set);
}

void AnimationSetList::Remove(std::string_view name) {
    if (const auto found = std::ranges::find_if(m_AnimationSetList, IsNamed(name)); found != end())
        m_AnimationSetList.erase(found);
}

// Goes by the clip's name, so a set that holds this clip under another name stays.
void AnimationSetList::Remove(const Ptr<AnimationClip>& clip) {
    if (clip)
        Remove(clip->Name());
    else
        EngineLog::Error(Format("[{0}] to remove clip is null.", GetTypeInfo().Name()));
}

void AnimationSetList::Sort() {
    // Nulls go last, and equal names keep their order, so Find still meets the same duplicate
    // first.
    std::ranges::stable_sort(m_AnimationSetList, [](const Ptr<AnimationSet>& a, const Ptr<AnimationSet>& b) {
        return a && (!b || Unicode::Collate(a->name, b->name) < 0);
    });
}

} // namespace Velk
