/*
 * Wraps OpenSSL's EVP interface for SHA-256 digests and Ed25519 signatures. Keys come in and go
 * out as PEM text, and each one read passes through ReadEd25519Key, which turns away other key
 * types before anything is checked, signed or derived. Hashing goes through Sha256Builder, whether
 * the bytes are in memory or streamed from a file. OpenSSL keeps its errors in a per-thread queue,
 * so failing paths either take the reason from it or clear it.
 */
#include "platform/crypto.h"

#include "platform/secret_text.h"

#include <fstream>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <optional>

namespace veltrano {

namespace {
// These deleters let unique_ptr release OpenSSL objects on every early return.
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

// Takes the oldest queued error and drops the rest, so that they can't be mistaken for the cause
// of a later failure. Empty when nothing was queued.
std::string OpenSslReason() {
    unsigned long e = ERR_get_error();
    ERR_clear_error();
    if (!e) return {};
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    return buf;
}

// The BIO reads the caller's bytes in place, so the text must outlive it.
Bio MemoryBio(std::string_view text) {
    return Bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
}

Result<Pkey> ReadEd25519Key(std::string_view pem, bool isPrivate) {
    Bio bio = MemoryBio(pem);
    if (!bio) return AppError{errnum::InvalidCall, "Out of memory while reading a key."};
    EVP_PKEY* raw = isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                              : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
    Pkey key(raw);
    // The null test comes first because a failed parse leaves no key whose type could be asked
    // for. The queue is cleared since the message below replaces OpenSSL's own reason.
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        ERR_clear_error();
        return AppError{errnum::InvalidCall, std::string("The ") +
                                                 (isPrivate ? "private" : "public") +
                                                 " key is not an Ed25519 key in PEM form."};
    }
    return key;
}

// Returns an empty string when the BIO can't be made or the write fails.
std::string PemOf(EVP_PKEY* key, bool isPrivate) {
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio) return {};
    int ok = isPrivate
                 ? PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
                 : PEM_write_bio_PUBKEY(bio.get(), key);
    if (!ok) return {};
    char* data = nullptr;
    long n = BIO_get_mem_data(bio.get(), &data);
    std::string out(data, static_cast<std::size_t>(n));
    // data points into the BIO's own buffer, so the wipe has to follow the copy into out and
    // precede the BIO's release.
    if (isPrivate) WipeBytes(data, static_cast<std::size_t>(n));
    return out;
}
} // namespace

struct Sha256Builder::State {
    MdCtx ctx{EVP_MD_CTX_new()};
};

Sha256Builder::Sha256Builder() : state_(std::make_unique<State>()) {
    EVP_DigestInit_ex(state_->ctx.get(), EVP_sha256(), nullptr);
}
// Defaulted here because destroying the state needs State to be a complete type.
Sha256Builder::~Sha256Builder() = default;

void Sha256Builder::Add(const void* data, std::size_t size) {
    EVP_DigestUpdate(state_->ctx.get(), data, size);
}

// Ends the computation: the context takes no further Add or Finish afterwards, so a builder yields
// one digest.
Sha256Digest Sha256Builder::Finish() {
    Sha256Digest d{};
    unsigned int n = 0;
    EVP_DigestFinal_ex(state_->ctx.get(), d.data(), &n);
    return d;
}

Sha256Digest Sha256Of(std::string_view bytes) {
    Sha256Builder b;
    b.Add(bytes.data(), bytes.size());
    return b.Finish();
}

Result<Sha256Digest> Sha256OfFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return AppError{errnum::FileNotFound, "Cannot read \"" + path.string() + "\"."};
    Sha256Builder b;
    char buf[1 << 16];
    while (in) {
        in.read(buf, sizeof buf);
        // The last read usually falls short and sets the fail state, yet its bytes still count. A
        // file of 70000 bytes is added as 65536 and then 4464; an empty file gives the digest of
        // no bytes.
        b.Add(buf, static_cast<std::size_t>(in.gcount()));
    }
    // The loop also ends on a read error, and only the bad state tells that from the end of the
    // file.
    if (in.bad())
        return AppError{errnum::PathFileAccess, "Reading \"" + path.string() + "\" failed."};
    return b.Finish();
}

std::string DigestHex(const Sha256Digest& digest) {
    static const char* hex = "0123456789abcdef";
    std::string s;
    s.reserve(64);
    for (std::uint8_t b : digest) {
        // High half first: 175 becomes "af".
        s += hex[b >> 4];
        s += hex[b & 15];
    }
    return s;
}

// Reverses DigestHex but also takes capitals. Exactly 64 digits are required, so a prefix or a
// space is refused.
std::optional<Sha256Digest> ParseDigestHex(std::string_view hex) {
    if (hex.size() != 64) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Sha256Digest d{};
    for (std::size_t i = 0; i < 32; ++i) {
        int hi = nibble(hex[2 * i]), lo = nibble(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "a3" gives 10 * 16 + 3 = 163.
        d[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return d;
}

// The key is judged before the signature's length, so with both wrong the key is reported. The
// length is recorded up front and is there on every exit; a match leaves fault at its initial
// value.
SignatureCheck CheckEd25519(std::string_view data, std::string_view signature,
                            std::string_view publicKeyPem) {
    SignatureCheck check;
    check.length = signature.size();
    auto key = ReadEd25519Key(publicKeyPem, false);
    if (!key) {
        check.fault = SignatureFault::KeyNotEd25519;
        check.reason = key.error().description;
        return check;
    }
    if (signature.size() != 64) {
        check.fault = SignatureFault::WrongLength;
        return check;
    }
    MdCtx ctx(EVP_MD_CTX_new());
    // No digest is named because Ed25519 does its own hashing, which also means the whole message
    // must be passed in one call.
    if (!ctx ||
        EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.value().get()) != 1) {
        check.fault = SignatureFault::NotCheckable;
        check.reason = OpenSslReason();
        return check;
    }
    int ok = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                              signature.size(), reinterpret_cast<const unsigned char*>(data.data()),
                              data.size());
    ERR_clear_error();
    // Anything but 1 counts as no match, including an error inside OpenSSL.
    if (ok != 1) check.fault = SignatureFault::NoMatch;
    return check;
}

Result<std::string> SignEd25519(std::string_view data, std::string_view privateKeyPem) {
    auto key = ReadEd25519Key(privateKeyPem, true);
    if (!key) return key.error();
    MdCtx ctx(EVP_MD_CTX_new());
    std::string sig(64, '\0');
    // Goes in as the room available and comes back as the bytes written.
    std::size_t n = sig.size();
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.value().get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &n,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1)
        return AppError{errnum::InvalidCall, "Signing failed: " + OpenSslReason()};
    sig.resize(n);
    return sig;
}

Result<Ed25519KeyPair> GenerateEd25519Key() {
    Pkey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!key) return AppError{errnum::InvalidCall, "No key could be made: " + OpenSslReason()};
    // Both texts come from the same key object, so they belong together.
    return Ed25519KeyPair{PemOf(key.get(), true), PemOf(key.get(), false)};
}

// Works from the private key alone, as an Ed25519 public key can be computed from it.
Result<std::string> PublicKeyPemOf(std::string_view privateKeyPem) {
    auto key = ReadEd25519Key(privateKeyPem, true);
    if (!key) return key.error();
    return PemOf(key.value().get(), false);
}

} // namespace veltrano
