// Writes 32-bit ARGB pixels as a PNG file, for the content tools.
#pragma once

#include <cstdint>
#include <string>

namespace vek::tools {

// Rows of width pixels, 0xAARRGGBB each, without padding. Answers false with the reason in error.
bool writeArgbPng(const std::string& path, int width, int height, const uint32_t* pixels,
                  std::string& error);

}  // namespace vek::tools
