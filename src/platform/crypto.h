#pragma once
// Digests and signatures for the update files, through OpenSSL: SHA-256 of
// what was downloaded, and Ed25519 signatures of the signed update list.
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace veltrano {

using Sha256Digest = std::array<std::uint8_t, 32>;

// A digest built piece by piece, as a download arrives.
class Sha256Builder {
public:
    Sha256Builder();
    ~Sha256Builder();
    Sha256Builder(const Sha256Builder&) = delete;
    Sha256Builder& operator=(const Sha256Builder&) = delete;
    void Add(const void* data, std::size_t size);
    Sha256Digest Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

Sha256Digest Sha256Of(std::string_view bytes);
Result<Sha256Digest> Sha256OfFile(const std::filesystem::path& path);
// 64 lower-case hex digits, and back (either case; nothing for anything else).
std::string DigestHex(const Sha256Digest& digest);
std::optional<Sha256Digest> ParseDigestHex(std::string_view hex);

// Why a signature was not accepted, so that the program can say it in the
// interface language.
enum class SignatureFault : std::uint8_t {
    None,          // it matches
    KeyNotEd25519, // the public key is no Ed25519 key in PEM form
    WrongLength,   // `length` bytes, not 64
    NotCheckable,  // the library could not check it: `reason` says why
    NoMatch,       // the data was changed or signed with another key
};
struct SignatureCheck {
    SignatureFault fault = SignatureFault::None;
    std::size_t length = 0;
    std::string reason;
    bool Matches() const { return fault == SignatureFault::None; }
};

// Whether `signature` (64 raw bytes) is an Ed25519 signature of `data` by the
// key in `publicKeyPem`, and why not.
SignatureCheck CheckEd25519(std::string_view data, std::string_view signature,
                            std::string_view publicKeyPem);
// The 64-byte signature of `data` by the private key in `privateKeyPem`.
Result<std::string> SignEd25519(std::string_view data, std::string_view privateKeyPem);
// A new key pair as PEM texts (private, public); for the signing tool and tests.
struct Ed25519KeyPair {
    std::string privatePem;
    std::string publicPem;
};
Result<Ed25519KeyPair> GenerateEd25519Key();
Result<std::string> PublicKeyPemOf(std::string_view privateKeyPem);

} // namespace veltrano
