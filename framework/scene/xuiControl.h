// The root of everything with a rectangle on screen: bounds, invalidation and its own dirty list.
#pragma once

#include "xuiNode.h"
#include "xuiPoint.h"
#include "xuiRect.h"
#include "xuiRectList.h"

namespace vek {

class xuiDocument;
class xuiRenderContext;
struct xuiEvent;

class xuiControl : public xuiNode {
public:
    explicit xuiControl(int kind = xuiKindControl);
    // A copy has an empty id and no dirty rectangles.
    xuiControl(const xuiControl& other);
    // Copies bounds, document and switches; keeps this node's kind, parent, flags and id.
    xuiControl& operator=(const xuiControl& other);
    ~xuiControl() override;

    void onFlagsChanged(int flags) override;

    // Bounds relative to the nearest container; absolute adds every container ancestor.
    virtual void getBounds(xuiRect* out, bool absolute);
    virtual void setBounds(int x, int y, int w, int h, bool notify);
    virtual void update(float dt);
    // Called once per dirty rectangle, with the clip already narrowed to it.
    virtual void render(xuiRenderContext* ctx);
    // Answers true when the event was consumed; positions are in the parent container's space.
    virtual bool handleEvent(const xuiEvent* ev);
    virtual void onBoundsChanged(int x, int y, int w, int h);

    xuiRect bounds();
    xuiRect absoluteBounds();
    const xuiRect& lastAbsoluteBounds() const { return absolute; }
    void setPosition(int newX, int newY);
    void setPosition(const xuiPoint& p) { setPosition(p.x, p.y); }
    void notifyBoundsChanged();

    // The sum of the positions of every container above this node: parent space -> screen.
    xuiPoint containerOffset() const { return containerOffsetOf(this); }
    // The same for any node; each sum stays inside the coordinate range that rectangles hold.
    static xuiPoint containerOffsetOf(const xuiNode* node);
    // a + b held to that range.
    static xuiPoint offsetSum(const xuiPoint& a, int32_t dx, int32_t dy);
    xuiDocument* findDocument();
    xuiDocument* getDocument() const { return document; }

    // r in parent coordinates; adds its part inside the bounds to the document's invalid region.
    void invalidateRect(const xuiRect& r);
    void invalidate() { invalidateRect(bounds()); }

    // region in parent coordinates; keeps the parts inside the bounds for this frame's drawing.
    void addDirtyRegion(const xuiRectList& region);
    void renderDirtyRects(xuiRenderContext* ctx);
    void clearDirtyRects() { dirty.clear(); }
    const xuiRectList& getDirtyRects() const { return dirty; }

    bool getClip() const { return clip; }
    void setClip(bool on) { clip = on; }
    bool getAutoInvalidate() const { return autoInvalidate; }
    void setAutoInvalidate(bool on) { autoInvalidate = on; }

protected:
    int32_t x = 0, y = 0, w = 0, h = 0;
    xuiRect absolute;
    xuiRectList dirty;
    xuiDocument* document = nullptr;
    bool clip = true;
    bool autoInvalidate = true;
};

}  // namespace vek
