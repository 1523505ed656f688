/*
 * Derives handle ids from hashed names, and remembers those in use to keep them apart.
 */
#include "app/utility/diagnostics/AuthoringSupport.h"

#include "engine/core/Log.h"
#include "engine/core/format/Format.h"

namespace Velk {

VELK_REGISTER(AppUIPreviewer) {}

namespace Editors {

int ControlIdContainer::GetID(int handleIndex) {
    // Fills in the lower indices first, so an id does not depend on which handle is asked for
    // first. A negative index adds nothing and makes at() throw.
    AddIDs(handleIndex);
    return m_Ids.at(handleIndex);
}

void ControlIdContainer::AddIDs(int upToIndex) {
    while (std::ssize(m_Ids) <= upToIndex) {
        const std::size_t hint = std::hash<std::string>()(Format("pathhandle({0})", m_Ids.size()));
        m_Ids.push_back(MakeUnique(static_cast<unsigned>(hint)));
        m_IdHash.insert(m_Ids.back());
    }
}

int ControlIdContainer::MakeUnique(unsigned id) const {
    constexpr unsigned LAST_PROBE = 101;
    for (unsigned probe = 1; m_IdHash.contains(static_cast<int>(id)); ++probe) {
        // The steps grow as squares: a taken 10 leads to 11, then 15, then 24.
        id += probe * probe;
        if (probe == LAST_PROBE) {
            EngineLog::Error("Failed to generate unique handle id.");
            break;
        }
    }
    return static_cast<int>(id);
}

} // namespace Editors

} // namespace Velk
