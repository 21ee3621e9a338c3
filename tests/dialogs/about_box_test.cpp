// The About window: title and version, and finding the system-information viewer through the registry.
#include "dialogs/about_box.h"

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "platform/sysinfo/process.h"
#include "platform/sysinfo/registry.h"
#include "zentio_version.h"

namespace zentio::testing {
namespace {

// Records what it was asked to start; starts only files that exist.
class RecordingStarter : public ProgramStarter {
  public:
    bool Start(const std::filesystem::path& program) override {
        // Recorded before the file is looked at, so a failed attempt is visible too. The
        // missing-file case below depends on this.
        started.push_back(program.string());
        // No process is started: the result says only whether the file exists, which lets a test
        // choose between success and failure by creating the file or not.
        return std::filesystem::is_regular_file(program);
    }
    std::vector<std::string> started;
};

class AboutTest : public DialogTest {
  protected:
    // Creates a small shell script with execute permission, so that the file passes a search for
    // programs and can really be started by HostProgramStarter.
    void Executable(const std::filesystem::path& path) const {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, so the content is complete
        // before the mode is changed.
        std::ofstream(path) << "#!/bin/sh\nexit 0\n";
        ::chmod(path.c_str(), 0755);
    }
    MemoryRegistry registry;
    RecordingStarter starter;
};

TEST_F(AboutTest, LoadShowsTitleAndVersion) {
    AboutBox box(prompts, registry, starter);
    // The captions are checked after Form_Load, which fills them in.
    box.Form_Load();
    EXPECT_EQ(box.caption, "About Zentio");
    EXPECT_EQ(box["lblTitle"].caption, "Zentio");
    // Built from the version constants, so a new version number needs no change here.
    const std::string version = "Version " + std::to_string(kVersionMajor) + "." +
                                std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
    EXPECT_EQ(box["lblVersion"].caption, version);
    EXPECT_EQ(box["cmdSysInfo"].caption, "&System Info...");
    EXPECT_EQ(box["picIcon"].tooltip, "Tessaly Computing, Inc.");
}

TEST_F(AboutTest, SystemInformationViewerIsFoundThroughTheRegistry) {
    const std::filesystem::path viewer = root / "Tools" / "viewer";
    Executable(viewer);
    Executable(root / "Shared" / "MSINFO32.EXE");
    struct Case {
        const char* name;
        const char* pathValue;    // the viewer's full path, or nullptr
        const char* folderValue;  // the viewer's folder, or nullptr
        const char* started;      // host path below root asked to start, or nullptr
        bool message;
    };
    const Case cases[] = {
        {"full path", "C:\\Tools\\viewer", nullptr, "Tools/viewer", false},
        {"folder only", nullptr, "C:\\Shared", "Shared/MSINFO32.EXE", false},
        {"full path wins over folder", "C:\\Tools\\viewer", "C:\\Shared", "Tools/viewer", false},
        {"full path of a missing file is not tested first", "C:\\Tools\\gone", "C:\\Shared", "Tools/gone",
         true},
        {"folder without the viewer", nullptr, "C:\\Tools", nullptr, true},
        {"nothing registered", nullptr, nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty registry and an empty start list, or the values of the
        // case before would decide the result.
        registry = MemoryRegistry();
        starter.started.clear();
        if (c.pathValue) registry.SetString(RegistryRoot::LocalMachine, kMsinfoKey, "PATH", c.pathValue);
        // The folder is a fallback. MSINFO32.EXE is added to it and must exist before a start is
        // tried, whereas a registered full path is started untested.
        if (c.folderValue)
            registry.SetString(RegistryRoot::LocalMachine, kSharedToolsKey, "MSINFO", c.folderValue);
        // Takes away the messages of earlier cases, since the comparison below expects the exact
        // list.
        Messages();
        AboutBox box(prompts, registry, starter);
        box.Form_Load();
        box.Click("cmdSysInfo");
        if (c.started) {
            EXPECT_EQ(starter.started, std::vector<std::string>{(root / c.started).string()});
        } else {
            EXPECT_TRUE(starter.started.empty());
        }
        const std::vector<std::string> shown = Messages();
        // One message covers both failures: no viewer found, and a viewer that did not start.
        EXPECT_EQ(shown, c.message
                             ? std::vector<std::string>{"System Information Is Unavailable At This Time"}
                             : std::vector<std::string>{});
        if (c.message) {
            EXPECT_EQ(LastTitle(), "Zentio");
        }
    }
}

TEST(RegistryTest, GetKeyValueReadsStringsAndNumbers) {
    MemoryRegistry reg;
    const RegistryRoot hklm = RegistryRoot::LocalMachine;
    // The explicit length keeps the closing zero byte in the stored data; the lookup must strip
    // it, and must also accept a string without one.
    reg.Set(hklm, "K", "terminated", RegistryValue{kRegSz, std::string("abc\0", 4)});
    reg.Set(hklm, "K", "unterminated", RegistryValue{kRegSz, "abc"});
    // The bytes are stored lowest first: 0x0A times 256 plus 0x0B is 2571. The length is given
    // because the zero bytes would otherwise end the string.
    reg.Set(hklm, "K", "dword", RegistryValue{kRegDword, std::string("\x0b\x0a\x00\x00", 4)});
    reg.Set(hklm, "K", "binary", RegistryValue{3, "zz"});
    reg.Set(hklm, "K", "long", RegistryValue{kRegSz, std::string(1025, 'x')});
    reg.Set(hklm, "K", "empty", RegistryValue{kRegSz, ""});

    std::string v = "before";
    // Key and value names are found regardless of case.
    EXPECT_TRUE(GetKeyValue(reg, hklm, "k", "TERMINATED", v));
    EXPECT_EQ(v, "abc");
    EXPECT_TRUE(GetKeyValue(reg, hklm, "K", "unterminated", v));
    EXPECT_EQ(v, "abc");
    EXPECT_TRUE(GetKeyValue(reg, hklm, "K", "dword", v));
    EXPECT_EQ(v, "2571");  // 0x0A0B
    v = "kept";
    // For a type that is neither string nor number the call succeeds but leaves v alone, so
    // callers should set v beforehand.
    EXPECT_TRUE(GetKeyValue(reg, hklm, "K", "binary", v));
    EXPECT_EQ(v, "kept");
    // A value that is too long fails like a missing one, and both empty v.
    EXPECT_FALSE(GetKeyValue(reg, hklm, "K", "long", v));
    EXPECT_EQ(v, "");
    v = "x";
    EXPECT_FALSE(GetKeyValue(reg, hklm, "K", "missing", v));
    EXPECT_EQ(v, "");
    EXPECT_FALSE(GetKeyValue(reg, RegistryRoot::CurrentUser, "K", "terminated", v));
    EXPECT_THROW(GetKeyValue(reg, hklm, "K", "empty", v), std::runtime_error);
}

TEST_F(AboutTest, HostRegistryNamesTheFirstViewerOnThePath) {
    const std::filesystem::path a = root / "a", b = root / "b";
    Executable(b / "kinfocenter");
    Executable(b / "gnome-system-monitor");
    std::filesystem::create_directories(a);
    // Without execute permission this file must be passed over, although its folder comes first in
    // the search path.
    std::ofstream(a / "hardinfo") << "not executable";
    const HostRegistry host((a.string() + ":" + b.string()));
    std::string v;
    ASSERT_TRUE(GetKeyValue(host, RegistryRoot::LocalMachine, kMsinfoKey, "PATH", v));
    // The host path is returned in Windows form, on drive Z: and with backslashes. Of the two
    // viewers in b, gnome-system-monitor is the one expected.
    std::string expected = "Z:" + (b / "gnome-system-monitor").string();
    for (char& ch : expected)
        if (ch == '/') ch = '\\';
    EXPECT_EQ(v, expected);
    // The host offers a full path only, never a folder, so the fallback finds nothing here.
    EXPECT_FALSE(GetKeyValue(host, RegistryRoot::LocalMachine, kSharedToolsKey, "MSINFO", v));
    EXPECT_FALSE(GetKeyValue(HostRegistry(a.string()), RegistryRoot::LocalMachine, kMsinfoKey, "PATH", v));

    HostProgramStarter starter;
    EXPECT_TRUE(starter.Start(b / "kinfocenter"));
    EXPECT_FALSE(starter.Start(root / "missing"));
    // A file that exists but may not be executed counts as a failed start.
    EXPECT_FALSE(starter.Start(a / "hardinfo"));
}

}  // namespace
}  // namespace zentio::testing
