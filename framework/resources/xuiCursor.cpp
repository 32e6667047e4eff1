/*
 * Provides the mouse pointer in two forms: system cursors built from text pictures, and custom
 * shapes drawn as textures. The constructor converts each picture into two bit planes and hands
 * them to the display library, and the destructor frees the resulting cursors. setShape picks a
 * system cursor by name, while addShape extends the list that getCurrentShape reads. For a custom
 * shape, update places the control under the mouse and marks areas dirty, and render draws the
 * texture there.
 */
#include "xuiCursor.h"

#include "gf.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {

namespace {

// The built-in pictures: X is black, a full stop white, anything else transparent. Rows not
// listed are blank.
constexpr const char* kArrowPicture[] = {
    "X",
    "XX",
    "X.X",
    "X..X",
    "X...X",
    "X....X",
    "X.....X",
    "X......X",
    "X.......X",
    "X........X",
    "X.........X",
    "X......XXXXX",
    "X...X..X",
    "X..XX..X",
    "X.X  X..X",
    "XX   X..X",
    "X     X..X",
    "      X..X",
    "       X..X",
    "       X..X",
    "        XX",
};
constexpr const char* kHandPicture[] = {
    "      XX",
    "     X..X",
    "     X..X",
    "     X..X",
    "     X..X",
    "     X..XXX",
    "     X..X..XXX",
    "     X..X..X..XX",
    "     X..X..X..X.X",
    " XXX X..X..X..X..X",
    " X..XX........X..X",
    " X...X...........X",
    "  X..X...........X",
    "   X.X...........X",
    "   X.............X",
    "    X............X",
    "    X...........X",
    "     X..........X",
    "     X..........X",
    "      X........X",
    "      X........X",
    "      XXXXXXXXXX",
};
// Row 0 is blank and rows 1 to 27 are drawn, so the hot spot's row 14 is the middle of the beam.
constexpr const char* kIBeamPicture[] = {
    "",
    " XXXX  XXXX",
    " X...XX...X",
    " XXXX..XXXX",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    " XXXX..XXXX",
    " X...XX...X",
    " XXXX  XXXX",
};

struct Picture {
    const char* const* rows;
    int rowCount;
    xuiPoint hotSpot;
};

// N is deduced from the array, so the row count follows when a picture gains or loses rows.
template <int N>
constexpr Picture pictureOf(const char* const (&rows)[N], int hotX, int hotY) {
    return {rows, N, {hotX, hotY}};
}

// Indexed by SystemCursor, so the order here must match that enum.
const Picture kPictures[xuiCursor::kSystemCursorCount] = {
    pictureOf(kArrowPicture, 0, 0),
    pictureOf(kHandPicture, 6, 0),
    pictureOf(kIBeamPicture, 6, 14),
};

}  // namespace

xuiPoint getMousePosition() {
    xuiPoint p;
    gfSDLGetMouseState(&p.x, &p.y);
    return p;
}

xuiCursor::Bitmap xuiCursor::systemCursorBitmap(SystemCursor which) {
    const Picture& picture = kPictures[which];
    Bitmap bitmap;
    bitmap.hotSpot = picture.hotSpot;
    for (int row = 0; row < picture.rowCount && row < kSystemCursorSide; ++row) {
        const char* text = picture.rows[row];
        for (int column = 0; column < kSystemCursorSide && text[column] != '\0'; ++column) {
            const int byte = row * kBytesPerRow + column / 8;
            // The leftmost pixel is the highest bit of its byte: column 10 falls in the row's byte
            // 1 with bit 0x80 >> 2 = 0x20.
            const uint8_t bit = static_cast<uint8_t>(0x80u >> (column % 8));
            // Black sets both planes, white sets the mask alone, and a transparent pixel sets
            // neither, which relies on a new Bitmap starting with zeroed planes.
            if (text[column] == 'X') {
                bitmap.data[byte] |= bit;
                bitmap.mask[byte] |= bit;
            } else if (text[column] == '.') {
                bitmap.mask[byte] |= bit;
            }
        }
    }
    return bitmap;
}

xuiCursor::xuiCursor() : xuiControl(xuiKindCursor) {
    for (int i = 0; i < kSystemCursorCount; ++i) {
        Bitmap bitmap = systemCursorBitmap(static_cast<SystemCursor>(i));
        systemCursors[i] =
            gfSDLCreateCursor(bitmap.data.data(), bitmap.mask.data(), kSystemCursorSide,
                              kSystemCursorSide, bitmap.hotSpot.x, bitmap.hotSpot.y);
    }
}

xuiCursor::~xuiCursor() {
    for (gfCursor* cursor : systemCursors)
        if (cursor) gfSDLFreeCursor(cursor);
}

void xuiCursor::setShape(const std::wstring& name) {
    systemCursorName = name;
    // Any other name, the empty one included, selects the arrow.
    SystemCursor which = name == L"hand" ? kHand : name == L"ibeam" ? kIBeam : kArrow;
    gfSDLSetCursor(systemCursors[which]);
}

void xuiCursor::addShape(const std::wstring& name, const xuiPoint& hotSpot, xuiTexture* texture) {
    shapes.push_back({name, texture, hotSpot});
    if (!systemCursorName.empty()) setShape(systemCursorName);
}

// Null means that no custom shape is selected: update then uses the plain mouse position and
// render draws nothing.
const xuiCursor::Shape* xuiCursor::getCurrentShape() const {
    if (shapeIndex < 0 || shapeIndex >= getShapeCount()) return nullptr;
    return &shapes[shapeIndex];
}

void xuiCursor::update(float) {
    xuiPoint p = getMousePosition();
    if (const Shape* shape = getCurrentShape()) {
        // The hot spot, not the corner, must sit on the mouse: with the mouse at (100, 50) and a
        // hot spot of (6, 0) the control goes to (94, 50).
        p.x -= shape->hotSpot.x;
        p.y -= shape->hotSpot.y;
    }
    // Taken before x and y change, because the area being left must be repainted too.
    const xuiRect before = bounds();
    if (p.x != x || p.y != y) {
        invalidateRect(before);
        x = p.x;
        y = p.y;
        notifyBoundsChanged();
        invalidate();
    }
    xuiRectList region;
    // The old rectangle is reported on every update, even when the mouse has not moved.
    region.addRect(before);
    addDirtyRegion(region);
}

void xuiCursor::render(xuiRenderContext* ctx) {
    const Shape* shape = getCurrentShape();
    if (!ctx || !shape || !shape->texture) return;
    // The clip is widened to the whole screen so that a container's clip does not cut the pointer;
    // the pop restores the caller's clip.
    ctx->pushClip();
    ctx->setClip(kScreenRect);
    ctx->drawTexture({0, 0, shape->texture->getWidth(), shape->texture->getHeight()},
                     shape->texture, x, y);
    ctx->popClip();
}

}  // namespace vek
