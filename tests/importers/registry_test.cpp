// The registry against the rest of the program: every list entry has exactly one row, a layout, an open mode
// and either a reader branch with scenario cases or a place on the README's list of systems not built.
#include "importers/registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "conversion/dispatch.h"
#include "systems/layout.h"

namespace zentio::test {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The quoted names in the README's section on what the program does not do yet.
std::set<std::string> NotBuiltInReadme() {
    const std::string readme = ReadAll(fs::path(ZENTIO_SOURCE_DIR) / "README.md");
    std::set<std::string> names;
    const size_t start = readme.find("## What the program does not do yet");
    if (start == std::string::npos) return names;
    const size_t end = readme.find("\n## ", start + 1);
    const std::string section =
        readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
    for (size_t q = section.find('"'); q != std::string::npos;) {
        const size_t close = section.find('"', q + 1);
        if (close == std::string::npos) break;
        const std::string name = section.substr(q + 1, close - q - 1);
        if (FindSystem(Registry(), name)) names.insert(name);
        q = section.find('"', close + 1);
    }
    return names;
}

// The system named by each scenario case (its case.ini's `system` line), by the case's slug folder.
std::map<std::string, std::set<std::string>> ScenarioSystems() {
    std::map<std::string, std::set<std::string>> bySlug;
    for (const auto& caseIni : fs::recursive_directory_iterator(fs::path(ZENTIO_TEST_DIR) / "scenarios")) {
        if (caseIni.path().filename() != "case.ini") continue;
        const std::string slug = caseIni.path().parent_path().parent_path().filename().string();
        std::istringstream lines(ReadAll(caseIni.path()));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("system", 0) != 0) continue;
            const size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            std::string value = line.substr(eq + 1);
            while (!value.empty() && (value.front() == ' ')) value.erase(0, 1);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\r')) value.pop_back();
            bySlug[slug].insert(value);
        }
    }
    return bySlug;
}

// Every system read as fixed-length records names the layout its reader reads them with, so the last position
// a record must reach is worked out from the fields the reader takes; a system of another mode names none.
// The positions are those the systems' descriptions give, by hand: the end of the last field read (a name
// that stands at its field's start counts from there), the positions "not used" after it left out.
TEST(Registry, EveryFixedRecordReaderNamesItsLayoutAndItsLastPositionReadFollowsFromIt) {
    const std::pair<std::string_view, size_t> kLastRead[] = {
        {"ADI v9.4.1", 70},
        {"ADP (extpaydt)", 9},  // the employee number; from the department on, codes up to the closing "z"
        {"ADS Custom", 104},
        {"AE v1.0.27.6", 70},
        {"Aloha v6.7.22", 89},
        {"Quillon", 70},
        {"Ceridian Web", 128},
        {"Deltek (Durnsey)", 0},  // four values separated by blanks, wherever they stand
        {"Deltek v8.3 Fixed", 186},
        {"Homewatch 2", 92},
        {"Homewatch 3", 70},
        {"Insperity", 73},
        {"Jantek v9.0", 138},
        {"Konetix v4.1", 70},
        {"Kronos/ADP", 17},  // the first code; the chain after it runs to its closing "z"
        {"PaySuite", 67},    // the first name, a text that may end anywhere in its positions
        {"POSiTouch (.flt)", 83},
        {"PXP-Radavu Vuzava", 207},
        {"Q-quest ETC 200", 209},
        {"RapidPay", 102},
        {"Wextan", 98},
        {"Time Manager v2.x", 1308},  // two characters not used after H50
        {"Time Manager v2.0", 1310},  // the two leading characters counted
        {"Time Manager v1.8", 1185},
        {"Time Management Systems", 70},
        {"TimeTrak", 101},
        {"TLH", 101},
        {"TMX", 102},
    };
    std::set<std::string_view> named;
    for (const auto& [text, last] : kLastRead) named.insert(text);
    for (const SystemEntry& e : Registry()) {
        const BranchEntry* branch = FindBranch(e);
        if (branch == nullptr) continue;
        if (e.open.mode != OpenMode::Record || !e.open.opened) {
            EXPECT_EQ(branch->records, nullptr) << e.text << " is not read as fixed-length records";
            continue;
        }
        EXPECT_TRUE(named.contains(e.text)) << e.text << " is not in the table above";
        ASSERT_NE(branch->records, nullptr) << e.text << " reads fixed-length records without a layout";
        const RecordLayout& layout = *branch->records;
        // The record as its reader gets it: the fields, with the leading line end where the layout opens with
        // it.
        const int width = e.open.recordLength - (e.open.recordLineEnd == RecordLineEnd::First ? 0 : 2);
        for (const FixedField& f : layout.fields) {
            EXPECT_GE(f.start, 1) << e.text << ": " << f.name;
            EXPECT_LE(f.Last(), width) << e.text << ": " << f.name << " lies past the record's fields";
        }
        EXPECT_TRUE(layout.fields.empty() != (layout.blankSeparatedValues == 0))
            << e.text << ": fields at positions or values separated by blanks, one of the two";
    }
    for (const auto& [text, last] : kLastRead) {
        const SystemEntry* e = FindSystem(Registry(), text);
        ASSERT_NE(e, nullptr) << text;
        EXPECT_EQ(e->open.mode, OpenMode::Record) << text;
        const BranchEntry* branch = FindBranch(*e);
        ASSERT_TRUE(branch != nullptr && branch->records != nullptr) << text;
        EXPECT_EQ(branch->records->LastRead(), last) << text;
    }
}

