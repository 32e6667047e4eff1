// Which GL renderer strings name a rasterizer that draws on the processor.
#include <gtest/gtest.h>

#include "gfRendererKind.h"

namespace vek::test {
namespace {

TEST(gfRendererKindTest, SoftwareRasterizersAreToldFromGraphicsHardware) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // The AMD row carries "LLVM 15.0.6" just as the llvmpipe row does, so finding "LLVM" alone
    // must not count as software. An empty or null name counts as hardware. The message swaps null
    // for the word "null", since a null char pointer must not be streamed as text.
    for (Case c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                   Case{"Software Rasterizer", true}, Case{"Mesa X11 swrast", true},
                   Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                   Case{"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
                   Case{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false}, Case{"virgl (Mesa Intel(R) Xe Graphics)", false},
                   Case{"", false}, Case{nullptr, false}})
        EXPECT_EQ(gfRendererKind::namesSoftwareRasterizer(c.renderer), c.software) << (c.renderer ? c.renderer : "null");
}

}  // namespace
}  // namespace vek::test
