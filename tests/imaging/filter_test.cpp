/*
 * These tests run the noise, kernel and point filters on small fields and compare the cells with
 * worked numbers or with a reference built cell by cell. A filter reads and writes the field that
 * m_inputs[0] points to, so each test attaches one before expecting Apply to have an effect. The
 * outermost rows and columns form a ring around the interior, and wrapping refills that ring from
 * the opposite interior edges. Where noise matters, a scripted source stands in for the generator,
 * so the order and number of draws can be checked as well.
 */
#include "imaging/filter.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "field_fixture.h"
#include "imaging/kernel_filter.h"
#include "imaging/point_filter.h"
#include "scripted_rand.h"

namespace {

TEST(FilterTest, ConstructorsSetNamesFlagsAndOneEmptyInput)
{
    CRandomFilter noise;
    CKernelFilter kernel;
    EXPECT_EQ(std::string(noise.m_name.c_str()), "Random");
    EXPECT_EQ(std::string(kernel.m_name.c_str()), "Filter 3x3");
    EXPECT_EQ(noise.m_flags, FILTER_WRAP);
    EXPECT_EQ(kernel.m_flags, FILTER_WRAP);
    EXPECT_EQ(noise.m_amount, 1.0f);
    for (const CFilter* f : {static_cast<CFilter*>(&noise), static_cast<CFilter*>(&kernel)}) {
        // The count is asserted, not just expected, because the next line indexes the first input
        // and must not run on an empty array.
        ASSERT_EQ(f->m_inputs.m_nCount, 1);
        EXPECT_EQ(f->m_inputs[0], nullptr);
    }
    // The nine weights are stored row by row: 0.7 for the cell itself at index 4, and 0.1 for each
    // of the four side neighbours at 1, 3, 5 and 7.
    const double expected[9] = {0, 0.1, 0, 0.1, 0.7, 0.1, 0, 0.1, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(kernel.m_kernel[i], expected[i]);
}

TEST(FilterTest, CanApplyNeedsEveryInputAndFiveByFive)
{
    CFilterField big, small;
    big.Resize(5, 5);
    struct Case
    {
        const char* name;
        int inputs;
        bool firstSet;
        bool secondSet;
        int w, h;
        bool expected;
    };
    const Case cases[] = {
        {"no inputs", 0, false, false, 5, 5, false},
        {"null input", 1, false, false, 5, 5, false},
        {"second input null", 2, true, false, 5, 5, false},
        {"first input null", 2, false, true, 5, 5, false},
        {"four columns", 1, true, false, 4, 5, false},
        {"four rows", 1, true, false, 5, 4, false},
        {"empty field", 1, true, false, 0, 0, false},
        {"exactly five by five", 1, true, false, 5, 5, true},
        {"both set", 2, true, true, 82, 62, true},
    };
    for (const Case& c : cases) {
        CKernelFilter filter;
        // One field serves all the cases, so it is freed first and no case builds on the size of
        // the one before.
        small.Free();
        small.Resize(c.w, c.h);
        // A new filter already has one input slot; this removes it or adds a second, which is why
        // the assignments below check the count before indexing.
        filter.m_inputs.Resize(c.inputs);
        if (c.inputs > 0)
            filter.m_inputs[0] = c.firstSet ? &small : nullptr;
        if (c.inputs > 1)
            filter.m_inputs[1] = c.secondSet ? &big : nullptr;
        EXPECT_EQ(filter.CanApply(), c.expected) << c.name;
    }
}

TEST(FilterTest, WrapCopiesTheTorusNeighboursIntoTheRing)
{
    CFilterField m;
    FillDistinct(m, 5, 5);
    WrapBorder(m);
    // In a 5 x 5 field the interior is rows and columns 1 to 3, so index 0 mirrors index 3 and
    // index 4 mirrors index 1. A corner follows both rules at once: [0][4] comes from [3][1].
    EXPECT_EQ(m[0][0], m[3][3]);
    EXPECT_EQ(m[0][4], m[3][1]);
    EXPECT_EQ(m[4][0], m[1][3]);
    EXPECT_EQ(m[4][4], m[1][1]);
    EXPECT_EQ(m[2][0], m[2][3]);
    EXPECT_EQ(m[0][2], m[3][2]);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(m[i][4], m[i][1]);
        EXPECT_EQ(m[4][i], m[1][i]);
    }
}

TEST(FilterTest, FlatFieldGrowsByTheKernelSumRingIncluded)
{
    CFilterField field;
    field.Resize(7, 6);
    field.Fill(0.5f);
    CKernelFilter filter;
    filter.m_inputs[0] = &field;
    ASSERT_TRUE(filter.CanApply());
    filter.Apply();
    // The default weights add up to 0.7 + 4 x 0.1 = 1.1, so a flat 0.5 becomes 0.55. The sum is
    // rounded, hence the tolerant comparison here; the cells below are compared exactly with each
    // other.
    EXPECT_FLOAT_EQ(field[0][0], 0.55f);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(field[r][c], field[0][0]) << c << "," << r;
}

TEST(FilterTest, KernelWeightsAreNotMirrored)
{
    CFilterField field;
    field.Resize(7, 7);
    field.Fill(0.0f);
    field[3][3] = 1.0f;
    CKernelFilter filter;
    filter.m_inputs[0] = &field;
    // Weights 1 to 9 identify which neighbour was read. The cell at row 2, column 3 has the
    // impulse below it, at index 7, and must become 8; a mirrored kernel would give 2.
    for (int i = 0; i < 9; ++i)
        filter.m_kernel[i] = i + 1;
    filter.Apply();
    // The cell above the impulse sees it as its bottom neighbour, and so on.
    for (int r = 2; r <= 4; ++r)
        for (int c = 2; c <= 4; ++c)
            EXPECT_EQ(field[r][c], (4 - r) * 3 + (4 - c) + 1) << c << "," << r;
    // Two rows away from the impulse, this cell is outside the reach of a single 3 x 3 pass.
    EXPECT_EQ(field[1][3], 0.0f);
}

// The pass works in place with two line buffers and skips zero weights; the
// field must still be, bit for bit, every interior cell's Value on the field
// as it was before the pass, then wrapped.
TEST(FilterTest, KernelPassMatchesValueOnTheUntouchedField)
{
    struct Case
    {
        const char* name;
        int w, h;
        double kernel[9];
    };
    const Case cases[] = {
        {"default 5x5", 5, 5, {0, 0.1, 0, 0.1, 0.7, 0.1, 0, 0.1, 0}},
        {"default board field", 82, 62, {0, 0.1, 0, 0.1, 0.7, 0.1, 0, 0.1, 0}},
        {"smear", 11, 6, {0.5, 0, 0, 0, 0, 0, 0, 0, 0.5}},
        {"other smear", 6, 11, {0, 0, 0.5, 0, 0, 0, 0.5, 0, 0}},
        {"all nine", 9, 7, {0.3, -0.2, 0.11, 1.7, -0.01, 0.05, 0.5, 0.25, -0.7}},
        {"negative zeros", 8, 8, {-0.0, 0.3, -0.0, 0.0, 0.0, -0.3, -0.0, 0, 0}},
        {"centre only", 6, 5, {0, 0, 0, 0, 1.5, 0, 0, 0, 0}},
        {"all zero", 5, 6, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CFilterField field, before;
        FillDistinct(field, c.w, c.h, 7);
        // The same seed gives both fields identical cells. The pass changes only the first, so the
        // second keeps the values the reference needs.
        FillDistinct(before, c.w, c.h, 7);
        field[2][2] = 0.0f;  // exact zeros, both signs, so the sums can meet zero
        field[2][3] = -0.0f;
        before[2][2] = 0.0f;
        before[2][3] = -0.0f;
        CKernelFilter pass, reference;
        pass.m_inputs[0] = &field;
        reference.m_inputs[0] = &before;
        for (int i = 0; i < 9; ++i)
            pass.m_kernel[i] = reference.m_kernel[i] = c.kernel[i];
        pass.Apply();

        // The fill matters only for its size: the loops replace every interior cell and WrapBorder
        // replaces the ring.
        CFilterField expected;
        FillDistinct(expected, c.w, c.h, 7);
        for (int r = 1; r < c.h - 1; ++r)
            for (int col = 1; col < c.w - 1; ++col)
                expected[r][col] = static_cast<float>(reference.Value(col, r));
        WrapBorder(expected);
        // SameField also compares sign bits, so a pass that turns -0 into +0 by skipping a zero
        // weight fails here.
        EXPECT_TRUE(SameField(field, expected)) << c.name;
    }
}

TEST(FilterTest, KernelPassSizesMissingLineBuffers)
{
    CFilterField field;
    FillDistinct(field, 9, 9);
    // One buffer starts with the wrong length and the other is left as the field made it; after
    // the pass both must hold 9 entries.
    field.m_lines[0].Resize(3);
    CKernelFilter filter;
    filter.m_inputs[0] = &field;
    filter.Apply();
    EXPECT_EQ(field.m_lines[0].m_nCount, 9);
    EXPECT_EQ(field.m_lines[1].m_nCount, 9);
}

TEST(FilterTest, RandomValueMapsDrawsOntoMinusOneToOne)
{
    struct Case
    {
        int draw;
        float amount;
        double expected;
    };
    // A draw maps to (draw % 2001 - 1000) * 0.001 * amount. Draw 2001 starts over at -1, and 32767
    // leaves remainder 751, which gives -0.249.
    const Case cases[] = {
        {0, 1.0f, -1.0}, {1000, 1.0f, 0.0}, {2000, 1.0f, 1.0}, {2001, 1.0f, -1.0},
        {1500, 1.0f, 0.5}, {1500, 0.5f, 0.25}, {32767, 1.0f, (32767 % 2001 - 1000) * 0.001},
    };
    for (const Case& c : cases) {
        // The script lives for one case only, so its draw index restarts at zero and the generator
        // is handed back before the next case.
        CScriptedRand draws({c.draw}, 0);
        CRandomFilter noise;
        noise.m_amount = c.amount;
        EXPECT_DOUBLE_EQ(noise.Value(3, 4), c.expected) << c.draw;
    }
}

TEST(FilterTest, RandomApplyDrawsRowByRowThenWraps)
{
    CFilterField field;
    field.Resize(6, 5);
    // Draw i of the pass sets the cell in row i / 6, column i % 6.
    CScriptedRand draws([](long i) { return int(i) + 1000; });
    const auto before = vexrand::DrawCount();
    CRandomFilter noise;
    noise.m_inputs[0] = &field;
    noise.Apply();
    // All 6 x 5 cells take a draw, including the ring cells that the wrap then overwrites.
    EXPECT_EQ(vexrand::DrawCount() - before, 30u);
    // Subtracting 1000 undoes the offset in the script, so a cell holds its draw index in
    // thousandths: row 1, column 1 is draw 7, and row 3, column 4 is draw 22.
    EXPECT_FLOAT_EQ(field[1][1], 7 * 0.001f);
    EXPECT_FLOAT_EQ(field[3][4], 22 * 0.001f);
    // Draw 0 had set this corner to 0; the wrap replaces it with the 0.022 of the opposite
    // interior corner.
    EXPECT_EQ(field[0][0], field[3][4]);
    EXPECT_EQ(field[4][5], field[1][1]);
}

// A point filter with a fixed value, to see how the flags combine it.
class CConstantFilter final : public CPointFilter
{
public:
    double m_value = 0.0;
    double Value(int, int) override { return m_value; }
};

TEST(FilterTest, PointFlagsCombineTheValueIntoTheCell)
{
    struct Case
    {
        const char* name;
        int flags;
        double value;
        float expected;  // for a cell of 3
    };
    const Case cases[] = {
        {"assign", 0, 0.5, 0.5f},
        {"add", FILTER_ADD, 0.5, 3.5f},
        {"subtract", FILTER_SUB, 0.5, 2.5f},
        {"multiply", FILTER_MUL, 0.5, 1.5f},
        {"divide", FILTER_DIV, 0.5, 6.0f},
        {"divide by zero leaves the cell", FILTER_DIV, 0.0, 3.0f},
        {"add wins over the rest", FILTER_ADD | FILTER_SUB | FILTER_MUL | FILTER_DIV, 0.5, 3.5f},
        {"subtract wins over multiply", FILTER_SUB | FILTER_MUL, 0.5, 2.5f},
        {"multiply wins over divide", FILTER_MUL | FILTER_DIV, 0.5, 1.5f},
    };
    for (const Case& c : cases) {
        CFilterField field;
        field.Resize(5, 5);
        field.Fill(3.0f);
        field[2][2] = 1.0f;
        CConstantFilter filter;
        filter.m_inputs[0] = &field;
        // Assigning the flags replaces whatever the constructor set, so each case runs with
        // exactly the flags listed.
        filter.m_flags = c.flags;
        filter.m_value = c.value;
        filter.Apply();
        // No case sets FILTER_WRAP, so the corners hold what the pass itself computed, which shows
        // that ring cells are combined too.
        EXPECT_EQ(field[0][0], c.expected) << c.name;
        EXPECT_EQ(field[4][4], c.expected) << c.name;
    }
}

TEST(FilterTest, PointWrapOnlyWithTheWrapFlag)
{
    for (const bool wrap : {false, true}) {
        CFilterField field;
        field.Resize(5, 5);
        field.Fill(1.0f);
        field[3][3] = 5.0f;
        CConstantFilter filter;
        filter.m_inputs[0] = &field;
        filter.m_flags = FILTER_MUL | (wrap ? FILTER_WRAP : 0);
        filter.m_value = 2.0;
        filter.Apply();
        // The pass doubles every cell. Without the wrap the corner keeps its own 1 x 2 = 2; with
        // it, the corner takes 5 x 2 = 10 from [3][3].
        EXPECT_EQ(field[0][0], wrap ? 10.0f : 2.0f);
    }
}

}  // namespace

namespace {

// Applying a filter that cannot run leaves everything as it was instead of
// reading or writing outside the field.
TEST(FilterTest, ApplyWithoutAUsableFieldChangesNothing)
{
    CKernelFilter kernel;
    kernel.Apply();  // no field at all

    CFilterField small;
    // Four by four is one short of the smallest size CanApply accepts, so the kernel pass must
    // leave every cell alone.
    FillDistinct(small, 4, 4);
    CFilterField copy;
    FillDistinct(copy, 4, 4);
    kernel.m_inputs[0] = &small;
    kernel.Apply();
    EXPECT_TRUE(SameField(small, copy));

    CConstantFilter point;
    point.Apply();
    CFilterField single;
    single.Resize(1, 1);
    point.m_inputs[0] = &single;
    point.m_value = 0.25;
    point.Apply();  // no interior to wrap
    // The five-by-five minimum does not hold back a point filter: the lone cell is still written,
    // and 0.25 is exact in a float.
    EXPECT_EQ(single[0][0], 0.25f);
}

}  // namespace
