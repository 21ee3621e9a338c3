// The scanner of worksheets in plain XML, against the XML library it stands in for: a document in the plain
// form gives the events expat gives (names in namespaces with their prefixes, attributes, entities, texts in
// UTF-8), in whatever pieces it arrives; any other form, and any fault, is left to the library, and what was
// handed over before is what the library hands over for the same bytes. A workbook whose worksheet is in
// another form reads the same cells through the library.
#include "platform/sheets/plain_xml.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/sheets/workbook.h"
#include "tests/platform/xml_package_fixtures.h"

namespace zentio {
namespace {

using test::MakePackage;
using test::TempFolder;

// The events in one line: a text as "T[" and its letters, closed by the next event, so that the events of
// a scanner stopped inside a text are a prefix of the library's. An element's name is shown with the id it
// was given ("S[name#0 ...]"), names given ids in the order they are first asked for.
struct Recorder final : PlainXmlSink {
    std::string log;
    bool inText = false;
    bool showIds = true;
    std::map<std::string, uint32_t, std::less<>> ids;
    std::vector<std::string> names;
    static std::string Shown(std::string_view s) {
        std::string out(s);
        for (char& c : out) {
            if (c == '\x01') c = '|';
        }
        return out;
    }
    std::string Named(uint32_t id) const {
        return Shown(names.at(id)) + (showIds ? "#" + std::to_string(id) : "");
    }
    void Close() {
        if (inText) log += "]";
        inText = false;
    }
    uint32_t NameId(std::string_view full) override {
        const auto [it, added] = ids.emplace(std::string(full), static_cast<uint32_t>(names.size()));
        if (added) names.emplace_back(full);
        return it->second;
    }
    void Prefix(const char* prefix) override {
        Close();
        log += "P[" + Shown(prefix) + "]";
    }
    void Start(uint32_t name, const char** attributes) override {
        Close();
        log += "S[" + Named(name);
        for (const char** a = attributes; a[0]; a += 2) log += " " + Shown(a[0]) + "=" + Shown(a[1]);
        log += "]";
    }
    void End(uint32_t name) override {
        Close();
        log += "E[" + Named(name) + "]";
    }
    void Text(std::string_view text) override {
        if (!inText) log += "T[";
        inText = true;
        log += text;
    }
};

// What expat hands over, as the workbook reader sets it up; `wellFormed` tells whether it read the whole.
std::string ByLibrary(const std::string& doc, bool* wellFormed) {
    Recorder r;
    XML_Parser p = XML_ParserCreateNS(nullptr, '\x01');
    XML_SetReturnNSTriplet(p, XML_TRUE);
    XML_SetUserData(p, &r);
    XML_SetElementHandler(
        p,
        [](void* d, const char* n, const char** a) {
            auto* r = static_cast<Recorder*>(d);
            r->Start(r->NameId(n), a);
        },
        [](void* d, const char* n) {
            auto* r = static_cast<Recorder*>(d);
            r->End(r->NameId(n));
        });
    XML_SetCharacterDataHandler(p, [](void* d, const char* t, int n) {
        static_cast<Recorder*>(d)->Text(std::string_view(t, static_cast<size_t>(n)));
    });
    XML_SetStartNamespaceDeclHandler(p, [](void* d, const char* prefix, const char*) {
        if (prefix) static_cast<Recorder*>(d)->Prefix(prefix);
    });
    *wellFormed = XML_Parse(p, doc.data(), static_cast<int>(doc.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(p);
    return r.log;
}

struct Scanned {
    PlainXml::State state;
    std::string log;
};

// The scanner fed `doc` in pieces of `piece` bytes.
Scanned ByScanner(const std::string& doc, size_t piece) {
    Recorder r;
    PlainXml scanner(r);
    PlainXml::State state = PlainXml::State::More;
    for (size_t at = 0; at < doc.size() && state == PlainXml::State::More; at += piece) {
        const size_t n = std::min(piece, doc.size() - at);
        std::memcpy(scanner.InputArea(n), doc.data() + at, n);
        state = scanner.Scan(n, false);
    }
    if (state == PlainXml::State::More) {
        scanner.InputArea(1);
        state = scanner.Scan(0, true);
    }
    return {state, r.log};
}

constexpr const char* kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const size_t kPieces[] = {1, 2, 3, 7, 64 * 1024};

std::string Sheet(const std::string& rows) {
    return std::string(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)") +
           "\n<worksheet xmlns=\"" + kMain +
           R"(" xmlns:r="urn:r" xmlns:mc="urn:mc" mc:Ignorable="x14ac" xmlns:x14ac="urn:x14ac"><sheetData>)" +
           rows + "</sheetData></worksheet>";
}

TEST(PlainXml, PlainDocumentsGiveTheLibrarysEventsInAnyPieces) {
    const std::string docs[] = {
        // A worksheet as spreadsheet programs write it.
        Sheet(R"(<row r="1" spans="1:3" x14ac:dyDescent="0.25"><c r="A1" t="s"><v>0</v></c><c r="B1" s="2"/>)"
              R"(<c r="C1" t="inlineStr"><is><t xml:space="preserve"> Jos)"
              "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 </t></is></c></row>"),
        // Entities in texts and attribute values, in both quotes, with white space around "=".
        Sheet(
            R"(<row r = '2'><c r="A2" t="str"><f>"a"&amp;"b"</f><v>a&amp;b &lt;&gt; &quot;&apos; ] ]] &gt;</v></c>)"
            R"(<c r="B2" t='s' x14ac:note="1 &lt; 2 &amp; &apos;q&apos; &quot;d&quot; > 0"><v>1</v></c></row>)"),
        // White space and line ends between and inside tags; texts around elements.
        "<a\n\txmlns=\"urn:a\"\n>\n  <b  x=\"1\"\t/>text<c\n/> more\n</a\n>\n",
        // No declaration; other declarations that are plain.
        "<root/>",
        "<?xml version='1.0'?><root>x</root>",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>  <root/> \n",
        "<?xml version=\"1.0\" standalone=\"no\" ?><root/>",
        // Prefixes: declared on the element that uses them, redeclared inside, the default namespace changed
        // inside and back again, an attribute in a namespace next to one of the same local name without.
        "<p:a xmlns:p=\"urn:1\" p:x=\"1\" x=\"2\"><p:b xmlns:p=\"urn:2\" p:x=\"3\"/><p:c/></p:a>",
        "<a xmlns=\"urn:1\"><b xmlns=\"urn:2\"><c/></b><d/></a>",
        "<a xmlns:p=\"urn:1\" xmlns:q=\"urn:2\" p:x=\"1\" q:x=\"2\" xmlnsx=\"3\"/>",
        // Names of every letter a plain name allows.
        "<_a.b-c9 Z_.-0=\"v\"></_a.b-c9>",
        // Each quote inside a value the other one closes, and as an entity inside its own.
        "<a x='say \"8\"' y=\"it's\" z='&apos;' w=\"&quot;\"/>",
    };
    for (const std::string& doc : docs) {
        bool wellFormed = false;
        const std::string expected = ByLibrary(doc, &wellFormed);
        ASSERT_TRUE(wellFormed) << doc;
        for (const size_t piece : kPieces) {
            const Scanned got = ByScanner(doc, piece);
            EXPECT_EQ(got.state, PlainXml::State::Done) << doc << " in pieces of " << piece;
            EXPECT_EQ(got.log, expected) << doc << " in pieces of " << piece;
        }
    }
}

TEST(PlainXml, OtherFormsAndFaultsAreLeftToTheLibrary) {
    const std::string longTag = "<a x=\"" + std::string(PlainXml::kLongestTag, 'y') + "\"/>";
    std::string manyAttributes = "<a";
    for (int i = 0; i < 33; ++i) manyAttributes += " a" + std::to_string(i) + "=\"1\"";
    manyAttributes += "/>";
    const std::string docs[] = {
        // Well-formed, in another form than the plain one.
        Sheet(R"(<row r="1"><c r="A1"><v>1</v></c><!-- a note --><c r="B1"><v>2</v></c></row>)"),
        Sheet(R"(<row r="1"><c r="A1"><v>1</v></c><?pi x?></row>)"),
        Sheet(R"(<row r="1"><c r="A1" t="str"><v><![CDATA[x]]></v></c></row>)"),
        Sheet(R"(<row r="1"><c r="A1" t="str"><v>&#65;</v></c></row>)"),
        Sheet(R"(<row r="1"><c r="A1" t="str"><v>&#x41;</v></c></row>)"),
        Sheet(R"(<row r="&#49;"/>)"),
        Sheet("<row r=\"1\">\r\n</row>"),
        Sheet("<row\r\nr=\"1\"/>"),
        Sheet("<row r=\"1\t2\"/>"),
        Sheet("<row r=\"1\n2\"/>"),
        Sheet("<row r=\"\xc3\xa9\"/>"),
        "\xef\xbb\xbf<root/>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><root>\xe9</root>",
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?><root/>",
        "<?xml version=\"1.1\"?><root/>",
        "<?xml-stylesheet href=\"a\"?><root/>",
        "<!DOCTYPE root><root/>",
        "<!-- first --><root/>",
        "<root/><!-- last -->",
        "<a xmlns:xml=\"http://www.w3.org/XML/1998/namespace\"/>",
        longTag,
        manyAttributes,
        // Not well-formed.
        Sheet(R"(<row r="1"><c r="A1"><v>1</v></row>)"),
        Sheet(R"(<row r="1"><c r="A1" r="B1"/></row>)"),
        Sheet(R"(<row r="1"><c q:r="A1"/></row>)"),
        Sheet(R"(<q:row/>)"),
        Sheet(R"(<row r="1"><c r="A1"><v>1&bogus;</v></c></row>)"),
        Sheet(R"(<row r="1"><c r="A1"><v>a]]>b</v></c></row>)"),
        Sheet(R"(<row r="1"><c r="A1"><v>)"
              "\x01</v></c></row>"),
        Sheet(R"(<row r="1"><c r="A1"><v>)"
              "\xc0\x80</v></c></row>"),
        Sheet(R"(<row r="1"><c r="A1"><v>)"
              "\xed\xa0\x80</v></c></row>"),
        Sheet(R"(<row r="1"><c r="A1"><v>)"
              "\xef\xbf\xbe</v></c></row>"),
        Sheet(R"(<row r="1"><c r="A1"><v>)"
              "\xf5\x80\x80\x80</v></c></row>"),
        Sheet(R"(<row r="1"><c r="A1"><v>)"
              "\x80</v></c></row>"),
        Sheet(R"(<row r="1"><c r="A1"><v>)"
              "\xe2\x82</v></c></row>"),
        Sheet(R"(<row r=1/>)"),
        Sheet(R"(<row r='1"/>)"),
        Sheet(R"(<row r="1'/>)"),
        Sheet(R"(<row r="<"/>)"),
        Sheet(R"(<row r="1"s="2"/>)"),
        Sheet(R"(<row r="1" s/>)"),
        Sheet(R"(<row r="1" / >)"),
        Sheet(R"(< row/>)"),
        Sheet(R"(<p:/>)"),
        Sheet(R"(<a:b:c xmlns:a="urn:a"/>)"),
        Sheet(R"(<r)"
              "\xc3\xa9"
              R"(w/>)"),
        Sheet(R"(<row r="1"/></row>)"),
        "<a xmlns:p=\"urn:1\" xmlns:q=\"urn:1\" p:x=\"1\" q:x=\"2\"/>",
        "<a xmlns=\"urn:1\"><b xmlns=\"\"/></a>",
        "<a xmlns:p=\"\"/>",
        "<a xmlns:1p=\"urn:1\"/>",
        "<p:-a xmlns:p=\"urn:1\"/>",
        "<a xmlns:xmlns=\"urn:1\"/>",
        "<root/>text",
        "<root/><root/>",
        "text<root/>",
        "<root>",
        "<root><a></a>",
        "<root",
        "",
        "  \n",
    };
    for (const std::string& doc : docs) {
        bool wellFormed = false;
        const std::string library = ByLibrary(doc, &wellFormed);
        for (const size_t piece : kPieces) {
            const Scanned got = ByScanner(doc, piece);
            EXPECT_EQ(got.state, PlainXml::State::Irregular) << doc << " in pieces of " << piece;
            // What it handed over before it stopped is what the library hands over first, fed alike (a text
            // the pieces cut is handed over as far as it is held, by both).
            if (piece >= doc.size()) {
                EXPECT_EQ(library.substr(0, got.log.size()), got.log) << doc << " in pieces of " << piece;
            }
        }
    }
}

// Documents changed at random from plain ones (a byte changed, put in or left out, from the bytes XML
// gives a meaning to): whatever the scanner reads whole, the library reads whole, to the same events; what
// it leaves to the library, it has handed over no event of that the library would not hand over first.
TEST(PlainXml, ChangedDocumentsReadAsTheLibraryReadsThem) {
    const std::string seeds[] = {
        Sheet(
            R"(<row r="1" x14ac:dyDescent="0.25"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is>)"
            R"(<t xml:space="preserve">a &amp; b</t></is></c></row><row r="2"><c r="A2"><v>1.5</v></c></row>)"),
        "<?xml version=\"1.0\"?><p:a xmlns:p=\"urn:1\" xmlns=\"urn:2\"><b p:x='1' "
        "y=\"2\">t\xc3\xa9xt</b><p:c/></p:a>",
    };
    const std::string_view alphabet = "<>/=\"' \t\n\r&;:!?[]-x\x01\x80\xc3\xa9";
    uint64_t state = 0x9E3779B97F4A7C15u;
    const auto next = [&state](uint64_t n) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return (state >> 33) % n;
    };
    int readWhole = 0, leftToLibrary = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string doc = seeds[round % 2];
        for (int changes = 1 + static_cast<int>(next(3)); changes > 0; --changes) {
            const size_t at = next(doc.size());
            const char c = alphabet[next(alphabet.size())];
            switch (next(3)) {
                case 0:
                    doc[at] = c;
                    break;
                case 1:
                    doc.insert(doc.begin() + static_cast<std::ptrdiff_t>(at), c);
                    break;
                default:
                    doc.erase(at, 1);
                    break;
            }
        }
        bool wellFormed = false;
        const std::string library = ByLibrary(doc, &wellFormed);
        const Scanned got = ByScanner(doc, doc.size() + 1);
        if (got.state == PlainXml::State::Done) {
            ++readWhole;
            EXPECT_TRUE(wellFormed) << doc;
            EXPECT_EQ(got.log, library) << doc;
        } else {
            ++leftToLibrary;
            EXPECT_EQ(got.state, PlainXml::State::Irregular) << doc;
            EXPECT_EQ(library.substr(0, got.log.size()), got.log) << doc;
        }
    }
    // Both ways are tried many times.
    EXPECT_GT(readWhole, 200);
    EXPECT_GT(leftToLibrary, 200);
}

// A recorder that keeps an element wrapping one element of text as it is handed over, whole: "U[outer
// attributes|inner|text]".
struct WrappedRecorder final : PlainXmlSink {
    WrappedRecorder() { events.showIds = false; }
    Recorder events;
    uint32_t NameId(std::string_view full) override { return events.NameId(full); }
    void Prefix(const char* prefix) override { events.Prefix(prefix); }
    void Start(uint32_t name, const char** attributes) override { events.Start(name, attributes); }
    void End(uint32_t name) override { events.End(name); }
    void Text(std::string_view text) override { events.Text(text); }
    void WrappedText(uint32_t outer, const PlainAttribute* attributes, size_t count, uint32_t inner,
                     std::string_view text) override {
        events.Close();
        events.log += "U[" + events.Named(outer);
        for (size_t i = 0; i < count; ++i) {
            events.log += " " + std::string(attributes[i].name) + "=" + std::string(attributes[i].value);
        }
        events.log += "|" + events.Named(inner) + "|" + std::string(text) + "]";
    }
};

// The scanner fed `doc` in two pieces, cut after `cut` bytes.
Scanned ByScannerCut(const std::string& doc, size_t cut, bool units) {
    Recorder plain;
    WrappedRecorder whole;
    PlainXmlSink& sink = units ? static_cast<PlainXmlSink&>(whole) : plain;
    PlainXml scanner(sink);
    PlainXml::State state = PlainXml::State::More;
    for (const auto& [from, n] : {std::pair{size_t{0}, cut}, std::pair{cut, doc.size() - cut}}) {
        std::memcpy(scanner.InputArea(n), doc.data() + from, n);
        state = scanner.Scan(n, false);
        if (state != PlainXml::State::More) break;
    }
    if (state == PlainXml::State::More) {
        scanner.InputArea(1);
        state = scanner.Scan(0, true);
    }
    return {state, units ? whole.events.log : plain.log};
}

// An element of one element of text alone is handed over as one unit where it stands whole in the bytes
// held, and as its events where it is in any other form or a piece ends inside it after its start tag; the
// events are the library's either way, wherever the piece ends.
TEST(PlainXml, AnElementOfOneTextIsHandedOverWholeOrAsItsEvents) {
    const std::string m = "urn:m|";
    const struct {
        std::string doc;
        std::string log;  // fed whole
        size_t units;
    } cases[] = {
        // Cells of a value alone: a shared text's place, a number, an empty <v>, a text in UTF-8 with white
        // space and a ">", single quotes, and a <c> without attributes.
        {"<sheetData xmlns=\"urn:m\"><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"3\">"
         "<v>7.5</v></c><c r=\"C1\"><v></v></c><c r='D1' t=\"str\"><v>Jos\xc3\xa9 \t> x\n</v></c><c><v>2</v>"
         "</c></row></sheetData>",
         "S[" + m + "sheetData]S[" + m + "row r=1]U[" + m + "c r=A1 t=s|" + m + "v|0]U[" + m + "c r=B1 s=3|" +
             m + "v|7.5]U[" + m + "c r=C1|" + m + "v|]U[" + m + "c r=D1 t=str|" + m +
             "v|Jos\xc3\xa9 \t> x\n]U[" + m + "c|" + m + "v|2]E[" + m + "row]E[" + m + "sheetData]",
         5},
        // Other forms, as their events: an empty cell; a formula before the value; an inline text (its <is>
        // is a unit); an entity; a "]"; an attribute on <v>; white space in an end tag; two values.
        {"<sheetData xmlns=\"urn:m\"><row r=\"2\"><c r=\"A2\" s=\"1\"/><c r=\"B2\"><f>1+1</f><v>2</v></c>"
         "<c r=\"C2\" t=\"inlineStr\"><is><t>x</t></is></c><c r=\"D2\" t=\"str\"><v>a &amp; b</v></c>"
         "<c r=\"E2\" t=\"str\"><v>a]b</v></c><c r=\"F2\"><v a=\"1\">3</v></c><c r=\"G2\"><v>4</v ></c>"
         "<c r=\"H2\"><v>5</v><v>6</v></c></row></sheetData>",
         "S[" + m + "sheetData]S[" + m + "row r=2]S[" + m + "c r=A2 s=1]E[" + m + "c]S[" + m + "c r=B2]S[" +
             m + "f]T[1+1]E[" + m + "f]S[" + m + "v]T[2]E[" + m + "v]E[" + m + "c]S[" + m +
             "c r=C2 t=inlineStr]U[" + m + "is|" + m + "t|x]E[" + m + "c]S[" + m + "c r=D2 t=str]S[" + m +
             "v]T[a & b]E[" + m + "v]E[" + m + "c]S[" + m + "c r=E2 t=str]S[" + m + "v]T[a]b]E[" + m +
             "v]E[" + m + "c]S[" + m + "c r=F2]S[" + m + "v a=1]T[3]E[" + m + "v]E[" + m + "c]S[" + m +
             "c r=G2]S[" + m + "v]T[4]E[" + m + "v]E[" + m + "c]S[" + m + "c r=H2]S[" + m + "v]T[5]E[" + m +
             "v]S[" + m + "v]T[6]E[" + m + "v]E[" + m + "c]E[" + m + "row]E[" + m + "sheetData]",
         1},
        // The root element a unit, in no namespace.
        {"<?xml version=\"1.0\"?>\n<a x=\"1\"><b>text</b></a>\n", "U[a x=1|b|text]", 1},
    };
    for (const auto& c : cases) {
        bool wellFormed = false;
        const std::string library = ByLibrary(c.doc, &wellFormed);
        ASSERT_TRUE(wellFormed) << c.doc;
        const Scanned whole = ByScannerCut(c.doc, c.doc.size(), true);
        EXPECT_EQ(whole.state, PlainXml::State::Done) << c.doc;
        EXPECT_EQ(whole.log, c.log) << c.doc;
        for (size_t cut = 0; cut <= c.doc.size(); ++cut) {
            const Scanned events = ByScannerCut(c.doc, cut, false);
            EXPECT_EQ(events.state, PlainXml::State::Done) << c.doc << " cut after " << cut;
            EXPECT_EQ(events.log, library) << c.doc << " cut after " << cut;
            // At most the unit the cut falls in is handed over as its events.
            const Scanned units = ByScannerCut(c.doc, cut, true);
            size_t count = 0;
            for (size_t at = units.log.find("U["); at != std::string::npos; at = units.log.find("U[", at + 1))
                ++count;
            EXPECT_GE(count + 1, c.units) << c.doc << " cut after " << cut;
        }
    }
}

// A worksheet in another form than the plain one (a comment between cells, a character reference, a
// carriage return) reads the same cells as the plain worksheet, all of it read by the XML library.
TEST(PlainXml, AWorksheetInAnotherFormReadsTheSameCells) {
    const char* forms[] = {
        "'<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Ann</t></is></c><c r=\"B1\"><v>8.5</v></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Bo &amp; Co</t></is></c><c "
        "r=\"B2\"><v>4</v></c></row>'",
        "'<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Ann</t></is></c><c r=\"B1\"><v>8.5</v></c></row>"
        "<!-- moved --><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Bo &#38; Co</t></is></c>"
        "<c r=\"B2\"><v>4</v></c></row>'",
        "'<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Ann</t></is></c><c "
        "r=\"B1\"><v>8.5</v></c></row>\\r\\n"
        "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Bo &amp; Co</t></is></c><c "
        "r=\"B2\"><v>4</v></c></row>'",
    };
    for (const char* form : forms) {
        TempFolder tmp;
        const std::string path = tmp.File("hours.xlsx");
        ASSERT_TRUE(MakePackage(tmp, std::string("xlsx(out, rows(") + form + "))", path)) << form;
        Workbook wb(path);
        Worksheet& s = wb.Sheet(1);
        EXPECT_EQ(s.Cell("A", 1), Value("Ann")) << form;
        EXPECT_EQ(s.Cell("B", 1), Value(8.5)) << form;
        EXPECT_EQ(s.Cell("A", 2), Value("Bo & Co")) << form;
        EXPECT_EQ(s.Cell("B", 2), Value(4.0)) << form;
        EXPECT_EQ(s.LastRow(), 2) << form;
    }
}

// A part read again by the library takes from the allowance what that reading takes, and nothing of what
// the scanner's reading took: an .ods of 230 sheets of 65,537 cells (15,073,510 cells, within the count of
// 16,777,216) with a comment after its last sheet, which only the library reads, holds them all; twice
// that many cells would be past the count.
TEST(PlainXml, APartReadAgainTakesTheAllowanceOnce) {
    TempFolder tmp;
    const std::string path = tmp.File("sheets.ods");
    ASSERT_TRUE(MakePackage(
        tmp,
        R"(table = ('<table:table table:name="Week %d"><table:table-row table:number-rows-repeated="65537">'
    '<table:table-cell office:value-type="float" office:value="%d"/></table:table-row></table:table>')
ods(out, f'<office:document-content {OFFICE}><office:body><office:spreadsheet>' +
    ''.join(table % (i, i) for i in range(1, 231)) +
    '<!-- last --></office:spreadsheet></office:body></office:document-content>'))",
        path));
    try {
        Workbook wb(path);
        ASSERT_EQ(wb.SheetCount(), 230);
        Worksheet& sheet = wb.Sheet(230);
        EXPECT_EQ(sheet.LastRow(), 65537);
        EXPECT_EQ(sheet.At(65537, 1), CellValue::Number(230));
    } catch (const WorkbookError& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace zentio
