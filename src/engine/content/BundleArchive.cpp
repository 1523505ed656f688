/*
 * Packs files into a zip archive in memory and reads them back through libzip. Pack writes into a
 * growable source and copies the result out; the constructor opens given bytes read-only and
 * checks them before a method can use them. Names and listings come from the zip directory, and
 * only Read decompresses. Failures of libzip become ContentException, mostly through Check, while
 * the smart pointers release what was not yet handed over.
 */
#include "engine/content/BundleArchive.h"

#include "engine/content/ContentFile.h"
#include "engine/core/storage/Files.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"

#include <ctime>
#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

namespace Engine {
namespace {

/// A few compressed bytes can stand for gigabytes.
constexpr zip_uint64_t LARGEST_FILE = 256 << 20;
constexpr std::size_t CHUNK_SIZE = 64 << 10;

using Source = std::unique_ptr<zip_source_t, decltype([](zip_source_t* source) { zip_source_free(source); })>;
using Entry = std::unique_ptr<zip_file_t, decltype([](zip_file_t* file) { zip_fclose(file); })>;

// The source refers to the bytes without copying them, so they must outlive it and each archive
// that uses it.
Source MakeSource(ByteView bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    if (!source)
        throw std::bad_alloc();
    return source;
}

/// The archive takes a reference of its own to the source.
zip_t* OpenZip(zip_source_t* source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source, flags, &error);
    // Copied before zip_error_fini, which may free the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive)
        throw ContentException(reason);
    // A successful open takes over the caller's reference. The extra one lets the caller's Source
    // free its own as usual: Pack can still read the output after closing the archive, and the
    // constructor can pass a temporary.
    zip_source_keep(source);
    return archive;
}

void Check(bool succeeded, zip_t* archive) {
    if (!succeeded)
        throw ContentException(zip_strerror(archive));
}

/// Zip files store local time, so this comes out the same in every zone.
std::time_t FixedTime() {
    // Noon on 1 January 2000: tm_year counts from 1900, and the month is left at 0. The -1 lets
    // mktime work out daylight saving time.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

// The contents are compressed only when the archive is closed, so they must stay in place until
// then.
void AddFile(zip_t* archive, const std::string& path, ByteView contents) {
    constexpr zip_uint32_t fastest = 1;
    Source source = MakeSource(contents);
    const zip_int64_t index = zip_file_add(archive, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Check(index >= 0, archive);
    // The archive owns the source once the add has succeeded. Releasing it before the check would
    // leak it on failure.
    std::ignore = source.release();
    Check(zip_file_set_mtime(archive, index, FixedTime(), 0) == 0, archive);
    Check(zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, fastest) == 0, archive);
}

/// Grows with what really arrives, and stops one chunk past the limit.
Bytes ReadUpTo(std::size_t limit, auto readChunk) {
    Bytes bytes;
    while (bytes.size() <= limit) {
        const std::size_t before = bytes.size();
        // Asks for at most one byte beyond the limit, which is how a caller notices a file that is
        // too long. With a limit of 100, the first read wants 101 bytes; if 100 arrive, the next
        // wants 1 and gets 0. Adding the 1 after the minimum keeps a limit of SIZE_MAX from
        // wrapping round to 0.
        const std::size_t wanted = std::min(CHUNK_SIZE - 1, limit - before) + 1;
        bytes.resize(before + wanted);
        const zip_int64_t count = readChunk(bytes.data() + before, wanted);
        if (count < 0)
            throw ContentException("the file is damaged");
        bytes.resize(before + static_cast<std::size_t>(count));
        if (count == 0)
            break;
    }
    return bytes;
}

} // namespace

// The map hands over the files sorted by path, and AddFile gives each the same time, so neither
// insertion order nor the clock shows in the bytes.
Bytes BundleArchive::Pack(std::string_view name, const std::map<std::string, Bytes>& files) {
    if (files.empty())
        throw ArgumentException("A bundle needs at least one file");
    const Source output = MakeSource({});
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(OpenZip(output.get(), ZIP_TRUNCATE), zip_discard);
    for (const auto& [path, contents] : files)
        AddFile(archive.get(), path, contents);
    Check(zip_set_archive_comment(archive.get(), name.data(), static_cast<zip_uint16_t>(name.size())) == 0,
          archive.get());
    Check(zip_close(archive.get()) == 0, archive.get());
    // A successful zip_close has already freed the archive, so zip_discard must not run on it. If
    // the close fails, the pointer still owns it.
    std::ignore = archive.release();

    if (zip_source_open(output.get()) != 0)
        throw ContentException("The packed bundle cannot be read back");
    return ReadUpTo(SIZE_MAX, [&](void* into, std::size_t size) { return zip_source_read(output.get(), into, size); });
}

std::uint32_t BundleArchive::Crc(ByteView bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

// The zip reads straight from m_Bytes, which is therefore declared first: it is filled before the
// zip opens and destroyed after it.
BundleArchive::BundleArchive(Bytes bytes, std::uint32_t crc) : m_Bytes(std::move(bytes)), m_Zip(nullptr, zip_discard) {
    if (crc != 0 && Crc(m_Bytes) != crc)
        throw ContentException(fmt::format("its CRC is {:08x}, not {:08x}", Crc(m_Bytes), crc));
    m_Zip.reset(OpenZip(MakeSource(m_Bytes).get(), ZIP_RDONLY | ZIP_CHECKCONS));

    // Directory entries do not count, so an archive of folders alone is refused as empty.
    const std::vector<std::string> paths = Paths();
    if (paths.empty())
        throw ContentException("it holds no files");
    if (!std::ranges::all_of(paths, Files::IsSafeRelativePath))
        throw ContentException("it holds a file with an unsafe path");
}

std::string BundleArchive::Name() const {
    int length = 0;
    const char* comment = zip_get_archive_comment(m_Zip.get(), &length, ZIP_FL_ENC_RAW);
    return comment ? std::string(comment, static_cast<std::size_t>(length)) : std::string();
}

// Names that end in a slash are directories: "effect/" is left out and "effect/hit.json" is kept.
std::vector<std::string> BundleArchive::Paths() const {
    std::vector<std::string> paths;
    for (zip_int64_t index = 0; index < zip_get_num_entries(m_Zip.get(), 0); ++index) {
        const char* name = zip_get_name(m_Zip.get(), index, 0);
        Check(name != nullptr, m_Zip.get());
        if (const std::string_view path = name; !path.ends_with('/'))
            paths.emplace_back(path);
    }
    return paths;
}

std::string BundleArchive::ContentsId() const {
    // The listing that the archive keeps apart from the files: reading it decompresses nothing.
    std::string listing = Name();
    // Each entry adds a line of path, size and CRC-32 in archive order, directories included, so
    // the same files in another order give another id. The bundle's name comes first and counts
    // too.
    for (zip_int64_t index = 0; index < zip_get_num_entries(m_Zip.get(), 0); ++index) {
        zip_stat_t entry;
        Check(zip_stat_index(m_Zip.get(), static_cast<zip_uint64_t>(index), 0, &entry) == 0, m_Zip.get());
        listing += fmt::format("\n{}\t{}\t{:08x}", entry.name, entry.size, entry.crc);
    }
    return ToHex(Sha256(AsBytes(listing)));
}

Bytes BundleArchive::Read(const std::string& path) const {
    zip_stat_t claims;
    Check(zip_stat(m_Zip.get(), path.c_str(), 0, &claims) == 0, m_Zip.get());
    // Checked before anything is decompressed. The limit is 268435456 bytes, and a file of exactly
    // that size passes.
    if (claims.size > LARGEST_FILE)
        throw ContentException("the file is too large");
    const Entry entry(zip_fopen_index(m_Zip.get(), claims.index, 0));
    Check(entry != nullptr, m_Zip.get());

    // Reading on to the end also makes libzip compare the contents with their CRC-32; a mismatch
    // arrives as a negative count.
    Bytes bytes =
        ReadUpTo(claims.size, [&](void* into, std::size_t size) { return zip_fread(entry.get(), into, size); });
    if (bytes.size() != claims.size)
        throw ContentException("the file is not of the size that it claims");
    return bytes;
}

} // namespace Engine
