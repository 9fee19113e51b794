#pragma once
// The signed update list. Every update folder holds "SHA256SUMS", one line a
// file:
//     <SHA-256 in hex>  <size in bytes>  <name>[  <kind>  <version>]
// (kind "data" or "program" for a package, with its version as "4.45"), and
// "SHA256SUMS.sig", the 64-byte Ed25519 signature of the list's bytes. Every
// file fetched from the folder, the version lists included, must be in the
// list with the same size and digest; nothing unlisted is ever kept.
#include "platform/crypto.h"
#include "util/app_error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

constexpr const char* kSignedListName = "SHA256SUMS";
constexpr const char* kSignedListSignatureName = "SHA256SUMS.sig";
// Neither file may be larger than this.
constexpr std::uint64_t kSignedListMaxBytes = 256 * 1024;

struct SignedEntry {
    std::string name;
    std::uint64_t size = 0;
    Sha256Digest sha256{};
    std::string kind;    // "data", "program" or empty
    std::string version; // "4.45" for a package, else empty
};

struct SignedList {
    std::vector<SignedEntry> entries;
    // The entry of that name (exact spelling), or nothing.
    const SignedEntry* Find(std::string_view name) const;
};

// The two files as they came from the server, kept beside the downloads so
// that the update runner can check them again with the same key.
struct SignedListFiles {
    std::string list;
    std::string signature;
};

// A name the update files may use: 1 to 128 letters, digits, ".", "-" and
// "_", not starting with ".".
bool IsSafeUpdateFileName(std::string_view name);

// The list's text as written by the signing tool.
std::string SignedListText(const std::vector<SignedEntry>& entries);
// Reads a list; a malformed line is an error naming its line number.
Result<SignedList> ParseSignedList(std::string_view text);
// Checks the signature with the public key, then reads the list.
Result<SignedList> VerifySignedList(std::string_view listText, std::string_view signature,
                                    std::string_view publicKeyPem);

// The entry for a file: its size and digest, and for "DATA_4_45.*" or
// "QRDX_4_50.*" its kind and version.
Result<SignedEntry> DescribeUpdateFile(const std::filesystem::path& file);

// Writes "SHA256SUMS" and "SHA256SUMS.sig" for every file of the folder
// (the two themselves left out), signed with the private key.
Status SignUpdateFolder(const std::filesystem::path& folder, std::string_view privateKeyPem);

// The public key this program trusts for its update lists.
std::string_view BuiltInUpdateKeyPem();

} // namespace veltrano
