#include "platform/secret_text.h"

#include <openssl/crypto.h>

namespace veltrano {

void WipeBytes(void* data, std::size_t size) {
    if (data && size) OPENSSL_cleanse(data, size);
}

void WipeString(std::string& s) {
    // The whole buffer, not only the characters in use: a shorter value may
    // have been assigned over a longer one.
    s.resize(s.capacity());
    WipeBytes(s.data(), s.size());
    s.clear();
}

SecretText& SecretText::operator=(const SecretText& other) {
    if (this != &other) {
        clear();
        text_ = other.text_;
    }
    return *this;
}

SecretText::SecretText(SecretText&& other) noexcept : text_(std::move(other.text_)) {
    other.clear();
}

SecretText& SecretText::operator=(SecretText&& other) noexcept {
    if (this != &other) {
        clear();
        text_ = std::move(other.text_);
        other.clear();
    }
    return *this;
}

void SecretText::take(std::string& text) {
    clear();
    text_ = text;
    WipeString(text);
}

} // namespace veltrano
