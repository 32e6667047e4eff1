// The move tests run on every hint and after every move: they must not allocate. This program's
// operator new counts while a test asks it to.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "matchThreeFixture.h"

namespace {

// Both start at constant values, so the operators below work even for allocations made before
// main. They are atomic because any thread may allocate.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

namespace {

void* allocate(std::size_t size) {
    if (counting) ++allocations;
    // malloc(0) may return null, which allocateOrThrow would take for a lack of memory.
    return std::malloc(size ? size : 1);
}

void* allocateOrThrow(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}

}  // namespace

// These forms are replaced together, since memory from malloc must go back through free.
void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace vek::test {
namespace {

class BoardMoves : public MatchThreeFixture {};

TEST_F(BoardMoves, AllocateNothing) {
    LevelSpec s;
    s.shape = std::vector<std::string>(8, "########");
    loadGame(s);
    stepRoot = board;
    game->setup(L"test", false, false);
    ASSERT_TRUE(settle());
    // Loading and settling may allocate, so the count starts only here.
    allocations = 0;
    counting = true;
    bool none = board->noMovesLeft();
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            board->canMoveMakeRun(r, c);
            board->findSwapPartner(c, r);
            // Column 7 is paired with column 0. They are not neighbours, but only the allocations
            // matter here.
            board->swapMakesRun(cell(c, r), cell((c + 1) % 8, r));
        }
    // Switched off before the assertion, which may allocate itself.
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    (void)none;
}

}  // namespace
}  // namespace vek::test