TEST(Registry, OneRowPerListEntryEachWithALayoutAndAnOpenMode) {
    ASSERT_EQ(Registry().size(), 229u);
    std::set<std::string_view> texts, slugs;
    int record = 0, text = 0, none = 0, byte = 0;
    for (const SystemEntry& e : Registry()) {
        EXPECT_TRUE(texts.insert(e.text).second) << "two rows for " << e.text;
        EXPECT_TRUE(slugs.insert(e.slug).second) << "two rows with the slug " << e.slug;
        EXPECT_NE(FindLayout(e.text), nullptr) << "no layout for " << e.text;
        if (!e.open.opened)
            ++none;
        else if (e.open.mode == OpenMode::Record) {
            ++record;
            EXPECT_GT(e.open.recordLength, 0) << e.text << " reads fixed records of no length";
        } else if (e.open.mode == OpenMode::Text)
            ++text;
        else
            ++byte;
    }
    // How InitFiles opens the inputs; a row that lost its mode changes one of these.
    EXPECT_EQ(record, 28);
    EXPECT_EQ(text, 43);
    EXPECT_EQ(none, 19);
    EXPECT_EQ(byte, 139);
    EXPECT_EQ(FindSystem(Registry(), "Time Manager v2.x")->open.recordLength, 1312);
    EXPECT_EQ(FindSystem(Registry(), "Kronos/ADP")->open.recordLength, 82);
    EXPECT_EQ(FindSystem(Registry(), "adp.csv"), nullptr);  // exact, case-sensitive
    for (const Layout* layout : AllLayouts())
        EXPECT_NE(FindSystem(Registry(), layout->system), nullptr)
            << "a layout without a row: " << layout->system;
    EXPECT_EQ(SystemList().front(), "ABRA");
    EXPECT_EQ(SystemList().size(), 229u);
}

TEST(Registry, EveryRowIsBuiltWithItsCasesOrListedAsNotBuilt) {
    const std::set<std::string> listed = NotBuiltInReadme();
    const auto scenarios = ScenarioSystems();
    std::set<std::string> notBuilt;
    for (const SystemEntry& e : Registry()) {
        const BranchEntry* branch = FindBranch(e);
        if (!branch || !branch->branch) {
            notBuilt.insert(std::string(e.text));
            continue;
        }
        const auto cases = scenarios.find(std::string(e.slug));
        EXPECT_TRUE(cases != scenarios.end() && cases->second.count(std::string(e.text)))
            << e.text << " has no scenario case under tests/scenarios/" << e.slug;
    }
    EXPECT_EQ(notBuilt, listed) << "the README's list of systems not built differs from the registry";
}

TEST(Registry, EveryBranchOfAFileTableBelongsToARowNamingThatTable) {
    std::set<ReaderTableFn> tables;
    for (const SystemEntry& e : Registry())
        if (e.readers) tables.insert(e.readers);
    std::set<std::string_view> seen;
    for (ReaderTableFn table : tables) {
        for (const BranchEntry& b : table()) {
            const SystemEntry* row = FindSystem(Registry(), b.text);
            ASSERT_NE(row, nullptr) << "a branch for a text that is not in the list: " << b.text;
            EXPECT_EQ(row->readers, table) << b.text << " is registered in another file's table";
            EXPECT_TRUE(seen.insert(b.text).second) << "two branches for " << b.text;
            EXPECT_NE(b.branch, nullptr) << b.text;
        }
    }
}

}  // namespace
}  // namespace zentio::test
