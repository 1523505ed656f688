/*
 * Turns the source files of a build into what the asset host delivers. Bundles take the longest
 * path: the files are grouped by bundle name, searched for references to other bundles, passed
 * through the art conversion, packed, and written under a version taken from the packed bytes. One
 * record for each bundle is collected on the way, and the manifest holding them is written last,
 * as a bundle of its own. Raw files and server records skip all of this and are written with their
 * contents unchanged.
 */
#include "content/AssetHost.h"

#include "content/Art.h"
#include "engine/content/BundleArchive.h"
#include "engine/content/ContentFile.h"
#include "engine/core/strings/Regex.h"
#include "engine/core/strings/Strings.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"

#include <fmt/format.h>

namespace ContentBuilder {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view BUNDLE_FOLDER_SUFFIX = ".bundle/";
constexpr std::size_t VERSION_DIGITS = 32;
// Stands in a record in place of a list index, so it must stay outside the range of real indices,
// which start at 0.
constexpr int NO_DEPENDENCIES = -1;

using Bundles = std::map<std::string, FileMap>;

struct Placement {
    std::string bundle;
    std::string pathInBundle;
};

// A path inside a ".bundle/" folder is split there: "effect/common.bundle/a/b.json" gives the
// bundle "effect/common" and "a/b.json". An atlas folder is a bundle of its own that keeps the
// folder's name: "ui/icons.atlas/a.svg" gives "ui/icons" and "icons.atlas/a.svg". Any other file
// loses its extension: "effect/hit.json" gives "effect/hit" and "hit.json".
Placement Place(const std::string& path) {
    if (const std::size_t end = path.find(BUNDLE_FOLDER_SUFFIX); end != path.npos)
        return {path.substr(0, end), path.substr(end + BUNDLE_FOLDER_SUFFIX.size())};
    const std::size_t atlasEnd = path.find(ATLAS_FOLDER_SUFFIX);
    const std::string name =
        atlasEnd == path.npos ? fs::path(path).replace_extension().string() : path.substr(0, atlasEnd);
    // Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole path is kept.
    return {name, path.substr(name.rfind('/') + 1)};
}

// Files that differ only in extension share a bundle, such as "hit.json" and "hit.svg". Two
// sources can also meet at one place, as "effect/hit.json" and "effect/hit.bundle/hit.json" do,
// and that stops the build.
Bundles Group(FileMap files) {
    Bundles bundles;
    for (auto& [path, contents] : files) {
        const Placement placement = Place(path);
        if (!bundles[placement.bundle].try_emplace(placement.pathInBundle, std::move(contents)).second)
            throw ContentException(fmt::format("The bundle {} has {} twice", placement.bundle, placement.pathInBundle));
    }
    return bundles;
}

/// The indices of the other bundles that references such as "@effect/common:Spark" name.
std::set<int> FindDependencies(const std::string& name, const FileMap& files,
                               const std::map<std::string, int>& indices) {
    static const Regex reference(R"("@([^"#:]+))");
    std::set<int> dependencies;
    for (const auto& [path, contents] : files) {
        if (!path.ends_with(".json") && !path.ends_with(".scene"))
            continue;
        for (const RegexMatch& match : reference.Matches(AsText(contents))) {
            // A name that is no bundle of this build is passed over without an error, and a bundle
            // never depends on itself.
            if (const auto other = indices.find(match.groups[1]); other != indices.end() && other->first != name)
                dependencies.insert(other->second);
        }
    }
    return dependencies;
}

/// A bundle's bytes hold its name, so bundles with the same files still differ in version.
std::string VersionOf(ByteView packed) {
    // Keeps 32 of the 64 hex digits, which is 128 bits of the hash.
    return ToHex(Sha256(packed)).substr(0, VERSION_DIGITS);
}

void PublishManifest(Json::Elements records, Json::Elements dependencies, OutputFolder& output) {
    const Json asset = Json::Members{
        {"type", MANIFEST_CLASS}, {"m_Data", std::move(records)}, {"m_Dependencies", std::move(dependencies)}};
    const Bytes packed = BundleArchive::Pack("custom_manifest", {{"custom_manifest.json", ToBytes(asset)}});
    output.Write(fmt::format("{}{}{}", BUNDLE_FOLDER, VersionOf(packed), MANIFEST_SUFFIX), packed);
}

} // namespace

void PublishBundles(FileMap files, OutputFolder& output) {
    Bundles bundles = Group(std::move(files));
    // Both loops walk the same sorted map, so a bundle's index here is also the position of its
    // record in the manifest. Dependency lists refer to bundles by that number.
    std::map<std::string, int> indices;
    for (const auto& [name, contents] : bundles)
        indices.emplace(name, static_cast<int>(indices.size()));

    Json::Elements records;
    Json::Elements dependencyLists;
    for (auto& [name, contents] : bundles) {
        // Must come before ConvertArt, which takes the contents away.
        const std::set<int> dependencies = FindDependencies(name, contents, indices);
        // The list is pushed right after this, so the current size is the index it will get.
        const int listIndex = dependencies.empty() ? NO_DEPENDENCIES : static_cast<int>(dependencyLists.size());
        if (!dependencies.empty())
            dependencyLists.push_back(
                Json::Members{{"m_NameIndices", Json::Elements(dependencies.begin(), dependencies.end())}});

        const Bytes packed = BundleArchive::Pack(name, ConvertArt(std::move(contents), output));
        const std::string version = VersionOf(packed);
        // The first four digits become two folder levels: "ab12cd…" is written as "ab/12/cd…".
        output.Write(
            fmt::format("{}{}/{}/{}", BUNDLE_FOLDER, version.substr(0, 2), version.substr(2, 2), version.substr(4)),
            packed);
        records.push_back(Json::Members{{"m_Name", name},
                                        {"m_Version", version},
                                        {"m_Crc", BundleArchive::Crc(packed)},
                                        {"m_Size", packed.size()},
                                        {"m_DependenciesIndex", listIndex}});
    }
    PublishManifest(std::move(records), std::move(dependencyLists), output);
}

void PublishRawFiles(const FileMap& files, OutputFolder& output) {
    std::set<std::string> names;
    for (const auto& [path, contents] : files) {
        // Only the stem is hashed and the folder is dropped, so "a/x.wav" and "b/x.wav" clash,
        // while "x.wav" and "x.ogg" do not.
        const std::string name =
            ToHex(Md5(AsBytes(fs::path(path).stem().string()))) + fs::path(path).extension().string();
        if (!names.insert(name).second)
            throw ContentException(fmt::format("raw/{} has the file name of another raw file", path));
        output.Write(std::string(RAW_FOLDER) + name, contents);
    }
}

void PublishServerRecords(const FileMap& files, OutputFolder& output) {
    for (const auto& [path, contents] : files)
        output.Write(std::string(SERVER_FOLDER) + path, contents);
}

} // namespace ContentBuilder
