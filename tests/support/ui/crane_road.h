#pragma once
// The crane road as a user walks it: the main menu's Specify a Crane, the
// crane in the library, its configuration (or, for a tower crane, the tower
// window), the chart in the chart picker, and the lift view it opens.
#include <QString>

#include <functional>
#include <initializer_list>

namespace veltrano {
class frmLiftDisplay;
}

namespace veltrano::test {

class TestEnv;

struct CraneRoadChoice {
    QString crane{};             // a part of the library entry's text
    QString boom{};              // the boom length's row text
    QString jib = "0";           // the jib length's row text; "0" for none
    QString chart{};             // the chart file the picker takes
    QString towerLength{};       // the tower (mast) length's row text, when the type lists one
    QString jibOffset{};         // the third column's row text (top jibs), when asked
    QString towerSections = "5"; // 20 ft mast sections of a tower crane
    // Called as each window of the road comes up (the library, the
    // configuration or tower window, the chart picker, the lift view).
    std::function<void()> atEachWindow{};
};

// Walks the road; the test fails (QVERIFY) where a window or row is missing.
void WalkCraneRoad(const CraneRoadChoice& choice);
// The same from the crane library, shown and current (as the several-cranes
// bar's Add shows it for the crane it adds).
void WalkCraneRoadFromLibrary(const CraneRoadChoice& choice);

// The job road's end: searches the cranes of `craneFiles` (file names, as
// the search filter lists them) for the job as it stands, shows the results
// and the first result in the lift view (the test fails where a step does).
void ShowFirstSearchResult(std::initializer_list<const char*> craneFiles);

// In the lift view, opens the clearance panel and ticks its clearance check,
// answering the question the panel may ask with OK (an answer not asked is
// dropped, so it cannot answer the next command's); the test fails where the
// panel does not open or the check stays off.
void TurnClearanceCheckOn(frmLiftDisplay& lift, TestEnv& env);

// Takes down every window a road may have left open (the capacity strip, the
// chart picker, the configuration window, the job specification, the site
// editor, the lift view and the main menu), for a test's cleanup.
void CloseRoadWindows();

} // namespace veltrano::test
