/*
 * Registers the loaders for JSON descriptions and for data files, whose bytes go into the asset
 * without being parsed.
 */
#include "engine/content/DataFile.h"
#include "engine/content/private/DescriptionReader.h"

namespace Engine {
namespace {

const ContentLoader descriptionLoader({".json"}, &DescriptionReader::Load);

const ContentLoader dataLoader({".txt", ".csv", ".tsv", ".bytes"},
                               [](ContentFile& file) -> Ptr<Asset> { return Make<DataFile>(file.Data()); });

} // namespace

} // namespace Engine
