/*
 * Shows short-lived text that drifts and fades, using a template node that spawn copies for each
 * pop-up. The first render shifts a copy's lines onto the screen, because measuring text needs a
 * render context, and drifting waits for that. update then moves and fades the lines until the
 * lifetime runs out, when expire hides the copy and defers its removal and deletion. A count
 * shared by all instances tracks the active copies.
 */
#include "vekFloatingPoints.h"

#include <algorithm>

#include "vekNodeKind.h"
#include "vekTreeChanges.h"
#include "xuiContainer.h"
#include "xuiGroup.h"
#include "xuiRenderContext.h"

namespace vek {

namespace {

// spawn raises the count, and either expire or the destructor lowers it. expire clears active, so
// the destructor does not count the same copy twice.
int& live() {
    static int count = 0;
    return count;
}

constexpr int kRepaintSlack = 10;


}  // namespace

vekFloatingPoints::vekFloatingPoints() : xuiControl(vekKindFloatingPoints) {
    for (xuiLabel& label : lines) {
        label.setAutoInvalidate(false);
        label.setHAlign(xuiAlignLeft);
        label.setVAlign(xuiVAlignMiddle);
    }
}

// Fields are copied by name, so one added to the class must be added here too, or copies start
// with its default.
vekFloatingPoints::vekFloatingPoints(const vekFloatingPoints& other)
    : xuiControl(other),
      lifetime(other.lifetime),
      direction(other.direction),
      active(other.active),
      lineCount(other.lineCount),
      placed(other.placed),
      shiftX(other.shiftX),
      shiftY(other.shiftY),
      lines(other.lines) {}

vekFloatingPoints::~vekFloatingPoints() {
    // expire defers a lambda that holds this pointer, and the node may be deleted by other means
    // before that lambda runs.
    vekTreeChanges::forget(this);
    // A pop-up that goes with its document before its time is up is no longer live either.
    if (active) --live();
}

bool vekFloatingPoints::isA(int kind) const { return answersKind(kind, vekKindFloatingPoints, {xuiKindControl}); }

int vekFloatingPoints::liveCount() { return live(); }

void vekFloatingPoints::setLine(int index, int lx, int ly, int lw, int lh) {
    lines[clampIndex(index)].setBounds(lx, ly, lw, lh, true);
}

void vekFloatingPoints::setLineText(int index, const std::wstring& text) { lines[clampIndex(index)].setCaption(text); }

void vekFloatingPoints::setFont(xuiFont* font) {
    for (xuiLabel& label : lines) label.setFont(font);
}

// Returns null, with the count unchanged, when the copy cannot be added to the parent. A copy
// deletes itself after its lifetime, so a caller must not keep the pointer beyond that.
vekFloatingPoints* vekFloatingPoints::spawn(float seconds, int count) {
    auto* copy = new vekFloatingPoints(*this);
    if (!vekTreeChanges::addToParent(parent, copy)) {
        delete copy;
        return nullptr;
    }
    copy->lifetime = seconds;
    copy->direction = kUp;
    copy->lineCount = std::clamp(count, 1, kLineCount);
    for (int i = 0; i < copy->lineCount; ++i) {
        copy->lines[i].setAlpha(1.0f);
        copy->lines[i].changeFlags(xuiFlagUpdate | xuiFlagRender, true);
    }
    copy->active = true;
    copy->placed = false;
    copy->shiftX = copy->shiftY = 0;
    // A template sits hidden in the document; its copies are drawn and updated, never hit.
    copy->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
    copy->changeFlags(xuiFlagEvents, false);
    copy->setBounds(0, 0, kScreenWidth, kScreenHeight, true);
    copy->invalidate();
    ++live();
    return copy;
}

void vekFloatingPoints::suspend(bool freeze, bool renderOnly) {
    int bit = renderOnly ? xuiFlagRender : xuiFlagUpdate;
    // Thawing is refused for an inactive node, so a template or an expired copy is not switched on
    // by it.
    if (!freeze && !active) return;
    changeFlags(bit, !freeze);
    for (xuiLabel& label : lines) label.changeFlags(bit, !freeze);
    invalidate();
}

void vekFloatingPoints::keepOnScreen(xuiRenderContext* ctx) {
    xuiRect block;
    xuiFont* previous = ctx->getFont();
    for (int i = 0; i < lineCount; ++i) {
        int width = 0, height = 0;
        ctx->setFont(lines[i].getFont());
        if (lines[i].getFont()) ctx->measureText(lines[i].getCaption(), &width, &height);
        xuiRect b = lines[i].bounds();
        block.unite({b.x, b.y, std::max(width, 1), std::max(height, 1)});
    }
    ctx->setFont(previous);
    xuiRect area = bounds();
    if (block.right() > area.right()) shiftX = area.right() - block.right();
    if (block.bottom() > area.bottom()) shiftY = area.bottom() - block.bottom();
    // Left and top are tested last and win when the block is too large. With a screen from 0 to
    // 800 and a block from 10 to 910, shiftX is first -110, which would put the left edge at -100,
    // and then becomes -10.
    if (block.x + shiftX < area.x) shiftX = area.x - block.x;
    if (block.y + shiftY < area.y) shiftY = area.y - block.y;
    for (xuiLabel& label : lines) {
        xuiRect b = label.bounds();
        label.setBounds(b.x + shiftX, b.y + shiftY, b.w, b.h, false);
    }
    placed = true;
    invalidate();
}

void vekFloatingPoints::render(xuiRenderContext* ctx) {
    if (!ctx || !active) return;
    if (!placed) keepOnScreen(ctx);
    for (int i = 0; i < lineCount; ++i) lines[i].render(ctx);
}

void vekFloatingPoints::drift() {
    // The step is per update and not scaled by dt, so the speed follows the update rate.
    int dy = direction == kUp ? -kDriftPixels : (direction == kDown ? kDriftPixels : 0);
    for (int i = 0; i < lineCount; ++i) {
        xuiRect b = lines[i].bounds();
        invalidateRect({b.x, b.y - kRepaintSlack / 2, b.w, b.h + kRepaintSlack});
        lines[i].setBounds(b.x, b.y + dy, b.w, b.h, false);
        invalidateRect({b.x, b.y + dy - kRepaintSlack / 2, b.w, b.h + kRepaintSlack});
    }
}

void vekFloatingPoints::update(float dt) {
    if (!active) return;
    if (placed) drift();
    lifetime -= dt;
    if (lifetime < 0.0f) {
        expire();
        return;
    }
    // With 1 second left and steps of 0.25, the remaining time is 0.75, 0.5 and 0.25, and alpha
    // goes from 1 to 0.67, 0.33 and 0.
    for (int i = 0; i < lineCount; ++i) {
        float a = lines[i].getAlpha();
        // Linear to nothing at the end; a lifetime that has just run out leaves nothing.
        lines[i].setAlpha(lifetime > 0.0f ? std::max(a - a * dt / lifetime, 0.0f) : 0.0f);
    }
}

void vekFloatingPoints::expire() {
    --live();
    active = false;
    for (xuiLabel& label : lines) {
        label.setAlpha(0.0f);
        label.changeFlags(xuiFlagUpdate | xuiFlagRender, false);
    }
    invalidate();
    changeFlags(xuiFlagUpdate | xuiFlagRender, false);
    // Deferred because expire runs inside this node's own update, and the object must outlive that
    // call. It leaves the parent before it is deleted, so the parent keeps no dangling child.
    vekTreeChanges::defer(this, [this] {
        vekTreeChanges::removeFromParent(this);
        delete this;
    });
}

}  // namespace vek
