#pragma once

/// The bundle and asset names of everything that the game loads from bundles, by category.
namespace Velk::AssetPath {

struct AssetPathData {
    std::string AssetBundleName;
    std::string AssetName;

    bool operator==(const AssetPathData&) const = default;
};

namespace Atlas {
inline AssetPathData NameData(const std::string& tag) {
    return {"ui/atlas/" + tag, tag};
}
} // namespace Atlas

namespace Effect {
inline AssetPathData NameData(const std::string& name) {
    return {"effect/" + name, name};
}
} // namespace Effect

namespace GraphicsCommon {
inline AssetPathData NameData(const std::string& name) {
    return {"graphics_common", name};
}
} // namespace GraphicsCommon

namespace Shader {
inline AssetPathData NameData(const std::string& name) {
    return {"shader", name};
}
} // namespace Shader

namespace Sound {
AssetPathData NameData(std::string_view kind, int32_t soundId);
}

namespace Voice {
AssetPathData NameData(int32_t cardId, int32_t voiceNo);
}

} // namespace Velk::AssetPath
