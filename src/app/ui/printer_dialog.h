#pragma once
namespace veltrano {
// The print-setup dialog of every Print Setup command: the user chooses and
// sets up the current printer. Without a printer the user is told so.
void ShowPrinterDialog();
} // namespace veltrano
