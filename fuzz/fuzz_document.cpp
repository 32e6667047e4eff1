// Loads the input as a document through the loader with the tests' element set, then with the
// framework's own set, and runs a frame, an input event and a pick over what the latter made
// (headless: without the display library nothing is drawn, but every pass walks the tree);
// then reads it as the string table.
#include <cstdint>
#include <memory>

#include "Exception.h"
#include "testElementSet.h"
#include "xmlStringParser.h"
#include "xuiDocument.h"
#include "xuiEventTraversal.h"
#include "xuiInvalidateTraversal.h"
#include "xuiPickingTraversal.h"
#include "xuiRenderContext.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

vek::xmlStringTable& strings() {
    static vek::xmlStringTable table = [] {
        vek::xmlStringTable t;
        t.set(L"ten", L"10");
        t.set(L"empty", L"");
        return t;
    }();
    return table;
}

void loadWithTheTestSet(const char* bytes, size_t size) {
    vek::xuiXMLParser loader;
    loader.registerExtension(new vek::test::testElementSet(L"", L"", nullptr));
    loader.registerExtension(new vek::test::testElementSet(L"ost", L"", nullptr));
    loader.setStringTable(&strings());
    try {
        std::unique_ptr<vek::xuiDocument> document(loader.loadDocumentFromMemory(bytes, size));
        if (document) {
            vek::xuiRect bounds;
            for (vek::xuiNode* child : document->getChildren())
                if (auto* control = dynamic_cast<vek::xuiControl*>(child)) control->getBounds(&bounds, true);
        }
    } catch (const vek::Exception&) {
        // the test set's reader throws on purpose for elements with a "throw" attribute
    }
}

void loadAndPlayWithTheFrameworkSet(const char* bytes, size_t size) {
    vek::xuiXMLParser loader;
    loader.registerExtension(new vek::xuicmnXMLExtension);
    loader.setStringTable(&strings());
    std::unique_ptr<vek::xuiDocument> document;
    try {
        document.reset(loader.loadDocumentFromMemory(bytes, size));
    } catch (const vek::Exception&) {
        return;  // readers may raise for files they cannot use
    }
    if (!document) return;
    vek::xuiUpdateTraversal(0.033f).traverse(document.get());
    vek::xuiInvalidateTraversal().traverse(document.get());
    vek::xuiTexture screen;
    vek::xuiRenderContext context(&screen);
    context.setClip(vek::kScreenRect);
    document->invalidateAll();
    vek::xuiRenderingTraversal(&context).traverse(document.get());
    vek::xuiEvent click;
    click.type = vek::xuiMouseButtonDown;
    click.button = 1;
    click.x = 400;
    click.y = 300;
    vek::xuiEventTraversal(click).traverse(document.get());
    (void)vek::xuiPickingTraversal().pickAt(document.get(), 400, 300, -1);
}

// The input as the string table "strings.xml" is read, its main section.
void loadAsStringTable(const char* bytes, size_t size) {
    vek::xmlStringTable table;
    vek::xmlStringParser(&table).loadSectionFromMemory(L"main", bytes, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    loadWithTheTestSet(bytes, size);
    loadAndPlayWithTheFrameworkSet(bytes, size);
    loadAsStringTable(bytes, size);
    return 0;
}
