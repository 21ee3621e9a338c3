// The one allowance of what a workbook may make the program hold and read: each kind has a count, all kinds
// together a memory budget, and a workbook past either is refused in words. Packages made to take time or
// memory out of proportion to their file (long tags and comments, XML that inflates without end, deep
// nesting, endless sheet and format lists) are refused quickly with a message naming the workbook.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/sheets/allowance.h"
#include "platform/sheets/sheet_store.h"
#include "platform/sheets/workbook.h"
#include "tests/platform/xml_package_fixtures.h"

namespace zentio {
namespace {

using test::MakePackage;
using test::RefusalOfPackage;
using test::TempFolder;

std::string RefusalOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const AllowanceExceeded& e) {
        return e.what();
    }
    return "(nothing refused)";
}

// Each kind may be held up to its count, and not one more; the words say which count, or what is wrong in the
// operator's words where a count of bytes of XML would mean nothing to one.
TEST(Allowance, EachKindRefusesPastItsCountInWords) {
    struct Case {
        Held what;
        uint64_t most;
        const char* says;
    } cases[] = {
        {Held::Cells, 16777216,
         "it holds more than 16,777,216 cells, more than the program reads from one workbook"},
        {Held::Texts, 16777216,
         "it holds more than 16,777,216 texts, more than the program reads from one workbook"},
        {Held::TextBytes, 268435456,
         "it holds more than 268,435,456 bytes of text, more than the program reads from one workbook"},
        {Held::Sheets, 65536,
         "it holds more than 65,536 sheets, more than the program reads from one workbook"},
        {Held::Styles, 1048576,
         "it holds more than 1,048,576 cell formats and number formats, more than the program reads from one "
         "workbook"},
        {Held::Depth, 1024,
         "it holds more than 1,024 levels of nested XML elements, more than the program reads from one "
         "workbook"},
        {Held::Inflated, 1073741824,
         "its sheets hold more XML than the program reads from one workbook (1 GB)"},
        {Held::Token, 16777216,
         "one of its tags or comments is longer than the program reads in one piece (16 MB)"},
        {Held::XmlNames, 4096,
         "a part of it uses more than 4,096 different names of XML elements and attributes, far more than "
         "any spreadsheet program writes"},
        {Held::NameBytes, 1048576,
         "a part of it uses names of XML elements and attributes longer than the program reads (1 MB "
         "together)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        Allowance a;
        EXPECT_EQ(Allowance::Most(c.what), c.most);
        EXPECT_EQ(RefusalOf([&] { a.Check(c.what, c.most + 1); }), c.says);
        a.Take(c.what, c.most);
        EXPECT_EQ(a.Room(c.what), 0u);
        EXPECT_EQ(RefusalOf([&] { a.Take(c.what); }), c.says);
        EXPECT_EQ(a.Held_(c.what), c.most);  // nothing taken when refused
        a.Give(c.what, 1);
        a.Take(c.what);
    }
}

// All kinds together may cost no more than the budget: 16,777,216 cells of 32 bytes cost 512 MB of its 640,
// so 4,194,304 texts of 32 bytes fit beside them and one more does not.
TEST(Allowance, AllKindsTogetherStayWithinTheBudget) {
    Allowance a;
    a.Take(Held::Cells, 16777216);
    EXPECT_EQ(a.Spent(), uint64_t{512} << 20);
    EXPECT_EQ(a.Room(Held::Texts), 4194304u);
    EXPECT_EQ(RefusalOf([&] { a.Take(Held::Texts, 4194305); }),
              "its texts and what it holds besides would take more than 640 MB of memory, more than the "
              "program reads from one workbook");
    a.Take(Held::Texts, 4194304);
    EXPECT_EQ(a.Room(Held::TextBytes), 0u);
    EXPECT_EQ(a.Room(Held::Depth), 1024u);  // what costs no memory is bounded by its count alone
    a.Give(Held::Cells, 16777216);
    EXPECT_EQ(a.Spent(), uint64_t{128} << 20);
}

// A vector grows by doubling, but never past what the allowance could still let in: a workbook near its
// allowance is not given room far beyond it.
TEST(Allowance, VectorsGrowNoFurtherThanTheAllowanceLetsThem) {
    Allowance a;
    a.Take(Held::Cells, Allowance::Most(Held::Cells) - 10);
    std::vector<int> items(1000);
    items.shrink_to_fit();
    a.Take(Held::Cells);
    RoomForOne(items, a, Held::Cells);
    EXPECT_GE(items.capacity(), 1001u);
    EXPECT_LE(items.capacity(), 1010u);  // the one taken and the 9 left

    Allowance b;
    std::vector<int> small(100);
    small.shrink_to_fit();
    b.Take(Held::Cells);
    RoomForOne(small, b, Held::Cells);
    EXPECT_EQ(small.capacity(), 200u);
}

// A package of 1 MB whose worksheet says it inflates to 1.1 GB (deflate could make that much of 1 MB).
const char* kPartOver1Gb = R"(xlsx(out, cell('x'), pad=1 << 20)
d = bytearray(open(out, 'rb').read())
for sig, size_at, name_at in ((b'PK\x03\x04', 22, 30), (b'PK\x01\x02', 24, 46)):
    i = d.find(sig)
    while i >= 0:
        if d[i + name_at:i + name_at + 24] == b'xl/worksheets/sheet1.xml':
            d[i + size_at:i + size_at + 4] = (1100 << 20).to_bytes(4, 'little')
        i = d.find(sig, i + 4)
open(out, 'wb').write(d)
)";

