/*
 * Checks the path helpers, which split and join paths as plain text and accept both kinds of
 * slash, and the one call that touches the system by changing the current directory.
 */
#include "tamPath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "IOException.h"

namespace vek {
namespace {

TEST(tamPath, PartsOfAPath) {
    // The extension is whatever follows the last dot, even when a slash comes after it:
    // "levels\tile.v2\file" gives "v2\file". The directory keeps its final slash.
    struct Case {
        const wchar_t *path, *extension, *directory;
    } cases[] = {
        {L"scenes/scene_a.qdl", L"qdl", L"scenes/"},
        {L"levels\\tile.v2\\file", L"v2\\file", L"levels\\tile.v2\\"},
        {L"noext", L"", L""},
        {L"a.b.tgl", L"tgl", L""},
        {L"", L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tamPath::getExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(tamPath::getDirectory(c.path), c.directory) << c.path;
    }
}

TEST(tamPath, Combine) {
    EXPECT_EQ(tamPath::combine(L"folder/", L"x"), L"folder/x");
    EXPECT_EQ(tamPath::combine(L"folder\\", L"x"), L"folder\\x");
    // A backslash is added only when a folder is given that does not already end in a slash of
    // either kind.
    EXPECT_EQ(tamPath::combine(L"folder", L"x"), L"folder\\x");
    EXPECT_EQ(tamPath::combine(L"", L"x"), L"x");
}

TEST(tamPath, SetCurrentDirectory) {
    // The current directory belongs to the whole process, so it is put back before later tests
    // run.
    auto before = std::filesystem::current_path();
    tamPath::setCurrentDirectory(std::filesystem::temp_directory_path().wstring());
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(std::filesystem::temp_directory_path()));
    std::filesystem::current_path(before);
    try {
        tamPath::setCurrentDirectory(L"/no/such/folder/here");
        FAIL() << "no exception";
    } catch (const IOException& error) {
        EXPECT_EQ(error.getLine(), 83);
        EXPECT_FALSE(error.getMessage().empty());
    }
}

}  // namespace
}  // namespace vek
