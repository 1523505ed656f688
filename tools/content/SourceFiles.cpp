/*
 * Collects the input of a build in memory, from folders on disk and from registered generators.
 * Everything added ends up in one check of the path, and the first contents for a path win, so the
 * order of adding folders and running generators decides between them. The build steps then take
 * out one top folder at a time.
 */
#include "content/SourceFiles.h"

#include "engine/core/Error.h"
#include "engine/core/storage/Files.h"
#include "engine/core/strings/Strings.h"

namespace ContentBuilder {
namespace {

std::vector<void (*)(SourceFiles&)>& Generators() {
    // Created on first use, because generators register from constructors of globals in other
    // source files, which may run before this file's own globals exist. Their order is not fixed,
    // so no generator may count on another's files.
    static std::vector<void (*)(SourceFiles&)> generators;
    return generators;
}

} // namespace

Bytes ToBytes(const Json& json) {
    const std::string text = json.ToString();
    return {text.begin(), text.end()};
}

void SourceFiles::Add(const std::string& path, Bytes contents) {
    const bool isInKnownFolder = path.starts_with("resources/") || path.starts_with("bundles/") ||
                                 path.starts_with("raw/") || path.starts_with("texts/") ||
                                 path.starts_with("server/") || path.starts_with("episodes/");
    if (!isInKnownFolder || !Files::IsSafeRelativePath(path))
        throw ArgumentException(path + " is not a path under resources/, bundles/, raw/, texts/, server/ or episodes/");
    m_Files.try_emplace(path, std::move(contents));
}

void SourceFiles::AddText(const std::string& path, std::string_view text) {
    Add(path, {text.begin(), text.end()});
}

void SourceFiles::AddJson(const std::string& path, const Json& json) {
    Add(path, ToBytes(json));
}

void SourceFiles::AddFolder(const std::filesystem::path& content, const std::string& folder) {
    for (const std::string& relative : Files::List(content / folder)) {
        // The folder and slash come first, so this finds hidden names at every level, such as
        // "raw/.keep" and "raw/a/.b/c".
        if (const std::string path = folder + "/" + relative; !Strings::Contains(path, "/."))
            Add(path, Files::ReadBytes(content / path));
    }
}

FileMap SourceFiles::Under(const std::string& folder) const {
    FileMap files;
    for (const auto& [path, contents] : m_Files) {
        // The slash keeps "raw" from matching "rawer/x". The prefix is cut off, so "raw/a.wav"
        // becomes "a.wav".
        if (path.starts_with(folder + "/"))
            files.emplace(path.substr(folder.size() + 1), contents);
    }
    return files;
}

ContentGenerator::ContentGenerator(void (*generate)(SourceFiles&)) {
    Generators().push_back(generate);
}

void ContentGenerator::RunAll(SourceFiles& files) {
    for (const auto generate : Generators())
        generate(files);
}

} // namespace ContentBuilder
