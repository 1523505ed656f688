/*
 * Collects the assets that sequence events declare and loads them in one coroutine. Effects and
 * bullets start side by side while sounds and voices are awaited; the data of the loaded bullets
 * then adds more effects and gimmicks, which are loaded in a second round. The callbacks gather
 * their holders in a shared state, and this replaces the loader's holders only at the end, so what
 * the previous load held stays held until then.
 */
#include "presentation/sequences/SequenceEventAssetLoader.h"

#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletManager.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/map/MapManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sequences/SequenceData.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

/// The elements whose variants a load of all of them takes: Light and Dark are left out.
constexpr std::array ALL_LOADED_ELEMENTS{ElementalType::None, ElementalType::Fire, ElementalType::Wind,
                                         ElementalType::Thunder, ElementalType::Water};

// A template because each manager hands over its own holder class, which is stored here as the
// common base. Empty holders are dropped.
template <class Holder>
void Append(SequenceEventAssetLoader::Holders& holders, const std::vector<Ptr<Holder>>& loaded) {
    for (const Ptr<Holder>& holder : loaded) {
        if (holder)
            holders.push_back(holder);
    }
}

} // namespace

// Shared by the routines and captured by their callbacks, so it lives as long as the last of them
// needs it.
struct SequenceEventAssetLoader::LoadState final : Object {
    Holders holders;
    /// By the place of the id in the bullet list; none where a bullet has no data.
    std::vector<Ptr<BulletData>> bullets;
};

void SequenceEventAssetLoader::SetEventParametor(std::vector<int32_t> attackActionIds, std::vector<int32_t> bulletIds,
                                                 std::vector<int32_t> additionalEffectIds) {
    // These replace the earlier ids, unlike the Add methods, which append.
    AttackActionIds = std::move(attackActionIds);
    BulletIds = std::move(bulletIds);
    AdditionalEffectIds = std::move(additionalEffectIds);
}

void SequenceEventAssetLoader::AddVoices(int32_t characterId, std::span<const int32_t> voiceNos) {
    for (const int32_t voiceNo : voiceNos)
        AddVoice(characterId, voiceNo);
}

void SequenceEventAssetLoader::Declare(const SequenceSetList& sets) {
    for (const Ptr<SequenceSet>& set : sets.GetSequenceSetList())
        if (set)
            Declare(*set);
}

void SequenceEventAssetLoader::Declare(const SequenceSet& set) {
    for (const Ptr<MotionSequence>& sequence : set.SequenceList()) {
        if (!sequence)
            continue;
        for (const Ptr<SequenceEvent>& event : sequence->EventList()) {
            // The empty callback means that nobody is told of a single event's load; the event
            // just adds to the lists here, and Load does the work later.
            if (event && event->HasRequiredAsset())
                event->LoadAsset(*this, nullptr);
        }
    }
}

bool SequenceEventAssetLoader::HasDeclarations() const {
    // Stays true after a Load that had sound effects or voices, since those two lists are not
    // emptied.
    return !m_EffectNames.empty() || !m_SEIdList.empty() || !m_BulletIdList.empty() || !m_VoiceIdList.empty() ||
           !m_DynamicGimmickTypes.empty();
}

std::vector<ElementalType> SequenceEventAssetLoader::ElementsToLoad() const {
    // The loader's own element is not added to the five: with the flag set, a Dark loader still
    // gets no Dark variants.
    if (IsUseAllElements)
        return {ALL_LOADED_ELEMENTS.begin(), ALL_LOADED_ELEMENTS.end()};
    return {ElementalType};
}

