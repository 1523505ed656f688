#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/scene/Transform.h"

namespace Velk {

struct HateModel;

/// The hate a character holds toward each registered opponent, and its target: the one with the most.
class HateModule : public CharacterModule {
public:
    /// One opponent's row.
    struct Param {
        int32_t UniqueId = 0;
        int HatePoint = 0;
        Handle<Character> Chara;
        /// Last measured between the owner and the opponent.
        float SqrMagnitude = std::numeric_limits<float>::max();
    };

    explicit HateModule(Ptr<HateModel> model) : m_Model(std::move(model)) {}

    /// Adds a row for the character at its base hate, unless it has one.
    void RegisterTargetableCharacter(const Handle<Character>& /*character*/) {
        VELK_PENDING("HateModule::RegisterTargetableCharacter");
    }
    void UnRegisterTargetableCharacter(const Handle<Character>& /*character*/) {
        VELK_PENDING("HateModule::UnRegisterTargetableCharacter");
    }
    void AddHate(const Handle<Character>& /*character*/, int /*value*/) { VELK_PENDING("HateModule::AddHate"); }
    void ClearTarget() { VELK_PENDING("HateModule::ClearTarget"); }
    /// None for a character without a row.
    Param* GetParam(const Character& /*character*/) {
        VELK_PENDING("HateModule::GetParam");
        return nullptr;
    }
    /// Sorted by current hate, highest first.
    const std::vector<std::unique_ptr<Param>>& TargetableCharacters() const {
        VELK_PENDING("HateModule::TargetableCharacters");
        static const std::vector<std::unique_ptr<Param>> none;
        return none;
    }
    /// The target's transform; none without a target.
    Handle<Transform> HighestHateTarget() const {
        VELK_PENDING("HateModule::HighestHateTarget");
        return nullptr;
    }

private:
    Ptr<HateModel> m_Model;
};

} // namespace Velk
