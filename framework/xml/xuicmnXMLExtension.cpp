/*
 * Builds nodes for the named interface elements and copies each element's attributes onto them.
 * Both a new node and an element's kind number come from a table lookup by local name;
 * applyAttributes then picks one reader for a node, and that reader acts in one of the two passes.
 * The readers share the small attribute helpers below and turn ids into nodes through the cache,
 * passing null on when an id leads to no node of the right class. State is carried between
 * elements by currentCursor and currentMusicPlayer: a shape or track joins the one read last, so a
 * cursor must be read before its shapes and a player before its tracks.
 */
#include "xuicmnXMLExtension.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Random.h"
#include "gf.h"
#include "gfvfs.h"
#include "xuiButton.h"
#include "xuiCharInfo.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiAudioStream.h"
#include "xuiCursorShape.h"
#include "xuiDocument.h"
#include "xuiFont.h"
#include "xuiFrame.h"
#include "xuiGroup.h"
#include "xuiImage.h"
#include "xuiKern.h"
#include "xuiLabel.h"
#include "xuiMusicPlayer.h"
#include "xuiMusicTrack.h"
#include "xuiSFX.h"
#include "xuiSlider.h"
#include "xuiTexture.h"
#include "xuiUse.h"
#include "xuiXMLNodeCache.h"
#include "xuiXMLParser.h"

