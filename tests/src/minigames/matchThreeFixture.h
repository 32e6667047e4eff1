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

#include "../app/appFixture.h"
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

// A test calls playBoard(), or loadGame() and its own setup, and then moves time on with step() or
// settle(). Nothing runs between these calls, so keys and power-ups set by hand stay as given
// until the next step.
class MatchThreeFixture : public AppFixture {
protected:
    static constexpr float kFrame = 0.033f;

    xuiDocument* document = nullptr;
    vekMatchThreeGame* game = nullptr;
    vekMatchThreeGameBoard* board = nullptr;
    xuiNode* stepRoot = nullptr;  // what step() updates; the whole document when null

    void SetUp() override {
        AppFixture::SetUp();
        // The pictures go in before a level is parsed, and the fixed seed makes the draws from the
        // seeded generator repeat from run to run.
        writeLevelPictures(picture());
        seedRandom(7);
    }

    void TearDown() override {
        // Game and board are nodes inside the document and go with it. A test that loaded nothing
        // deletes null, which does nothing.
        delete document;
        AppFixture::TearDown();
    }

    // Makes the callback that writes a level's pictures. A name already in the folder is left
    // alone, so loadGame() can pass the callback again after SetUp(). It holds this and must not
    // outlive the fixture.
    std::function<void(const std::string&, int, int)> picture() {
        return [this](const std::string& name, int w, int h) {
            if (!std::filesystem::exists(folder / name)) writePicture(name, w, h);
        };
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
        // The items must have landed first, because setKeys() passes over a tile that has no item
        // yet. No step follows setKeys(), so runs spelled out by the shape are still standing when
        // this returns.
        settle();
        setKeys(s.shape);
    }

    // Rows may differ in length, and a letter over a missing tile or an empty one is ignored.
    void setKeys(const std::vector<std::string>& keys) {
        for (int r = 0; r < static_cast<int>(keys.size()); ++r)
            for (int c = 0; c < static_cast<int>(keys[r].size()); ++c) {
                vekMatchThreeGameTile* t = cell(c, r);
                if (!t || !t->getItem()) continue;
                char k = keys[r][c];
                // 'C' gives 67 - 65 + 1 = 3. '0' needs its own case, as the same sum would give
                // -16.
                t->getItem()->setKey(k == '0' ? 0 : k - 'A' + 1);
            }
    }

    // The reverse of setKeys(): '.' stands for no tile and a space for a tile without an item. Key
    // 0 comes back as '@', the character before 'A', and not as '0'.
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

    // The cell must hold a tile, and an item too when armed is true. kind runs from 0 to 2; it
    // picks the picture and is also handed to the tile, so the order of kTextures has to follow
    // the board's numbering of kinds.
    void givePowerUp(int col, int row, int kind, bool armed) {
        vekMatchThreeGameTile* t = cell(col, row);
        static constexpr int kTextures[] = {vekMatchThreeGameBoard::kTexPowerUpV, vekMatchThreeGameBoard::kTexPowerUpH,
                                            vekMatchThreeGameBoard::kTexPowerUpVH};
        t->setPowerUp(board->getTexture(kTextures[kind]), kind);
        if (armed) t->getItem()->arm();
    }
};

}  // namespace vek::test
