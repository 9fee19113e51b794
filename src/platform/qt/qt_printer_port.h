#pragma once
// The default printer's page, asked of the system's printer list.
#include "scene/print_page.h"

namespace veltrano {

class QtPrinterPort : public PrinterPort {
public:
    std::optional<PrinterPage> DefaultPrinterPage() override;
};

} // namespace veltrano
