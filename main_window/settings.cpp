// Start-up and shut-down of the main window: the settings file c:\Zentora\Zentio_Control.dat.
//
// The file is 102 lines of 60 characters (value left-aligned, padded with blanks, CR LF), one line per saved
// control in a fixed order, so a settings folder copied from an operator's Windows machine loads as it is.
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "main_window/category_rows.h"
#include "main_window/main_window.h"
#include "main_window/stored_values.h"
#include "platform/files/files.h"
#include "platform/files/line_breaks.h"
#include "platform/files/text_file_stream.h"
#include "platform/prompts/prompts.h"
#include "runtime/legacy.h"
#include "zentio_version.h"

namespace zentio {
namespace {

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

// The lines of the settings file, each read whole by its place. The program writes every line with CR LF
// (every CR right before the LF belonging to the line end); an LF alone among such lines that breaks its line
// (line_breaks.h) is a character of its line, as a CR alone is: a line break that found its way into a value
// (an edit by hand) is refused with that line's value, and no later line moves a place. Other LFs alone end
// their lines (lines saved with LF by another editor, before the first CR LF or in a part at the end); a file
// without any LF ends its lines at each CR (the old Mac form).
class SettingsLines {
  public:
    // Throws FileOpenError as a numbered file's opening does.
    explicit SettingsLines(const std::string& path) : path_(path) {
        TextFileStream in(path);
        try {
            for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get())
                data_ += static_cast<char>(c);
        } catch (const FileReadError& e) {
            stop_ = e.kind();  // the characters before the stop are read; the line holding it is not
            stopWhat_ = e.what();
        }
        if (data_.find("\r\n") != std::string::npos)
            form_ = Form::CrLf;
        else if (data_.find('\n') != std::string::npos)
            form_ = Form::Lf;
        else
            form_ = Form::Cr;
    }

    // The next line without its line end; false once no line is left, and at a line the file's data stops
    // inside (a NUL character), which Failure() then names.
    bool Next(std::string& line) {
        if (!failure_.empty() || pos_ >= data_.size()) {
            if (stop_ && failure_.empty()) Fail(std::string_view(data_).substr(pos_));
            return false;
        }
        size_t end = pos_, endLength = 0;
        for (; end < data_.size(); ++end) {
            const char c = data_[end];
            if (form_ == Form::Cr && c == '\r') {
                endLength = 1;
                break;
            }
            if (c != '\n') continue;
            if (form_ == Form::Lf) {
                endLength = 1;
                break;
            }
            if (form_ == Form::CrLf && !(end > pos_ && data_[end - 1] == '\r') &&
                !LineFeedBreaksLine(data_, end)) {
                endLength = 1;
                break;
            }
            if (form_ == Form::CrLf && end > pos_ && data_[end - 1] == '\r') {
                size_t crs = 0;
                while (end - crs > pos_ && data_[end - crs - 1] == '\r') ++crs;
                end -= crs;
                endLength = crs + 1;
                break;
            }
        }
        if (endLength == 0 && stop_) {
            Fail(std::string_view(data_).substr(pos_));
            return false;
        }
        line.assign(data_, pos_, end - pos_);
        pos_ = end + endLength;
        ++lineNumber_;
        return true;
    }
    // Why the lines ended before the file's end: empty when the file was read to its end.
    const std::string& Failure() const { return failure_; }

  private:
    enum class Form { CrLf, Lf, Cr };
    void Fail(std::string_view partLine) {
        const std::string where = "line " + std::to_string(lineNumber_ + 1);
        if (stop_ == FileReadError::Kind::NulCharacter)
            failure_ = path_ + ": " + where + " holds a NUL character at character " +
                       std::to_string(partLine.size() + 1);
        else if (stop_ == FileReadError::Kind::CutCharacter)
            failure_ = path_ + ": the data ends inside a character in " + where + ": the file was cut short";
        else
            failure_ = path_ + ": " + stopWhat_;
    }

    std::string path_;
    std::string data_;
    size_t pos_ = 0;
    int64_t lineNumber_ = 0;  // the lines handed on
    Form form_ = Form::CrLf;
    std::optional<FileReadError::Kind> stop_;
    std::string stopWhat_;
    std::string failure_;
};

// Reads the settings file line by line into a 60-character buffer, as the file was always read: a longer
// line is cut, a shorter one padded; a line that cannot be read leaves the buffer as it was (holding the
// line's default or an earlier line's text), and once the file has ended every later line is missing.
class SettingsReader {
  public:
    explicit SettingsReader(SettingsLines& lines) : lines_(lines) {}

