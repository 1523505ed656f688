#pragma once

#include "engine/core/format/Json.h"
#include "engine/crypto/Bytes.h"

#include <filesystem>
#include <map>

namespace ContentBuilder {

using namespace Engine;

/// File contents by relative path.
using FileMap = std::map<std::string, Bytes>;

Bytes ToBytes(const Json& json);

/// The input of a build, by path under content/: "bundles/effect/hit.json".
class SourceFiles {
public:
    /// A path that is already there keeps its contents.
    void Add(const std::string& path, Bytes contents);
    void AddText(const std::string& path, std::string_view text);
    void AddJson(const std::string& path, const Json& json);
    /// Adds the files of content/<folder>, except hidden ones.
    void AddFolder(const std::filesystem::path& content, const std::string& folder);

    /// The files in or below a folder, by their paths from it.
    FileMap Under(const std::string& folder) const;

private:
    FileMap m_Files;
};

/// Registers a maker of sample content. It must add the same bytes on every run. Define one in generators/:
///
///     const ContentGenerator generator([](SourceFiles& files) { files.Add("bundles/sound/se_1.wav", Beep()); });
class ContentGenerator {
public:
    explicit ContentGenerator(void (*generate)(SourceFiles& files));

    static void RunAll(SourceFiles& files);
};

} // namespace ContentBuilder
