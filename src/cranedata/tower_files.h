#pragma once
// The tower crane's companion files read while a configuration loads: the mast
// sections (".tow") and the chosen tower base (".tw" + base index). Only a
// type 300 configuration has them; the tower crane model reads what they hold.
namespace veltrano {

// Reads the mast-section file of the current configuration when it is a
// tower crane; any other crane type does nothing.
void ReadTowerSectionFile();
// Puts the chosen tower base's labelled values into the dimension vector when
// the current configuration is a tower crane with a base chosen; otherwise
// does nothing.
void ReadTowerBaseFile();

} // namespace veltrano
