/*
 * Sets one named field of an object through reflection, with a table of members kept apart from
 * ReflectionCache::Default.
 */
#include "framework/scenario/Replicator.h"

#include "engine/core/ProcessReset.h"
#include "framework/scenario/ReflectionCache.h"

namespace Nivora::Scenario {
namespace {

/// Its own, as the readers' caches are theirs.
std::unique_ptr<MemberCache> members;
const ProcessReset reset([] { members.reset(); });

MemberCache& Members() {
    if (!members)
        members = std::make_unique<MemberCache>();
    return *members;
}

} // namespace

void Replicator::CopyTo(const std::string& name, const Value& value, Object& receiver) {
    if (const FieldInfo* field = Members().Get(receiver.GetTypeInfo()).Find(name)) {
        field->Set(receiver, value);
        // Comes after the write, as in Unpacker once the members are read; an ignored name does
        // not cause it.
        receiver.FieldsWritten();
    }
}

} // namespace Nivora::Scenario
