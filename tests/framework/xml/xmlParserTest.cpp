/*
 * Checks what the XML parser delivers to its handler, what it returns and how it explains a
 * failure. A Recorder turns the callbacks into lines of text, which the tests compare with the
 * expected list in order. Most tests write their documents and included files into a temporary
 * folder mounted as the default mount, then parse them by name; the last one parses straight from
 * memory. Later tests cover included files, exceptions thrown by handlers, and the bounds on size,
 * nesting and expansion. Events come out while the parse is still running, so a failed parse can
 * leave some behind.
 */
#include "xmlParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "../files/vfsTestFolder.h"
#include "Exception.h"
#include "gfvfs.h"
#include "gfvfsArchiveWriter.h"
#include "os.h"

namespace vek {
namespace {

// Writes every event as a line: "<name a=v>", "</name>", "'text'".
class Recorder : public xmlParser {
public:
    // Values are looked up by name through getAttribute, so the recorded lines cover that lookup
    // as well as the attribute list itself.
    void startElement(const std::wstring& name, const xmlAttributes& attributes) override {
        std::wstring line = L"<" + name;
        for (int i = 0; i < attributes.count(); ++i)
            line += L" " + std::wstring(attributes.getName(i)) + L"=" + getAttribute(attributes, attributes.getName(i), L"");
        events.push_back(line + L">");
        // Thrown only after the event is stored, so the element that caused the failure is the
        // last line recorded.
        if (name == throwOn) throw std::runtime_error("handler failed");
    }
    void endElement(const std::wstring& name) override { events.push_back(L"</" + name + L">"); }
    // Takes exactly length characters and does not look for a terminator.
    void characterData(const wchar_t* text, int length) override {
        events.push_back(L"'" + std::wstring(text, static_cast<size_t>(length)) + L"'");
    }

    std::vector<std::wstring> events;
    // Name of the element whose start makes the handler throw. Empty, as it is by default, it
    // matches no element.
    std::wstring throwOn;
};

class xmlParserFiles : public ::testing::Test {
protected:
    void SetUp() override {
        gfvfsMountDirectory(L"std", folder.wide());
        gfvfsSetDefaultMount(L"std");
    }
    void TearDown() override { gfvfsUnmount(L"std"); }

    // Overwrites doc.xml and parses it with a new Recorder, so calls within one test do not mix
    // their events. The events come back even when the parse fails; pass result to learn which it
    // was.
    std::vector<std::wstring> parse(const std::string& document, bool text = false, bool* result = nullptr) {
        folder.write("doc.xml", document);
        Recorder recorder;
        bool parsed = parseFile(L"doc.xml", recorder, text);
        if (result) *result = parsed;
        return recorder.events;
    }

