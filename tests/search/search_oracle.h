#pragma once
// A plain, serial crane search written straight from the description of the
// search, to hold the engine against: it keeps the search's values in one
// state struct as the program-wide values of the original design, reads every
// file again on every pass, finds every file by listing the folder, and sorts
// the result rows by repeated selection. It shares with the engine only the
// file formats and the one-row kernel (PoseChartRow, PoseTowerRow,
// RunRejectionTests), whose numbers the case tables check on their own.
#include "search/search_job.h"

#include <functional>

namespace veltrano::oracle {

// cancelAfter(k), when given, is asked after chart k (1-based) is done; true
// cancels the search there.
SearchOutcome OracleSearch(const SearchJob& job, const std::function<bool(int)>& cancelAfter = {});

} // namespace veltrano::oracle
