/*
 * Runs the two kinds of build and the check of their results. A build opens an output folder with
 * its own ledger, writes everything through it and finishes it last. The check reads the output
 * from disk alone, first the built-in resources and then the bundles, and gathers messages instead
 * of stopping at the first bad file.
 */
#include "content/Build.h"

#include "content/Art.h"
#include "content/AssetHost.h"
#include "engine/content/Bundle.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/storage/Files.h"

namespace ContentBuilder {
namespace {

void WriteResources(const SourceFiles& sources, OutputFolder& output) {
    for (const auto& [path, contents] : ConvertArt(sources.Under("resources"), output))
        output.Write("resources/" + path, contents);
}

void CheckStore(AssetStore& store, std::vector<std::string>& faults) {
    // Only a ContentException becomes a message; any other exception ends the whole check.
    const auto attempt = [&](const std::function<void()>& load) {
        try {
            load();
        } catch (const ContentException& error) {
            faults.emplace_back(error.what());
        }
    };
    for (const std::string& path : store.AssetPaths())
        attempt([&] { store.Load(path); });
    for (const std::string& path : store.ScenePaths())
        attempt([&] { SceneFiles::Build(store, path); });
}

} // namespace

void BuildResources(const SourceFiles& sources, const std::filesystem::path& output) {
    // The ledger differs from that of the full build, so building the resources alone does not
    // treat the host's files as stale.
    OutputFolder folder(output, "resources.ledger");
    WriteResources(sources, folder);
    folder.Finish();
}

void BuildEverything(const SourceFiles& sources, const std::filesystem::path& output) {
    OutputFolder folder(output, "everything.ledger");
    WriteResources(sources, folder);
    PublishBundles(sources.Under("bundles"), folder);
    PublishRawFiles(sources.Under("raw"), folder);
    PublishServerRecords(sources.Under("server"), folder);
    // Whatever has not been written by now counts as stale. If a step above throws, this is not
    // reached and nothing is deleted.
    folder.Finish();
}

std::vector<std::string> Check(const std::filesystem::path& output) {
    std::vector<std::string> faults;
    // Before any bundle is open: what is built in must not need one.
    Resources::AddFolder(output / "resources");
    CheckStore(Resources::Store(), faults);

    // All bundles are opened and held here before the first is checked, so the order of the
    // listing does not matter to assets that refer to another bundle.
    std::vector<Ptr<Bundle>> bundles;
    for (const std::string& path : Files::List(output / BUNDLE_FOLDER)) {
        if (const Ptr<Bundle> bundle = Bundle::OpenFile(output / BUNDLE_FOLDER / path))
            bundles.push_back(bundle);
        else
            faults.push_back(path + " is no bundle");
    }
    for (const Ptr<Bundle>& bundle : bundles)
        CheckStore(*bundle, faults);
    return faults;
}

} // namespace ContentBuilder