    // A member, so it exists before SetUp mounts it and is removed only after TearDown has
    // unmounted it.
    test::vfsTestFolder folder;
};

using Events = std::vector<std::wstring>;

// The prefix stays part of the element name, an empty element gives both a start and an end, and
// the two UTF-8 bytes C3 A9 arrive as one character. Text may come in pieces: \"x&amp;y\" makes
// three calls, so a handler that wants the whole text has to join them. With text switched off, no
// character data is delivered.
TEST_F(xmlParserFiles, DeliversElementsAttributesAndText) {
    bool parsed = false;
    EXPECT_EQ(parse("<ost:a x='1' y=\"caf\xC3\xA9\"><b/></ost:a>", false, &parsed),
              (Events{L"<ost:a x=1 y=caf\u00E9>", L"<b>", L"</b>", L"</ost:a>"}));
    EXPECT_TRUE(parsed);
    EXPECT_EQ(parse("<a>x&amp;y</a>", true), (Events{L"<a>", L"'x'", L"'&'", L"'y'", L"</a>"}));
    EXPECT_EQ(parse("<a>x</a>", false), (Events{L"<a>", L"</a>"}));
}

// Elements read before the error have already been delivered: in \"<a><b></a>\" both starts arrive
// before the wrong end tag is found. A handler therefore must not take events as a sign of
// success; only the return value tells.
TEST_F(xmlParserFiles, FilesThatCannotBeParsed) {
    struct Case {
        const char* what;
        std::string bytes;
        bool expected;
        Events events;
    } cases[] = {
        {"empty file", "", false, {}},
        {"malformed after a start", "<a><b></a>", false, {L"<a>", L"<b>"}},
        {"two roots", "<a/><b/>", false, {L"<a>", L"</a>"}},
        {"not xml", "\x01\x02", false, {}},
    };
    for (const auto& c : cases) {
        bool parsed = true;
        EXPECT_EQ(parse(c.bytes, false, &parsed), c.events) << c.what;
        EXPECT_EQ(parsed, c.expected) << c.what;
    }
    Recorder recorder;
    EXPECT_FALSE(parseFile(L"", recorder, false));
    EXPECT_FALSE(parseFile(L"missing.xml", recorder, false));
    EXPECT_FALSE(parseFile(L"/no/such/file.xml", recorder, false));
    EXPECT_TRUE(recorder.events.empty());
}

// An absolute path skips the default mount and is opened as a file of the operating system. With
// \"std:\" in front, the same path is looked up inside the mounted folder, where it does not
// exist.
TEST_F(xmlParserFiles, AbsolutePathsAreOperatingSystemFiles) {
    test::vfsTestFolder elsewhere;
    elsewhere.write("os.xml", "<os/>");
    Recorder recorder;
    EXPECT_TRUE(parseFile(os::fromUtf8(elsewhere.file("os.xml")), recorder, false));
    EXPECT_EQ(recorder.events, (Events{L"<os>", L"</os>"}));
    EXPECT_FALSE(parseFile(L"std:" + os::fromUtf8(elsewhere.file("os.xml")), recorder, false));
}

// Names in an archive are found whatever their case: \"IN.xml\" opens the entry \"in.xml\". The
// archive is unmounted here because TearDown removes only the std mount.
TEST_F(xmlParserFiles, MissingArchiveEntryReadsAsNoFile) {
    gfvfsArchiveWriter writer;
    writer.add(L"in.xml", test::bytesOf("<in/>"));
    ASSERT_TRUE(writer.write(folder.file("a.z")));
    gfvfsMountArchive(L"archive", folder.wide() + L"/a.z");
    Recorder recorder;
    EXPECT_FALSE(parseFile(L"archive:none.xml", recorder, false));
    EXPECT_TRUE(parseFile(L"archive:IN.xml", recorder, false));
    gfvfsUnmount(L"archive");
}

// The exception reaches the caller with its own type, and not even the end of the failing element
// is delivered after it.
TEST_F(xmlParserFiles, HandlerExceptionsLeaveAfterTheParserIsFreed) {
    folder.write("doc.xml", "<a><boom/><after/></a>");
    Recorder recorder;
    recorder.throwOn = L"boom";
    EXPECT_THROW(parseFile(L"doc.xml", recorder, false), std::runtime_error);
    EXPECT_EQ(recorder.events, (Events{L"<a>", L"<boom>"}));  // nothing after the failure
}

TEST_F(xmlParserFiles, ExternalEntities) {
    folder.write("part.xml", "<part/>");
    // The entity's file refers to the entity itself, so following the reference blindly would
    // never end. The test sets no exact result, only that the parse returns with few events.
    folder.write("self.xml", "<!DOCTYPE r [<!ENTITY me SYSTEM 'again.ent'>]><r>&me;</r>");
    folder.write("again.ent", "<x>&me;</x>");
    const std::string prologue = "<!DOCTYPE r [<!ENTITY part SYSTEM 'part.xml'><!ENTITY none SYSTEM 'none.xml'>]>";
    bool parsed = false;
    EXPECT_EQ(parse(prologue + "<r>&part;&none;</r>", false, &parsed), (Events{L"<r>", L"<part>", L"</part>", L"</r>"}));
    EXPECT_TRUE(parsed) << "a missing entity file is no error";

    Recorder recorder;
    parseFile(L"self.xml", recorder, false);  // must end, whatever it yields
    EXPECT_LT(recorder.events.size(), 100u);

    // A chain of distinct includes deeper than any document needs is refused.
    std::string chain = "<!DOCTYPE r [";
    // Each file opens an x element and includes the next. The parse stops at the depth limit of
    // 16, so the events are the start of r and 16 starts of x, with no end tags: 17 in all. The
    // last file names an undeclared e40, but the parse never gets that far.
    for (int i = 0; i < 40; ++i) {
        chain += "<!ENTITY e" + std::to_string(i) + " SYSTEM 'e" + std::to_string(i) + ".ent'>";
        folder.write("e" + std::to_string(i) + ".ent", "<x>&e" + std::to_string(i + 1) + ";</x>");
    }
    EXPECT_EQ(parse(chain + "]><r>&e0;</r>", false, &parsed).size(), 1u + 16u);
    EXPECT_FALSE(parsed);

    // A handler that throws while an included file is being parsed must reach the caller just as
    // one in the main document does.
    folder.write("doc.xml", prologue + "<r>&part;</r>");
    Recorder thrower;
    thrower.throwOn = L"part";
    EXPECT_THROW(parseFile(L"doc.xml", thrower, false), std::runtime_error);
}

// An included file that is missing or malformed is no failure: the parse goes on and notes it,
// once however often it is referred to. A failed parse says why.
TEST_F(xmlParserFiles, IncludedFilesThatCannotBeReadAreNotedAndFailuresSayWhy) {
    folder.write("broken.ent", "<x>\n<y></x>");
    folder.write("good.ent", "<good/>");
    bool parsed = false;
    Recorder recorder;
    // gone is referred to twice, to show that it is noted once, and good comes after the broken
    // file, to show that later includes bring no note of their own.
    folder.write("doc.xml", "<!DOCTYPE r [<!ENTITY gone SYSTEM 'gone.ent'><!ENTITY broken SYSTEM 'broken.ent'>"
                            "<!ENTITY good SYSTEM 'good.ent'>]><r>&gone;&broken;&gone;&good;</r>");
    parsed = parseFile(L"doc.xml", recorder, false);
    EXPECT_TRUE(parsed);
    EXPECT_EQ(recorder.getNotes(), (std::vector<std::wstring>{
                                       L"includes \"gone.ent\", which is missing or empty; it is read without it",
                                       L"includes \"broken.ent\", which is not well-formed (mismatched tag at line 2); "
                                       L"what follows the error is left out"}));
    // Notes do not count as failure: the parse succeeded, so the reason stays empty.
    EXPECT_EQ(recorder.getFailure(), L"");

    struct Case {
        const char* what;
        const char* bytes;  // null: no file
        const wchar_t* failure;
    } cases[] = {
        {"no file", nullptr, L"it is missing, empty or cannot be read"},
        {"an empty file", "", L"it is missing, empty or cannot be read"},
        {"malformed", "<a>\n\n<b></a>", L"it is not well-formed (mismatched tag at line 3)"},
        {"well-formed", "<a/>", L""},
    };
    for (const Case& c : cases) {
        // Removes what the row before wrote, so that the row with null bytes really has no file.
        std::filesystem::remove(folder.file("case.xml"));
        if (c.bytes) folder.write("case.xml", c.bytes);
        // A new Recorder for each row, so that the failure and notes read below come from this
        // parse alone.
        Recorder one;
        parseFile(L"case.xml", one, false);
        EXPECT_EQ(one.getFailure(), c.failure) << c.what;
        EXPECT_TRUE(one.getNotes().empty()) << c.what;
    }
}

// An encoding the parser does not know is raised as an Exception and not returned as false.
// ADD_FAILURE runs only when the call returns, so any normal return fails the test.
TEST_F(xmlParserFiles, UnknownEncodingRaises) {
    // The document itself is always read as UTF-8; an included entity may declare its own.
    folder.write("doc.xml", "<!DOCTYPE r [<!ENTITY odd SYSTEM 'odd.ent'>]><r>&odd;</r>");
    folder.write("odd.ent", "<?xml version='1.0' encoding='x-vellmarsh'?><a/>");
    Recorder recorder;
    try {
        EXPECT_FALSE(parseFile(L"doc.xml", recorder, false));
        ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.getMessage(), L"unknown encoding");
        EXPECT_EQ(error.getLine(), 369);
    }
}

// Returns depth elements one inside the other: nested(2) is \"<a><a></a></a>\".
std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
}

