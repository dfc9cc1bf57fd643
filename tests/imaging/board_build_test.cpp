#include "puzzle/board.h"

#include <gtest/gtest.h>

#include "imaging/face_grid.h"
#include "imaging/filter_field.h"
#include "puzzle/level.h"
#include "raster/vex_rand.h"

namespace {

constexpr int kWallLayout = 3;  // 5 x 5, wall at (2,2), hole at (4,4)
constexpr int kRowLayout = 7;   // 8 x 3, hole at (2,7)
constexpr int kQuestion = 12;   // 6 x 3: HWTTTT / TTTTTT / TTTTWH
constexpr int kTower = 13;      // 3 x 6, hole at (5,2)
constexpr int kHeHe = 14;       // 2 x 2, hole at (1,1)
const CColor kPlainFace(102, 127, 0);

class BoardBuildTest : public testing::Test
{
protected:
    CFlatArray<CLevel> m_levels;
    CBoard m_board;  // sizes the shared field and texture
    CImage m_picture;

    void SetUp() override { BuildLevelCatalogue(m_levels); }

    CLevel& Layout(int index)
    {
        CLevel& level = m_levels[index];
        level.m_nTileWidth = 50;
        level.m_nTileHeight = 40;
        m_picture.Resize(level.m_nWidth * 50, level.m_nHeight * 40);
        return level;
    }

    // The texture repeated from the top-left corner.
    static CColor Texture(int x, int y) { return g_texture[y % 60][x % 80]; }
};

TEST_F(BoardBuildTest, TakesNoiseSmearColourAndSixColourDraws)
{
    CLevel& level = Layout(kRowLayout);
    const auto before = vexrand::DrawCount();
    EXPECT_EQ(m_board.Build(level, &m_picture, &m_picture), 1);
    EXPECT_EQ(vexrand::DrawCount() - before, 5092u);
}

TEST_F(BoardBuildTest, CellsGetPlacesFlagsAndHomes)
{
    CLevel& level = Layout(kQuestion);
    ASSERT_EQ(m_board.Build(level, &m_picture, nullptr), 1);
    EXPECT_EQ(m_board.m_tiles.m_nWidth, 6);
    EXPECT_EQ(m_board.m_tiles.m_nHeight, 3);
    EXPECT_EQ(m_board.m_nTileWidth, 50);
    EXPECT_EQ(m_board.m_nTileHeight, 40);
    EXPECT_EQ(m_board.m_background.m_nWidth, 300);
    EXPECT_EQ(m_board.m_background.m_nHeight, 120);
    const char* kinds = "HWTTTTTTTTTTTTTTWH";
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 6; ++j) {
            const CTile& tile = m_board.m_tiles[i][j];
            const char kind = kinds[i * 6 + j];
            const int flags = kind == 'H' ? TILE_HOLE : kind == 'W' ? TILE_SOLID : TILE_SOLID | TILE_MOVABLE;
            EXPECT_EQ(tile.m_nFlags, flags) << j << "," << i;
            EXPECT_EQ(tile.m_nX, j * 50);
            EXPECT_EQ(tile.m_nY, i * 40);
            EXPECT_EQ(tile.m_nHome, i * 6 + j);
            EXPECT_EQ(tile.m_nWidth, 50);
            EXPECT_EQ(tile.m_nHeight, 40);
        }
    }
    EXPECT_TRUE(m_board.IsSolved());
}

// Without a face source: tiles keep the plain colour, walls are hatched over
// it, holes show the texture with no marks.
TEST_F(BoardBuildTest, WithoutFacesCellsArePlainAndTheBackgroundUnmarked)
{
    CLevel& level = Layout(kWallLayout);
    m_picture.Fill(kMagenta);
    ASSERT_EQ(m_board.Build(level, &m_picture, nullptr), 1);
    const CColor hatch(255 - 102, 255 - 127, 255);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 250; ++x) {
            ASSERT_EQ(m_board.m_background[y][x], Texture(x, y)) << x << "," << y;
            const int col = x / 50, row = y / 40;
            const bool wall = col == 2 && row == 2;
            const bool hole = col == 4 && row == 4;
            const bool crossed = (x % 50 + y % 40) % 2 == 0;
            const CColor expected = hole ? Texture(x, y) : wall && crossed ? hatch : kPlainFace;
            ASSERT_EQ(m_picture[y][x], expected) << x << "," << y;
        }
    }
}

// Every background pixel whose face pixel has red 0 turns grey, whatever the
// face's green and blue; any other red keeps the texture.
TEST_F(BoardBuildTest, MarksGreyExactlyWhereTheFaceRedIsZero)
{
    CLevel& level = Layout(kHeHe);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            m_picture[y][x] = CColor((x * 7 + y * 3) % 5 == 0 ? 0 : 1 + (x + y) % 255, x % 3 ? 0 : 200, y % 2 ? 0 : 9);
    CImage faces;
    faces.Resize(100, 80);
    faces.Blit(m_picture, 0, 0, -1, -1, 0, 0);
    ASSERT_EQ(m_board.Build(level, &m_picture, &faces), 1);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x) {
            const CColor expected = faces[y][x].r == 0 ? kGrey : Texture(x, y);
            ASSERT_EQ(m_board.m_background[y][x], expected) << x << "," << y;
        }
    }
    // Each solid cell cut its own block out of the faces.
    EXPECT_EQ(m_board.m_tiles[0][1][7][9], faces[7][59]);
    EXPECT_EQ(m_board.m_tiles[1][0][39][49], faces[79][49]);
}

