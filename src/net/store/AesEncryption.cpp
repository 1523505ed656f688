#include "net/store/AesEncryption.h"

#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"
#include "engine/crypto/Aes.h"
#include "net/store/StorageKeys.h"

#include <sstream>

namespace Velk::AesEncryption {
namespace {

constexpr std::size_t PIECE_SIZE = 1024;

Bytes ReadUpTo(std::istream& input, std::size_t size) {
    Bytes bytes(size);
    input.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    bytes.resize(static_cast<std::size_t>(input.gcount()));
    return bytes;
}

void Transform(AesCbc::Direction direction, ByteView vector, std::istream& input, std::ostream& output) {
    AesCbc cipher(direction, StorageKeys::Streams(), vector);
    Bytes piece;
    while (input) {
        cipher.Update(ReadUpTo(input, PIECE_SIZE), piece);
        output << AsText(piece);
        piece.clear();
    }
    cipher.Finish(piece);
    if (input.bad() || !(output << AsText(piece))) {
        throw IoException("A stream failed while it was being enciphered or deciphered.");
    }
}

void CollectFiles(const std::filesystem::path& directory, bool recursive, std::vector<std::filesystem::path>& files) {
    RunLogged(nullptr, [&] {
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            if (!entry.is_directory()) {
                files.push_back(entry.path());
            } else if (recursive && !entry.is_symlink()) {
                CollectFiles(entry.path(), recursive, files);
            }
        }
    });
}

} // namespace

void Encrypt(std::istream& input, std::ostream& output) {
    const Bytes vector = SecureRandomBytes(AesCbc::BLOCK_SIZE);
    output << AsText(vector);
    Transform(AesCbc::Direction::Encrypt, vector, input, output);
}

void Decrypt(std::istream& input, std::ostream& output) {
    Transform(AesCbc::Direction::Decrypt, ReadUpTo(input, AesCbc::BLOCK_SIZE), input, output);
}

void Decrypt(std::istream& input, std::vector<std::string>& lines) {
    std::ostringstream plain;
    Decrypt(input, plain);
    std::vector<std::string> read = Strings::SplitLines(plain.view());
    if (!read.empty() && read.back().empty()) {
        read.pop_back();
    }
    lines.insert(lines.end(), read.begin(), read.end());
}

std::vector<std::filesystem::path> SearchFiles(const std::filesystem::path& path, bool recursive) {
    std::vector<std::filesystem::path> files;
    CollectFiles(path, recursive, files);
    return files;
}

} // namespace Velk::AesEncryption
