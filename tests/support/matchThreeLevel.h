// A match-three level for tests: a board drawn as rows of characters ('.' a hole, any other
// character a cell), written with small one-colour pictures: background, flash, shadows,
// markers, the scene picture, power-up sheets, sweep strips of (the line's cells + 2) frames, and
// item types "item0".. sharing one set of pictures.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vek::test {

struct LevelSpec {
    std::vector<std::string> shape;
    int types = 6;
    int tile = 10;
    int gridX = 100, gridY = 100;
    bool sweeps = true;
    int sweepFrames = 0;      // 0: the line's cells + 2
    std::string boardExtra;   // more attributes of the board
    std::string tilesExtra;   // more children of "tiles"
    bool withItemsContainer = true;
    bool normal = true;        // the board's background picture
    std::string rows, cols;    // written instead of the shape's size when not empty
    std::string scene = "test";
};

inline int rowsOf(const LevelSpec& s) { return static_cast<int>(s.shape.size()); }
inline int colsOf(const LevelSpec& s) { return s.shape.empty() ? 0 : static_cast<int>(s.shape[0].size()); }

// The textures and the board of a level; cells where the shape has no '.'. picture(name, w, h)
// writes a one-colour picture of that size.
inline std::string levelBody(const LevelSpec& s, const std::function<void(const std::string&, int, int)>& writePicture) {
    int rows = rowsOf(s), cols = colsOf(s), t = s.tile;
    int framesH = s.sweepFrames ? s.sweepFrames : cols + 2, framesV = s.sweepFrames ? s.sweepFrames : rows + 2;
    std::string h = "sweeph" + std::to_string(cols) + "_" + std::to_string(framesH) + ".png";
    std::string v = "sweepv" + std::to_string(rows) + "_" + std::to_string(framesV) + ".png";
    writePicture(h, framesH * cols * t, t);
    writePicture(v, framesV * t, rows * t);
    std::string x;
    for (const char* name : {"normal", "flash", "back", "shadow", "marker", "still", "bomb", "animated", "picture",
                             "overlay", "pv", "ph", "pvh"})
        x += "<texture id=\"tex" + std::string(name) + "\" uri=\"" + name + ".png\"/>\n";
    x += "<texture id=\"texsweeph\" uri=\"" + h + "\"/><texture id=\"texsweepv\" uri=\"" + v + "\"/>\n";
    x += "<ost:matchthreegameboard id=\"board\" rows=\"" + (s.rows.empty() ? std::to_string(rows) : s.rows) +
        "\" cols=\"" + (s.cols.empty() ? std::to_string(cols) : s.cols) +
         "\" tilex=\"" + std::to_string(s.gridX) + "\" tiley=\"" + std::to_string(s.gridY) +
         "\" " + (s.normal ? "normal=\"texnormal\" " : "") + "clearedover=\"texflash\" powerupv=\"texpv\" poweruph=\"texph\" powerupvh=\"texpvh\" " +
         s.boardExtra + ">\n";
    x += "<image id=\"minigame_" + s.scene + "\" tex=\"texpicture\" x=\"" + std::to_string(s.gridX) + "\" y=\"" +
         std::to_string(s.gridY) + "\" w=\"" + std::to_string(cols * t) + "\" h=\"" + std::to_string(rows * t) +
         "\" alpha=\"0.5\"/>\n";
    x += "<image id=\"match3overlay\" tex=\"texoverlay\"/>\n";
    std::string back, shadows, tiles;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (s.shape[r][c] == '.') continue;
            std::string at = "x=\"" + std::to_string(s.gridX + c * t) + "\" y=\"" + std::to_string(s.gridY + r * t) + "\"";
            back += "<image tex=\"texback\" " + at + "/>";
            shadows += "<image tex=\"texshadow\" " + at + "/>";
            tiles += "<ost:matchthreegametile " + at + "/>";
        }
    x += "<container id=\"backgroundtiles\">" + back + "</container>\n";
    x += "<container id=\"shadows\">" + shadows + "</container>\n";
    x += "<container id=\"tiles\">" + tiles + s.tilesExtra + "</container>\n";
    x += "<container id=\"powerups\"/>\n";
    if (s.withItemsContainer) x += "<container id=\"items\"/>\n";
    x += "<container id=\"itemtypes\">";
    for (int i = 0; i < s.types; ++i)
        x += "<ost:matchthreegameitemtype id=\"item" + std::to_string(i) +
             "\" statictex=\"texstill\" animatedtex=\"texanimated\" bombtex=\"texbomb\" w=\"10\" h=\"10\" framew=\"10\" "
             "frameh=\"10\" framedur=\"0.1\"/>";
    x += "</container>\n";
    if (s.sweeps) {
        std::string fh = "framew=\"" + std::to_string(cols * t) + "\" frameh=\"" + std::to_string(t) + "\"";
        std::string fv = "framew=\"" + std::to_string(t) + "\" frameh=\"" + std::to_string(rows * t) + "\"";
        x += "<image id=\"bombanim_left\" tex=\"texsweeph\" " + fh + " flags=\"traverse\"/>";
        x += "<image id=\"bombanim_right\" tex=\"texsweeph\" " + fh + " flags=\"traverse\"/>";
        x += "<image id=\"bombanim_up\" tex=\"texsweepv\" " + fv + " flags=\"traverse\"/>";
        x += "<image id=\"bombanim_down\" tex=\"texsweepv\" " + fv + " flags=\"traverse\"/>\n";
    }
    x += "<image id=\"tile_select1\" tex=\"texmarker\" flags=\"traverse\"/>";
    x += "<image id=\"tile_select2\" tex=\"texmarker\" flags=\"traverse\"/>\n";
    x += "</ost:matchthreegameboard>\n";
    return x;
}

// The pictures every level uses, by name and size.
inline void writeLevelPictures(const std::function<void(const std::string&, int, int)>& writePicture) {
    for (const char* name : {"normal", "flash", "back", "shadow", "marker", "still", "bomb"})
        writePicture(std::string(name) + ".png", 10, 10);
    writePicture("animated.png", 20, 10);
    writePicture("picture.png", 200, 200);
    writePicture("overlay.png", 200, 200);
    for (const char* name : {"pv", "ph", "pvh"}) writePicture(std::string(name) + ".png", 172, 86);
}

inline std::string levelFile(const LevelSpec& s, const std::function<void(const std::string&, int, int)>& writePicture) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xui>" + levelBody(s, writePicture) + "</xui>";
}

}  // namespace vek::test