TEST_F(BoardBuildTest, MarksOnlyWhereBothBackgroundAndFacesReach)
{
    CLevel& level = Layout(kHeHe);
    CImage faces;
    faces.Resize(30, 20);
    faces.Fill(kBlack);
    ASSERT_EQ(m_board.Build(level, &m_picture, &faces), 1);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(m_board.m_background[y][x], x < 30 && y < 20 ? kGrey : Texture(x, y)) << x << "," << y;
}

// The hole of "Row" shows the texture with its own number in grey; painted
// faces themselves never mark anything.
TEST_F(BoardBuildTest, HoleShowsTheTextureWithItsNumberInGrey)
{
    CLevel& level = Layout(kRowLayout);
    PaintFaceGrid(m_picture, level.m_nWidth, level.m_nHeight, 50, 40);
    // A black stroke as the number of the hole (row 2, column 7) and of a tile.
    for (int y = 12; y < 28; ++y) {
        m_picture[80 + y][350 + 24] = kBlack;
        m_picture[y][50 + 24] = kBlack;
    }
    ASSERT_EQ(m_board.Build(level, &m_picture, &m_picture), 1);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 400; ++x) {
            const bool stroke = (x == 374 && y >= 92 && y < 108) || (x == 74 && y >= 12 && y < 28);
            ASSERT_EQ(m_board.m_background[y][x], stroke ? kGrey : Texture(x, y)) << x << "," << y;
        }
    }
    for (int y = 80; y < 120; ++y)
        for (int x = 350; x < 400; ++x)
            ASSERT_EQ(m_picture[y][x], m_board.m_background[y][x]);
    EXPECT_EQ(m_picture[100][374], kGrey);
    EXPECT_EQ(m_picture[20][74], kBlack);  // the tile keeps its face and number
}

TEST_F(BoardBuildTest, BuildingAgainKeepsTheGridAndGivesASolvedBoard)
{
    CLevel& level = Layout(kQuestion);
    ASSERT_EQ(m_board.Build(level, &m_picture, &m_picture), 1);
    const CTile* cells = m_board.m_tiles.m_storage.m_pData;
    m_board.m_nMoves = 5;
    m_board.m_nSlideSteps = 3;
    m_board.m_tiles[1][1].m_nHome = 99;
    m_board.m_tiles[0][0].m_nFlags = TILE_SOLID;
    CImage other;
    other.Resize(300, 120);
    ASSERT_EQ(m_board.Build(level, &other, &m_picture), 1);
    EXPECT_EQ(m_board.m_tiles.m_storage.m_pData, cells);
    EXPECT_EQ(m_board.m_pPicture, &other);
    EXPECT_EQ(m_board.m_nMoves, 0);
    EXPECT_EQ(m_board.m_nSlideSteps, 0);
    EXPECT_EQ(m_board.m_tiles[1][1].m_nHome, 7);
    EXPECT_EQ(m_board.m_tiles[0][0].m_nFlags, TILE_HOLE);
    EXPECT_TRUE(m_board.IsReady());
    EXPECT_TRUE(m_board.IsSolved());
}

// "Tower" (3 x 6) has as many cells as "?" (6 x 3) but another shape: its
// cells start afresh, so no pen or colour of the old ones survives.
TEST_F(BoardBuildTest, AnotherShapeStartsFromDefaultCells)
{
    CLevel& question = Layout(kQuestion);
    ASSERT_EQ(m_board.Build(question, &m_picture, &m_picture), 1);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 6; ++j)
            m_board.m_tiles[i][j].m_pen = kMagenta;
    CLevel& tower = Layout(kTower);
    ASSERT_EQ(m_board.Build(tower, &m_picture, &m_picture), 1);
    EXPECT_EQ(m_board.m_tiles.m_nWidth, 3);
    EXPECT_EQ(m_board.m_tiles.m_nHeight, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(m_board.m_tiles[i][j].m_pen, CColor()) << j << "," << i;
    EXPECT_TRUE(m_board.IsSolved());
}

TEST_F(BoardBuildTest, BoardsThatCannotBeReadyGiveZero)
{
    struct Case
    {
        const char* name;
        int cols, rows;
        int tileWidth, tileHeight;
        bool picture;
    };
    const Case cases[] = {
        {"no columns", 0, 3, 50, 40, true},
        {"no rows", 3, 0, 50, 40, true},
        {"null picture", 3, 3, 50, 40, false},
        {"zero tile width", 3, 3, 0, 40, true},
        {"zero tile height", 3, 3, 50, 0, true},
        {"negative tile size", 3, 3, -50, 40, true},
    };
    for (const Case& c : cases) {
        CLevel level;
        level.Resize(c.cols, c.rows);
        level.Fill(CELL_TILE);
        level.m_nTileWidth = c.tileWidth;
        level.m_nTileHeight = c.tileHeight;
        m_picture.Resize(150, 120);
        m_picture.Fill(kMagenta);
        const auto before = vexrand::DrawCount();
        EXPECT_EQ(m_board.Build(level, c.picture ? &m_picture : nullptr, &m_picture), 0) << c.name;
        EXPECT_FALSE(m_board.IsReady()) << c.name;
        EXPECT_EQ(vexrand::DrawCount() - before, 5092u) << c.name;  // the texture is made all the same
        EXPECT_EQ(m_picture[60][75], kMagenta) << c.name;            // nothing drawn
    }
}

}  // namespace
