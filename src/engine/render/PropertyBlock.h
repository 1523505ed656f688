#pragma once

#include "engine/core/ChangeSerial.h"
#include "engine/core/Ptr.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The interned name of a shader input. Converting from a name is a hash lookup: keep the id for per-frame use.
class PropertyId {
public:
    /// Names nothing.
    constexpr PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    int Index() const { return m_Index; }
    explicit operator bool() const { return m_Index != 0; }
    bool operator==(const PropertyId&) const = default;

private:
    int m_Index = 0;
};

/// Values for shader inputs. A draw takes each input from the renderer's block, else from the material, else from
/// the globals. An absent value reads as zero.
class PropertyBlock {
public:
    struct Entry {
        PropertyId id;
        /// A float (in x), a vector or a colour.
        Vector4 vector;
        /// A matrix or an array.
        std::vector<float> numbers;
        Ptr<Texture> texture;
    };

    void SetFloat(PropertyId id, float value);
    void SetInt(PropertyId id, int value);
    void SetVector(PropertyId id, const Vector4& value);
    void SetColor(PropertyId id, const Color& value);
    void SetMatrix(PropertyId id, const Matrix4& value);
    void SetTexture(PropertyId id, Ptr<Texture> value);
    void SetFloatArray(PropertyId id, std::span<const float> values);
    void SetVectorArray(PropertyId id, std::span<const Vector4> values);

    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    float GetFloat(PropertyId id) const;
    int GetInt(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    Ptr<Texture> GetTexture(PropertyId id) const;
    std::span<const float> GetFloatArray(PropertyId id) const;

    /// Sets every value that `other` has and keeps the rest.
    void Merge(const PropertyBlock& other);
    /// Takes the values of `other` that this has not.
    void AddMissing(const PropertyBlock& other);
    void Clear() {
        m_Entries.clear();
        m_Held = {};
        m_Layout.Renew();
        m_Version.Renew();
    }
    bool IsEmpty() const { return m_Entries.empty(); }
    const Entry* Find(PropertyId id) const {
        // A draw looks each input up in several blocks, most of which do not hold it.
        return MayHold(id) ? Search(id) : nullptr;
    }
    /// Changes whenever an entry is added or removed, or the block is copied or moved: the entries that `Find` gave
    /// stay where they are, for the same ids, while it holds.
    std::uint64_t Layout() const { return m_Layout.Value(); }
    /// Changes whenever anything in the block may have: a value, a texture, the layout. Tells this state of the block
    /// apart from every state of any block.
    std::uint64_t Version() const { return m_Version.Value(); }

private:
    /// A bit for each id, modulo the bits there are: clear when no entry has an id of that bit.
    using HeldBits = std::array<std::uint64_t, 4>;
    static constexpr int BITS_PER_WORD = 64;

    bool MayHold(PropertyId id) const {
        const auto bit = static_cast<unsigned>(id.Index()) % (BITS_PER_WORD * std::tuple_size_v<HeldBits>);
        return (m_Held[bit / BITS_PER_WORD] >> (bit % BITS_PER_WORD)) & 1;
    }
    void MarkHeld(PropertyId id) {
        const auto bit = static_cast<unsigned>(id.Index()) % (BITS_PER_WORD * std::tuple_size_v<HeldBits>);
        m_Held[bit / BITS_PER_WORD] |= std::uint64_t{1} << (bit % BITS_PER_WORD);
    }
    const Entry* Search(PropertyId id) const;
    Entry& FindOrAdd(PropertyId id);

    std::vector<Entry> m_Entries;
    HeldBits m_Held{};
    ChangeSerial m_Layout;
    ChangeSerial m_Version;
};

/// Switches that select a shader's variant. Each is a preprocessor macro in its source.
class KeywordSet {
public:
    void Set(PropertyId keyword, bool enabled);
    bool Contains(PropertyId keyword) const;
    std::vector<std::string> Names() const;
    /// Changes whenever a keyword is switched on or off, or the set is copied or moved.
    std::uint64_t Serial() const { return m_Serial.Value(); }

private:
    std::vector<PropertyId> m_Keywords;
    ChangeSerial m_Serial;
};

} // namespace Engine
