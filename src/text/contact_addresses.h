#pragma once
// The addresses the interface texts name: the product's web page, the support
// e-mail, and the two makers' sites the update and printer messages point to.
// One place, so the About box and the texts never disagree.
#include <string_view>

namespace veltrano {

enum class ContactAddress { ProductWebPage, SupportEmail, BrowserMakerSite, PdfPrinterMakerSite };

inline constexpr std::string_view kProductWebPageAddress = "http://www.kestrandveltrano.com";
inline constexpr std::string_view kSupportEmailAddress = "support@kestrandveltrano.com";
inline constexpr std::string_view kBrowserMakerSiteAddress = "http://www.microsoft.com";
inline constexpr std::string_view kPdfPrinterMakerSiteAddress = "http://www.fineprint.com";

constexpr std::string_view AddressOf(ContactAddress which) {
    switch (which) {
    case ContactAddress::ProductWebPage:
        return kProductWebPageAddress;
    case ContactAddress::SupportEmail:
        return kSupportEmailAddress;
    case ContactAddress::BrowserMakerSite:
        return kBrowserMakerSiteAddress;
    case ContactAddress::PdfPrinterMakerSite:
        return kPdfPrinterMakerSiteAddress;
    }
    return {};
}

} // namespace veltrano
