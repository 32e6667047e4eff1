// Decoding pictures through the program's file operations, and writing them as PNG.
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfLibraryFixture.h"
#include "gfvfs.h"

namespace vek::test {
namespace {

namespace fs = std::filesystem;

// Saves, loads and damages pictures in a folder of the test's own and checks which of them become
// textures. SetUp mounts that folder as "images", so a name from path reaches the same file that a
// test writes directly through folder. useMountingCallbacks replaces the file operations with ones
// that know another prefix, while pattern and expectSamePixels let a round trip be compared pixel
// by pixel. TearDown drops the mount, then ends the base fixture, and deletes the folder last.
class gfImageFilesTest : public gfLibraryTest {
public:
    void SetUp() override {
        gfLibraryTest::SetUp();
        // The process id and the test's name keep runs that go on at the same time out of each
        // other's files.
        folder = fs::temp_directory_path() /
                 ("gf-images-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        // A static copy, because the callbacks below are plain function pointers and have no
        // fixture to ask.
        mountFolder = folder;
        gfvfsMountDirectory(L"images", folder.wstring());
    }
    void TearDown() override {
        gfvfsUnmount(L"images");
        gfLibraryTest::TearDown();
        fs::remove_all(folder);
    }

    // The program's file operations open names inside a mount, never absolute paths.
    std::wstring path(const char* name) const { return L"images:" + fs::path(name).wstring(); }

    // File operations that resolve "pictures:" against the test folder, as a mount would.
    static void useMountingCallbacks() {
        gfSDLSetCallBacksForRWOps(
            [](const wchar_t* name, const char* mode) -> void* {
                std::wstring n = name;
                const std::wstring prefix = L"pictures:";
                // Searching backwards from position 0 can match only at the very start, so this is
                // a prefix test. Any other name is answered with null, as is a file that fopen
                // cannot open.
                if (n.rfind(prefix, 0) != 0) return nullptr;
                return std::fopen((mountFolder / n.substr(prefix.size())).c_str(), mode);
            },
            [](void* f, long offset, int origin) {
                return std::fseek(static_cast<FILE*>(f), offset, origin);
            },
            [](void* buffer, long size, long count, void* f) -> long {
                // Answers the number of whole items read, as fread does, not the number of bytes.
                return std::fread(buffer, size, count, static_cast<FILE*>(f));
            },
            [](const void* buffer, long size, long count, void* f) -> long {
                return std::fwrite(buffer, size, count, static_cast<FILE*>(f));
            },
            [](void* f) { return std::fclose(static_cast<FILE*>(f)); });
    }

    static gfTexture* pattern() {
        // Alpha varies from pixel to pixel. Pixel (0, 0) has alpha 0 but blue 0x11, so colour
        // beneath full transparency has to survive too. At (4, 2) the sum is 160 + 100 = 260; the
        // unsigned shift drops the top bit and leaves alpha 4.
        gfTexture* t = solidTexture(5, 3, 0);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                pixel(t, x, y) = (static_cast<uint32_t>(40 * x + 50 * y) << 24) |
                                 (static_cast<uint32_t>(x * 50) << 16) | (y * 80 << 8) | 0x11;
        return t;
    }

    static void expectSamePixels(gfTexture* a, gfTexture* b) {
        // Sizes come first, so the loop stays inside both textures. A failed ASSERT leaves only
        // this helper, and the calling test carries on.
        ASSERT_EQ(a->width, b->width);
        ASSERT_EQ(a->height, b->height);
        for (int y = 0; y < a->height; ++y)
            for (int x = 0; x < a->width; ++x)
                ASSERT_EQ(pixel(a, x, y), pixel(b, x, y)) << x << "," << y;
    }

    fs::path folder;
    static inline fs::path mountFolder;
};

TEST_F(gfImageFilesTest, SavedPngLoadsBackWithItsAlpha) {
    gfTexture* original = pattern();
    ASSERT_EQ(gfSDLSaveTexture(original, path("pattern.png").c_str()), 1);
    gfTexture* loaded = gfSDLLoadTexture(path("pattern.png").c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->refCount, 1);
    // The opacity of the texture as a whole is separate from the alpha of its pixels and starts at
    // full.
    EXPECT_EQ(loaded->alpha, 255);
    EXPECT_EQ(loaded->aMask, gfPixelAMask);
    expectSamePixels(original, loaded);
    gfSDLFreeTexture(original);
    gfSDLFreeTexture(loaded);
}

TEST_F(gfImageFilesTest, NamesGoThroughTheRegisteredFileOperations) {
    gfTexture* original = pattern();
    // Saved through the mount before the operations are swapped, so the load that follows has to
    // find the same file by the other route.
    ASSERT_EQ(gfSDLSaveTexture(original, path("mounted.png").c_str()), 1);
    useMountingCallbacks();
    gfTexture* loaded = gfSDLLoadTexture(L"pictures:mounted.png");
    ASSERT_NE(loaded, nullptr);
    expectSamePixels(original, loaded);
    EXPECT_EQ(gfSDLLoadTexture(path("mounted.png").c_str()), nullptr)
        << "a name the operations do not open gives nothing";
    gfSDLFreeTexture(original);
    gfSDLFreeTexture(loaded);
}

TEST_F(gfImageFilesTest, JpegDecodes) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0xFF2080C0);
    // SDL_image writes straight into the folder here, so only the loading goes through the
    // library.
    ASSERT_EQ(IMG_SaveJPG(surface, (folder / "photo.jpg").c_str(), 95), 0);
    SDL_FreeSurface(surface);
    gfTexture* loaded = gfSDLLoadTexture(path("photo.jpg").c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width, 16);
    EXPECT_EQ(loaded->height, 8);
    // Taken from the middle of the picture. JPEG is lossy, hence the tolerance on green; it
    // carries no alpha, so the pixel has to come out opaque.
    uint32_t p = pixel(loaded, 8, 4);
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 0x80, 6);
    gfSDLFreeTexture(loaded);
}

