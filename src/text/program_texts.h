#pragma once
// Texts of the program that have no slot number: messages added since the
// slot numbers were fixed. Each row gives its wording in all six interface
// languages; the language in force picks one. No language file reaches them.
//
// New texts go at the end of the list.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace veltrano {

enum class ProgramTextId {
    // An entry whose separators allow two readings: %1 the field, %2 the
    // entry, %3 and %4 the readings, %5 the decimal separator.
    NumberTwoReadings,
    // An entry that is no number as written but could be one: %1 the field,
    // %2 the entry, %3 the reading, %5 the decimal separator.
    NumberOneReading,
    // The crane's rigging (its configuration) as a column of the chart
    // picker and the results, not the load's slings.
    CraneRiggingColumn,
    WorkingAreaColumn,
    SupportColumn,
    NotesColumn,
    // The tower crane window.
    TowerBase,
    MastSections,
    SectionsOfLength, // %1 the section length
    TowerJib,
    // The optimal-crane finder's note under its results.
    CraneSearchChecksEveryChoice,
    // About, when the edition has no web address.
    NoWebAddress,
    // The CAD window's file version list.
    CadVersionDefault,
    // Refused entries: %1 the field, %2 the entry with its unit, %3 the
    // largest value with its unit.
    EntryBelowZero,
    EntryMustBeAboveZero,
    EntryTooLarge,
    // About, when no support number or address is set up; the licence
    // notice: %1 the licence's short name, %2 where its text is.
    NoSupportPhone,
    NoSupportEmail,
    LicenceNotice,
    // The CAD window's object scale window and the site editor's object
    // dialog.
    CadObjectsTitle,
    ObjectTypeFrame,
    ObjectTilt,
    // The crane library's new-folder window.
    AddFolderAtTopLevel,
    AddSubfolderToFolder,
    FolderName,
    // The duty-cycle calculator: its title, what the boxes are called in a
    // message, its captions and its messages (%1 a box, %2 its entry).
    CalcTitle,
    CalcSourceAcross,
    CalcSourceUp,
    CalcTargetDown,
    CalcTargetAcross,
    CalcReeves,
    CalcWinchSpeed,
    CalcEffectiveWinchSpeed,
    CalcSwingSpeed,
    CalcBoomSpeed,
    CalcBelowGround,
    CalcAboveGround,
    CalcHoursPerDay,
    CalcDaysPerWeek,
    CalcWeeksPerYear,
    CalcOneCycle,
    CalcPerDay,
    CalcPerWeek,
    CalcPerMonth,
    CalcPerYear,
    CalcCenterPin,
    CalcSource,
    CalcTarget,
    CalcDistancesFromPin,
    CalcInputs,
    CalcCalculate,
    CalcSpeeds,
    CalcGroundDistances,
    CalcOutputs,
    CalcMinutes,
    CalcAngle,
    CalcEnterValue,
    CalcNotANumber,
    CalcOnThePin,
    CalcNoRadii,
    Count
};

// The text in the interface language (English for a language outside 0..5).
const std::string& ProgramText(ProgramTextId id);
const std::string& ProgramText(ProgramTextId id, std::int32_t language);

// The text with %1 .. %9 replaced by the arguments in order; a mark without
// an argument stays as it is.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> args);

} // namespace veltrano
