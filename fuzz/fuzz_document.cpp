// Loads the input as a document through the loader with the tests' element set.
#include <cstdint>
#include <memory>

#include "Exception.h"
#include "testElementSet.h"
#include "xuiXMLParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static vek::xmlStringTable table = [] {
        vek::xmlStringTable t;
        t.set(L"ten", L"10");
        t.set(L"empty", L"");
        return t;
    }();
    vek::xuiXMLParser loader;
    loader.registerExtension(new vek::test::testElementSet(L"", L"", nullptr));
    loader.registerExtension(new vek::test::testElementSet(L"ost", L"", nullptr));
    loader.setStringTable(&table);
    try {
        std::unique_ptr<vek::xuiDocument> document(
            loader.loadDocumentFromMemory(reinterpret_cast<const char*>(data), size));
        if (document) {
            vek::xuiRect bounds;
            for (vek::xuiNode* child : document->getChildren())
                if (auto* control = dynamic_cast<vek::xuiControl*>(child)) control->getBounds(&bounds, true);
        }
    } catch (const vek::Exception&) {
        // the test set's reader throws on purpose for elements with a "throw" attribute
    }
    return 0;
}
