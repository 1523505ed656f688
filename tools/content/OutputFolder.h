#pragma once

#include "content/SourceFiles.h"

#include <functional>
#include <set>

namespace ContentBuilder {

/// Where a build writes. Only what differs is touched, and a ledger tells the next build what has become stale.
class OutputFolder {
public:
    OutputFolder(std::filesystem::path root, const std::string& ledgerName);

    void Write(const std::string& path, ByteView contents);
    /// What `convert` makes of the input, remembered from the last build if the input is the same.
    FileMap Cached(const FileMap& input, const std::function<FileMap()>& convert);
    /// Deletes what the last build wrote and this one did not.
    void Finish();

private:
    std::filesystem::path m_Root;
    std::filesystem::path m_Ledger;
    std::set<std::string> m_Written;
};

} // namespace ContentBuilder
