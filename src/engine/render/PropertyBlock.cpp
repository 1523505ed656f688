/*
 * Interns names of shader inputs as small integers and stores values under them. A block is a list
 * of entries searched in order, with a few bits in front that rule out most absent ids. Setters go
 * through one find-or-add step, which renews the layout when an entry is added, and then renew the
 * version. Narrower types are kept in wider ones: floats, ints and colours as vectors, matrices
 * and vector arrays as runs of floats.
 */
#include "engine/render/PropertyBlock.h"

#include <mutex>

namespace Engine {
namespace {

/// Never reset, since ids are kept in constants. Assets make ids on worker threads as they load.
struct NameTable {
    std::mutex mutex;
    // A deque, because adding at its end does not move the strings already there: the map's keys
    // view them, and `Name` hands out references to them.
    std::deque<std::string> names{""};
    std::unordered_map<std::string_view, int> indices{{"", 0}};
};

// Local to the function so that it exists on first use, even when constants in other files make
// ids during static initialisation.
NameTable& Table() {
    static NameTable table;
    return table;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    NameTable& table = Table();
    const std::scoped_lock lock(table.mutex);
    auto found = table.indices.find(name);
    if (found == table.indices.end()) {
        const int index = static_cast<int>(table.names.size());
        // The key must view the stored copy, as the caller's text may not outlive the call. Index
        // 0 is taken by the empty name, so the first new name gets 1.
        found = table.indices.emplace(table.names.emplace_back(name), index).first;
    }
    m_Index = found->second;
}

const std::string& PropertyId::Name() const {
    const std::scoped_lock lock(Table().mutex);
    return Table().names[m_Index];
}

void PropertyBlock::SetFloat(PropertyId id, float value) {
    SetVector(id, {value, 0, 0, 0});
}

void PropertyBlock::SetInt(PropertyId id, int value) {
    // Stored as a float, so integers are exact only up to 16777216 in size: 16777217 reads back as
    // 16777216.
    SetFloat(id, static_cast<float>(value));
}

void PropertyBlock::SetVector(PropertyId id, const Vector4& value) {
    Entry& entry = FindOrAdd(id);
    entry.vector = value;
    // Drops an array set earlier under this id. The texture of the entry is kept.
    entry.numbers.clear();
    m_Version.Renew();
}

void PropertyBlock::SetColor(PropertyId id, const Color& value) {
    SetVector(id, value.ToVector4());
}

void PropertyBlock::SetMatrix(PropertyId id, const Matrix4& value) {
    SetVectorArray(id, value.columns);
}

void PropertyBlock::SetTexture(PropertyId id, Ptr<Texture> value) {
    FindOrAdd(id).texture = std::move(value);
    m_Version.Renew();
}

void PropertyBlock::SetFloatArray(PropertyId id, std::span<const float> values) {
    FindOrAdd(id).numbers.assign(values.begin(), values.end());
    m_Version.Renew();
}

void PropertyBlock::SetVectorArray(PropertyId id, std::span<const Vector4> values) {
    // Views each vector as four floats in a row, so 3 vectors are stored as 12 numbers.
    SetFloatArray(id, {reinterpret_cast<const float*>(values.data()), values.size() * 4});
}

float PropertyBlock::GetFloat(PropertyId id) const {
    return GetVector(id).x;
}

int PropertyBlock::GetInt(PropertyId id) const {
    return Math::TruncateToInt(GetFloat(id));
}

Vector4 PropertyBlock::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->vector : Vector4();
}

Color PropertyBlock::GetColor(PropertyId id) const {
    return Color(GetVector(id));
}

Ptr<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->texture : nullptr;
}

// The span views the entry's own storage, so it must not be kept across changes to the block.
std::span<const float> PropertyBlock::GetFloatArray(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->numbers : std::span<const float>();
}

void PropertyBlock::Merge(const PropertyBlock& other) {
    // Blocks made from one shader's defaults list their values in the same order: each is first looked for in its
    // own place, so that merging such a block walks each list once.
    for (std::size_t index = 0; index < other.m_Entries.size(); ++index) {
        const Entry& entry = other.m_Entries[index];
        const bool inPlace = index < m_Entries.size() && m_Entries[index].id == entry.id;
        (inPlace ? m_Entries[index] : FindOrAdd(entry.id)) = entry;
    }
    m_Version.Renew();
}

void PropertyBlock::AddMissing(const PropertyBlock& other) {
    // Entries added in the loop lie past this count, so the check by place looks only at those
    // that were here before.
    const std::size_t before = m_Entries.size();
    for (std::size_t index = 0; index < other.m_Entries.size(); ++index) {
        const Entry& entry = other.m_Entries[index];
        const bool inPlace = index < before && m_Entries[index].id == entry.id;
        if (!inPlace && !Find(entry.id)) {
            m_Entries.push_back(entry);
            MarkHeld(entry.id);
            m_Layout.Renew();
        }
    }
    m_Version.Renew();
}

const PropertyBlock::Entry* PropertyBlock::Search(PropertyId id) const {
    const auto found = std::ranges::find(m_Entries, id, &Entry::id);
    return found != m_Entries.end() ? &*found : nullptr;
}

PropertyBlock::Entry& PropertyBlock::FindOrAdd(PropertyId id) {
    // A clear bit proves that the id is absent, but a set bit does not prove that it is present:
    // ids 3 and 259 share one, as there are 256 bits. The list is then still searched.
    if (MayHold(id)) {
        if (const auto found = std::ranges::find(m_Entries, id, &Entry::id); found != m_Entries.end())
            return *found;
    }
    MarkHeld(id);
    m_Layout.Renew();
    // Adding may move the whole list, so the returned reference holds only until the next entry is
    // added.
    return m_Entries.emplace_back(Entry{.id = id});
}

void KeywordSet::Set(PropertyId keyword, bool enabled) {
    // The condition does the erasing as well as the test. Switching a keyword to the state it
    // already has leaves the serial alone, so work kept under that serial stays valid.
    if (!enabled ? std::erase(m_Keywords, keyword) > 0 : !Contains(keyword)) {
        if (enabled)
            m_Keywords.push_back(keyword);
        m_Serial.Renew();
    }
}

bool KeywordSet::Contains(PropertyId keyword) const {
    return std::ranges::find(m_Keywords, keyword) != m_Keywords.end();
}

std::vector<std::string> KeywordSet::Names() const {
    std::vector<std::string> names;
    std::ranges::transform(m_Keywords, std::back_inserter(names), &PropertyId::Name);
    return names;
}

} // namespace Engine
