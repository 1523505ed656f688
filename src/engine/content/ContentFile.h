#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/crypto/Bytes.h"
#include "engine/scene/Asset.h"

#include <initializer_list>

namespace Engine {

class AssetStore;

/// A content file is wrong. The message names the file and the place in it.
struct ContentException : Exception {
    using Exception::Exception;
};

/// A file that is being loaded, and its way to the files around it.
class ContentFile {
public:
    ContentFile(AssetStore& store, std::string path);

    /// Within its bundle or the resources: "UI/Kit/Panel.png".
    const std::string& Path() const { return m_Path; }
    /// "Panel".
    std::string Name() const;
    ByteView Data() const { return m_Data; }
    std::string_view Text() const { return AsText(m_Data); }

    /// Follows a reference such as "./Face.png" (docs/content.md). Throws if it leads to nothing of that type.
    Ptr<Object> Load(std::string_view reference, const TypeInfo& type);
    template <class T>
    Ptr<T> Load(std::string_view reference) {
        return Load(reference, TypeOf<T>()).template Cast<T>();
    }
    /// The bytes of a file, by its path from this file's folder. Throws if there is none.
    Bytes ReadNeighbour(std::string_view relativePath) const;

    /// Offers one more asset of this file, such as a model's clip: found by its type, or as "file#name".
    void AddPart(Ptr<Asset> part) { m_Parts.push_back(std::move(part)); }
    const std::vector<Ptr<Asset>>& Parts() const { return m_Parts; }
    /// The main assets of the files that Load has reached.
    const std::vector<Ptr<Asset>>& Dependencies() const { return m_Dependencies; }

private:
    std::string PathOfNeighbour(std::string_view relativePath) const;

    AssetStore& m_Store;
    std::string m_Path;
    Bytes m_Data;
    std::vector<Ptr<Asset>> m_Parts;
    std::vector<Ptr<Asset>> m_Dependencies;
};

/// Registers how files with some extensions become assets. Define one next to the decoder:
///
///     const ContentLoader loader({".wav", ".ogg"}, [](ContentFile& file) -> Ptr<Asset> { return ...; });
///
/// It runs on the main thread and throws on bad data. An asset that it leaves unnamed is named after the file.
class ContentLoader {
public:
    using Function = Ptr<Asset> (*)(ContentFile& file);

    ContentLoader(std::initializer_list<std::string_view> extensions, Function load);

    /// Null when nothing loads files with the extension of this path.
    static Function Find(std::string_view path);
};

} // namespace Engine
