// The nine-piece picture frame behind dialog contents: four corners, four edges tiled along
// the sides and a centre piece stretched to fill.
#pragma once

#include <array>
#include <memory>

#include "xuiControl.h"

namespace vek {

class xuiTexture;

class vekDialogImage : public xuiControl {
public:
    enum Piece { kTopLeft, kTop, kTopRight, kLeft, kCentre, kRight, kBottomLeft, kBottom, kBottomRight, kPieceCount };

    // The ids of the nine pictures in the documents, in piece order.
    static const wchar_t* pieceId(int piece);

    vekDialogImage();
    ~vekDialogImage() override;

    bool isA(int kind) const override;
    void render(xuiRenderContext* ctx) override;

    void setPiece(int piece, xuiTexture* texture);
    xuiTexture* getPiece(int piece) const;

private:
    xuiTexture* stretchCentre(int W, int H);
    void tileAcross(xuiRenderContext* ctx, xuiTexture* piece, int fromX, int span, int y, int maxHeight);
    void tileDown(xuiRenderContext* ctx, xuiTexture* piece, int fromY, int span, int x, int maxWidth);

    std::array<xuiTexture*, kPieceCount> pieces{};
    std::unique_ptr<xuiTexture> stretchedCentre;
    const xuiTexture* stretchedFrom = nullptr;  // the centre piece and frame size it was made for
    int stretchedW = 0, stretchedH = 0;
};

}  // namespace vek
