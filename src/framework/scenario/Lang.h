#pragma once

#include "framework/scenario/Unpacker.h"

namespace Nivora::Scenario {

/// Texts by key, as a script stores them: an object of this class whose body, in place of members, is a count and
/// that many pairs of key and text, each behind an array header. A later pair of a key replaces the earlier text.
class Lang final : public Object, public ICustomUnpackable {
public:
    void Unpack(Unpacker& unpacker, Reader& reader) override;

    /// Throws KeyNotFoundException for a key that it lacks.
    const std::string& Resolve(const std::string& key) const;
    bool TryResolve(const std::string& key, std::string& text) const;
    void Set(const std::string& key, std::string text) { m_Dic[key] = std::move(text); }
    const std::map<std::string, std::string>& Entries() const { return m_Dic; }

private:
    VELK_REFLECT(Lang);

    std::map<std::string, std::string> m_Dic;
};

} // namespace Nivora::Scenario
