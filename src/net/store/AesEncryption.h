#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

/// Enciphers streams with AES-256: a fresh initialisation vector, then the ciphertext.
namespace Velk::AesEncryption {

void Encrypt(std::istream& input, std::ostream& output);
/// Both throw CryptoError for damaged input.
void Decrypt(std::istream& input, std::ostream& output);
/// Adds the lines of the plain text to `lines`.
void Decrypt(std::istream& input, std::vector<std::string>& lines);

/// A directory that cannot be read is logged, and what was found elsewhere is returned.
std::vector<std::filesystem::path> SearchFiles(const std::filesystem::path& path, bool recursive);

} // namespace Velk::AesEncryption
