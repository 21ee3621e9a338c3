// Start-up and shut-down of the main window: the settings file c:\Zentora\Zentio_Control.dat.
//
// The file is 102 lines of 60 characters (value left-aligned, padded with blanks, CR LF), one line per saved
// control in a fixed order, so a settings folder copied from an operator's Windows machine loads as it is.
#include <cmath>
#include <optional>
#include <stdexcept>

#include "main_window/category_rows.h"
#include "main_window/company_number.h"
#include "main_window/main_window.h"
#include "platform/files/files.h"
#include "platform/prompts/prompts.h"
#include "runtime/legacy.h"
#include "zentio_version.h"

namespace zentio {
namespace {

constexpr int kSettingsFileNumber = 2;
const char* const kControlFile = "c:\\Zentora\\Zentio_Control.dat";
const char* const kLocFile = "c:\\Zentora\\LocFile.dat";
const char* const kSettingsFolder = "C:\\Zentora";

// Fixed texts stored in place of a path too long for its line.
const char* const kLongInputFile = "Input file (from Time Clock system)";
const char* const kLongOutputPath = "Output path (folder for Corvantis Import file)";
const char* const kLongInputFolder = "c:\\";

// A failure while the head (lines 1 to 4) is read or applied.
class HeadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the settings file line by line into a 60-character buffer, as the file was always read: a longer
// line is cut, a shorter one padded; a line that cannot be read leaves the buffer as it was (holding the
// line's default or an earlier line's text), and once the file has ended every later line is missing.
class SettingsReader {
  public:
    explicit SettingsReader(FileNumbers& files) : files_(files) {}

    bool Next() {
        if (ended_) return false;
        std::string line;
        try {
            if (!files_.LineInput(kSettingsFileNumber, line)) {
                ended_ = true;
                return false;
            }
        } catch (const FileReadError& e) {
            ended_ = true;
            failure_ = e.path().empty() ? std::string(e.what()) : e.path() + ": " + e.what();
            return false;
        }
        buffer_ = FixedWidth(line, kSettingsLineWidth);
        return true;
    }
    void Default(std::string_view value) { buffer_ = FixedWidth(value, kSettingsLineWidth); }
    std::string Value() const { return Trim(buffer_); }
    // The next line's value, or the buffer's when the line is missing.
    std::string NextValue() {
        Next();
        return Value();
    }
    std::string NextValue(std::string_view fallback) {
        Default(fallback);
        return NextValue();
    }
    // Why the lines ended before the file's end (a NUL character): empty when the file was read to its end.
    const std::string& Failure() const { return failure_; }
    std::string EndReason() const { return failure_.empty() ? "Input past end of file" : failure_; }

