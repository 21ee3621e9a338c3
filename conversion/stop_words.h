#pragma once
// The one place where a stop is put into words. Every kind of fault (Fault, conversion/stop.h) has one
// sentence, built from the facts the reader handed over, and the advice of its kind, so that the same fault
// reads alike in every system: "characters" for fixed positions, "field" for a delimited value, "column" for
// a spreadsheet column, values in double quotes as they stand in the file, an invisible character named by
// its key. The operator reads where the fault is (the file, the line as an editor counts it, or the cell),
// what is wrong there, and what to do about it.
#include <exception>
#include <string>
#include <string_view>

#include "conversion/stop.h"
#include "main_window/stored_values.h"

namespace zentio {

struct StopWords {
    std::string where;   // "line 3 of C:\in\adp.csv", "cell E7 of the worksheet "Hours" in the workbook ..."
    std::string what;    // one sentence: "The file ends after 5 of the 11 fields of a record."
    std::string advice;  // what to do, ending in "then run the conversion again."
};

// The words of a stop of the system `system` (its list text, for the advice that names the export) whose
// input file is `input` (the file a fact without a file of its own lies in).
StopWords WordStop(const RunFailure& failure, std::string_view system, std::string_view input);

// Any failure that stopped a run, as a RunFailure: a RunFailure as it is; the failures of the platform's
// files, paths and workbooks and of the value conversions by their kind and facts. A failure of no known
// kind keeps its text and gets the general advice.
RunFailure FailureOf(const std::exception& e);

// Quoted and InvisibleName, which every stop quotes a value with, are main_window/stored_values.h's: the
// dialogs' own stored files quote their values the same way.

// What to do about an output file that could not be written (the host's reason `error`, an errno value),
// naming the file's folder: "The output could not be written because the disk is full: free space on the
// disk of C:\out, then run the conversion again."
std::string OutputAdvice(std::string_view path, int error);
// What a NUL character in the file `path` says about it, for the input (`isInput`) or a side file of
// `system`.
std::string NulAdvice(std::string_view path, bool isInput, std::string_view system);

}  // namespace zentio
