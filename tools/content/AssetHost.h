#pragma once

#include "content/OutputFolder.h"

namespace ContentBuilder {

/// Where the bundles and their manifest lie in the output; "host" is the asset host's root.
inline constexpr std::string_view BUNDLE_FOLDER = "host/assets/1/a/";
inline constexpr std::string_view RAW_FOLDER = "host/assets/streaming/";
/// The development server's own records, beside the asset host's files and never served by it.
inline constexpr std::string_view SERVER_FOLDER = "host/server/";
inline constexpr std::string_view MANIFEST_SUFFIX = "_custom_manifest";
/// The class of the manifest's data asset, which belongs to the game's bundle loader.
inline constexpr std::string_view MANIFEST_CLASS = "DefaultCustomManifestDataAsset";

/// Packs the files of content/bundles, and writes each bundle under its version and the manifest under its hash.
void PublishBundles(FileMap files, OutputFolder& output);
/// Writes each file of content/raw under the MD5 of its name.
void PublishRawFiles(const FileMap& files, OutputFolder& output);
/// Writes the records generated for the development server, as they are.
void PublishServerRecords(const FileMap& files, OutputFolder& output);

} // namespace ContentBuilder
