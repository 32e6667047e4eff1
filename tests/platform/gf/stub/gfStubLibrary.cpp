// A display library whose every entry does nothing. Built once per entry to leave out: the
// build renames that entry (-D<entry>=gfLeftOutEntry), so the library lacks it under its name.
#include <type_traits>

#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "gfApi.h"

template <class T>
constexpr T nothing() {
    if constexpr (!std::is_void_v<T>) return T{};
}

#define GF_STUB(name, result, params, args) \
    extern "C" __attribute__((visibility("default"))) result name params { return nothing<result>(); }
GF_ENTRY_POINTS(GF_STUB)