TEST_F(gfImageFilesTest, UnreadableFilesGiveNoTexture) {
    gfTexture* original = pattern();
    ASSERT_EQ(gfSDLSaveTexture(original, path("whole.png").c_str()), 1);
    gfSDLFreeTexture(original);
    std::vector<char> bytes(fs::file_size(folder / "whole.png"));
    std::ifstream(folder / "whole.png", std::ios::binary).read(bytes.data(), bytes.size());
    // Half of a good file: it begins like a picture and then breaks off. These streams are
    // temporaries that close at the end of their statement, so each file is complete before it is
    // loaded.
    std::ofstream(folder / "truncated.png", std::ios::binary).write(bytes.data(), bytes.size() / 2);
    std::ofstream(folder / "noise.png", std::ios::binary) << "not a picture at all";
    // Opening the stream is enough to create a file of no bytes.
    std::ofstream(folder / "empty.png", std::ios::binary);

    for (const char* name : {"missing.png", "truncated.png", "noise.png", "empty.png"})
        EXPECT_EQ(gfSDLLoadTexture(path(name).c_str()), nullptr) << name;
    EXPECT_EQ(gfSDLLoadTexture(nullptr), nullptr);
}

// Headers that declare a picture far beyond the limit, followed by a little of what a decoder
// would read next, and formats whose header is not read: refused before any decoder allocates
// the picture.
TEST_F(gfImageFilesTest, PicturesDeclaringTooManyPixelsAreRefusedBeforeDecoding) {
    using Bytes = std::vector<uint8_t>;
    const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                       0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 8, 6, 0, 0, 0, 0x12, 0x34, 0x56, 0x78,
                       0, 0, 0, 0, 'I', 'D', 'A', 'T', 0, 0, 0, 0};
    const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0,
                        0xFF, 0xC0, 0, 17, 8, 0xFF, 0xFF, 0xFF, 0xFF, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1,
                        0xFF, 0xDA, 0, 12, 3, 1, 0, 2, 0x11, 3, 0x11, 0, 0x3F, 0};
    Bytes bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                 0xA0, 0x86, 0x01, 0, 0x60, 0x79, 0xFE, 0xFF, 1, 0, 32, 0, 0, 0, 0, 0};
    // Puts 64 zero bytes after the header, so that there is something to read past it.
    bmp.resize(54 + 64);
    const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'};
    // 60000 * 60000 is 3.6 billion pixels, asked for by a text of little more than a hundred
    // characters.
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='60000' height='60000'>"
                            "<rect width='60000' height='60000'/></svg>";
    // A small frame header, then a picture in another format that SDL_image would find first.
    Bytes disguised = {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0, 4, 0, 4, 1, 1, 0x11, 0, 0xFF, 0xFE, 0, 200};
    disguised.insert(disguised.end(), svg.begin(), svg.end());
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {{"huge.png", png},
                 {"huge.jpg", jpeg},
                 {"huge.bmp", bmp},
                 {"other.gif", gif},
                 {"drawing.svg", Bytes(svg.begin(), svg.end())},
                 {"disguised.jpg", disguised}};
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the file is fully written
        // before the load below.
        std::ofstream(folder / c.name, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(gfSDLLoadTexture(path(c.name).c_str()), nullptr) << c.name;
    }
}

TEST_F(gfImageFilesTest, APictureAtTheLimitLoadsAndOneRowMoreDoesNot) {
    // The limit is 2048 * 2048 = 4194304 pixels and still loads; one more row makes 4196352.
    // Saving has to succeed for both, as the limit concerns loading only.
    for (int rows : {2048, 2049}) {
        gfTexture* original = solidTexture(2048, rows, 0xFF336699);
        ASSERT_EQ(gfSDLSaveTexture(original, path("big.png").c_str()), 1);
        gfSDLFreeTexture(original);
        gfTexture* loaded = gfSDLLoadTexture(path("big.png").c_str());
        EXPECT_EQ(loaded != nullptr, rows == 2048) << rows << " rows";
        gfSDLFreeTexture(loaded);
    }
}

TEST_F(gfImageFilesTest, WithoutFileOperationsNothingLoadsOrSaves) {
    gfTexture* original = pattern();
    // Saved while the operations are still in place, so the file exists and the failed load below
    // can only come from their absence.
    ASSERT_EQ(gfSDLSaveTexture(original, path("there.png").c_str()), 1);
    gfSDLSetCallBacksForRWOps(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(gfSDLLoadTexture(path("there.png").c_str()), nullptr);
    EXPECT_EQ(gfSDLSaveTexture(original, path("other.png").c_str()), 0);
    EXPECT_EQ(gfSDLSaveTexture(nullptr, path("other.png").c_str()), 0);
    gfSDLFreeTexture(original);
}

}  // namespace
}  // namespace vek::test
