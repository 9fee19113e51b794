#include "models/lattice126/sample_dimensions126.h"

#include "models/lattice126/model126.h"

namespace veltrano {

std::vector<float> SampleDimensions126() {
    std::vector<float> d(kModel126LastEntry + 1, 0.0f);
    d[0] = static_cast<float>(kModel126LastEntry);
    auto set = [&](int n, float v) { d[static_cast<std::size_t>(n)] = v; };
    set(1, 1.5f);   // hook unit
    set(2, 30.0f);  // crawler length
    set(3, 2.5f);   // crawler height
    set(4, 8.0f);   // crawler inner offset
    set(5, 4.0f);   // crawler track width
    set(6, 4.0f);   // boom foot ahead of the slewing axis
    set(7, 9.0f);   // boom foot above the base
    set(8, 5.0f);   // upper frame bottom
    set(9, 5.5f);   // upper frame half width
    set(10, 15.0f); // upper frame rear
    set(11, 8.0f);  // upper frame top
    set(12, 16.0f); // boom-hoist anchor rear distance
    set(13, 0.0f);  // crawler offset
    set(14, 24.0f); // boom-hoist block along the boom
    set(15, 9.0f);  // boom-hoist block above the boom axis
    set(16, 10.0f); // jib strut height
    set(17, 2.5f);  // boom chords: depth, height, half width
    set(18, 2.5f);
    set(19, 2.5f);
    set(20, 5.0f);  // boom chords start from the foot pin
    set(21, 5.0f);  // and end short of the boom length
    set(22, 1.25f); // jib chords: depth, height, half width
    set(23, 1.25f);
    set(24, 1.5f);
    set(25, 2.0f);
    set(26, 2.0f);
    set(27, 11.0f); // tail box width
    set(28, 5.0f);  // tail box bottom
    set(29, 20.0f); // counterweight rear distance
    set(30, 6.0f);  // counterweight length
    set(31, 6.5f);  // counterweight half width
    set(32, 3.0f);  // tail box height
    set(33, 7.0f);  // front of the upper frame
    set(34, 0.0f);  // least boom angle, degrees
    set(35, 82.0f); // greatest boom angle, degrees
    set(36, 0.5f);  // outline width
    set(37, 14.0f); // prism: rear x
    set(38, 6.0f);  // front x, low vertex
    set(39, 7.5f);  // front x, middle vertex
    set(40, 4.0f);  // front x, high vertex
    set(41, 0.5f);  // face offset
    set(42, 6.0f);  // thickness
    set(43, 8.0f);  // low height
    set(44, 17.0f); // high height
    set(45, 12.0f); // middle height
    set(46, 3.5f);  // mast and anchor half spacing
    set(47, 19.0f); // tail box rear
    set(48, 5.5f);  // counterweight bottom
    set(49, 8.0f);  // counterweight height
    set(50, 0.75f); // counterweight width lost at front and rear faces
    set(51, 0.75f); // length lost on the side faces
    set(52, 0.75f);
    set(53, 0.75f);
    set(54, 9.0f); // crawler plan boxes
    set(55, 9.0f);
    set(56, 6.0f);
    set(57, 5.0f);
    set(58, 3.0f);
    set(59, 2.0f);
    set(60, 15.0f);
    set(61, 15.0f);
    set(62, 1.5f); // upper box set-back
    set(63, 1.5f); // raised front: rise and set-back
    set(64, 2.5f);
    set(65, 3.0f); // boom foot pin half spacing
    set(66, 2.5f); // boom head half width
    set(67, 1.0f); // jib tip half width
    set(68, 0.0f); // model variant
    set(69, 2.0f); // boom head half height
    set(70, 1.5f); // sheave radii
    set(71, 1.5f);
    set(72, 1.0f); // sheave one along, across
    set(73, 1.0f);
    set(74, 2.5f); // sheave two along, across
    set(75, -0.5f);
    set(76, 3.0f); // mast foot set-back and rise
    set(77, 1.0f);
    set(78, 0.5f); // boom tip below the boom axis
    set(79, 0.0f);
    set(80, 0.0f);
    set(81, 0.0f);
    set(82, 0.0f);
    set(83, 0.0f);
    return d;
}

} // namespace veltrano
