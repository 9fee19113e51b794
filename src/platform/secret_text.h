#pragma once
// A secret held only in memory (a proxy password): its bytes are wiped when
// it is cleared, replaced or destroyed, and it is never printed.
#include <string>
#include <string_view>

namespace veltrano {

// Overwrites the bytes in a way the compiler cannot drop.
void WipeBytes(void* data, std::size_t size);
void WipeString(std::string& s);

class SecretText {
public:
    SecretText() = default;
    // Takes the text and wipes the caller's copy.
    explicit SecretText(std::string&& text) { take(text); }
    SecretText(const SecretText& other) : text_(other.text_) {}
    SecretText& operator=(const SecretText& other);
    SecretText(SecretText&& other) noexcept;
    SecretText& operator=(SecretText&& other) noexcept;
    ~SecretText() { clear(); }

    void take(std::string& text);
    void clear() { WipeString(text_); }
    bool empty() const { return text_.empty(); }
    // For the one place that hands it on (the transfer library).
    const std::string& reveal() const { return text_; }

private:
    std::string text_;
};

} // namespace veltrano