    bool Next() {
        read_ = false;
        std::string line;
        if (!lines_.Next(line)) return false;
        buffer_ = FixedWidth(line, kSettingsLineWidth);
        read_ = true;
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
    // True when the last line asked for was read from the file, false when it took a default or the buffer.
    bool LineRead() const { return read_; }
    // Why the lines ended before the file's end (a NUL character): empty when the file was read to its end.
    const std::string& Failure() const { return lines_.Failure(); }
    std::string EndReason() const { return Failure().empty() ? "Input past end of file" : Failure(); }

  private:
    SettingsLines& lines_;
    std::string buffer_ = std::string(kSettingsLineWidth, ' ');
    bool read_ = false;
};

// A stored number as a whole number; nothing for a text that is not numeric.
std::optional<int64_t> StoredWholeNumber(const std::string& text) {
    if (const std::optional<int64_t> n = WholeNumber(text)) return n;
    if (IsNumeric(text)) return INT64_MAX;  // past 64 bits: far outside every list and check box
    return std::nullopt;
}

// The box each line of the settings file fills (lines counted from 1); "" for the lines that hold numbers
// or a folder list's path.
std::string BoxOfLine(int line) {
    if (line == 2) return "CvInputFile";
    if (line == 3) return "CvOutputPath";
    if (line == 4) return "CoNum";
    if (line >= 7 && line <= 90) {
        const CategoryRow* r = CategoryRowsInStoredOrder()[static_cast<size_t>((line - 7) / 2)];
        return (line - 7) % 2 == 0 ? r->ed : r->code;
    }
    if (line == 101) return "txtMinWage";
    if (line == 102) return "txtMiscText";
    return {};
}

// The lines of the settings file as it stands (up to 102), for the lines shut-down keeps; none when it
// cannot be read.
std::vector<std::string> StoredLines(const std::string& path) {
    std::vector<std::string> lines;
    try {
        SettingsLines file(path);
        std::string line;
        while (lines.size() < static_cast<size_t>(kSettingsLines) && file.Next(line)) lines.push_back(line);
    } catch (const std::exception&) {
        // What was read is kept; the other lines are written empty.
    }
    return lines;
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

    std::optional<SettingsLines> lines;
    try {
        lines.emplace(ControlFile);
    } catch (const std::exception& e) {
        prompts_.MsgBox(std::string("Unable to locate a file to store your default settings.\r\r") +
                            e.what() +
                            "\r\rA new one will be created in c:\\Zentora called: Zentio_Control.dat",
                        Buttons::Ok, kProgramTitle);
        Set_Defaults();
        return;
    }

    SettingsReader in(*lines);
    // A value its box could not keep in the stored files (a hand-edited line) is refused with a message
    // naming the line and the value. A code box or the company number is then left empty: their design texts
    // ("Reg", "Company Number") are captions, and shut-down would store one as the operator's code. Other
    // boxes keep what they show (an E/D box its "E", a path box the folder the window opened), and the
    // message says what. A missing line takes its default or the buffer's text as it always did, without a
    // word; where the buffer holds a text the box could not keep (an earlier line's "42" for an E/D letter),
    // the box takes the line's own default instead, the letter "E" or the row's factory code.
    auto Accepts = [this](int line, const std::string& value, bool read = true) {
        const std::string box = BoxOfLine(line);
        const std::string problem = StoredValueProblem(box, value);
        if (problem.empty()) return true;
        if (!read) {
            for (const CategoryRow* r : CategoryRowsInStoredOrder()) {
                if (box == r->ed) SetText(box, "E");
                if (box == r->code) SetText(box, r->factoryCode);
            }
            return false;
        }
        bool codeBox = box == "CoNum";
        for (const CategoryRow* r : CategoryRowsInStoredOrder()) codeBox = codeBox || box == r->code;
        if (codeBox) SetText(box, "");
        const std::string what = BoxDescription(box);
        const std::string held =
            Text(box).empty() ? "The box is left empty" : "The box keeps " + MessageQuote(Text(box));
        prompts_.MsgBox("Line " + std::to_string(line) + " of " + ControlFile + " holds " + what + " " +
                            Quoted(value) + ", which is not used.\r" + problem + "\r" + held + ". Type " +
                            what + " as the box asks: what the box holds is stored when the program closes.",
                        Buttons::Ok, kProgramTitle);
        return false;
    };
    // A line of the system, a folder, a number or an option that holds a line break (an edit by hand) is
    // refused as a box's value is, with a message naming the line; the window keeps what it showed for it
    // (for line 1 the first system of the list, for a work group list "None", as for a text that is no
    // number). The boxes' lines say so through Accepts.
    auto HoldsLineBreak = [this](int line, const std::string& value, bool read = true) {
        if (!read || value.find_first_of("\r\n") == std::string::npos) return false;
        static constexpr const char* kOptions[] = {"chkDept",  "chkPayRate", "chkSSN",  "chkDiv",  "chkBr",
                                                   "chkSupEE", "cmboWG1",    "cmboWG2", "cmboWG3", "chkJob"};
        std::string what = line == 1   ? "the system"
                           : line == 5 ? "the input folder"
                                       : "the number of hours columns";
        if (line >= 91 && line <= 100) {
            const std::string name = kOptions[line - 91];
            what = name.starts_with("cmbo") ? "the list " + name.substr(4)
                                            : "the option " + MessageQuote((*this)[name].caption);
        }
        prompts_.MsgBox("Line " + std::to_string(line) + " of " + ControlFile + " holds " + what + " " +
                            Quoted(value) +
                            ", which is not used.\rThe settings are stored one value to a line, and a line "
                            "break cannot stand in one.\r" +
                            (line == 1                  ? "The first system of the list is chosen"
                             : line >= 97 && line <= 99 ? "The list shows \"None\""
                                                        : "The window keeps what it showed for it") +
                            ": what the window shows is stored when the program closes.",
                        Buttons::Ok, kProgramTitle);
        return true;
    };
    std::string inputFile, outputFolder;
    try {
        // Line 1: the chosen system. Selecting it lays the window out at once; every later line is then
        // written over what the layout set.
        if (!in.Next()) throw HeadError(in.EndReason());
        ChosenTC = in.Value();
        int index = 0;
        if (HoldsLineBreak(1, ChosenTC)) {
            // the first system
        } else if (std::optional<int64_t> n = StoredWholeNumber(ChosenTC)) {
            if (*n < 0 || *n >= static_cast<int64_t>((*this)["PickTC"].items.size()))
                throw HeadError("Invalid property value: no system at position " + ChosenTC);
            index = static_cast<int>(*n);
        }
        SetListIndex("PickTC", index);
        if (!in.Next()) throw HeadError(in.EndReason());
        inputFile = in.Value();
        if (!in.Next()) throw HeadError(in.EndReason());
        outputFolder = in.Value();
        if (Accepts(3, outputFolder))
            SetText("CvOutputPath", outputFolder);
        else
            outputFolder.clear();
        if (!in.Next()) throw HeadError(in.EndReason());
        // A company number the earning-code and dialog files cannot hold (the settings file was edited by
        // hand) is refused here, before anything stores it: the box keeps its text.
        if (Accepts(4, in.Value())) SetText("CoNum", in.Value());
    } catch (const std::exception& e) {
        const auto* open = dynamic_cast<const FileOpenError*>(&e);
        const bool pathNotFound = open && open->kind() == FileOpenError::Kind::PathNotFound;
        if (!pathNotFound)
            prompts_.MsgBox(
                std::string("Unable to set all your default settings.\r\r") + e.what() +
                    "\r\rPlease check all your inputs before creating your Corvantis Import File.",
                Buttons::Ok, kProgramTitle);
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
    std::string inputFolder = in.NextValue();  // line 5
    if (HoldsLineBreak(5, inputFolder, in.LineRead())) inputFolder.clear();
    NumHoursColumns = 6;
    const std::string hoursColumns = in.NextValue();
    step([&] {
        if (HoldsLineBreak(6, hoursColumns, in.LineRead())) return;
        if (std::optional<int64_t> n = StoredWholeNumber(hoursColumns);
            n && *n >= INT32_MIN && *n <= INT32_MAX)
            NumHoursColumns = static_cast<int>(*n);
    });
    int line = 7;
    for (const CategoryRow* r : CategoryRowsInStoredOrder()) {
        // Rows Reg to Misc have no default of their own: a missing line takes the buffer's text.
        const bool ownDefault = !(r->key == "Reg" || r->key == "OT" || r->key == "Dbl" || r->key == "Tips" ||
                                  r->key == "Sales" || r->key == "Misc");
        const std::string ed = ownDefault ? in.NextValue("E") : in.NextValue();
        const bool edRead = in.LineRead();
        step([&] {
            if (Accepts(line, ed, edRead)) SetText(r->ed, ed);
        });
        const std::string code = ownDefault ? in.NextValue(r->factoryCode) : in.NextValue();
        const bool codeRead = in.LineRead();
        step([&] {
            if (Accepts(line + 1, code, codeRead)) SetText(r->code, code);
        });
        line += 2;
    }
    line = 91;
    auto checkBox = [&](const char* name, const char* fallback) {
        const std::string v = in.NextValue(fallback);
        step([&] {
            if (HoldsLineBreak(line, v, in.LineRead())) return;
            if (std::optional<int64_t> n = StoredWholeNumber(v); n && *n >= 0 && *n <= 2)
                SetValue(name, static_cast<int>(*n));
        });
        ++line;
    };
    for (const char* name : {"chkDept", "chkPayRate", "chkSSN", "chkDiv", "chkBr", "chkSupEE"})
        checkBox(name, "1");
    for (const char* name : {"cmboWG1", "cmboWG2", "cmboWG3"}) {
        const std::string v = in.NextValue();
        step([&] {
            const std::optional<int64_t> n = StoredWholeNumber(v);
            if (HoldsLineBreak(line, v, in.LineRead()) || !n)
                SetListIndex(name, 0);
            else if (*n >= -1 && *n <= 4)
                SetListIndex(name, static_cast<int>(*n));
        });
        ++line;
    }
    checkBox("chkJob", "0");
    const std::string minWage = in.NextValue();
    const bool minWageRead = in.LineRead();
    step([&] {
        if (Accepts(101, minWage, minWageRead)) SetText("txtMinWage", minWage);
    });
    const std::string miscText = in.NextValue();
    const bool miscTextRead = in.LineRead();
    step([&] {
        if (Accepts(102, miscText, miscTextRead)) SetText("txtMiscText", miscText);
    });

    // The folders and the input file kept aside: the saved input folder first (its change handler puts the
    // folder into CvInputFile), then the saved input file over it, then the output folder.
    step([&] {
        if (!inputFolder.empty() && SetFolder("dirInput", inputFolder))
            (*this)["drvInput"].path = LCase((*this)["dirInput"].path.substr(0, 2));
    });
    step([&] {
        if (Accepts(2, inputFile)) SetText("CvInputFile", inputFile);
    });
    step([&] {
        if (!outputFolder.empty() && SetFolder("dirOutput", outputFolder))
            (*this)["drvOutput"].path = LCase((*this)["dirOutput"].path.substr(0, 2));
    });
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
    std::string settingsFailure;
    try {
        // Every line is built before anything is written, and the file is written beside the old one and
        // renamed over it. A value no line can hold (every entry refuses one; this holds whatever put it in
        // the box) keeps the line the file held: the rest of the session is stored all the same.
        const std::vector<std::string> values = SettingsValues();
        std::vector<std::string> lines;
        std::vector<std::string> old;
        bool oldRead = false;
        std::string notStored;
        for (size_t i = 0; i < values.size(); ++i) {
            const int line = static_cast<int>(i + 1);
            const std::string box = BoxOfLine(line);
            std::string problem = StoredValueProblem(box, values[i]);
            if (problem.empty() && values[i].size() > kSettingsLineWidth)
                problem = "A line of the settings file keeps at most 60 characters.";
            if (problem.empty()) {
                lines.push_back(PaddedLine(values[i]));
                continue;
            }
            if (!oldRead) {
                old = StoredLines(ControlFile);
                oldRead = true;
            }
            lines.push_back(i < old.size() ? old[i] : PaddedLine(""));
            notStored += (notStored.empty() ? "" : "\r\r") +
                         Capitalised(box.empty() ? "the value" : BoxDescription(box)) + " " +
                         MessageQuote(values[i]) + " was not stored.\r" + problem + "\rLine " +
                         std::to_string(line) + " of " + ControlFile + " keeps what it held before.";
        }
        TextStream out = fs.ReplaceTextFile(ControlFile);
        for (const std::string& l : lines) out.WriteLine(l);
        out.Close();
        if (!notStored.empty())
            prompts_.MsgBox(notStored + "\rEvery other setting was stored.", Buttons::Ok, kProgramTitle);
    } catch (const std::exception& e) {
        settingsFailure = e.what();
    }

    // The location profiles are a file of their own: a settings file that cannot be written loses none of
    // them, and the codes shown for the location in LocNum are stored there all the same.
    const std::string location = Trim(Text("LocNum"));
    bool locationStored = false;
    std::string profilesFailure;
    try {
        locationStored = SaveLocations();
    } catch (const std::exception& e) {
        profilesFailure = e.what();
    }
    if (settingsFailure.empty() && profilesFailure.empty()) return;

    std::string text;
    if (!settingsFailure.empty()) {
        text = "Unable to store Zentio_Control Information.\r" + settingsFailure +
               "\rNone of the settings of this session were stored (the system, the folders, the company "
               "number, the codes and E/D letters of every row, the options): " +
               ControlFile + " keeps what it held before, and the program starts with that next time.";
        if (locationStored)
            text += "\rThe codes shown for location " + location + " were stored in its location profile (" +
                    LocFile + "): press Lookup for location " + location + " to bring them back.";
    }
    if (!profilesFailure.empty()) {
        text += std::string(text.empty() ? "" : "\r\r") +
                "Unable to store the location profiles: " + profilesFailure + "\r" +
                (location.empty() ? std::string()
                                  : "The codes shown for location " + location + " were not stored: ") +
                LocFile + " keeps what it held before.";
    }
    prompts_.MsgBox(text, Buttons::Ok, kProgramTitle);
}

}  // namespace zentio
