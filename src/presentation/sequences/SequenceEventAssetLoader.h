#pragma once

#include "assets/resources/AssetHolderBase.h"
#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "framework/futures/Future.h"
#include "ingame/gimmicks/DynamicGimmickType.h"

namespace Velk {

class BulletData;
class SequenceSet;
class SequenceSetList;
struct CharacterModel;

/// Gathers what the events of a character's sequences need (effects, bullets, sounds, voices, map gimmicks) and loads
/// it in one pass before the character plays, keeping the holders of its last load.
///
/// Declarations accumulate until Load: it empties the effect names, bullets and gimmicks, while the sound effects and
/// voices stay and are loaded again by the next Load.
class SequenceEventAssetLoader final : public Object {
public:
    using Holders = std::vector<Ptr<AssetHolderBase>>;

    void SetEventParametor(std::vector<int32_t> attackActionIds, std::vector<int32_t> bulletIds,
                           std::vector<int32_t> additionalEffectIds);
    void AddEffect(std::string effectName) { m_EffectNames.push_back(std::move(effectName)); }
    void AddBulletId(int32_t bulletId) { m_BulletIdList.push_back(bulletId); }
    void AddSE(int32_t soundId) { m_SEIdList.push_back(soundId); }
    void AddDynamicGimmick(DynamicGimmickType type) { m_DynamicGimmickTypes.push_back(type); }
    void AddVoice(int32_t characterId, int32_t voiceNo) { m_VoiceIdList.emplace_back(characterId, voiceNo); }
    void AddVoices(int32_t characterId, std::span<const int32_t> voiceNos);

    /// Lets every event of the sets that needs assets declare them, in the order of sets, sequences and events.
    void Declare(const SequenceSetList& sets);
    void Declare(const SequenceSet& set);
    /// Whether anything is declared for the next Load to load.
    bool HasDeclarations() const;
    /// Completes the future, when there is one, with success in every case.
    Routine Load(Ptr<Future<>> future);

    /// The elements whose variants an event declares: the loader's own, or with IsUseAllElements the first five.
    std::vector<Velk::ElementalType> ElementsToLoad() const;

    const std::vector<std::string>& EffectNames() const { return m_EffectNames; }
    const std::vector<int32_t>& SEIdList() const { return m_SEIdList; }
    const std::vector<int32_t>& BulletIdList() const { return m_BulletIdList; }
    const std::vector<std::pair<int32_t, int32_t>>& VoiceIdList() const { return m_VoiceIdList; }
    const std::vector<DynamicGimmickType>& DynamicGimmickTypes() const { return m_DynamicGimmickTypes; }

    std::vector<int32_t> AttackActionIds;
    std::vector<int32_t> BulletIds;
    std::vector<int32_t> AdditionalEffectIds;
    /// Those of the last Load; keeping them keeps the assets loaded.
    Holders assetHolders;
    /// The character whose voices are loaded.
    Ptr<Velk::CharacterModel> CharacterModel;
    Velk::MonsterVoiceCategory MonsterVoiceCategory = Velk::MonsterVoiceCategory::None;
    Velk::ElementalType ElementalType = Velk::ElementalType::None;
    bool IsUseAllElements = false;

private:
    struct LoadState;

    /// Started at once; an ended handle without an effect manager.
    RoutineHandle LoadEffects(std::vector<std::string> names, const Ptr<LoadState>& state);
    Routine LoadBullets(std::vector<int32_t> bulletIds, Ptr<LoadState> state);
    /// The effects of the loaded bullets, from the last declared to the first, and their map gimmicks.
    void AddBulletEffects(const LoadState& state);

    std::vector<std::string> m_EffectNames;
    std::vector<int32_t> m_SEIdList;
    std::vector<int32_t> m_BulletIdList;
    std::vector<std::pair<int32_t, int32_t>> m_VoiceIdList;
    std::vector<DynamicGimmickType> m_DynamicGimmickTypes;
};

} // namespace Velk
