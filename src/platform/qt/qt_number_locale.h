#pragma once
// The user's decimal and group separators, taken from the system locale.
namespace veltrano {
void InstallQtNumberLocale();
} // namespace veltrano
