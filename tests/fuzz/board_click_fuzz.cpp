// CBoard::Click on a board really built from a layout of the catalogue, with
// the game's 50 x 40 tiles or small odd ones, any click point, animated or
// not, every slide run to its end (with a stray click in the middle of some),
// and shuffles in between: nothing around the picture changes, each accepted
// click is exactly one move of a tile into a neighbouring hole, and once a
// move is over the picture shows every cell at rest.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "fuzz_input.h"
#include "guarded_picture.h"
#include "puzzle/board.h"
#include "puzzle/level.h"
#include "raster/vex_rand.h"

namespace {

constexpr int kMaxClicks = 24;
constexpr int kMaxTileSide = 12;
constexpr int kMaxFaceSide = 64;
constexpr int kSlideSteps = 10;

const CFlatArray<CLevel>& Catalogue()
{
    static CFlatArray<CLevel> levels;
    if (levels.m_nCount == 0)
        BuildLevelCatalogue(levels);
    return levels;
}

void CopyLayout(const CLevel& from, CLevel& to, int tileW, int tileH)
{
    Require(to.Resize(from.m_nWidth, from.m_nHeight), "a layout's grid is small");
    for (int r = 0; r < from.m_nHeight; ++r)
        for (int c = 0; c < from.m_nWidth; ++c)
            to[r][c] = from[r][c];
    to.m_nTileWidth = tileW;
    to.m_nTileHeight = tileH;
}

bool IsMovable(const CBoard& board, int col, int row)
{
    return col >= 0 && row >= 0 && col < board.m_tiles.m_nWidth &&
           row < board.m_tiles.m_nHeight && (board.m_tiles[row][col].m_nFlags & TILE_MOVABLE);
}

bool IsHole(const CBoard& board, int col, int row)
{
    return col >= 0 && row >= 0 && col < board.m_tiles.m_nWidth &&
           row < board.m_tiles.m_nHeight && (board.m_tiles[row][col].m_nFlags & TILE_HOLE);
}

// Whether the click must move a tile, worked out from the rules alone.
bool MustMove(const CBoard& board, int x, int y)
{
    if (!board.IsReady())
        return false;
    const int col = x / board.m_nTileWidth, row = y / board.m_nTileHeight;
    return IsMovable(board, col, row) &&
           (IsHole(board, col - 1, row) || IsHole(board, col, row - 1) ||
            IsHole(board, col + 1, row) || IsHole(board, col, row + 1));
}

// Places stay with the grid; homes are a permutation; walls never move.
void RequireSoundCells(const CBoard& board, int holes)
{
    std::vector<int> homes;
    int holesNow = 0;
    for (int r = 0; r < board.m_tiles.m_nHeight; ++r)
        for (int c = 0; c < board.m_tiles.m_nWidth; ++c) {
            const CTile& t = board.m_tiles[r][c];
            Require(t.m_nX == c * board.m_nTileWidth && t.m_nY == r * board.m_nTileHeight,
                    "a cell left its grid place");
            if (t.m_nFlags == TILE_SOLID)
                Require(t.m_nHome == r * board.m_tiles.m_nWidth + c, "a wall moved");
            holesNow += (t.m_nFlags & TILE_HOLE) ? 1 : 0;
            homes.push_back(t.m_nHome);
        }
    std::sort(homes.begin(), homes.end());
    std::vector<int> all(homes.size());
    std::iota(all.begin(), all.end(), 0);
    Require(homes == all, "the homes are no longer a permutation");
    Require(holesNow == holes, "the number of holes changed");
}

// A hole shows its part of the background, any other cell its own face.
void RequireCellsAtRest(const CBoard& board, const CGuardedPicture<CColor>& picture)
{
    const int w = board.m_nTileWidth, h = board.m_nTileHeight;
    for (int r = 0; r < board.m_tiles.m_nHeight; ++r)
        for (int c = 0; c < board.m_tiles.m_nWidth; ++c) {
            const CTile& t = board.m_tiles[r][c];
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) {
                    const int x = c * w + i, y = r * h + j;
                    const CColor want = (t.m_nFlags & TILE_HOLE) ? board.m_background[y][x]
                                                                 : t[j][i];
                    Require(picture.Inside(x, y) == want, "a cell is not shown at rest");
                }
        }
}

