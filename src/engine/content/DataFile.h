#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// A file that the game parses itself: ".txt", ".csv", ".tsv" or ".bytes".
class DataFile final : public Asset {
public:
    explicit DataFile(ByteView data) : m_Data(data.begin(), data.end()) {}

    ByteView Data() const { return m_Data; }
    std::string_view Text() const { return AsText(m_Data); }

private:
    Bytes m_Data;
};

} // namespace Engine