Routine SequenceEventAssetLoader::Load(Ptr<Future<>> future) {
    const auto state = Make<LoadState>();
    // The names are passed as a copy, so the member list can be emptied and refilled for the
    // second round.
    const RoutineHandle effects = LoadEffects(m_EffectNames, state);
    const RoutineHandle bullets = RoutineHost::Global().Start(LoadBullets(m_BulletIdList, state), this);
    if (SoundManager::IsValid())
        co_await SoundManager::I()->PreloadSoundDataSet(
            SoundDef::TYPE::SE, m_SEIdList, /*isInternal=*/true,
            {this, [state](auto loaded) { Append(state->holders, loaded); }});

    if (SoundManager::IsValid() && !m_VoiceIdList.empty()) {
        std::vector<VoiceId> voices;
        for (const auto& [characterId, voiceNo] : m_VoiceIdList)
            voices.push_back({characterId, voiceNo});
        co_await SoundManager::I()->PreloadVoices(std::move(voices),
                                                  {this, [state](auto loaded) { Append(state->holders, loaded); }});
    }
    co_await effects;

    // Emptied so that the second round holds just the names that the bullets add, not those
    // already loaded.
    m_EffectNames.clear();
    // The bullets must be complete here, because the next step reads their data for names and
    // gimmick types.
    co_await bullets;
    AddBulletEffects(*state);
    co_await LoadEffects(m_EffectNames, state);

    m_EffectNames.clear();
    // Gimmicks come last, so that those declared by events and those found in bullet data go in
    // one request.
    const Ptr<GimmickController> gimmicks = MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr;
    if (gimmicks && !m_DynamicGimmickTypes.empty())
        co_await gimmicks->LoadDynamicGimmick(m_DynamicGimmickTypes,
                                              {this, [state](auto loaded) { Append(state->holders, loaded); }});

    m_DynamicGimmickTypes.clear();
    // Kept until now because AddBulletEffects pairs its ids with the loaded data by index.
    m_BulletIdList.clear();
    // The holders of the previous load are released here, after the new ones are in place.
    assetHolders = std::move(state->holders);
    if (future)
        future->Success();
}

RoutineHandle SequenceEventAssetLoader::LoadEffects(std::vector<std::string> names, const Ptr<LoadState>& state) {
    // Load awaits the empty handle and goes on, so without a manager the effects are just skipped.
    if (!EffectManager::IsValid())
        return {};
    return EffectManager::I()->LoadEffect(std::move(names),
                                          {this, [state](const auto& loaded) { Append(state->holders, loaded); }});
}

Routine SequenceEventAssetLoader::LoadBullets(std::vector<int32_t> bulletIds, Ptr<LoadState> state) {
    // Sized before the first load, so each callback can write to its own place. For three ids, the
    // data of the second goes to index 1 even if the first gave none.
    state->bullets.resize(bulletIds.size());
    for (std::size_t i = 0; i < bulletIds.size(); ++i) {
        // Bullets load one after another, each awaited before the next begins.
        co_await BulletManager::LoadBullet(
            bulletIds[i], {this, [state, i](const Ptr<AssetHolderBase>& holder, const Ptr<BulletData>& data) {
                               if (holder)
                                   state->holders.push_back(holder);
                               state->bullets[i] = data;
                           }});
    }
}

void SequenceEventAssetLoader::AddBulletEffects(const LoadState& state) {
    // Counts down with an unsigned index: the test reads i before lowering it, so three bullets
    // give 2, 1, 0 and an empty list gives no pass.
    for (std::size_t i = m_BulletIdList.size(); i-- > 0;) {
        // The bound covers ids added to the list after the bullet routine took its copy.
        const Ptr<BulletData>& data = i < state.bullets.size() ? state.bullets[i] : nullptr;
        if (!data) {
            EngineLog::Error(Format("There is no data of bullet {0}", m_BulletIdList[i]));
            // A bullet without data is logged and passed over, and the rest of the load goes on.
            continue;
        }
        // Names are not checked for duplicates, so two bullets that share an effect add it twice.
        for (const Velk::ElementalType element : ElementsToLoad()) {
            for (std::string& name : data->GetEffectNames(element))
                m_EffectNames.push_back(std::move(name));
        }
        // Gimmick types do not depend on the element, so they are taken once per bullet, outside
        // the loop above.
        for (const DynamicGimmickType type : data->GetDynamicGimmickTypes())
            m_DynamicGimmickTypes.push_back(type);
    }
}

} // namespace Velk
