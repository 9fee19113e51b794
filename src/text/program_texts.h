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
    // The grid's heading over a tower crane's tower heights, and the word
    // before a tower's height among other cranes' boom lengths.
    TowerHeightColumn,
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
    // The start screens' agreement text.
    Disclaimer,
    // The start screens when no release notes are shipped.
    NoReleaseNotes,
    // A job-site or project file that cannot be read: %1 the file, %2 what
    // is wrong with it (one of the two details below, or the reader's own
    // account in English).
    DamagedJobSite,
    DamagedProject,
    // %1 the line number.
    DamagedFileLineDetail,
    DamagedFileEndsDetail,
    DamagedFileContentsDetail,
    // A job specification file that cannot be read: %1 the file, %2 the
    // detail.
    DamagedJobSpecification,
    // A file that could not be opened or read at all: %1 the file, %2 the
    // system's reason.
    FileNotReadable,
    // Help: the guide's page exists only in English.
    GuideInEnglishOnly,
    // %1 the guide's folder, %2 the help file, %3 the topic.
    GuideNotFound,
    // %1 the help file, %2 the reason.
    HelpFileCannotBeOpened,
    // The crane library's folders file: %1 the file, %2 the reason.
    CraneFoldersUnreadable,
    // %1 the file, %2 the count of entries left out, %3 the line of the
    // first.
    CraneFoldersOneEntryDamaged,
    CraneFoldersEntriesDamaged,
    // Appended to the two above: %1 the copy, or the reason none was made.
    DamagedFileKeptAs,
    DamagedFileNotCopied,
    // %1 the reader's account.
    CraneFoldersPartlyRead,
    // A job specification whose weights overflow: %1 the file.
    JobSpecificationWeightsTooLarge,
    // user.txt: %1 the file, %2 the reason.
    OwnerNameUnreadable,
    OwnerNameMissing, // %1 the file
    // The custom-language editor: %1 the file.
    CustomLanguageNoReference,
    CustomLanguageNotSaved, // %1 the reason
    // %1 the file, %2 the reference language, %3 the name of the copy kept.
    CustomLanguageDamaged,
    // As above without a reference language: %1 the file, %3 the copy.
    CustomLanguageDamagedNoReference,
    // The site editor's Edit menu: the step undone last made again.
    EditorRedo,
    // The site editor's title, the owner's name after it, in elevation and plan.
    EditorTitleElevation,
    EditorTitlePlan,
    // The duty-cycle calculator's step list: %1 the time with its unit
    // (the minutes text), or the repeat line alone.
    CalcTimeToSwing,
    CalcTimeToDig,
    CalcTimeToHook,
    CalcTimeToBoom,
    CalcLowerToGround,
    CalcLowerToDigPoint,
    CalcRaiseFromDigPoint,
    CalcRaiseFromGround,
    CalcSwingToTarget,
    CalcBoomToTarget,
    CalcReleaseLoad,
    CalcBoomToSource,
    CalcSwingToSource,
    CalcReadyToRepeat,
    // The calculator's refusals: %1 the caption of the entry.
    CalcMustBeAboveZero,
    CalcHookSpeedNotAboveZero,
    CalcMustNotBeNegative,
    CalcCalendarNegative,
    CalcCycleTakesNoTime,
    // The line under the maker's name in the main menu's logo.
    LogoTagline,
    // The repeated start screen's banner.
    BannerTagline,
    // The tower crane window's Continue without mast sections.
    NoMastSections,
    // The kinds of file the open and save windows offer.
    FilesJobSites,
    FilesProject,
    FilesJobSpecs,
    FilesPngPictures,
    FilesWav,
    FilesCad,
    FilesAll,
    FilesPictures,
    FilesPdf,
    FilesRiggingExports,
    FilesText,
    // A tower crane's jib and its angle where the texts of a mobile crane
    // name a fixed jib: the capacity strip's columns, and the info box's
    // rows, whose boom length is the tower's height.
    TowerJibLengthFtColumn,
    TowerJibLengthMColumn,
    TowerJibAngleColumn,
    TowerHeightItem,
    TowerJibLengthItem,
    TowerJibAngleItem,
    // The chart viewer's headings for a tower crane's chart: its rows' boom
    // length and angle are the tower's, their luffing jib the tower's jib.
    TowerHeightHeading,
    TowerAngleHeading,
    TowerJibLengthHeading,
    TowerJibAngleHeading,
    // The rigging window's refusals of an entry.
    RiggingNumberTooLarge,
    RiggingChartPercentRange,
    RiggingJibDeductionNegative,
    RiggingWeightNegative,
    RiggingJibDeductionRequired,
    // Rigging values that keep the lift from being rated.
    RatingLoadWeightNegative,
    RatingJibDeductionNegative,
    RatingRiggingWeightNegative,
    RatingChartPercentRange,
    // The title of the file window that prints to a PDF file.
    PrintToPdfTitle,
    // The crane finder's and the crane search's refusals.
    FinderPercentAtMost100,
    FinderLoadWeightNotAboveZero,
    SearchGrossLoadWeightNotAboveZero,
    JobSpecLoadWeightNotAboveZero,
    // The crane library.
    ResetCraneListQuestion,
    ResetCraneListTitle,
    FolderNameNotUnique,
    // %1 the folder.
    CraneDataFolderMissing,
    CraneDataFolderMissingTitle,
    // A picture not saved: %1 the file.
    PictureNotSaved,
    CannotReinstall,
    // The custom-language editor: %1 the copy, %2 the reason.
    CustomLanguageNotKeptAside,
    CustomLanguageSaveBeforeClosing,
    // %1 the folder, %2 the reason.
    LogsNotWritten,
    LogsNotWrittenTitle,
    // %1 the menu command that imports a rigged load.
    NoRiggedLoad,
    // %1 the printer or file.
    CadViewNotPrinted,
    // The site editor's object library: %1 the object's name.
    ObjectNameTaken,
    ObjectDeleteQuestion,
    ObjectNotSaved,
    ObjectNotDeleted,
    ObjectLibraryUnreadable,
    // The lift arc window.
    TailSwingUnknown,
    MaxRadiusNeedsTower,
    JibReachUnknown,
    // A changed load weight drops the rigging weights: %1 their list.
    RiggingWeightsDropped,
    RiggingWeightsDroppedTitle,
    // The CAD window's object scale: %1 the entry.
    EnterObjectScaleFt,
    ScaleObjectsTitle,
    NotAScale,
    // The start screen's heading over the release notes.
    ReleaseNotesTitle,
    // The printed page's capacity line when the lift is not rated, and why.
    PrintNotRated,
    PrintChartUnreadable,
    PrintNoChartList,
    PrintNoChartRow,
    PrintNoCapacity,
    // The help window: its caption, its buttons, the search field's hint,
    // what a search found (%1 the number of pages, %2 the words), and the
    // line over a page that is shown in English.
    HelpWindowCaption,
    HelpBack,
    HelpForward,
    HelpContents,
    HelpSearch,
    HelpSearchHint,
    HelpOpenInBrowser,
    HelpPagesFound,
    HelpNothingFound,
    HelpPageInEnglish,
    HelpOnePageFound, // %1 the words
    // The CAD import's question of the drawing's unit (%1 a unit) and its
    // report (%1 a count, %2 a kind of entity or a unit).
    CadUnitNamed,
    CadUnitMetricDefault,
    CadUnitDefault,
    CadUnitYesNo,
    CadUnitPrompt,
    CadUnitUnknown,
    CadObjectsMade,
    CadLengthsTakenAs,
    CadOwnExport,
    CadObjectsRestored,
    CadOnePassedOver,
    CadManyPassedOver,
    CadCraneEntitiesPassedOver,
    CadLimitReached,
    CadNoLoadParts,
    // The units the CAD import offers, as the question names them.
    CadUnitInches,
    CadUnitFeet,
    CadUnitYards,
    CadUnitMillimetres,
    CadUnitCentimetres,
    CadUnitDecimetres,
    CadUnitMetres,
    CadUnitUsSurveyFeet,
    // The print preview's failures: %1 the PDF file.
    PrintNoPrintableArea,
    PrintPdfNotWritten,
    PrintPageNotFinished,
    // The crane search's account of what it could not read: the heading
    // over the list, the count left off (%1), the base charts not searched
    // (%1 their count), and the reasons (%1 a file, %2 a crane type).
    SearchChartsUnread,
    SearchMoreUnread,
    SearchOneBaseChartSkipped,
    SearchBaseChartsSkipped,
    SearchNoDataFolder,
    SearchChartNotDataFile,
    ChartNotInDataFolder,
    SearchConfigNotDataFile,
    SearchConfigMissing,
    SearchConfigUnknownType,
    SearchIndexNotDataFile,
    // Every result hidden by the excess capacity range: %1 the count, %2
    // and %3 the range.
    SearchOneHiddenResult,
    SearchHiddenResults,
    // The CAD window reading a drawing.
    CadReadingDrawing,
    // The chart viewer's picture of the screen and its printer.
    SaveScreenPicture,
    PrinterNotStarted,
    // The site editor's object dialog without its side pictures.
    SidePicturesUnavailable,
    // The optimal-crane finder's note of what it passed over, and the count
    // of a list left off (%1).
    FinderConfigsMissing,
    FinderDataUnused,
    FinderMoreLeftOff,
    // The configuration parameters window's refusals: %1 the row, %2 its
    // entry in quotes (or nothing); %1 the fixed jib's length with its unit.
    ParamNotANumber,
    ParamTransitionTooLong,
    ParamOthersStored,
    // An entry that is no number: %1 the field, %2 the entry, %3 the
    // decimal separator.
    EntryNotANumber,
    // No web browser could be started for an address (a page of the guide):
    // %1 the address.
    NoBrowserForAddress,
    // The first start without a crane data folder: what the program needs,
    // why the folder it has will not do (%1 the folder), and the sample data
    // it offers (%1 its folder).
    CraneDataFolderNeeded,
    NoCraneDataFolderChosen,
    CraneDataFolderWithoutUserInf,
    ChooseCraneDataFolderNext,
    UseSampleCraneData,
    // About: %1 the version, written with points in every language.
    AboutVersion,
    // The clearance check's notes and cell texts: %1 the reason, or the
    // crane's letter; the reasons a part, the load or the cranes could not
    // be measured.
    ClearanceCheckStopped,
    ClearanceCheckStoppedPlain,
    ClearanceCraneName,
    ClearancePartsNotChecked,
    ClearancePartsFailed,
    ClearanceLoadNotChecked,
    ClearanceLoadFailed,
    ClearanceHoistLinesNotChecked,
    ClearanceHoistLinesFailed,
    CranesNotMeasuredAgainstEachOther,
    ClearanceNotTested,
    ClearanceTestFailed,
    ClearanceCheckFailedPlain,
    ClearanceNotCheckedPlain,
    NotEveryCraneMeasured,
    ClearanceLoadNotShown,
    ClearanceLoadSizeNotAboveZero,
    ClearanceRiggedPartNotNumbers, // %1 the part's number
    ClearanceDrawingScaleNotAboveZero,
    ClearancePartPointsNotNumbers,
    ClearancePartCornersNotNumbers,
    ClearanceCraneNotPosed,
    ClearanceDimensionEntryBeyond,  // %1 the entry, %2 the count
    ClearanceDimensionEntryMissing, // %1 the entry
    ClearanceNotLatticeTruckLuffing,
    // The optimal-crane finder: %1 the crane whose summary cannot be read.
    CapacitySummaryUnreadable,
    // The crane library's Rename Folder question.
    RenameFolderPrompt,
    RenameFolderTitle,
    // A file the program makes for itself that cannot be written: %1 its
    // name, %2 its folder.
    OwnFileNotSaved,
    // Clearance steps a crane type has not got, and hoist lines that cannot
    // be measured.
    ClearanceNoPartTests,
    ClearanceHoistLinesNotMeasured,
    ClearanceLoadNotMeasured,
    ClearanceHoistPointsNotNumbers,
    // The optimal-crane finder's refusals of a radius range.
    FinderRadiusNotANumber,
    FinderRadiusNegative,
    FinderRadiusMinAboveMax,
    // A crane added to the site: %1 its letter, %2 where it stands; %3 its
    // clearances ("crane to object 2.0 ft, ..."), %4 how far it was looked
    // for a clear place.
    AddedCraneNotMeasured,
    AddedCraneNotClear,
    AddedCraneFigures, // %1 crane to object, %2 load to object, %3 crane to crane
    // A lift that is not rated: %1 why; the crane (%1) that is not on the
    // job site.
    LiftNotRated,
    CraneNotOnJobSite,
    // The reasons a chart does not rate the lift: %1 the most capacities or
    // data columns at one radius, %2 the boom, %3 the radius.
    ChartNotReadForCrane,
    ChartTooManyCapacities,
    ChartTooManyColumns,
    // A crane that cannot be posed or drawn: %1 its type code.
    CranePoseInputsMissing,
    CraneTypeWithoutModel,
    CraneTypeWithoutDrawer,
    // The kinds of site object, as a message names them.
    SiteKindBox,
    SiteKindXCylinder,
    SiteKindYCylinder,
    SiteKindZCylinder,
    SiteKindTextLabel,
    SiteKindLine,
    SiteKindXDimension,
    SiteKindYDimension,
    SiteKindZDimension,
    SiteKindWedge,
    SiteKindPyramid,
    SiteKindSurface,
    // The clearance check's notes: %1 the object, %2 its kind; %1 the
    // rigged-load part, %2 the crane it belongs to.
    SiteObjectNotChecked,
    RiggedPartWithoutCrane,
    // The rigged load that cannot be built (%1 why, without a full stop),
    // and the reasons: lengths with their units, the slings by name.
    RiggedLoadNotBuilt,
    RiggedGatherNotBelowHook,
    RiggedFlangesTooThick,
    RiggedWebTooThick,
    RiggedStepLengthOutside,
    RiggedStepHeightOutside,
    RiggedSlingsTooShort, // %1 the slings, %2 their length, %3 the run, %4 the shortfall
    RiggedLowerSlings,
    RiggedUpperSlingsOfBar,
    RiggedUpperSlingsOfBars,
    RiggedUpperSlingsOfTopBar,
    RiggedSlingsToLowerBars,
    RiggedPickLevelsApart,
    RiggedLoadNoJobSite,
    // A rigged load's size that cannot be changed: %1 why.
    RiggedSizeNotChanged,
    RiggedSizeNotAboveZero,
    RiggedNoSuchSize,
    RiggedBundleCountMissing,
    RiggedBundleCountNotWhole,
    RiggedTypeWithoutSize,
    RiggedNoDescriptionEntry,
    // The site editor's backup; a folder that cannot be made (%1 the
    // folder, %2 the reason).
    JobSiteBackupNoWriter,
    FolderNotMade,
    // The notes after a job file is saved: %1 a count; %1 an object's number,
    // %2 its type code.
    JobLineSimplified,
    JobLinesSimplified,
    JobObjectsLeftOut,
    JobObjectLeftOutItem,
    // The printed page's list left off: %1 the items, %2 the cranes.
    PageOneItemLeftOff,
    PageItemsLeftOff,
    PageOneItemAndCranesLeftOff,
    PageItemsAndCranesLeftOff,
    // The search's report of what it discarded; %1 an area.
    ResultsDiscardedFixed,
    LiftOffsetTooGreat,
    AreaSquareFeet,
    AreaSquareMetres,
    RadiusBeyondReach,
    ChartDoesNotRateAtRadius,
    SearchChartsNotSearched,
    // A crane that is not drawn (%1 its name), the clearances of a crane type
    // (%1) that has no part tests.
    CraneNotPosedCannotDraw,
    CraneWithoutModelNotDrawn,
    NamedCraneNotDrawn,
    ClearanceNotForCraneType,
    // Refused entries: the clearance (%1 the entry, %2 its unit; %1 the
    // clearance kept), a drag in the crane library, the site editor's
    // objects (%1 how many fit, %2 how many were asked for), the mast (%1 the
    // section length, %2 the entry), the load, the attached jib (%1 the
    // field, %2 the entry), the cranes on the site, the weights.
    ClearanceStays,
    ClearanceEntryNotANumber,
    ClearanceEntryTooLarge,
    ClearanceEntryBelowZero,
    TopLevelNotMoved,
    DropOntoItself,
    DropOntoParent,
    DropOntoChild,
    SiteFullNothingAdded,
    SiteRoomForOneMore,
    SiteRoomForMore,
    PasteTotalOutOfRange,
    NothingCopied,
    PasteRoomForOneCopy,
    PasteRoomForCopies,
    ObjectLibraryEntriesUnread,
    MastSectionCountNotWhole,
    LoadValueTooLarge,
    LoadWeightEntryNegative,
    LoadDimensionNotAboveZero,
    AttachedJibEntryNotANumber,
    AttachedJibNeedsDeduction,
    OnlyCraneNotRemoved,
    NoCurrentCraneToRemove,
    WeightsAddUpTooLarge,
    DefaultCraneTypeNotSaved,
    // The rigging export's import: %1 the export, %2 why.
    RiggedImportNoJobSite,
    RiggingExportNoLoad,
    RiggingExportNotImported,
    RiggingExportNoHitch,
    RiggingExportWeightsRefused,
    RiggingExportProblems,
    NothingWasChanged,
    RiggingExportNoSections,
    RiggingExportEmpty,
    RiggingExportNotText,
    SpreaderSetupUnusable,
    ExportWeightUnitUnknown,
    ExportLegendWithoutLoadWeight,
    // Why a transfer failed: the sizes, the server's status, the seconds, the
    // transfer library's or the system's own account, a file or an address.
    TransferLargerThanAllowed,
    TransferLargerThanListed,
    TransferNotWritten,
    TransferNotWrittenWhy,
    TransferNoTemporaryFile,
    TransferProxyAsksPassword,
    TransferProxyRefusedPassword,
    TransferServerAnswered,
    TransferRedirectNotHttps,
    TransferTooManyRedirects,
    TransferServerSilent,
    TransferStalled,
    TransferCutOff,
    TransferCertificateRefused,
    TransferServerNameUnknown,
    TransferProxyNameUnknown,
    TransferNoConnection,
    TransferFailed,
    TransferNotStarted,
    TransferCancelledPlain,
    TransferWrongLength,
    TransferDigestNotListed,
    TransferNotReplaced,
    TransferNotHttps,
    TransferNoTargetFolder,
    // The update check: %1 an address, a host or a file, %2 the setting or
    // the reason.
    DownloadAddressNotHttps,
    DownloadAddressNotPlain,
    DownloadHostNotAllowed,
    UpdateCheckEnded,
    OnlyHttpsFetched,
    TransferOfCancelled,
    FtpNotUsed,
    NoPlaceForDownload,
    OldDownloadNotRemoved,
    UsageReportNotAgreed,
    UsageReportNotHttps,
    UsageReportNotSent,
    UpdateRunnerMissing,
    RevisionNotANumber,
    NoTransferObject,
    ProgramUpdateHint,
    // The update settings: %1 the file or the server, %2 the setting, %3 the
    // reason.
    UpdateKeyFileUnreadable,
    UpdateKeyFileNotPem,
    CertificatesFileUnreadable,
    CertificatesFileNotPem,
    NoUpdateServer,
    UpdateServerNotPlain,
    // The Downloads folder and the lists in it, the update log, the outside
    // programs (%1 the program, %2 the setting, %3 its path) and the place of
    // a setting (%1 its name, %2 its group, %3 the settings file).
    DownloadsFolderNotMadeWhy,
    DownloadsFolderNotMade,
    DownloadsFolderNotPrivate,
    AddressNotOnDownloadList,
    NameNotOnRunnerList,
    UpdateLogNotStarted,
    OutsideProgramNotSetUp,
    OutsideProgramNotFound,
    SettingPlace,
    // The signed update list: %1 the line, %2 the field; its signature: %1
    // the signature's length or the library's account.
    SignedListFieldCount,
    SignedListNoDigest,
    SignedListNoSize,
    SignedListNotPlainName,
    SignedListBadKind,
    SignedListBadVersion,
    SignedListTwice,
    SignedListUntrusted,
    SignatureKeyNotEd25519,
    SignatureWrongLength,
    SignatureNotCheckable,
    SignatureNoMatch,
    // The update runner: what a write failed on (%1) and why (%2), the
    // archive's entries (%1), the crane data folder (%1), the list's entries
    // (%1) and versions (%2, %3).
    UnpackQuotedName,
    UnpackDiskFull,
    UnpackWriteFailed,
    UnpackFolderOf,
    UnpackedPackage,
    UnpackDataFolder,
    UnpackDataFolderCopy,
    ArchiveEntryWithoutName,
    ArchiveAbsoluteName,
    ArchiveNameLeavesFolder,
    ArchiveNameThroughLink,
    DataFolderCopyNotOpened,
    PackageOutOfMemory,
    PackageNotTarXz,
    PackageArchiveDamaged,
    PackageTooManyEntries,
    InstallationStopped,
    NothingInstalledBecause,
    NothingInstalled,
    ArchiveHoldsLink,
    ArchiveHoldsSpecial,
    ArchiveFileWithoutName,
    ArchiveHoldsTwice,
    ArchiveFolderNotMade,
    ArchiveFileTooLarge,
    ArchiveFileOverFolder,
    DataFileNotReplaced,
    PackageFileDamaged,
    ArchiveFileRunsPast,
    PackageUnpacksTooMuch,
    PackageFileCutShort,
    NewDataNotInPlace,
    DataFolderNotThere,
    DataFolderReadOnly,
    DataFolderNotCopied,
    RunnerWithoutDataFolder,
    UpdateListComma,
    SignedListBesideDownloads,
    PackageNotNewer,
    VersionNotRecorded,
    PackageFileUnreadable,
    PackageFileTooLarge,
    ListEntryIsPath,
    ListEntryIsProgram,
    ListEntryNotDataPackage,
    ListEntryWithoutVersion,
    DownloadsFolderNotOpened,
    DownloadsNotAFolder,
    DownloadsFolderNotPrivateToUser,
    PackageIsLink,
    PackageNotOpened,
    PackageNotRegularFile,
    PackageNotOwnFile,
    NotInSignedList,
    SignedListOtherPackage,
    PackageSizeNotListed,
    PackageDigestNotListed,
    PackageNotReadAgain,
    // A CAD drawing not read or written: %1 the drawing, %2 why or a count,
    // %3 the line; the reasons, %1 the value, code or count they name.
    CadDrawingNotReadAt,
    CadDrawingEmpty,
    CadDrawingBinary,
    CadDrawingTooLarge,
    CadReadingCancelled,
    CadReadingStalled,
    CadArrayTooLarge,
    CadDrawingNotRead,
    CadDrawingNotOpened,
    CadDrawingNotWritten,
    DxfNotANumber,
    DxfNotAWholeNumber,
    DxfNumberOutOfRange,
    DxfGroupCodeExpected,
    DxfGroupCodeInvalid,
    DxfEndsAfterGroupCode,
    DxfLineTooLong,
    DxfNotText,
    DxfNoDrawing,
    DxfCountTooLarge,
    DxfNotADrawing,
    DxfNoEndOfFileMark,
    DxfBlocksTooDeep,
    DxfBlockInsertsItself,
    DxfTooManyEntities,
    // The object library's refusals (%1 the reserved start of a name), its
    // file of an older format (%1 the library, %2 where it was kept, or why
    // it could not be set aside).
    ObjectNoneSelectedToSave,
    ObjectNameMissing,
    ObjectNameReservedStart,
    ObjectNameWithQuote,
    ObjectLibraryOldNotSetAside,
    ObjectLibraryOldKept,
    // A result the lift view cannot draw: no chart, a configuration file
    // (%1) without dimensions.
    ResultWithoutChart,
    ResultConfigWithoutDimensions,
    Count
};

// The text in the interface language (English for a language outside 0..5).
const std::string& ProgramText(ProgramTextId id);
const std::string& ProgramText(ProgramTextId id, std::int32_t language);

// A kind of file as the program's file windows name it in English ("Job
// Sites", "All Files"), in the interface language; a name it does not know
// comes back as it is.
std::string FileKindName(std::string_view english);

// The text with %1 .. %9 replaced by the arguments in order; a mark without
// an argument stays as it is.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> args);

} // namespace veltrano
