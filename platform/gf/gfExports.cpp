// Placeholder entry points: every entry exists and does nothing.
#include <type_traits>

#include "gfApi.h"

template <class T>
constexpr T nothing() {
    if constexpr (!std::is_void_v<T>) return T{};
}

#define GF_STUB(name, result, params, args) \
    extern "C" __attribute__((visibility("default"))) result name params { return nothing<result>(); }
GF_ENTRY_POINTS(GF_STUB)
