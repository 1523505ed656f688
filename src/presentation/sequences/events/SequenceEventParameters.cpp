/*
 * Looks up effect names, hashes and ids by element in parallel lists, and registers the fields of
 * the generated event classes. Where two lists differ in length, the surplus entries are ignored.
 * The registration expands the same table as the header under other macro definitions, so members
 * and registered fields stay in step.
 */
#include "presentation/sequences/events/SequenceEventParameters.h"

#include "presentation/camera/CameraSettings.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {

VELK_REGISTER(ElementEffectsStruct) {
    VELK_FIELDS(elementalTypes, effectNames);
}

VELK_REGISTER(ElementIdsStruct) {
    VELK_FIELDS(elementalTypes, ids);
}

// The result refers to an entry of effectNames or to the caller's own default, so it is valid only
// while that string lives.
const std::string& ElementEffectsStruct::GetEffectName(ElementalType type, const std::string& defaultEffectName) const {
    const std::size_t count = std::min(elementalTypes.size(), effectNames.size());
    for (std::size_t i = count; i-- > 0;) {
        if (elementalTypes[i] == type)
            return effectNames[i];
    }
    return defaultEffectName;
}

std::vector<int> ElementEffectsStruct::GetEffectElementHashs(int defaultHash) const {
    if (elementalTypes.empty())
        return {};
    std::vector<int> hashes(ELEMENT_COUNT, defaultHash);
    const std::size_t count = std::min(elementalTypes.size(), effectNames.size());
    // Entries that share an element overwrite each other on the way down, so hashes 5 at index 0
    // and 9 at index 2 leave 5 in the slot.
    for (std::size_t i = count; i-- > 0;) {
        const int slot = static_cast<int>(elementalTypes[i]);
        const int hash = EffectManager::NameToHash(effectNames[i]);
        if (hash != 0 && slot >= 0 && slot < ELEMENT_COUNT)
            hashes[slot] = hash;
    }
    return hashes;
}

int ElementIdsStruct::GetId(ElementalType type) const {
    const std::size_t count = std::min(elementalTypes.size(), ids.size());
    for (std::size_t i = count; i-- > 0;) {
        if (elementalTypes[i] == type)
            return ids[i];
    }
    return -1;
}

} // namespace Velk

namespace Velk::AutoGenerate {

#define VELK_EVENT(Name) VELK_REGISTER(Name##EventAutoGenerate) {
#define VELK_PARAM(Name, Type, Member, Default) type.Field("m_" #Member, &Name##EventAutoGenerate::m_##Member);
// Empty because an alias is only a type, with nothing to register.
#define VELK_ALIAS(Name, Alias, Type)
#define VELK_EVENT_END(Name) }

#include "presentation/sequences/events/SequenceEventParameters.inc"

#undef VELK_EVENT
#undef VELK_PARAM
#undef VELK_ALIAS
#undef VELK_EVENT_END

} // namespace Velk::AutoGenerate
