/*
 * Picks ids out of a table of named sounds by testing each entry's mark.
 */
#include "presentation/sound/SoundDef.h"

namespace Velk {

std::vector<int32_t> SoundDef::FindSoundIds(std::span<const NamedSoundId> table,
                                            const std::function<bool(const SoundIdAttribute&)>& filter) {
    std::vector<int32_t> ids;
    for (const NamedSoundId& entry : table) {
        // An id shared by two names is kept when either entry passes.
        if (filter(entry.Mark) && std::ranges::find(ids, entry.Id) == ids.end())
            ids.push_back(entry.Id);
    }
    return ids;
}

} // namespace Velk
