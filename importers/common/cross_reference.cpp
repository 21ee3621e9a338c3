// The cross-reference file beside the input that an importer asks the operator to name.
#include "importers/common/cross_reference.h"

#include "conversion/dispatch.h"
#include "importers/common/frame.h"
#include "runtime/legacy.h"

namespace zentio {

std::string OpenCrossReference(RunContext& ctx, int fileNo, std::string_view prompt, std::string_view title,
                               std::string_view defaultName) {
    const std::string folder = SideFileFolder(ctx, SideFolder::InputPath);
    const std::string path = SideFilePath(folder, AskFileNameRequired(ctx, prompt, title, defaultName));
    try {
        ctx.files.Open(fileNo, path, OpenMode::Byte);
    } catch (const FileOpenError& e) {
        RunFailure why = FailureOf(e);
        why.In(path, "cross-reference file");
        if (e.kind() == FileOpenError::Kind::AccessDenied)
            why.Detail("it is a folder, or the program may not read it");
        StopRun(ctx, why);
    }
    return path;
}

}  // namespace zentio
