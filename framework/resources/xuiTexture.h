// One picture of the display library, shared through the library's reference count.
#pragma once

#include <cstdint>
#include <string>

#include "xuiResource.h"

struct gfTexture;

namespace vek {

class xuiTexture : public xuiResource {
public:
    // Wraps picture (may be null) and raises its count. The wrapper takes over the creator's
    // reference as well: destroying it lowers the count and then frees through the library, so
    // the creator must not free the picture itself.
    explicit xuiTexture(gfTexture* picture = nullptr);
    xuiTexture(const xuiTexture&) = delete;
    xuiTexture& operator=(const xuiTexture&) = delete;
    ~xuiTexture() override;

    gfTexture* getTexture() const { return picture; }
    // Lets go of the current picture and wraps another (may be null), raising its count.
    void wrap(gfTexture* other);
    int getWidth() const;
    int getHeight() const;
    // The alpha of the pixel at (x, y), 0..255; 0 outside the picture or without one.
    int getPixelAlpha(int x, int y) const;
    // The opacity applied when the whole texture is drawn.
    int getAlpha() const;
    void setAlpha(int alpha);

    // Makes this a 32-bit target of w x h; a picture of another size is replaced by a cleared one.
    void resize(int w, int h);

    // Where the picture came from, for the messages about one that cannot be used: the file
    // as the document names it, and the document; both empty for a picture made in play.
    void setSource(std::wstring file, std::wstring document) {
        sourceFile = std::move(file);
        sourceDocument = std::move(document);
    }
    const std::wstring& getSourceFile() const { return sourceFile; }
    const std::wstring& getSourceDocument() const { return sourceDocument; }

private:
    void release();

    gfTexture* picture = nullptr;
    std::wstring sourceFile;
    std::wstring sourceDocument;
};

}  // namespace vek
