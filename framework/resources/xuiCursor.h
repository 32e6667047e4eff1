// The mouse pointer: selects one of three built-in system cursors by name and can draw a
// textured pointer that follows the mouse.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "xuiControl.h"
#include "xuiPoint.h"

struct gfCursor;

namespace vek {

class xuiTexture;

// The mouse position from the display library, (0, 0) without it.
xuiPoint getMousePosition();

class xuiCursor : public xuiControl {
public:
    static constexpr int kSystemCursorSide = 32;
    static constexpr int kBytesPerRow = kSystemCursorSide / 8;
    static constexpr int kBitmapBytes = kBytesPerRow * kSystemCursorSide;

    enum SystemCursor { kArrow = 0, kHand = 1, kIBeam = 2, kSystemCursorCount = 3 };

    // One built-in picture as the display library takes it: data and mask bits, four bytes a
    // row, the first pixel of a byte in its highest bit.
    struct Bitmap {
        std::array<uint8_t, kBitmapBytes> data{};
        std::array<uint8_t, kBitmapBytes> mask{};
        xuiPoint hotSpot;
    };

    struct Shape {
        std::wstring name;
        xuiTexture* texture = nullptr;  // not owned
        xuiPoint hotSpot;
    };

    static Bitmap systemCursorBitmap(SystemCursor which);

    // Makes the three system cursors (none without the display library).
    xuiCursor();
    xuiCursor(const xuiCursor&) = delete;
    xuiCursor& operator=(const xuiCursor&) = delete;
    ~xuiCursor() override;

    // "hand" and "ibeam" select those system cursors, any other name the arrow.
    void setShape(const std::wstring& name);
    void addShape(const std::wstring& name, const xuiPoint& hotSpot, xuiTexture* texture);

    // Follows the mouse and keeps its own rectangle dirty, so the pointer is redrawn each frame.
    void update(float dt) override;
    // Draws the textured pointer over the whole screen, never cut by dirty rectangles.
    void render(xuiRenderContext* ctx) override;

    const std::wstring& getSystemCursorName() const { return systemCursorName; }
    gfCursor* getSystemCursor(SystemCursor which) const { return systemCursors[which]; }
    int getShapeIndex() const { return shapeIndex; }
    void setShapeIndex(int index) { shapeIndex = index; }
    int getShapeCount() const { return static_cast<int>(shapes.size()); }
    const Shape* getCurrentShape() const;

private:
    std::vector<Shape> shapes;
    int shapeIndex = 0;
    std::wstring systemCursorName;
    std::array<gfCursor*, kSystemCursorCount> systemCursors{};
};

}  // namespace vek
