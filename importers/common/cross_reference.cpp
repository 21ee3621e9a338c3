// The cross-reference file beside the input that an importer asks the operator to name.
#include "importers/common/cross_reference.h"

#include "conversion/dispatch.h"
#include "importers/common/frame.h"
#include "runtime/legacy.h"

namespace zentio {

// An answer that SideFilePath takes as a full path replaces the folder: beside an input in C:\In\,
// "xref.txt" opens C:\In\xref.txt, while "D:\xref.txt" opens as typed.
std::string OpenCrossReference(RunContext& ctx, int fileNo, std::string_view prompt, std::string_view title,
                               std::string_view defaultName, std::string_view role) {
    const std::string folder = SideFileFolder(ctx, SideFolder::InputPath);
    const std::string path = SideFilePath(folder, AskFileNameRequired(ctx, prompt, title, defaultName));
    try {
        ctx.files.Open(fileNo, path, OpenMode::Byte);
    } catch (const FileOpenError& e) {
        // The open error becomes the run's own failure, with the path and role added. Only a
        // denied access gets the extra detail, because a folder's name typed in place of a file's
        // ends there too.
        RunFailure why = FailureOf(e);
        why.In(path, std::string(role));
        if (e.kind() == FileOpenError::Kind::AccessDenied)
            why.Detail("it is a folder, or the program may not read it");
        StopRun(ctx, why);
    }
    return path;
}

std::string AskCrossReferenceBesideInput(RunContext& ctx, std::string_view defaultName, std::string_view kind,
                                         std::string_view role) {
    constexpr std::string_view kQuestion = "Please enter the name of cross reference file.";
    // The default is a full path because AskSideFile hands back the answer as typed and nothing
    // here puts the folder before it.
    const std::string path = AskSideFile(
        ctx, kQuestion, "", SideFileFolder(ctx, SideFolder::InputPath) + std::string(defaultName));
    // The operator sees the path and the expected location first; only then does the run leave.
    if (Trim(path).empty() || !SideFileExists(ctx, path)) {
        ctx.prompts.MsgBox(
            std::string(kind) + " File not found.\r\nFile: " + path +
                "\r\nPlease make sure cross-reference file is in the same location as the Input file.",
            Buttons::Ok);
        LeaveWithoutSideFile(ctx, kQuestion, path, role);
    }
    return path;
}

}  // namespace zentio
