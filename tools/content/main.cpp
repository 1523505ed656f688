/*
 * Turns a content folder into built output and reports the outcome as an exit code. The command
 * line fills one options object, which decides which folders are gathered into a shared set of
 * sources and how far the build goes. Faults come back as a list of strings, and an empty list
 * means success.
 */
#include "content/Build.h"
#include "engine/core/ProcessReset.h"

#include <CLI/CLI.hpp>
#include <iostream>

/// The font and SVG libraries keep their caches to the end, which is no reason to fail a build.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace ContentBuilder {
namespace {

struct Options {
    std::filesystem::path source;
    std::filesystem::path output;
    bool resourcesOnly = false;
    bool skipCheck = false;
};

/// Returns what is wrong with the content.
std::vector<std::string> Run(const Options& options) try {
    SourceFiles sources;
    sources.AddFolder(options.source, "resources");
    // This path returns before the generators and the check, so skipCheck has no effect here.
    if (options.resourcesOnly) {
        BuildResources(sources, options.output);
        return {};
    }
    sources.AddFolder(options.source, "bundles");
    sources.AddFolder(options.source, "raw");
    sources.AddFolder(options.source, "texts");
    sources.AddFolder(options.source, "episodes");
    // Must come before BuildEverything, which takes the generated files from the same sources.
    ContentGenerator::RunAll(sources);
    BuildEverything(sources, options.output);
    return options.skipCheck ? std::vector<std::string>() : Check(options.output);
} catch (const std::exception& error) {
    // A thrown standard exception becomes a single fault, so main prints it and exits with
    // failure.
    return {error.what()};
}

} // namespace
} // namespace ContentBuilder

int main(int argc, char** argv) {
    ContentBuilder::Options options;
    CLI::App commandLine("Builds the game's resources, bundles, manifest and raw files, and checks that they load.");
    commandLine.add_option("source", options.source, "The content folder")->required();
    commandLine.add_option("output", options.output, "Where the built content goes")->required();
    commandLine.add_flag("--resources-only", options.resourcesOnly, "Only convert the built-in resources");
    commandLine.add_flag("--no-check", options.skipCheck, "Do not load what was built");
    // On a parse error or --help this macro returns from main, so nothing below runs.
    CLI11_PARSE(commandLine, argc, argv);

    const std::vector<std::string> faults = ContentBuilder::Run(options);
    for (const std::string& fault : faults)
        std::cerr << "error: " << fault << '\n';
    Engine::ResetProcess();
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