namespace vek {

namespace {

// Whether the file can be opened at all, through the same file system the display library reads it by.
bool fileExists(const wchar_t* path) {
    // Opens and closes without reading, so the answer is also false for a file that is there but
    // cannot be opened.
    void* file = gfvfsOpen(path, "rb");
    if (!file) return false;
    gfvfsClose(file);
    return true;
}

// Pass 0 runs at the element's start, pass 1 over the finished tree.
constexpr int kStartPass = 0;
constexpr int kFinishPass = 1;
// The traverse bit is not among these, so clearing them leaves it as it was.
constexpr int kResourceFlagsCleared = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;
constexpr int kMaxChannel = 255;

std::wstring text(const xmlAttributes& a, const wchar_t* name, const wchar_t* fallback = L"") {
    return getAttribute(a, name, fallback);
}

// Lets a reader tell an absent attribute from one that reads as 0, and so leave the node's present
// setting alone when nothing was given.
bool has(const xmlAttributes& a, const wchar_t* name) { return hasAttribute(a, name); }

// Whether the value (resolved, "" when absent) is exactly that word; no string is made for it.
bool is(const xmlAttributes& a, const wchar_t* name, const wchar_t* word) {
    return std::wcscmp(getAttribute(a, name, L""), word) == 0;
}

// An absent attribute takes the fallback text through the same parser, so without a fallback it
// reads as 0.
int integer(const xmlAttributes& a, const wchar_t* name, const wchar_t* fallback = L"") {
    return xuiXMLParser::parseInteger(getAttribute(a, name, fallback));
}

// NaN, the infinities and numbers beyond a float's range read as the fallback does: no reader
// makes sense of them, and they would poison every sum they enter.
float number(const xmlAttributes& a, const wchar_t* name, const wchar_t* fallback = L"") {
    // Text that is no number converts to 0, which is finite and therefore returned; the fallback
    // does not step in for it. With fallback "1", an absent attribute gives 1, "nan" gives 1 and
    // "abc" gives 0.
    auto value = static_cast<float>(std::wcstod(getAttribute(a, name, fallback), nullptr));
    if (std::isfinite(value)) return value;
    // The fallback is text as well and goes through the same check, so the result is finite
    // whatever a caller passes.
    value = static_cast<float>(std::wcstod(fallback, nullptr));
    return std::isfinite(value) ? value : 0.0f;
}

// The first character of the value, 0 for an empty one.
wchar_t character(const xmlAttributes& a, const wchar_t* name) {
    const wchar_t* value = getAttribute(a, name, L"");
    return value[0];
}

// The node the value names when it passes the kind test for kind and is of class T.
template <class T>
T* reference(xuiXMLNodeCache* cache, const xmlAttributes& a, const wchar_t* name, int kind) {
    // Without a cache every reference resolves to null, and the reader goes on with its plain
    // attributes.
    if (!cache) return nullptr;
    xuiNode* node = cache->find(getAttribute(a, name, L""));
    // Both tests must hold: the kind number filters first, and the cast then yields null if the
    // object is not really a T. An id naming a node of the wrong kind thus ends the same way as an
    // unknown id.
    return node && node->isA(kind) ? dynamic_cast<T*>(node) : nullptr;
}

xuiTexture* texture(xuiXMLNodeCache* cache, const xmlAttributes& a, const wchar_t* name) {
    return reference<xuiTexture>(cache, a, name, xuiKindTexture);
}

xuiFont* font(xuiXMLNodeCache* cache, const xmlAttributes& a, const wchar_t* name) {
    return reference<xuiFont>(cache, a, name, xuiKindFont);
}

xuiSFX* sound(xuiXMLNodeCache* cache, const xmlAttributes& a, const wchar_t* name) {
    return reference<xuiSFX>(cache, a, name, xuiKindSFX);
}

// A missing texture counts as 0 by 0, so callers can measure optional textures without testing
// them first.
int widthOf(const xuiTexture* t) { return t ? t->getWidth() : 0; }
int heightOf(const xuiTexture* t) { return t ? t->getHeight() : 0; }

struct Size {
    int w = 0, h = 0;
};

// Width and height are maximised separately and may come from different textures: 100x20 and 80x40
// give 100x40, large enough for either. With nothing but nulls the result is 0x0.
Size largestOf(std::initializer_list<const xuiTexture*> textures) {
    Size size;
    for (const xuiTexture* t : textures) {
        size.w = std::max(size.w, widthOf(t));
        size.h = std::max(size.h, heightOf(t));
    }
    return size;
}

// Colour numbers come straight from the document and may be out of range: 300 becomes 255 and -5
// becomes 0.
int clampChannel(int value) { return std::clamp(value, 0, kMaxChannel); }

// The kind tests that choose a node's reader, in the order they are asked (the first that holds
// wins), with the pass the reader acts in. Labels, fonts and textures are read at the element's
// start, so what they name must come earlier in the document; the rest may refer forward.
struct ReaderChoice {
    int kind;
    int pass;
};

// Equals neither pass number, so an entry carrying it matches its node, ends the search and has
// nothing read.
constexpr int kNoPass = -1;

// Because the first match wins, a node that answers to two of these kinds is read as the earlier
// one; moving an entry can change which reader such a node gets. A new kind needs an entry here
// and a case in applyAttributes, since without the entry its case is never reached.
constexpr ReaderChoice kReaders[] = {
    {xuiKindClock, kNoPass},          {xuiKindAudioStream, kFinishPass},
    {xuiKindButton, kFinishPass},     {xuiKindCheckbox, kFinishPass},
    {xuiKindCursor, kFinishPass},     {xuiKindCursorShape, kFinishPass},
    {xuiKindFrame, kFinishPass},      {xuiKindImage, kFinishPass},
    {xuiKindKern, kFinishPass},       {xuiKindCharInfo, kFinishPass},
    {xuiKindLabel, kStartPass},       {xuiKindSlider, kFinishPass},
    {xuiKindFont, kStartPass},        {xuiKindMusicPlayer, kFinishPass},
    {xuiKindMusicTrack, kFinishPass}, {xuiKindSFX, kFinishPass},
    {xuiKindTexture, kStartPass},     {xuiKindUse, kFinishPass},
};

// The pointer refers to the constant table, so it stays valid and is not to be freed. Null means
// that no reader is meant for the node.
const ReaderChoice* chooseReader(const xuiNode& node) {
    for (const ReaderChoice& choice : kReaders)
        if (node.isA(choice.kind)) return &choice;
    return nullptr;
}

// Resources are looked up by id only: the passes neither update, draw nor offer them events.
xuiNode* asResource(xuiNode* node) {
    // Done at creation, before the element's attributes are read. Returning the node as the base
    // type also lets the maker table use this call as a whole function body.
    node->changeFlags(kResourceFlagsCleared, false);
    return node;
}

}  // namespace

xuicmnXMLExtension::xuicmnXMLExtension() : xuiXMLExtension(L"", L"") {}

// Each call allocates a new node and hands the bare pointer to the caller, which has to see to its
// deletion. A name outside the table gives null. Attributes play no part here; they arrive later
// through applyAttributes.
xuiNode* xuicmnXMLExtension::createNode(const std::wstring& name) {
    // "clock" is known, but the framework makes nothing for it.
    struct Maker {
        std::wstring_view name;
        xuiNode* (*make)();
    };
    // The entries convert to plain function pointers, so the lambdas may capture nothing and must
    // return exactly xuiNode*. Those that return a new object directly therefore spell out the
    // return type; those going through asResource already have it.
    static constexpr Maker kMakers[] = {
        {L"xui", []() -> xuiNode* { return new xuiDocument; }},
        {L"audiostream", [] { return asResource(new xuiAudioStream); }},
        {L"container", []() -> xuiNode* { return new xuiContainer; }},
        {L"cursor", []() -> xuiNode* { return new xuiCursor; }},
        {L"cursorshape", []() -> xuiNode* { return new xuiCursorShape; }},
        {L"group", []() -> xuiNode* { return new xuiGroup; }},
        {L"button", []() -> xuiNode* { return new xuiButton; }},
        {L"checkbox", []() -> xuiNode* { return new xuiCheckbox; }},
        {L"frame", []() -> xuiNode* { return new xuiFrame; }},
        {L"image", []() -> xuiNode* { return new xuiImage; }},
        {L"charinfo", []() -> xuiNode* { return new xuiCharInfo; }},
        {L"kerninfo", []() -> xuiNode* { return new xuiKern; }},
        {L"label", []() -> xuiNode* { return new xuiLabel; }},
        {L"slider", []() -> xuiNode* { return new xuiSlider; }},
        {L"font", [] { return asResource(new xuiFont); }},
        {L"musicplayer", [] { return asResource(new xuiMusicPlayer); }},
        {L"musictrack", [] { return asResource(new xuiMusicTrack); }},
        {L"sfx", [] { return asResource(new xuiSFX); }},
        {L"texture", [] { return asResource(new xuiTexture); }},
        {L"use", []() -> xuiNode* { return new xuiUse; }},
    };
    // Views compare their lengths first: a name is compared whole only with names as long.
    const std::wstring_view wanted = name;
    for (const Maker& maker : kMakers)
        if (maker.name == wanted) return maker.make();
    return nullptr;
}

// The prefix is ignored. A result of 0 does not mean that createNode would refuse the name:
// cursor, audiostream and kerninfo can be made but have no entry here. The reverse holds for
// clock, which has a kind but no node.
int xuicmnXMLExtension::getElementKind(const std::wstring&, const std::wstring& name) {
    struct Entry {
        const wchar_t* name;
        int kind;
    };
    static const Entry kKinds[] = {
        {L"xui", xuiKindDocument},   {L"container", xuiKindContainer}, {L"group", xuiKindGroup},
        {L"clock", xuiKindClock},    {L"button", xuiKindButton},       {L"checkbox", xuiKindCheckbox},
        {L"frame", xuiKindFrame},    {L"image", xuiKindImage},         {L"label", xuiKindLabel},
        {L"slider", xuiKindSlider},  {L"font", xuiKindFont},           {L"sfx", xuiKindSFX},
        {L"texture", xuiKindTexture}, {L"use", xuiKindUse},
    };
    for (const Entry& e : kKinds)
        if (name == e.name) return e.kind;
    return 0;
}

void xuicmnXMLExtension::applyAttributes(xuiNode*, xuiNode* node, const xmlAttributes& a,
                                         xuiXMLNodeCache* cache, int pass) {
    // A null node is accepted and ignored, as is a node that no table entry matches.
    const ReaderChoice* choice = node ? chooseReader(*node) : nullptr;
    // A node's reader runs in its own pass and is skipped in the other. A label is read in pass 0
    // and left alone in pass 1, a button the other way round. Without this test, readers that add
    // to another node, such as readMusicTrack, would add twice.
    if (!choice || choice->pass != pass) return;
    // Switches on the kind of the chosen table entry, not on anything the node reports itself, so
    // the table's order alone settles which case runs. The casts below may give null; each reader
    // checks for that before touching the node.
    switch (choice->kind) {
        case xuiKindAudioStream: return readAudioStream(node, a);
        case xuiKindButton: return readButton(dynamic_cast<xuiButton*>(node), a, cache);
        case xuiKindCheckbox: return readCheckbox(dynamic_cast<xuiCheckbox*>(node), a, cache);
        case xuiKindCursor: return readCursor(dynamic_cast<xuiCursor*>(node), a);
        case xuiKindCursorShape:
            return readCursorShape(dynamic_cast<xuiCursorShape*>(node), a, cache);
        case xuiKindFrame: return readFrame(dynamic_cast<xuiFrame*>(node), a);
        case xuiKindImage: return readImage(dynamic_cast<xuiImage*>(node), a, cache);
        case xuiKindKern: return readKern(node, a, cache);
        case xuiKindCharInfo: return readGlyph(node, a, cache);
        case xuiKindLabel: return readLabel(dynamic_cast<xuiLabel*>(node), a, cache);
        case xuiKindSlider: return readSlider(dynamic_cast<xuiSlider*>(node), a, cache);
        case xuiKindFont: return readFont(dynamic_cast<xuiFont*>(node), a, cache);
        case xuiKindMusicPlayer: return readMusicPlayer(node, a);
        case xuiKindMusicTrack: return readMusicTrack(node, a, cache);
        case xuiKindSFX: return readSound(node, a);
        case xuiKindTexture: return readTexture(node, a);
        case xuiKindUse: return readUse(node, a, cache);
        default: return;
    }
}

// Fills in whichever of width and height the document left out from the picture's size. With a
// 64x32 picture and only w given, the control keeps its present width and gets height 32; with
// neither given it becomes 64x32. The position is never changed.
void xuicmnXMLExtension::applySizeRule(xuiControl* control, const xmlAttributes& a, int pictureW,
                                       int pictureH) {
    const bool hasW = has(a, L"w"), hasH = has(a, L"h");
    // With both sizes given there is nothing to derive, and setBounds with its notifications is
    // not called at all.
    if (!control || (hasW && hasH)) return;
    const xuiRect b = control->bounds();
    // setBounds invalidates the old and the new rectangle and tells the parent and the control.
    control->setBounds(b.x, b.y, hasW ? b.w : pictureW, hasH ? b.h : pictureH, true);
}

// A node that is no audio stream is passed over; otherwise the stream is opened from the uri
// during the finishing pass.
void xuicmnXMLExtension::readAudioStream(xuiNode* node, const xmlAttributes& a) {
    if (auto* stream = dynamic_cast<xuiAudioStream*>(node)) stream->open(text(a, L"uri"));
}

void xuicmnXMLExtension::readButton(xuiButton* button, const xmlAttributes& a,
                                    xuiXMLNodeCache* cache) {
    if (!button) return;
    button->setStateTexture(xuiButtonNormal, texture(cache, a, L"texnormal"));
    // One attribute serves both hover states, so the lookup is done once and the two cannot
    // differ. The hover font below is handled likewise.
    xuiTexture* hover = texture(cache, a, L"texhover");
    button->setStateTexture(xuiButtonHover, hover);
    button->setStateTexture(xuiButtonHoverAlternate, hover);
    button->setStateTexture(xuiButtonPushed, texture(cache, a, L"texpushed"));
    button->setStateTexture(xuiButtonDisabled, texture(cache, a, L"texdisabled"));
    button->setSound(xuiButton::kClickSound, sound(cache, a, L"sfx"));
    button->setSound(xuiButton::kRolloverSound, sound(cache, a, L"sfxrollover"));
    button->setCaption(text(a, L"caption"));
    button->setDefaultFont(font(cache, a, L"font"));
    button->setStateFont(xuiButtonNormal, font(cache, a, L"fontnormal"));
    xuiFont* hoverFont = font(cache, a, L"fonthover");
    button->setStateFont(xuiButtonHover, hoverFont);
    button->setStateFont(xuiButtonHoverAlternate, hoverFont);
    button->setStateFont(xuiButtonPushed, font(cache, a, L"fontpushed"));
    button->setStateFont(xuiButtonDisabled, font(cache, a, L"fontdisabled"));
    button->setStateOffset(xuiButtonPushed, integer(a, L"captionoffsetx"),
                           integer(a, L"captionoffsety"));
    // The attribute states transparency while the button takes opacity: 0.25 becomes 0.75, and an
    // absent attribute reads as 0 and gives a fully opaque 1.
    button->setTextAlpha(1.0f - number(a, L"alphatext"));
    button->setCaptionOffset(integer(a, L"globalcaptionoffsetx"),
                             integer(a, L"globalcaptionoffsety"));
    // Only the exact word "true" disables the button; with any other value the state is not
    // touched.
    if (is(a, L"disabled", L"true")) button->setState(xuiButtonDisabled);
    // Reads back the textures set above, so it has to come after them. All five states are
    // measured, so that the button does not need another size when its state changes.
    Size size = largestOf({button->getStateTexture(0), button->getStateTexture(1),
                           button->getStateTexture(2), button->getStateTexture(3),
                           button->getStateTexture(4)});
    applySizeRule(button, a, size.w, size.h);
}

void xuicmnXMLExtension::readCheckbox(xuiCheckbox* box, const xmlAttributes& a,
                                      xuiXMLNodeCache* cache) {
    if (!box) return;
    // The four pictures are the combinations of on or off with hovered or not. A texture that
    // cannot be resolved is set as null and adds nothing to the size worked out below.
    box->setStateTexture(xuiCheckboxOff, texture(cache, a, L"texoff"));
    box->setStateTexture(xuiCheckboxOn, texture(cache, a, L"texon"));
    box->setStateTexture(xuiCheckboxOffHover, texture(cache, a, L"texoffover"));
    box->setStateTexture(xuiCheckboxOnHover, texture(cache, a, L"texonover"));
    box->setClickSound(sound(cache, a, L"sfx"));
    box->setSwitchOnSound(sound(cache, a, L"sfxon"));
    box->setStateOffset(xuiCheckboxOn, integer(a, L"onoffsetx"), integer(a, L"onoffsety"));
    box->setStateOffset(xuiCheckboxOff, integer(a, L"offoffsetx"), integer(a, L"offoffsety"));
    Size size = largestOf({box->getStateTexture(0), box->getStateTexture(1),
                           box->getStateTexture(2), box->getStateTexture(3)});
    applySizeRule(box, a, size.w, size.h);
    // The hit area is set on every read; a part that is absent becomes 0, so a checkbox without
    // these attributes gets the rectangle 0, 0, 0, 0.
    box->setHitArea({integer(a, L"hx", L"0"), integer(a, L"hy", L"0"), integer(a, L"hw", L"0"),
                     integer(a, L"hh", L"0")});
}

void xuicmnXMLExtension::readCursor(xuiCursor* cursor, const xmlAttributes& a) {
    if (!cursor) return;
    cursor->setShape(text(a, L"shape"));
    // Remembered for the cursor shapes read after this one, until another cursor is read and takes
    // its place.
    currentCursor = cursor;
}

void xuicmnXMLExtension::readCursorShape(xuiCursorShape* shape, const xmlAttributes& a,
                                         xuiXMLNodeCache* cache) {
    if (!shape) return;
    shape->setName(text(a, L"name"));
    shape->setTexture(texture(cache, a, L"tex"));
    shape->setHotSpot(integer(a, L"hotspotx"), integer(a, L"hotspoty"));
    // Comes after the setters because it passes on what the shape now holds. A shape read while no
    // cursor is known keeps its own values but joins none.
    if (currentCursor)
        currentCursor->addShape(shape->getName(), shape->getHotSpot(), shape->getTexture());
}

void xuicmnXMLExtension::readFrame(xuiFrame* frame, const xmlAttributes& a) {
    if (!frame) return;
    // A frame takes no events, and since this runs in the finishing pass it has the last word over
    // an events bit set at the element's start.
    frame->changeFlags(xuiFlagEvents, false);
    const std::wstring colour = text(a, L"color");
    // Starting at zero gives defined values when neither pattern matches. For "rgb(10,20,30)" the
    // first pattern stops at the missing "a" and the second fills the three colours, leaving alpha
    // at 0. For "rgba(10,20" the first fills red and green, and the second stops at the "a"
    // without overwriting them.
    int red = 0, green = 0, blue = 0, alpha = 0;
    // Every number either pattern reads stays, so a partial rgba form keeps what it gave.
    if (std::swscanf(colour.c_str(), L" rgba ( %d , %d , %d , %d )", &red, &green, &blue,
                     &alpha) != 4)
        std::swscanf(colour.c_str(), L" rgb ( %d , %d , %d )", &red, &green, &blue);
    frame->setColor(clampChannel(red), clampChannel(green), clampChannel(blue));
    frame->setAlpha(clampChannel(alpha));
}

void xuicmnXMLExtension::readImage(xuiImage* image, const xmlAttributes& a,
                                   xuiXMLNodeCache* cache) {
    if (!image) return;
    image->changeFlags(xuiFlagEvents, false);
    image->setTexture(texture(cache, a, L"tex"));
    // The frame size is set only when both parts are present; one alone is ignored.
    if (has(a, L"framew") && has(a, L"frameh"))
        image->setFrameSize(integer(a, L"framew"), integer(a, L"frameh"));
    // From here on an absent attribute leaves the image's own setting in place, which is why each
    // one is tested before it is read.
    if (has(a, L"framedur")) image->setFrameDuration(number(a, L"framedur"));
    if (has(a, L"playcount"))
        image->setPlayCount(is(a, L"playcount", L"infinite") ? xuiImage::kEndless : integer(a, L"playcount"));
    if (has(a, L"playtype")) {
        // The three tests are independent and an unknown word matches none, so the play type then
        // stays as it was.
        if (is(a, L"playtype", L"repeat")) image->setPlayType(xuiPlayRepeat);
        if (is(a, L"playtype", L"bounce")) image->setPlayType(xuiPlayBounce);
        if (is(a, L"playtype", L"singleshot")) image->setPlayType(xuiPlaySingleShot);
    }
    // Needs the texture set above; without one, any side the document leaves out becomes 0.
    applySizeRule(image, a, widthOf(image->getTexture()), heightOf(image->getTexture()));
    if (has(a, L"scalex") || has(a, L"scaley")) {
        image->setScale(number(a, L"scalex"), number(a, L"scaley"));
        // Giving a scale resets the angle, so this has to stay ahead of the angle attribute below;
        // the other way round it would wipe out the angle the document asked for.
        image->setAngle(0.0f);
    }
    if (has(a, L"angle")) image->setAngle(number(a, L"angle"));
    if (has(a, L"frame")) image->setFrame(integer(a, L"frame"));
    if (has(a, L"alpha")) image->setAlpha(number(a, L"alpha"));
}

void xuicmnXMLExtension::readKern(xuiNode* node, const xmlAttributes& a, xuiXMLNodeCache* cache) {
    auto* kern = dynamic_cast<xuiKern*>(node);
    if (!kern) return;
    // Only the first character of each value counts, so "AV" in char1 stands for "A"; an empty
    // value gives 0.
    kern->setFirst(character(a, L"char1"));
    kern->setSecond(character(a, L"char2"));
    kern->setValue(number(a, L"spacing"));
    // The pair is complete before the font receives it. If the id leads to no font, the node keeps
    // its values and is added to none.
    if (xuiFont* owner = font(cache, a, L"font")) owner->addKern(*kern);
    // Kerning nodes do not pass through asResource when made, so the flags are cleared here
    // instead, in the finishing pass.
    kern->changeFlags(kResourceFlagsCleared, false);
}

void xuicmnXMLExtension::readGlyph(xuiNode* node, const xmlAttributes& a,
                                   xuiXMLNodeCache* cache) {
    auto* glyph = dynamic_cast<xuiCharInfo*>(node);
    if (!glyph) return;
    // As with kerning pairs, the glyph's fields are filled first and the font gets it afterwards.
    glyph->setCharacter(character(a, L"char"));
    glyph->setXOffset(integer(a, L"offset"));
    glyph->setWidth(integer(a, L"width"));
    glyph->setXAdjust(integer(a, L"xadj"));
    if (xuiFont* owner = font(cache, a, L"font")) owner->addGlyph(*glyph);
    glyph->changeFlags(kResourceFlagsCleared, false);
}

void xuicmnXMLExtension::readLabel(xuiLabel* label, const xmlAttributes& a,
                                   xuiXMLNodeCache* cache) {
    if (!label) return;
    label->changeFlags(xuiFlagEvents, false);
    label->setCaption(text(a, L"caption"));
    // This runs at the element's start, so the lookup finds only what the cache holds by then; a
    // font defined further down gives null, and the finishing pass does not try again.
    label->setFont(font(cache, a, L"font"));
    // An absent or unknown word falls through to the left; the vertical alignment falls back to
    // the top in the same way.
    label->setHAlign(is(a, L"halign", L"center")  ? xuiAlignCentre
                     : is(a, L"halign", L"right") ? xuiAlignRight
                                                  : xuiAlignLeft);
    label->setVAlign(is(a, L"valign", L"middle")   ? xuiVAlignMiddle
                     : is(a, L"valign", L"bottom") ? xuiVAlignBottom
                                                   : xuiVAlignTop);
    // Turns transparency into opacity: a textalpha of 0.25 gives 0.75, and leaving it out gives 1.
    label->setAlpha(1.0f - number(a, L"textalpha"));
}

void xuicmnXMLExtension::readSlider(xuiSlider* slider, const xmlAttributes& a,
                                    xuiXMLNodeCache* cache) {
    if (!slider) return;
    // Only the exact word "discrete" selects steps; anything else, including no type at all, gives
    // a smooth slider.
    slider->setMode(is(a, L"type", L"discrete") ? xuiSlider::kDiscrete : xuiSlider::kSmooth);
    slider->setRange(integer(a, L"min"), integer(a, L"max"));
    slider->setBackTexture(texture(cache, a, L"texback"));
    slider->setKnobTexture(xuiSlider::kKnobNormal, texture(cache, a, L"texnob"));
    slider->setKnobTexture(xuiSlider::kKnobDragging, texture(cache, a, L"texnobtrack"));
    slider->setKnobTexture(xuiSlider::kKnobHover, texture(cache, a, L"texnobover"));
    slider->setValue(integer(a, L"value"));
    slider->setClickSound(sound(cache, a, L"clicknobsfx"));
    slider->setKnobOffset(integer(a, L"noboffsetx"), integer(a, L"noboffsety"));
    slider->setBackOffset(integer(a, L"backoffsetx"), integer(a, L"backoffsety"));
    // The dragging and hover knobs are left out of the measurement, so a larger picture there does
    // not enlarge the slider. A 200x10 back with a 16x24 normal knob gives 200x24.
    Size size = largestOf({slider->getBackTexture(), slider->getKnobTexture(xuiSlider::kKnobNormal)});
    applySizeRule(slider, a, size.w, size.h);
}

void xuicmnXMLExtension::readFont(xuiFont* target, const xmlAttributes& a,
                                  xuiXMLNodeCache* cache) {
    if (!target) return;
    // Read at the element's start like labels, so the texture must stand earlier in the document.
    // Being done this early is what lets a later label use a font that is already set up.
    target->setTexture(texture(cache, a, L"tex"));
    target->setBaseline(integer(a, L"baseline"));
    // Absent spacing means 1, not 0, while absent space width and baseline mean 0.
    target->setSpacing(number(a, L"spacing", L"1"));
    target->setSpaceWidth(integer(a, L"spacewidth", L"0"));
    // Comes last, once the texture and the measures from the attributes are in place; without a
    // uri those attributes are all this reader sets.
    if (has(a, L"uri")) target->loadFromDocument(text(a, L"uri"));
}

void xuicmnXMLExtension::readMusicPlayer(xuiNode* node, const xmlAttributes& a) {
    auto* player = dynamic_cast<xuiMusicPlayer*>(node);
    if (!player) return;
    player->setCrossFadeInterval(number(a, L"crossfadeinterval", L"0"));
    player->setFadeInTime(number(a, L"fadeininterval", L"0"));
    player->setFadeOutTime(number(a, L"fadeoutinterval", L"0"));
    // Tracks read from now on are added to this player, until another player is read.
    currentMusicPlayer = player;
}

void xuicmnXMLExtension::readMusicTrack(xuiNode* node, const xmlAttributes& a,
                                        xuiXMLNodeCache* cache) {
    auto* track = dynamic_cast<xuiMusicTrack*>(node);
    if (!track) return;
    track->setName(text(a, L"name"));
    // The stream is looked up in the finishing pass, so its element may stand after the track. If
    // the id leads to no stream, the track is still named and added, with a null stream.
    track->setAudioStream(reference<xuiAudioStream>(cache, a, L"audiostream", xuiKindAudioStream));
    if (currentMusicPlayer) currentMusicPlayer->addTrack(track);
}

void xuicmnXMLExtension::readSound(xuiNode* node, const xmlAttributes& a) {
    auto* effect = dynamic_cast<xuiSFX*>(node);
    if (!effect) return;
    // asResource cleared this bit when the node was made; clearing it again keeps it off even if
    // something set it in between.
    effect->changeFlags(xuiFlagEvents, false);
    // Looping needs the exact word "true"; any other value, or none, gives 0.
    effect->setLoop(is(a, L"loop", L"true") ? 1 : 0);
    effect->load(text(a, L"uri"));
}

void xuicmnXMLExtension::readTexture(xuiNode* node, const xmlAttributes& a) {
    auto* picture = dynamic_cast<xuiTexture*>(node);
    if (!picture) return;
    picture->changeFlags(xuiFlagEvents, false);
    const wchar_t* uri = getAttribute(a, L"uri", L"");
    // The result is handed over unchecked; whether loading worked is seen below by asking the node
    // for its texture.
    picture->wrap(gfSDLLoadTexture(uri));
    picture->setSource(uri, documentName());
    // A failed picture does not stop the load: the node stays usable by id and only a note is
    // left. An empty uri is not reported. The file is probed only after a failure, to tell a
    // missing file from one that cannot be decoded, so pictures that load cost no extra opening.
    if (*uri && !picture->getTexture())
        note(L"names the picture \"" + std::wstring(uri) + L"\" (texture \"" + picture->getId() + L"\"), which " +
             (fileExists(uri) ? L"cannot be decoded" : L"is missing") + L"; nothing is drawn for it");
}

// The control may stand later in the document, since this runs over the finished tree. An id that
// leads to no control sets null.
void xuicmnXMLExtension::readUse(xuiNode* node, const xmlAttributes& a, xuiXMLNodeCache* cache) {
    if (auto* use = dynamic_cast<xuiUse*>(node))
        use->setUsed(reference<xuiControl>(cache, a, L"control", xuiKindControl));
}

}  // namespace vek