// Each hostile package is refused as too large to read, naming the workbook and what it holds too much of,
// in a few seconds at most: expat scans a tag it has not seen the end of again on every call, so a long one
// fed in small pieces used to take minutes.
TEST(Allowance, HostilePackagesAreRefusedQuicklyInWords) {
    struct Case {
        const char* what;
        const char* call;
        const char* says;
    } cases[] = {
        {"a comment of 17 MB", "xlsx(out, cell('x', '<!--' + 'x' * (17 << 20) + '-->'))",
         "one of its tags or comments is longer than the program reads in one piece (16 MB)"},
        {"an attribute of 17 MB", "xlsx(out, rows('<row r=\"1\" x=\"' + 'x' * (17 << 20) + '\"/>'))",
         "one of its tags or comments is longer than the program reads in one piece (16 MB)"},
        {"an instruction of 17 MB", "xlsx(out, cell('x', '<?x ' + 'x' * (17 << 20) + '?>'))",
         "one of its tags or comments is longer than the program reads in one piece (16 MB)"},
        // A file of 1 MB may hold a part that inflates to 1 GB; one that says it inflates to more than
        // all its parts may is refused before it is read.
        {"a part that says it inflates to more than 1 GB", kPartOver1Gb,
         "its sheets hold more XML than the program reads from one workbook (1 GB)"},
        // The XML parser keeps every distinct name of a part until the part is read.
        {"5,000 element names", "xlsx(out, rows(''.join('<e%d/>' % i for i in range(5000))))",
         "a part of it uses more than 4,096 different names of XML elements and attributes"},
        {"5,000 attribute names",
         R"(xlsx(out, rows('<row r="1" ' + ' '.join('a%d="1"' % i for i in range(5000)) + '/>')))",
         "a part of it uses more than 4,096 different names of XML elements and attributes"},
        {"5,000 prefixes declared",
         R"(xlsx(out, rows(''.join('<row xmlns:p%d="urn:x"/>' % i for i in range(5000)))))",
         "a part of it uses more than 4,096 different names of XML elements and attributes"},
        {"one name under 5,000 prefixes",
         R"(xlsx(out, rows(''.join('<p%d:c xmlns:p%d="urn:x"/>' % (i, i) for i in range(5000)))))",
         "a part of it uses more than 4,096 different names of XML elements and attributes"},
        {"4,000 names of 300 bytes",
         "xlsx(out, rows(''.join('<%s%d/>' % ('n' * 300, i) for i in range(4000))))",
         "a part of it uses names of XML elements and attributes longer than the program reads (1 MB "
         "together)"},
        {"elements nested 2000 deep",
         "xlsx(out, cell('x', '') .replace('<sheetData>', '<a>' * 2000 + '</a>' * 2000 + '<sheetData>'))",
         "levels of nested XML elements"},
        {"65,537 sheets",
         R"(xlsx(out, cell('x'), workbook=f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets>' + '<sheet name="s" r:id="s1"/>' * 65537 + '</sheets></workbook>'))",
         "it holds more than 65,536 sheets"},
        {"1,048,577 cell formats",
         R"(xlsx(out, cell('x'), styles=f'<styleSheet xmlns="{MAIN}"><cellXfs>' + '<xf/>' * 1048577 + '</cellXfs></styleSheet>'))",
         "it holds more than 1,048,576 cell formats and number formats"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::chrono::steady_clock::duration took{};
        const std::string says = RefusalOfPackage(c.call, &took);
        EXPECT_EQ(says.rfind("is too large to read: ", 0), 0u) << says;
        EXPECT_NE(says.find(c.says), std::string::npos) << says;
        EXPECT_LT(took, std::chrono::seconds(10));
    }

    // XML that compresses far better than a workbook's (34 MB of blanks between rows in a file of a few
    // kilobytes) is within the allowance of XML, which is the same for every file.
    EXPECT_EQ(RefusalOfPackage("xlsx(out, rows('<row r=\"1\"><c><v>1</v></c></row>' + ' ' * (34 << 20) + "
                               "'<row r=\"2\"/>'))"),
              "(read whole)");
}

}  // namespace
}  // namespace zentio
