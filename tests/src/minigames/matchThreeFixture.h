// A match-three game and level in one document, loaded with both element sets and stepped by
// hand; the letters of the level's shape are the items' keys ('A' = 1, '0' key 0).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "Random.h"
#include "gf.h"
#include "gfvfs.h"
#include "matchThreeLevel.h"
#include "os.h"
#include "testPaths.h"
#include "vekMatchThreeGame.h"
#include "vekMatchThreeGameBoard.h"
#include "vekMatchThreeGameItem.h"
#include "vekMatchThreeGameTile.h"
#include "vekNodeKind.h"
#include "vekXMLExtension.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace vek::test {

class MatchThreeFixture : public testing::Test {
protected:
    static constexpr float kFrame = 0.033f;

    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("vek-m3-" + std::to_string(getpid()) + "-" +
                                    testing::UnitTest::GetInstance()->current_test_info()->name());
    xuiDocument* document = nullptr;
    vekMatchThreeGame* game = nullptr;
    vekMatchThreeGameBoard* board = nullptr;
    xuiNode* stepRoot = nullptr;  // what step() updates; the whole document when null

    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        gfLoadLibrary(kDisplayLibrary);
        ASSERT_TRUE(gfInitialize("BESTPERF"));
        gfvfsMountDirectory(L"content", os::fromUtf8(folder.string()));
        gfvfsSetDefaultMount(L"content");
        writeLevelPictures(picture());
        seedRandom(7);
    }

    void TearDown() override {
        delete document;
        gfvfsUnmount(L"content");
        gfUnloadLibrary();
        std::filesystem::remove_all(folder);
    }

    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    void writePicture(const std::string& name, int w, int h) {
        if (std::filesystem::exists(folder / name)) return;
        gfTexture* t = gfSDLCreateTexture(w, h, 32, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u);
        ASSERT_NE(t, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(t->pixels) + y * t->pitch)[x] = 0xFF7799AAu;
        std::wstring path = L"content:" + os::fromUtf8(name);
        ASSERT_TRUE(gfSDLSaveTexture(t, path.c_str()));
        gfSDLFreeTexture(t);
    }

    std::function<void(const std::string&, int, int)> picture() {
        return [this](const std::string& name, int w, int h) { writePicture(name, w, h); };
    }

    static xuiDocument* parse(const std::wstring& file) {
        xuiXMLParser parser;
        parser.registerExtension(new xuicmnXMLExtension());
        parser.registerExtension(new vekXMLExtension());
        return parser.loadDocument(file);
    }

    // A game holding the level's board, both in one document; the tuning takes its defaults.
    void loadGame(const LevelSpec& s, const std::string& gameAttributes = "tilew=\"10\" tileh=\"10\"") {
        write("game.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xui><ost:matchthreegame id=\"game\" " +
                              gameAttributes + ">" + levelBody(s, picture()) +
                              "<container id=\"match3_help_db1\"/><container id=\"match3_help_db2\"/>"
                              "</ost:matchthreegame></xui>");
        document = parse(L"game.xml");
        ASSERT_NE(document, nullptr);
        game = static_cast<vekMatchThreeGame*>(xuiNodeSearchTraversal::findFirst(document, vekKindMatchThreeGame));
        board = static_cast<vekMatchThreeGameBoard*>(xuiNodeSearchTraversal::findFirst(document, vekKindMatchThreeGameBoard));
        ASSERT_NE(game, nullptr);
        ASSERT_NE(board, nullptr);
        game->getTuning().parse("");
        game->setBoard(board);
    }

    // Set up (no tutorial), drop in, and give the items the keys the shape's letters name.
    void playBoard(const LevelSpec& s) {
        loadGame(s);
        game->setup(L"test", false, false);
        settle();
        setKeys(s.shape);
    }

    void setKeys(const std::vector<std::string>& keys) {
        for (int r = 0; r < static_cast<int>(keys.size()); ++r)
            for (int c = 0; c < static_cast<int>(keys[r].size()); ++c) {
                vekMatchThreeGameTile* t = cell(c, r);
                if (!t || !t->getItem()) continue;
                char k = keys[r][c];
                t->getItem()->setKey(k == '0' ? 0 : k - 'A' + 1);
            }
    }

    std::vector<std::string> keysOf() const {
        std::vector<std::string> out;
        for (int r = 0; r < board->getRows(); ++r) {
            std::string line;
            for (int c = 0; c < board->getCols(); ++c) {
                vekMatchThreeGameTile* t = cell(c, r);
                line += !t ? '.' : !t->getItem() ? ' ' : static_cast<char>('A' + t->getItem()->getKey() - 1);
            }
            out.push_back(line);
        }
        return out;
    }

    vekMatchThreeGameTile* cell(int col, int row) const { return board->cellOrNull(col, row); }

    void step(float dt = kFrame) { xuiUpdateTraversal(dt).traverse(stepRoot ? stepRoot : document); }

    bool itemsIdle() const {
        for (vekMatchThreeGameItem* item : board->getItems())
            if (!item->isIdle()) return false;
        return true;
    }

    // Steps until the board and its items are at rest; false when that takes too long.
    bool settle(float dt = kFrame, int maxSteps = 2000) {
        for (int i = 0; i < maxSteps; ++i) {
            if (board->getState() == vekMatchThreeGameBoard::kIdle && itemsIdle()) return true;
            step(dt);
        }
        return false;
    }

    // No cell lies in a run of three.
    bool noRuns() const {
        for (int r = 0; r < board->getRows(); ++r)
            for (int c = 0; c < board->getCols(); ++c) {
                vekMatchThreeGameTile* t = cell(c, r);
                if (!t || !t->getItem()) continue;
                int key = t->getItem()->getKey();
                if (board->rowExtent(r, key, c, true) > 1 || board->columnExtent(c, key, r, true) > 1) return false;
            }
        return true;
    }

    void givePowerUp(int col, int row, int kind, bool armed) {
        vekMatchThreeGameTile* t = cell(col, row);
        static constexpr int kTextures[] = {vekMatchThreeGameBoard::kTexPowerUpV, vekMatchThreeGameBoard::kTexPowerUpH,
                                            vekMatchThreeGameBoard::kTexPowerUpVH};
        t->setPowerUp(board->getTexture(kTextures[kind]), kind);
        if (armed) t->getItem()->arm();
    }
};

}  // namespace vek::test
