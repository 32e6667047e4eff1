// Handles of the audio layer: an integer naming a kind, a slot and that slot's generation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vek::audio {

// 0 is never a valid handle.
using Handle = uint32_t;

// Kinds start at 1 so that no handle comes out as 0: the first sample, slot 0 at generation 0, is
// 0x10000000.
enum class HandleKind : uint32_t { Sample = 1, SampleChannel = 2, Stream = 3 };

inline constexpr uint32_t kHandleIndexBits = 16;
inline constexpr uint32_t kHandleGenerationBits = 12;

// From the top: 4 bits of kind, 12 of generation, 16 of index. Stream slot 5 at generation 2
// becomes 0x30020005.
inline Handle makeHandle(HandleKind kind, uint32_t index, uint32_t generation) {
    return (static_cast<uint32_t>(kind) << (kHandleIndexBits + kHandleGenerationBits)) |
           ((generation & ((1u << kHandleGenerationBits) - 1)) << kHandleIndexBits) |
           (index & ((1u << kHandleIndexBits) - 1));
}
inline HandleKind handleKind(Handle h) {
    return static_cast<HandleKind>(h >> (kHandleIndexBits + kHandleGenerationBits));
}
inline uint32_t handleIndex(Handle h) { return h & ((1u << kHandleIndexBits) - 1); }
inline uint32_t handleGeneration(Handle h) {
    return (h >> kHandleIndexBits) & ((1u << kHandleGenerationBits) - 1);
}

// Slots of one kind of object (owned); a freed slot's generation moves on, so old handles go stale.
template <typename T>
class HandleTable {
public:
    explicit HandleTable(HandleKind kind) : kind(kind) {}

    // Takes the lowest free slot before growing the vector. When all 65536 slots are in use it
    // returns 0 and value is destroyed with the argument.
    Handle add(std::unique_ptr<T> value) {
        for (uint32_t i = 0; i < slots.size(); ++i) {
            if (!slots[i].value) {
                slots[i].value = std::move(value);
                return makeHandle(kind, i, slots[i].generation);
            }
        }
        if (slots.size() >= (1u << kHandleIndexBits)) return 0;
        slots.push_back(Slot{std::move(value), 0});
        return makeHandle(kind, static_cast<uint32_t>(slots.size() - 1), 0);
    }

    // The pointer stays good until that object is removed, even when slots grows, because each
    // object has its own heap allocation.
    T* find(Handle h) {
        if (h == 0 || handleKind(h) != kind) return nullptr;
        uint32_t i = handleIndex(h);
        if (i >= slots.size() || !slots[i].value || slots[i].generation != handleGeneration(h))
            return nullptr;
        return slots[i].value.get();
    }

    bool remove(Handle h) {
        if (!find(h)) return false;
        Slot& slot = slots[handleIndex(h)];
        slot.value.reset();
        // Wraps from 4095 to 0, so the stored number always fits the 12 bits that find compares it
        // with.
        slot.generation = (slot.generation + 1) & ((1u << kHandleGenerationBits) - 1);
        return true;
    }

    // Calls f(handle, value) for every live slot.
    template <typename F>
    void forEach(F&& f) {
        for (uint32_t i = 0; i < slots.size(); ++i)
            if (slots[i].value) f(makeHandle(kind, i, slots[i].generation), *slots[i].value);
    }

    // Goes through remove rather than emptying the vector: fresh slots would start at generation 0
    // again and handles given out earlier could match new objects.
    void clear() {
        for (uint32_t i = 0; i < slots.size(); ++i) {
            if (slots[i].value) remove(makeHandle(kind, i, slots[i].generation));
        }
    }

private:
    struct Slot {
        std::unique_ptr<T> value;
        uint32_t generation;
    };
    HandleKind kind;
    std::vector<Slot> slots;
};

}  // namespace vek::audio
