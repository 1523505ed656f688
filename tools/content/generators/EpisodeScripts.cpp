// The sample episodes' scripts, packed from their sources in content/episodes: "NAME.json" becomes the bundle
// "episode/scenario/NAME" in Japanese and "episode/scenario/NAME-en" in English, and a field view's or a boss cut-in's
// (attributes 6 and 9) one bundle for both.

#include "content/SourceFiles.h"
#include "engine/core/Error.h"
#include "episode/EpisodeAssetName.h"
#include "episode/script/EpisodeScriptSource.h"

namespace ContentBuilder {
namespace {

using namespace Velk;

constexpr std::string_view EXTENSION = ".json";

void PackEpisodes(SourceFiles& files) {
    for (const auto& [path, source] : files.Under("episodes")) {
        if (!path.ends_with(EXTENSION) || path.find('/') != std::string::npos)
            throw FormatException("content/episodes/" + path + " is no episode's source: NAME.json");
        const std::string name = path.substr(0, path.size() - EXTENSION.size());
        const std::string text(AsText(source));
        try {
            const EpisodeAssetName episode(name);
            files.Add("bundles/episode/scenario/" + name + ".bytes", EpisodeScriptSource::Pack(text, "ja"));
            if (!episode.IsLanguageNeutral())
                files.Add("bundles/episode/scenario/" + name + "-en.bytes", EpisodeScriptSource::Pack(text, "en"));
        } catch (const std::exception& error) {
            throw FormatException("content/episodes/" + path + ": " + error.what());
        }
    }
}

const ContentGenerator generator(&PackEpisodes);

} // namespace
} // namespace ContentBuilder
