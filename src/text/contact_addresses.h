#pragma once
// The addresses the interface texts name: the product's web page and the
// support e-mail.
// One place, so the About box and the texts never disagree.
#include <string_view>

namespace veltrano {

enum class ContactAddress { ProductWebPage, SupportEmail };

inline constexpr std::string_view kProductWebPageAddress = "http://www.kestrandveltrano.com";
inline constexpr std::string_view kSupportEmailAddress = "support@kestrandveltrano.com";

constexpr std::string_view AddressOf(ContactAddress which) {
    switch (which) {
    case ContactAddress::ProductWebPage:
        return kProductWebPageAddress;
    case ContactAddress::SupportEmail:
        return kSupportEmailAddress;
    }
    return {};
}

} // namespace veltrano
