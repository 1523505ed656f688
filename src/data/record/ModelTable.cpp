/*
 * Holds records in a list that owns them, beside an index from key hash to plain pointers at the
 * same records. An update either merges into the stored record or appends a new one; replacing,
 * deleting and clearing rebuild the index. The version rises when the list changes but not on a
 * merge, so a walk can go on through merges.
 */
#include "data/record/ModelTable.h"

#include "data/record/RecordSchema.h"

namespace Velk {

void ModelTableBase::Update(const Ptr<Model>& other, bool isOnUpdateInvoke) {
    if (!other) {
        return;
    }
    if (&other->Schema() != &m_Schema) {
        throw InvalidCastException("A " + other->Schema().Name() + " does not go into the table of " + m_Schema.Name());
    }
    const Ptr<Model> stored = Lookup(m_Schema.KeyOf(*other));
    if (stored) {
        // The stored object stays and takes over the fields, so references to it held elsewhere
        // see the new values. The record's own `onUpdate` runs whatever `isOnUpdateInvoke` says,
        // as that governs only the table's.
        stored->Update(other);
    } else {
        // The passed object itself is stored, not a copy.
        m_List.push_back(other);
        Index(*other);
        ++m_Version;
    }
    if (!stored || isOnUpdateInvoke) {
        onUpdate();
    }
}

void ModelTableBase::Clear() {
    m_List.clear();
    // The index still points at the released records until this call, so it must come before any
    // handler runs.
    Reindex();
    onUpdate();
}

Model* ModelTableBase::At(std::int32_t index) const {
    if (index < 0 || index >= Count()) {
        throw OutOfRangeException("The table of " + m_Schema.Name() + " has no record at " + std::to_string(index));
    }
    return m_List[index].Get();
}

void ModelTableBase::Replace(std::int32_t index, Ptr<Model> record) {
    if (!record) {
        throw ArgumentException("A table holds no null records");
    }
    if (At(index) != record.Get()) {
        // The new record takes the place without a merge and without `onUpdate`. Its key must not
        // belong to another row.
        m_List[index] = std::move(record);
        Reindex();
    }
}

Model* ModelTableBase::Lookup(const RecordKey& key) const {
    for (auto [entry, end] = m_Index.equal_range(key.Hash()); entry != end; ++entry) {
        // Different keys can share a hash, so the full key decides.
        if (m_Schema.KeyOf(*entry->second) == key) {
            return entry->second;
        }
    }
    return nullptr;
}

Model* ModelTableBase::FindEqual(const Ptr<Model>& other) const {
    return other && &other->Schema() == &m_Schema ? Lookup(m_Schema.KeyOf(*other)) : nullptr;
}

void ModelTableBase::DeleteWhere(const std::function<bool(Model*)>& matches) {
    // Nothing is removed until every record has been judged, as `matches` may read the table or throw.
    std::vector<Ptr<Model>> kept = m_List;
    if (std::erase_if(kept, [&](const Ptr<Model>& record) { return matches(record.Get()); }) > 0) {
        // After the swap `kept` holds the old list until the return, so removed records outlive
        // the handlers called below.
        m_List.swap(kept);
        Reindex();
        onUpdate();
    }
}

void ModelTableBase::ExpectVersion(std::uint32_t version) const {
    if (version != m_Version) {
        throw InvalidOperationException("The table of " + m_Schema.Name() + " changed during a walk over it");
    }
}

void ModelTableBase::Index(Model& record) {
    m_Index.emplace(m_Schema.KeyOf(record).Hash(), &record);
}

void ModelTableBase::Reindex() {
    m_Index.clear();
    for (const Ptr<Model>& record : m_List) {
        Index(*record);
    }
    ++m_Version;
}

} // namespace Velk
