#pragma once
// The one registration table of systems, keyed by the exact list text.
//
// Two halves, both read by the run:
//  - AllSystems(): the 229 list texts in list order with the way InitFiles opens each system's input
//    (conversion/input_open_modes.cpp). Every system is here from the start.
//  - the branch tables of the importer families: each family file exposes one table of
//    {list text, reader branch, carry-over clear} and conversion/families.cpp lists every family table, one
//    line per family. A list text with no branch yet gives the no-match message, as an unknown text does.
// Tests check that every branch text is a list text and that no text has two branches.
#include <span>
#include <string_view>

#include "platform/files/files.h"

namespace zentio {

struct RunContext;

// How InitFiles opens a system's input as file 1: not at all (workbooks, importers that open it themselves),
// or in text, byte or record mode (platform/files OpenMode).
struct InputOpenMode {
    bool opened = false;
    OpenMode mode = OpenMode::Byte;
    int recordLength = 0;  // record mode only: bytes per record, line end included
};

struct SystemEntry {
    std::string_view text;  // exact list text
    InputOpenMode open;
};

using BranchFn = void (*)(RunContext&);
using ClearFn = void (*)(RunContext&);

// What an importer family registers for one system: the reader branch that the dispatch runs, and for the
// few systems whose fields the closing step empties (ClearData), the function that empties them.
struct BranchEntry {
    std::string_view text;
    BranchFn branch = nullptr;
    ClearFn clearData = nullptr;
};
using BranchTable = std::span<const BranchEntry>;

// The 229 systems in list order.
std::span<const SystemEntry> AllSystems();
// Exact, case-sensitive lookups; nullptr when there is none.
const SystemEntry* FindSystem(std::string_view text);
const BranchEntry* FindBranch(std::string_view text);
// The open mode of a list text; not opened for a text that is not in the list.
InputOpenMode InputOpenModeOf(std::string_view text);
// Every family's branch table, in the order conversion/families.cpp lists them.
std::span<const BranchTable> FamilyTables();

enum class DispatchResult {
    Normal,     // the branch ran to its end: the missing-code report follows
    LeftEarly,  // the branch left the dispatch (a message, a stop): no missing-code report
    NoMatch,    // no branch for the text: "Must Choose a Time Clock system from the list" was shown
};
// Runs the branch whose list text equals state.ChosenTC (a copy of it is taken first).
DispatchResult Dispatch(RunContext& ctx);

}  // namespace zentio
