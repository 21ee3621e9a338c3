// The cross-reference file beside the input that an importer asks the operator to name.
#include "importers/common/cross_reference.h"

#include "conversion/dispatch.h"
#include "importers/common/frame.h"

namespace zentio {

std::string OpenCrossReference(RunContext& ctx, int fileNo, std::string_view prompt, std::string_view title,
                               std::string_view defaultName) {
    const std::string folder = SideFileFolder(ctx, SideFolder::InputPath);
    const std::optional<std::string> answer = ctx.prompts.InputBox(prompt, title, defaultName);
    if (!answer) {
        StopRun(ctx, "the cross-reference file " + folder + std::string(defaultName),
                "its name was not given (the question was cancelled)");
    }
    const std::string path = SideFilePath(folder, *answer);
    try {
        ctx.files.Open(fileNo, path, OpenMode::Byte);
    } catch (const FileOpenError& e) {
        std::string why;
        switch (e.kind()) {
            case FileOpenError::Kind::NotFound:
            case FileOpenError::Kind::PathNotFound:
                why = "the file was not found";
                break;
            case FileOpenError::Kind::AccessDenied:
                why = Trim(*answer).empty() ? "no file name was given"
                                            : "the name is a folder or cannot be read";
                break;
            default:
                why = e.what();
                break;
        }
        StopRun(ctx, "the cross-reference file " + path, why);
    }
    return path;
}

}  // namespace zentio
