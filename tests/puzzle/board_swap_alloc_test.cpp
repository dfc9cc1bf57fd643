// Counts every global allocation of this program, so it runs on its own.
#include "puzzle/board.h"

#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "board_setup.h"

namespace {
std::size_t s_nAllocations = 0;
}

void* operator new(std::size_t size)
{
    ++s_nAllocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

// Every other form too: one left to the runtime's own allocator would come
// back through the deletes above, which a sanitizer reports as a mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++s_nAllocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void* operator new(std::size_t size, std::align_val_t alignment)
{
    ++s_nAllocations;
    const auto align = static_cast<std::size_t>(alignment);
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align + (size ? 0 : align)))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using namespace boardtest;

// Cells trade their storage; a move must never copy or allocate a face.
TEST(SwapCellsAllocationTest, SwappingAndMovingAllocateNothing)
{
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, "TTTT/TTTT/TTTT/TTTH");
    const CColor* face = board.m_tiles[3][2].m_storage.m_pData;

    const std::size_t before = s_nAllocations;
    board.SwapCells(2, 3, 3, 3);
    board.SwapCells(0, 0, 1, 2);
    board.SwapCells(1, 2, 0, 0);
    board.Click(150, 130, false);  // the tile swapped in goes back left
    board.Click(100, 130, true);
    while (board.m_nSlideSteps != 0)
        board.StepSlide();
    const std::size_t after = s_nAllocations;

    EXPECT_EQ(after, before);
    EXPECT_EQ(board.m_tiles[3][3].m_storage.m_pData, face);
    EXPECT_EQ(board.m_nMoves, 2);
}

TEST(SwapCellsAllocationTest, CounterSeesAllocations)
{
    const std::size_t before = s_nAllocations;
    CImage image;
    ASSERT_TRUE(image.Resize(2, 2));
    EXPECT_EQ(s_nAllocations, before + 2);  // pixels and row table
}

}  // namespace
