#pragma once

#include "data/record/Model.h"
#include "data/record/RecordKey.h"

#include <unordered_map>

namespace Velk {

/// The records of one class, one per key, in the order in which they first arrived. The key of a stored record
/// must not be changed: the record would no longer be found by it. Main thread only.
class ModelTableBase {
public:
    /// After each change of the contents.
    Action<> onUpdate;

    explicit ModelTableBase(const RecordSchema& schema) : m_Schema(schema) {}
    ModelTableBase(const ModelTableBase&) = delete;
    virtual ~ModelTableBase() = default;

    const RecordSchema& Schema() const { return m_Schema; }
    std::int32_t Count() const { return static_cast<std::int32_t>(m_List.size()); }
    const std::vector<Ptr<Model>>& Records() const { return m_List; }

    /// Appends a record with a new key, which always calls `onUpdate`; otherwise merges it into the stored one.
    void Update(const Ptr<Model>& other, bool isOnUpdateInvoke);
    bool Contains(const Ptr<Model>& other) const { return FindEqual(other) != nullptr; }
    /// Calls `onUpdate` even when the table was empty.
    void Clear();

protected:
    Model* At(std::int32_t index) const;
    void Replace(std::int32_t index, Ptr<Model> record);
    Model* Lookup(const RecordKey& key) const;
    Model* FindEqual(const Ptr<Model>& other) const;
    void DeleteWhere(const std::function<bool(Model*)>& matches);
    /// Throws if records were added or removed since `Version()` was `version`.
    void ExpectVersion(std::uint32_t version) const;
    std::uint32_t Version() const { return m_Version; }

private:
    void Index(Model& record);
    void Reindex();

    const RecordSchema& m_Schema;
    std::vector<Ptr<Model>> m_List;
    /// By the hash of the key.
    std::unordered_multimap<std::size_t, Model*> m_Index;
    std::uint32_t m_Version = 0;
};

template <class T>
class ModelTable final : public ModelTableBase {
public:
    /// Throws when the table gains or loses records during the walk.
    class Iterator {
    public:
        using value_type = Ptr<T>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const ModelTable& table, std::int32_t index)
            : m_Table(&table), m_Index(index), m_Version(table.Version()) {}

        Ptr<T> operator*() const { return (*m_Table)[m_Index]; }
        Iterator& operator++() {
            m_Table->ExpectVersion(m_Version);
            ++m_Index;
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        bool operator==(const Iterator& other) const { return m_Index == other.m_Index; }

    private:
        const ModelTable* m_Table = nullptr;
        std::int32_t m_Index = 0;
        std::uint32_t m_Version = 0;
    };

    ModelTable() : ModelTableBase(SchemaOf<T>()) {}

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Count()}; }
    Ptr<T> operator[](std::int32_t index) const { return static_cast<T*>(At(index)); }
    void SetItem(std::int32_t index, const Ptr<T>& record) { Replace(index, record); }

    /// In constant time; null when there is none.
    Ptr<T> FindByKey(const RecordKey& key) const { return static_cast<T*>(Lookup(key)); }
    /// The same, for reading within the call: it shares nothing, so no count of references changes hands. Null when
    /// there is none; never stored.
    const T* PeekByKey(const RecordKey& key) const { return static_cast<const T*>(Lookup(key)); }
    Ptr<T> Find(const Ptr<T>& other) const { return static_cast<T*>(FindEqual(other)); }

    template <std::predicate<const Ptr<T>&> F>
    Ptr<T> Find(F matches) const {
        for (const Ptr<T>& record : *this) {
            if (matches(record)) {
                return record;
            }
        }
        return nullptr;
    }

    template <std::predicate<const Ptr<T>&> F>
    std::vector<Ptr<T>> FindAll(F matches) const {
        std::vector<Ptr<T>> found;
        for (const Ptr<T>& record : *this) {
            if (matches(record)) {
                found.push_back(record);
            }
        }
        return found;
    }

    std::vector<Ptr<T>> All() const {
        return FindAll([](const Ptr<T>&) { return true; });
    }

    using ModelTableBase::Update;

    /// Merges quietly, then calls `onUpdate` once; appends still call it one by one. An absent array does nothing.
    void Update(const WireArray<Ptr<T>>& records) {
        for (const Ptr<T>& record : records) {
            Update(record, false);
        }
        if (!records.IsAbsent()) {
            onUpdate();
        }
    }

    void Init(const Ptr<T>& record) {
        Clear();
        Update(record, true);
    }

    ModelTable& Init(const WireArray<Ptr<T>>& records) {
        Clear();
        Update(records);
        return *this;
    }

    /// Calls `onUpdate` once if anything was removed.
    template <std::predicate<const Ptr<T>&> F>
    void Delete(F matches) {
        DeleteWhere([&](Model* record) { return matches(Ptr<T>(static_cast<T*>(record))); });
    }

    void Delete(const Ptr<T>& other) {
        DeleteWhere([stored = FindEqual(other)](Model* record) { return record == stored; });
    }

    void Delete(const std::vector<Ptr<T>>& records) {
        for (const Ptr<T>& record : records) {
            Delete(record);
        }
    }
};

} // namespace Velk