  private:
    FileNumbers& files_;
    std::string buffer_ = std::string(kSettingsLineWidth, ' ');
    bool ended_ = false;
    std::string failure_;
};

// A stored number as a whole number; nothing for a text that is not numeric.
std::optional<int64_t> StoredWholeNumber(const std::string& text) {
    if (const std::optional<int64_t> n = WholeNumber(text)) return n;
    if (IsNumeric(text)) return INT64_MAX;  // past 64 bits: far outside every list and check box
    return std::nullopt;
}

std::string PaddedLine(const std::string& value) {
    return value.size() >= kSettingsLineWidth ? value
                                              : value + std::string(kSettingsLineWidth - value.size(), ' ');
}

}  // namespace

void MainWindow::Form_Load() {
    caption = std::string(kWindowDesignCaption) + " - v" + std::to_string(kVersionMajor) + "." +
              std::to_string(kVersionMinor);
    if (kVersionRevision > 0) caption += "." + std::to_string(kVersionRevision);
    quote = "\"";
    SetText("pdEndDate", ShortDate(today()));
    ControlFile = kControlFile;
    LocFile = kLocFile;

    FileNumbers files;
    try {
        files.Open(kSettingsFileNumber, ControlFile, OpenMode::Text);
    } catch (const std::exception& e) {
        prompts_.MsgBox(std::string("Unable to locate a file to store your default settings.\r\r") +
                            e.what() +
                            "\r\rA new one will be created in c:\\Zentora called: Zentio_Control.dat",
                        Buttons::Ok, kProgramTitle);
        Set_Defaults();
        return;
    }

    SettingsReader in(files);
    std::string inputFile, outputFolder;
    try {
        // Line 1: the chosen system. Selecting it lays the window out at once; every later line is then
        // written over what the layout set.
        if (!in.Next()) throw HeadError(in.EndReason());
        ChosenTC = in.Value();
        int index = 0;
        if (std::optional<int64_t> n = StoredWholeNumber(ChosenTC)) {
            if (*n < 0 || *n >= static_cast<int64_t>((*this)["PickTC"].items.size()))
                throw HeadError("Invalid property value: no system at position " + ChosenTC);
            index = static_cast<int>(*n);
        }
        SetListIndex("PickTC", index);
        if (!in.Next()) throw HeadError(in.EndReason());
        inputFile = in.Value();
        if (!in.Next()) throw HeadError(in.EndReason());
        outputFolder = in.Value();
        SetText("CvOutputPath", outputFolder);
        if (!in.Next()) throw HeadError(in.EndReason());
        // A company number the earning-code and dialog files cannot hold (the settings file was edited by
        // hand) is refused here, before anything stores it: the box keeps its text.
        if (const std::string problem = CompanyNumberProblem(in.Value()); problem.empty())
            SetText("CoNum", in.Value());
        else
            prompts_.MsgBox("Line 4 of " + ControlFile + " holds the company number " + in.Value() +
                                ", which is not used.\r" + problem + "\rPlease type the company number.",
                            Buttons::Ok, kProgramTitle);
    } catch (const std::exception& e) {
        const auto* open = dynamic_cast<const FileOpenError*>(&e);
        const bool pathNotFound = open && open->kind() == FileOpenError::Kind::PathNotFound;
        if (!pathNotFound)
            prompts_.MsgBox(
                std::string("Unable to set all your default settings.\r\r") + e.what() +
                    "\r\rPlease check all your inputs before creating your Corvantis Import File.",
                Buttons::Ok, kProgramTitle);
        files.Close(kSettingsFileNumber);
        Set_Defaults();
        return;
    }

    // From here on every line and step stands on its own: what cannot be read or is refused is passed over.
    auto step = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    const std::string inputFolder = in.NextValue();  // line 5
    NumHoursColumns = 6;
    step([&] {
        if (std::optional<int64_t> n = StoredWholeNumber(in.NextValue());
            n && *n >= INT32_MIN && *n <= INT32_MAX)
            NumHoursColumns = static_cast<int>(*n);
    });
    for (const CategoryRow* r : CategoryRowsInStoredOrder()) {
        // Rows Reg to Misc have no default of their own: a missing line takes the buffer's text.
        const bool ownDefault = !(r->key == "Reg" || r->key == "OT" || r->key == "Dbl" || r->key == "Tips" ||
                                  r->key == "Sales" || r->key == "Misc");
        const std::string ed = ownDefault ? in.NextValue("E") : in.NextValue();
        step([&] { SetText(r->ed, ed); });
        const std::string code = ownDefault ? in.NextValue(r->factoryCode) : in.NextValue();
        step([&] { SetText(r->code, code); });
    }
    auto checkBox = [&](const char* name, const char* fallback) {
        const std::string v = in.NextValue(fallback);
        step([&] {
            if (std::optional<int64_t> n = StoredWholeNumber(v); n && *n >= 0 && *n <= 2)
                SetValue(name, static_cast<int>(*n));
        });
    };
    for (const char* name : {"chkDept", "chkPayRate", "chkSSN", "chkDiv", "chkBr", "chkSupEE"})
        checkBox(name, "1");
    for (const char* name : {"cmboWG1", "cmboWG2", "cmboWG3"}) {
        const std::string v = in.NextValue();
        step([&] {
            const std::optional<int64_t> n = StoredWholeNumber(v);
            if (!n)
                SetListIndex(name, 0);
            else if (*n >= -1 && *n <= 4)
                SetListIndex(name, static_cast<int>(*n));
        });
    }
    checkBox("chkJob", "0");
    const std::string minWage = in.NextValue();
    step([&] { SetText("txtMinWage", minWage); });
    const std::string miscText = in.NextValue();
    step([&] { SetText("txtMiscText", miscText); });

    // The folders and the input file kept aside: the saved input folder first (its change handler puts the
    // folder into CvInputFile), then the saved input file over it, then the output folder.
    step([&] {
        if (!inputFolder.empty() && SetFolder("dirInput", inputFolder))
            (*this)["drvInput"].path = LCase((*this)["dirInput"].path.substr(0, 2));
    });
    step([&] { SetText("CvInputFile", inputFile); });
    step([&] {
        if (!outputFolder.empty() && SetFolder("dirOutput", outputFolder))
            (*this)["drvOutput"].path = LCase((*this)["dirOutput"].path.substr(0, 2));
    });
    files.Close(kSettingsFileNumber);
    if (!in.Failure().empty())  // the lines from there on took their defaults
        prompts_.MsgBox(std::string("Unable to set all your default settings.\r\r") + in.Failure() +
                            "\r\rPlease check all your inputs before creating your Corvantis Import File.",
                        Buttons::Ok, kProgramTitle);

    step([&] { cmdLookup_Click(); });
    step([&] { dialogs_->LoadKv8(); });
    step([&] {
        if (!dialogs_->TMdeptLoaded()) dialogs_->LoadTMdept();
        // The department dialog gets the saved company's row; the design placeholder is no company.
        const std::string company = Trim(Text("CoNum"));
        if (!company.empty() && company != "Company Number") dialogs_->Set_rsTM(Text("CoNum"));
    });
    (*this)["ShowSample"].visible = false;
}

void MainWindow::Set_Defaults() {
    NumHoursColumns = 6;
    SetListIndex("PickTC", 0);
    SetText("CoNum", "123");
    for (const CategoryRow* r : CategoryRowsInStoredOrder()) {
        if (r->factoryCode.empty()) continue;
        SetText(r->ed, "E");
        SetText(r->code, r->factoryCode);
    }
    for (const char* name : {"cmboWG1", "cmboWG2", "cmboWG3"}) SetListIndex(name, 0);
    dialogs_->LoadKv8();
    if (!dialogs_->TMdeptLoaded()) dialogs_->LoadTMdept();
    (*this)["ShowSample"].visible = false;
}

std::vector<std::string> MainWindow::SettingsValues() const {
    auto pathLine = [](const std::string& value, const char* tooLong) {
        return value.size() > kSettingsLineWidth ? std::string(tooLong) : value;
    };
    std::vector<std::string> v;
    v.reserve(kSettingsLines);
    v.push_back(std::to_string((*this)["PickTC"].listIndex));
    v.push_back(pathLine(Text("CvInputFile"), kLongInputFile));
    v.push_back(pathLine(Text("CvOutputPath"), kLongOutputPath));
    v.push_back(Text("CoNum"));
    v.push_back(pathLine((*this)["dirInput"].path, kLongInputFolder));
    v.push_back(std::to_string(NumHoursColumns));
    for (const CategoryRow* r : CategoryRowsInStoredOrder()) {
        v.push_back(Text(r->ed));
        v.push_back(Text(r->code));
    }
    for (const char* name : {"chkDept", "chkPayRate", "chkSSN", "chkDiv", "chkBr", "chkSupEE"})
        v.push_back(std::to_string((*this)[name].value));
    for (const char* name : {"cmboWG1", "cmboWG2", "cmboWG3"})
        v.push_back(std::to_string((*this)[name].listIndex));
    v.push_back(std::to_string((*this)["chkJob"].value));
    v.push_back(Text("txtMinWage"));
    v.push_back(Text("txtMiscText"));

    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].size() > kSettingsLineWidth)
            throw std::length_error(" - line " + std::to_string(i + 1) + " of the settings file would hold " +
                                    std::to_string(v[i].size()) + " characters; a line keeps at most 60.");
        if (v[i].find_first_of("\r\n") != std::string::npos)
            throw std::length_error(" - line " + std::to_string(i + 1) +
                                    " of the settings file would hold a line break.");
    }
    return v;
}

void MainWindow::Form_Unload() {
    FileSystem fs;
    try {
        fs.CreateFolder(kSettingsFolder);
    } catch (const std::exception&) {
        // Already there, as a rule.
    }
    if (ControlFile.empty()) ControlFile = kControlFile;
    if (LocFile.empty()) LocFile = kLocFile;
    try {
        // Every line is built before anything is written, and the file is written beside the old one and
        // renamed over it: a value that cannot be stored leaves the old settings whole.
        const std::vector<std::string> values = SettingsValues();
        TextStream out = fs.ReplaceTextFile(ControlFile);
        for (const std::string& v : values) out.WriteLine(PaddedLine(v));
        out.Close();
        SaveLocations();
    } catch (const std::exception& e) {
        prompts_.MsgBox(std::string("Unable to store Zentio_Control Information.") + e.what(), Buttons::Ok,
                        kProgramTitle);
    }
}

}  // namespace zentio
