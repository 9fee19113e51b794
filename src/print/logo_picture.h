#pragma once
namespace veltrano {
// Lets the user pick the printout logo picture; a picked file becomes
// LogoFilename and switches PrintLogo on. Cancel changes nothing.
void ChooseLogoPicture();
} // namespace veltrano
