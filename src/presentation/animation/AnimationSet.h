#pragma once

#include "engine/animation/AnimationClip.h"
#include "presentation/animation/CharacterFaceType.h"

namespace Velk {

/// A clip with its name in a list.
class AnimationSet : public Object {
public:
    AnimationSet() = default;
    AnimationSet(std::string name, Ptr<AnimationClip> clip) : name(std::move(name)), clip(std::move(clip)) {}

    float Length() const { return clip ? clip->Length() : 0; }
    /// Hashes the name into the id.
    void SetId();

    std::string name;
    Ptr<AnimationClip> clip;
    /// What transitions compare.
    int id = 0;
};

/// All the clips of a kind of character, which motion sequences know by index. Entries may be absent.
class AnimationSetList : public Asset {
public:
    using Sets = std::vector<Ptr<AnimationSet>>;

    const std::string& DefaultName() const { return m_DefaultName; }
    void SetDefaultName(std::string name) { m_DefaultName = std::move(name); }
    Sets& GetAnimationSetList() { return m_AnimationSetList; }
    Sets::const_iterator begin() const { return m_AnimationSetList.begin(); }
    Sets::const_iterator end() const { return m_AnimationSetList.end(); }
    int Count() const { return static_cast<int>(m_AnimationSetList.size()); }

    /// Outside the list the first throws and the second gives none.
    Ptr<AnimationSet> Get(int index) const { return m_AnimationSetList.at(index); }
    Ptr<AnimationSet> GetAnimationSetByIndex(int index) const;
    /// The first of exactly that name.
    Ptr<AnimationSet> Find(std::string_view name) const;
    /// The set with the default name, else the first.
    Ptr<AnimationSet> GetDefault() const;
    Ptr<AnimationClip> GetClip(std::string_view name) const;
    bool Has(std::string_view name) const { return static_cast<bool>(Find(name)); }
    bool Contains(std::string_view name, const Ptr<AnimationClip>& clip) const;
    bool IsDuplicated(std::string_view name) const;

    /// A set of that name keeps its place and id, and gets the clip. An absent clip is refused.
    void Add(const std::string& name, const Ptr<AnimationClip>& clip);
    void Add(const Ptr<AnimationClip>& clip);
    void Add(const Ptr<AnimationSet>& set);
    void Add(Sets sets);
    void Remove(std::string_view name);
    void Remove(const Ptr<AnimationClip>& clip);
    void Clear() { m_AnimationSetList.clear(); }
    /// By name, as a reader would.
    void Sort();

private:
    VELK_REFLECT(AnimationSetList);

    std::string m_DefaultName;
    Sets m_AnimationSetList;
};

/// The intro, loop and outro of one motion.
class BlendAnimationSet : public Asset {
public:
    Ptr<AnimationClip> Start;
    Ptr<AnimationClip> Loop;
    Ptr<AnimationClip> End;
};

/// A clip and the face that goes with it.
class AnimationCharacterData : public Asset {
public:
    Ptr<AnimationClip> clip;
    CharacterFaceType faceType = CharacterFaceType::Normal;
};

struct AnimationClipStruct {
    Ptr<AnimationClip> Clip;
};

struct AnimationCurveStruct {
    Engine::Curve Curve;
};

} // namespace Velk
