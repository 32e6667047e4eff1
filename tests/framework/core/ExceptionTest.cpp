/*
 * Checks the exception classes through the text they build: toString() puts message, file and line
 * into one sentence, and getMessage() gives the bare message. The subclasses are built with a
 * message, with an error number or with neither, and their texts share one form. Nothing is thrown
 * here; the objects are built directly, so file names and line numbers are plain sample values.
 */
#include <gtest/gtest.h>

#include "ArgumentException.h"
#include "ArgumentNullException.h"
#include "Exception.h"
#include "IOException.h"
#include "NullException.h"
#include "OutOfMemoryException.h"
#include "Win32Exception.h"

#include <cerrno>
#include <cstring>

namespace vek {
namespace {

TEST(Exception, TextNamesMessageFileAndLine) {
    Exception e(L"gf.cpp", 282, L"unable to load library");
    EXPECT_EQ(e.toString(), L"Exception : 'unable to load library' in gf.cpp line 282");
}

TEST(Exception, LongFileNameIsCompactedToTwentyNineCharacters) {
    // The name has 55 characters, so it must be shortened; the checks ask that the last path part
    // survives whole beside the dots.
    const wchar_t* file = L"framework/resources/someverylongfoldername/xuiImage.cpp";
    Exception e(file, 7, L"m");
    std::wstring text = e.toString();
    // Adding 4 skips " in " itself, so the cut runs from the first character of the file name up
    // to " line ".
    size_t from = text.find(L" in ") + 4;
    size_t to = text.find(L" line ");
    std::wstring shown = text.substr(from, to - from);
    EXPECT_LE(shown.size(), 29u);
    EXPECT_NE(shown.find(L"..."), std::wstring::npos);
    EXPECT_NE(shown.find(L"xuiImage.cpp"), std::wstring::npos);
}

TEST(Exception, EverySubclassTextBeginsWithTheWordException) {
    IOException io(L"gfvfs.cpp", 214, L"missing.png");
    NullException null(L"a.cpp", 1, L"null");
    ArgumentNullException argNull(L"a.cpp", 2, L"arg");
    ArgumentException arg(L"a.cpp", 3, L"bad");
    OutOfMemoryException memory(L"gfvfs.cpp", 210);
    Win32Exception system(L"main.cpp", 98, ENOENT);
    const Exception* all[] = {&io, &null, &argNull, &arg, &memory, &system};
    // rfind with position 0 can match only at the very start, which makes this a begins-with test.
    for (const Exception* e : all) EXPECT_EQ(e->toString().rfind(L"Exception : '", 0), 0u);
    EXPECT_EQ(memory.toString(), L"Exception : 'Out of memory!' in gfvfs.cpp line 210");
    EXPECT_STREQ(io.getClassName(), L"IOException");
    EXPECT_STREQ(memory.getClassName(), L"OutOfMemoryException");
}

TEST(Exception, ErrorNumbersGiveTheSystemText) {
    IOException io(L"f.cpp", 1, ENOENT);
    Win32Exception system(L"f.cpp", 1, EACCES);
    EXPECT_EQ(io.getMessage(), L"No such file or directory");
    EXPECT_EQ(system.getMessage(), L"Permission denied");
    // The constructor without a message or number takes its text from errno, so errno is set right
    // before it.
    errno = ENOENT;
    EXPECT_EQ(IOException(L"f.cpp", 1).getMessage(), L"No such file or directory");
}

TEST(Exception, CopiesKeepEveryField) {
    Exception original(L"x.cpp", 5, L"text");
    Exception copy = original;
    EXPECT_EQ(copy.toString(), original.toString());
    EXPECT_EQ(copy.getFile(), original.getFile());
}

}  // namespace
}  // namespace vek