int CountHoles(const CBoard& board)
{
    int holes = 0;
    for (int r = 0; r < board.m_tiles.m_nHeight; ++r)
        for (int c = 0; c < board.m_tiles.m_nWidth; ++c)
            holes += IsHole(board, c, r) ? 1 : 0;
    return holes;
}

// A click in the middle of a slide must change nothing at all.
void StrayClick(CBoard& board, CFuzzInput& in)
{
    const int col = board.m_nClickCol, row = board.m_nClickRow;
    const int moves = board.m_nMoves, steps = board.m_nSlideSteps;
    board.Click(in.Int(), in.Int(), in.Flag());
    Require(board.m_nClickCol == col && board.m_nClickRow == row && board.m_nMoves == moves &&
                board.m_nSlideSteps == steps,
            "a click during a slide changed the board");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput in(data, size);
    // Every input builds the same texture, so a kept input replays exactly.
    vexrand::SetState(1);
    const CFlatArray<CLevel>& levels = Catalogue();
    CLevel level;
    const int pick = in.Byte() % levels.m_nCount;
    const bool gameSize = in.Flag();
    const int tileW = gameSize ? 50 : in.Small(0, kMaxTileSide);
    const int tileH = gameSize ? 40 : in.Small(0, kMaxTileSide);
    CopyLayout(levels[pick], level, tileW, tileH);

    CGuardedPicture<CColor> picture(level.m_nWidth * tileW, level.m_nHeight * tileH,
                                    kDestinationGuard);
    CMatrixView<CColor> pictureView;
    picture.Attach(pictureView);
    // No face picture, one the size of the board, or one of any small size.
    const int faceMode = in.Byte() % 3;
    const int faceW = faceMode == 1 ? picture.Width() : in.Small(0, kMaxFaceSide);
    const int faceH = faceMode == 1 ? picture.Height() : in.Small(0, kMaxFaceSide);
    CGuardedPicture<CColor> faces(faceW, faceH, kSourceGuard);
    FillSource(faces, 9);
    CMatrixView<CColor> facesView;
    faces.Attach(facesView);

    CBoard board;
    const bool ready = board.Build(level, &pictureView, faceMode ? &facesView : nullptr) != 0;
    Require(ready == (tileW > 0 && tileH > 0), "the build's answer does not fit the tile size");
    picture.RequireGuardsIntact();
    faces.RequireGuardsIntact();
    const int holes = CountHoles(board);
    if (ready) {
        Require(board.IsSolved(), "a fresh board is not solved");
        RequireCellsAtRest(board, picture);
    }

    int moves = 0;
    for (int i = 0; i < kMaxClicks && !in.IsExhausted(); ++i) {
        const int x = in.Int(), y = in.Int();
        // At once, animated, animated with a stray click, or a shuffle.
        const int kind = in.Byte() % 4;
        if (kind == 3) {
            board.Shuffle(in.Small(-1, 30));
            moves = 0;
            Require(board.m_nMoves == 0, "a shuffle counted its moves");
            if (ready) {
                RequireSoundCells(board, holes);
                RequireCellsAtRest(board, picture);
            }
            picture.RequireGuardsIntact();
            continue;
        }
        const bool moving = MustMove(board, x, y);
        board.Click(x, y, kind != 0);
        moves += moving ? 1 : 0;
        Require(board.m_nMoves == moves, "the move count is not the accepted clicks");
        Require(board.m_nSlideSteps == (moving && kind != 0 ? kSlideSteps : 0),
                "a slide started without a move, or a move without a slide");
        for (int step = 0; board.m_nSlideSteps != 0; ++step) {
            Require(step < kSlideSteps, "a slide ran longer than its steps");
            if (kind == 2 && step == 4)
                StrayClick(board, in);
            board.StepSlide();
            picture.RequireGuardsIntact();
        }
        if (ready) {
            RequireSoundCells(board, holes);
            RequireCellsAtRest(board, picture);
        }
    }
    return 0;
}
