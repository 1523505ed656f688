/*
 * Writes build output while keeping track of every path that belongs to the current run. Writes
 * and cache hits both add to that set, and finishing compares it with the ledger of the previous
 * run to delete the leftovers. Conversions are stored as packed archives named by a hash of their
 * input.
 */
#include "content/OutputFolder.h"

#include "engine/content/BundleArchive.h"
#include "engine/core/storage/Files.h"
#include "engine/core/strings/Strings.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"

namespace ContentBuilder {
namespace {

/// Raise it when a conversion gives other results for the same input.
constexpr std::string_view CONVERTER_VERSION = "1";

std::string Fingerprint(const FileMap& files) {
    std::string summary(CONVERTER_VERSION);
    // The map is sorted, so equal input gives an equal summary. Paths are part of it, so renaming
    // a file also leads to a new conversion.
    for (const auto& [path, contents] : files)
        summary += "\n" + path + "\n" + ToHex(Sha256(contents));
    return ToHex(Sha256(AsBytes(summary)));
}

FileMap Unpack(Bytes packed) {
    const BundleArchive archive(std::move(packed), 0);
    FileMap files;
    for (const std::string& path : archive.Paths())
        files.emplace(path, archive.Read(path));
    return files;
}

} // namespace

OutputFolder::OutputFolder(std::filesystem::path root, const std::string& ledgerName)
    : m_Root(std::move(root)), m_Ledger(m_Root / ledgerName) {}

void OutputFolder::Write(const std::string& path, ByteView contents) {
    // Recorded even if the file turns out to be unchanged, or Finish would delete it as stale.
    m_Written.insert(path);
    const std::filesystem::path file = m_Root / path;
    if (!Files::Exists(file) || AsText(Files::ReadBytes(file)) != AsText(contents))
        Files::WriteAtomically(file, contents);
}

FileMap OutputFolder::Cached(const FileMap& input, const std::function<FileMap()>& convert) {
    const std::string path = "cache/" + Fingerprint(input);
    if (Files::Exists(m_Root / path)) {
        // A hit does not go through Write, so it has to be marked here to survive Finish.
        m_Written.insert(path);
        return Unpack(Files::ReadBytes(m_Root / path));
    }
    FileMap output = convert();
    Write(path, BundleArchive::Pack("", output));
    return output;
}

void OutputFolder::Finish() {
    const std::string ledger = Files::Exists(m_Ledger) ? Files::ReadText(m_Ledger) : "";
    for (const std::string& path : Strings::SplitLines(ledger)) {
        // A line that fails the path check is left alone. Removing a file that is already gone is
        // no error.
        if (!m_Written.contains(path) && Files::IsSafeRelativePath(path))
            std::filesystem::remove(m_Root / path);
    }
    const std::string written = Strings::Join(std::vector(m_Written.begin(), m_Written.end()), "\n");
    // The ledger is replaced only after the deletions, so a run that breaks off among them leaves
    // the old list for the next one.
    if (written != ledger)
        Files::WriteAtomically(m_Ledger, written);
}

} // namespace ContentBuilder
