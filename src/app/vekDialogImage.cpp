/*
 * Draws a picture frame of any size from nine textures handed in through setPiece. Rendering needs
 * the complete set: corners keep their own size, edges are repeated and cut to fit between them,
 * and the centre is stretched. The stretched copy is the only texture this class owns; the nine
 * pieces are held as plain pointers and are not deleted here, so they must outlive their use in
 * render.
 */
#include "vekDialogImage.h"

#include <algorithm>

#include "gf.h"
#include "vekNodeKind.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr const wchar_t* kPieceIds[vekDialogImage::kPieceCount] = {
    L"ha_diag_tleft", L"ha_diag_tmid", L"ha_diag_tright", L"ha_diag_left",  L"ha_diag_mid",
    L"ha_diag_right", L"ha_diag_bleft", L"ha_diag_bmid",  L"ha_diag_bright"};

// The frame's pieces reach past its rectangle by these margins.
constexpr int kOutsideLeft = 5;
constexpr int kOutsideTop = 6;
// The centre starts at (24, 30) and is W - 44 by H - 63 in size, so it ends 20 short of the right
// side and 33 short of the bottom, beneath the edge pieces.
constexpr int kCentreX = 24, kCentreY = 30;
constexpr int kCentreInsetW = 44, kCentreInsetH = 63;

}  // namespace

// An index out of range gives an empty string, never null.
const wchar_t* vekDialogImage::pieceId(int piece) { return piece >= 0 && piece < kPieceCount ? kPieceIds[piece] : L""; }

vekDialogImage::vekDialogImage() : xuiControl(vekKindDialogImage) {}

vekDialogImage::~vekDialogImage() = default;

bool vekDialogImage::isA(int kind) const { return answersKind(kind, vekKindDialogImage, {xuiKindControl}); }

void vekDialogImage::setPiece(int piece, xuiTexture* texture) {
    if (piece >= 0 && piece < kPieceCount) pieces[piece] = texture;
}

xuiTexture* vekDialogImage::getPiece(int piece) const { return piece >= 0 && piece < kPieceCount ? pieces[piece] : nullptr; }

void vekDialogImage::render(xuiRenderContext* ctx) {
    // With a single piece missing nothing is drawn at all, which is why the code below uses the
    // pieces unchecked.
    if (!ctx || std::any_of(pieces.begin(), pieces.end(), [](xuiTexture* t) { return !t; })) return;
    xuiRect b = bounds();
    int W = b.w, H = b.h;
    xuiTexture* tl = pieces[kTopLeft];
    xuiTexture* tr = pieces[kTopRight];
    xuiTexture* bl = pieces[kBottomLeft];
    // Everything below is placed relative to the frame's own position.
    int left = tl->getWidth() - kOutsideLeft;
    int top = tl->getHeight() - kOutsideTop;
    int spanW = W + 10 - tl->getWidth() - tr->getWidth();
    int spanH = H + 6 - tl->getHeight() - bl->getHeight();

    ctx->pushOrigin();
    ctx->translate(b.x, b.y);
    if (xuiTexture* centre = stretchCentre(W, H))
        ctx->drawTexture({0, 0, centre->getWidth(), centre->getHeight()}, centre, kCentreX, kCentreY);
    int rightX = W - (tr->getWidth() - kOutsideLeft);
    // The top and left pieces are cut so that they do not run on into the far side of a small
    // frame; the bottom and right ones keep their full thickness.
    tileAcross(ctx, pieces[kTop], left, spanW, -kOutsideTop, top + spanH);
    tileAcross(ctx, pieces[kBottom], left, spanW, H - pieces[kBottom]->getHeight(),
               pieces[kBottom]->getHeight());
    tileDown(ctx, pieces[kLeft], top, spanH, -kOutsideLeft, left + spanW);
    tileDown(ctx, pieces[kRight], top, spanH, rightX, pieces[kRight]->getWidth());
    auto whole = [&](xuiTexture* t, int x, int y) { ctx->drawTexture({0, 0, t->getWidth(), t->getHeight()}, t, x, y); };
    // Corners come last and so cover the ends of the edges.
    whole(tl, -kOutsideLeft, -kOutsideTop);
    whole(tr, rightX, -kOutsideTop);
    whole(bl, -kOutsideLeft, H - bl->getHeight());
    whole(pieces[kBottomRight], rightX, H - bl->getHeight());
    ctx->popOrigin();
}

// Stretching the centre costs a pass over every pixel of the dialog, and a dialog is drawn again
// for each rectangle repainted over it (a label fading in, a score counting): the stretched
// centre is kept while the frame's size and centre piece stay the same.
xuiTexture* vekDialogImage::stretchCentre(int W, int H) {
    xuiTexture* centre = pieces[kCentre];
    // The piece is compared by pointer, so new pixels in the same texture go unnoticed. A failed
    // stretch leaves nothing stored and is tried again on the next call.
    if (stretchedCentre && stretchedFrom == centre && stretchedW == W && stretchedH == H) return stretchedCentre.get();
    stretchedCentre.reset();
    stretchedFrom = centre;
    stretchedW = W;
    stretchedH = H;
    // A frame of 44 by 63 or less has no room for a centre; render then draws the edges and
    // corners alone.
    if (centre->getWidth() <= 0 || centre->getHeight() <= 0 || W <= kCentreInsetW || H <= kCentreInsetH) return nullptr;
    // For W = 300 and a centre 64 wide, sx is 256 / 64 = 4.
    float sx = static_cast<float>(W - kCentreInsetW) / static_cast<float>(centre->getWidth());
    float sy = static_cast<float>(H - kCentreInsetH) / static_cast<float>(centre->getHeight());
    if (gfTexture* scaled = gfSDLScaleTexture(centre->getTexture(), sx, sy, 1))
        stretchedCentre = std::make_unique<xuiTexture>(scaled);
    return stretchedCentre.get();
}

void vekDialogImage::tileAcross(xuiRenderContext* ctx, xuiTexture* piece, int fromX, int span, int y, int maxHeight) {
    int pieceW = piece->getWidth();
    // A width of zero would keep the loop below from ever advancing.
    if (pieceW <= 0) return;
    int h = std::min(piece->getHeight(), maxHeight);
    // The last tile is cut to what is left: a span of 230 with pieces 100 wide gives 100, 100 and
    // 30. A span of zero or less draws nothing.
    for (int x = 0; x < span; x += pieceW)
        ctx->drawTexture({0, 0, std::min(pieceW, span - x), h}, piece, fromX + x, y);
}

// The same tiling turned downwards: height is cut at the end of the span, width by maxWidth.
void vekDialogImage::tileDown(xuiRenderContext* ctx, xuiTexture* piece, int fromY, int span, int x, int maxWidth) {
    int pieceH = piece->getHeight();
    if (pieceH <= 0) return;
    int w = std::min(piece->getWidth(), maxWidth);
    for (int y = 0; y < span; y += pieceH)
        ctx->drawTexture({0, 0, w, std::min(pieceH, span - y)}, piece, x, fromY + y);
}

}  // namespace vek