// Entities of 1 KB, 10 KB, ... 1 MB, and n elements each carrying the largest in an attribute.
std::string amplifying(int elements) {
    std::string text = "<!DOCTYPE r [<!ENTITY e0 '" + std::string(1000, 'x') + "'>";
    // Each entity is ten times the one before: e0 has 1,000 characters, so e3 has 1,000,000. The
    // document holds only short references and stays near 2 KB, however much it expands to.
    for (int i = 1; i <= 3; ++i) {
        text += "<!ENTITY e" + std::to_string(i) + " '";
        for (int k = 0; k < 10; ++k) text += "&e" + std::to_string(i - 1) + ";";
        text += "'>";
    }
    text += "]><r>";
    // The expanded size is about a million characters per element: 4 elements give 4 million, 40
    // give 40 million.
    for (int i = 0; i < elements; ++i) text += "<a v='&e3;'/>";
    return text + "</r>";
}

TEST_F(xmlParserFiles, DocumentsBeyondTheBoundsAreRefusedWithAReason) {
    // Includes nesting n deep: the document includes c<n>_0, which includes c<n>_1, and so on.
    auto includes = [this](int n) {
        // The depth is part of the file names because includes(16) and includes(17) both write
        // their files while the case table is being built, before the first parse. With shared
        // names the second call would overwrite the files of the first.
        std::string tag = "c" + std::to_string(n) + "_";
        std::string doc = "<!DOCTYPE r [";
        for (int i = 0; i < n; ++i) doc += "<!ENTITY " + tag + std::to_string(i) + " SYSTEM '" + tag + std::to_string(i) + ".ent'>";
        // Each file names the next through the entity of the document's own declarations.
        for (int i = 0; i < n; ++i)
            folder.write(tag + std::to_string(i) + ".ent",
                         "<x>" + (i + 1 < n ? "&" + tag + std::to_string(i + 1) + ";" : std::string()) + "</x>");
        return doc + "]><r>&" + tag + "0;</r>";
    };
    // Six levels of external entities, each referring to the next ten times: a million leaves.
    std::string fanOut = "<!DOCTYPE r [";
    // Seven files, f0 to f6; the last holds no reference and ends the fan.
    for (int i = 0; i <= 6; ++i) {
        std::string name = "f" + std::to_string(i);
        fanOut += "<!ENTITY " + name + " SYSTEM '" + name + ".ent'>";
        // The comment makes each file about 1 KB but causes no event, so the expansion grows far
        // faster than the number of callbacks.
        std::string body = "<!--" + std::string(1000, ' ') + "--><x>";
        if (i < 6)
            for (int k = 0; k < 10; ++k) body += "&f" + std::to_string(i + 1) + ";";
        folder.write(name + ".ent", body + "</x>");
    }
    fanOut += "]><r>&f0;</r>";
    // Several rows come in pairs, one on the bound and one just past it: 100 and 101 nested
    // elements, 16 and 17 nested includes. They fix the bounds exactly, so changing a limit in the
    // parser means changing its pair here.
    struct Case {
        const char* what;
        std::string bytes;
        const wchar_t* reason;  // a part of the refusal; null when the document is fine
    } cases[] = {
        {"nested as deep as allowed", nested(100), nullptr},
        {"nested one deeper", nested(101), L"nest deeper than 100"},
        {"nested 100,000 deep", nested(100000), L"nest deeper than 100"},
        {"internal entities within the bound", amplifying(4), nullptr},
        {"internal entities beyond it", amplifying(40), L"expand"},
        {"external entities fanning out", fanOut, L"expand"},
        {"larger than the bound", "<a>" + std::string(17 << 20, ' ') + "</a>", L"larger than 16 MiB"},
        {"includes nested as deep as allowed", includes(16), nullptr},
        {"includes nested one deeper", includes(17), L"its external entities nest deeper than 16"},
    };
    for (const auto& c : cases) {
        folder.write("doc.xml", c.bytes);
        Recorder recorder;
        // The parse must succeed exactly when the row names no reason.
        EXPECT_EQ(parseFile(L"doc.xml", recorder, true), c.reason == nullptr) << c.what;
        if (c.reason)
            EXPECT_NE(recorder.getRefusal().find(c.reason), std::wstring::npos) << c.what << ": " << os::toUtf8(recorder.getRefusal());
        else
            EXPECT_EQ(recorder.getRefusal(), L"") << c.what;
        // Shows that a refusal also stops the callbacks. Fully expanded, the fan would hold
        // 1,111,111 x elements, more than two million events.
        EXPECT_LT(recorder.events.size(), 300000u) << c.what;
    }
}

// A null buffer is refused even with a length, and a real one when its length is 0. The length 4
// is that of \"<a/>\" without its terminator. The same Recorder serves all three calls, so a
// refused parse must leave it usable.
TEST(xmlParser, ParseBufferRejectsNothingToParse) {
    Recorder recorder;
    EXPECT_FALSE(parseBuffer(nullptr, 3, recorder, false));
    EXPECT_FALSE(parseBuffer("<a/>", 0, recorder, false));
    EXPECT_TRUE(parseBuffer("<a/>", 4, recorder, false));
}

}  // namespace
}  // namespace vek
