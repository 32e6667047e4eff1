// The binding of the display library: loads it by name, resolves its 59 entry points into one
// table, and offers each entry as a function that does nothing (answering 0 or null) while the
// library or the entry is missing.
#pragma once

#include <string>
#include <type_traits>

#include "gfApi.h"

namespace vek {

struct gfFunctionTable {
#define GF_TABLE_FIELD(name, result, params, args) result(*name) params;
    GF_ENTRY_POINTS(GF_TABLE_FIELD)
#undef GF_TABLE_FIELD
};

constexpr int kGfEntryCount = 59;
static_assert(sizeof(gfFunctionTable) == kGfEntryCount * sizeof(void*));

// The table in use, null before loading and after unloading.
gfFunctionTable* gfFunctions();

// The library beside the executable: "<program folder>/libgf.so".
std::string gfDefaultLibraryPath();

// Loads the module and resolves every entry in table order. Raises Exception
// "unable to load library" or "unable to obtain function pointer address" (the line tells the
// entry). When all resolve, registers the virtual file system's file operations.
void gfLoadLibrary(const std::string& modulePath = gfDefaultLibraryPath());

// Records the start ticks and initialises the library; only "BESTPERF" and "BESTCOMP" are
// accepted. Answers whether the library is ready.
bool gfInitialize(const char* mode);

// Shuts the library down, frees the module and forgets the table.
void gfUnloadLibrary();

// The library's millisecond clock at initialisation.
uint32_t gfStartTicks();

// The line that reports a missing entry: 42 plus four per entry in table order.
constexpr int gfEntryLine(int index) { return 42 + 4 * index; }
constexpr int kGfLoadFailureLine = 282;

template <class T>
constexpr T gfNothing() {
    if constexpr (!std::is_void_v<T>) return T{};
}

#define GF_CALL_WRAPPER(name, result, params, args)                       \
    inline result name params {                                           \
        gfFunctionTable* table = gfFunctions();                           \
        if (!table || !table->name) return gfNothing<result>();           \
        return table->name args;                                          \
    }
GF_ENTRY_POINTS(GF_CALL_WRAPPER)
#undef GF_CALL_WRAPPER

}  // namespace vek
