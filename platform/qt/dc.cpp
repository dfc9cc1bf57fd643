#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/delivery.h"
#include "platform/draw_reach.h"
#include "platform/layer_context.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"

// --- device contexts ------------------------------------------------------------

namespace {
// What OPAQUE text fills its cell with.
constexpr COLORREF kOpaqueBackground = RGB(255, 255, 255);
} // namespace

CPixelTarget CDeviceContext::Target()
{
    if (kind == CDCKind::Memory)
        return pBitmap ? BitmapTarget(*pBitmap) : CPixelTarget();
    CWindowHandle* pWindow = window.Get();
    if (!pWindow)
        return CPixelTarget();
    // Whoever draws on or reads the window sees the shown bitmap in screen.
    pWindow->FlattenShown(pWindow->ClientSize());
    return ScreenTarget();
}

CPixelTarget CDeviceContext::ScreenTarget()
{
    CWindowHandle* pWindow = window.Get();
    if (!pWindow)
        return CPixelTarget();
    CPixelTarget t = pWindow->DrawingTarget(pWindow->ClientSize());
    t.clip = ScreenClip();
    return t;
}

QRect CDeviceContext::ScreenClip() const
{
    CWindowHandle* pWindow = window.Get();
    if (!pWindow || !pWindow->client)
        return QRect();
    // A client area without extent still counts as one pixel by one; a paint context is narrowed
    // further to the part being painted.
    QRect clip(QPoint(0, 0), pWindow->client->size().expandedTo(QSize(1, 1)));
    if (kind == CDCKind::Paint)
        clip &= paintClip;
    return clip;
}

CDC::~CDC()
{
    DeleteDC();
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    if (m_hDC)
        return FALSE;
    auto* state = new CDeviceContext;
    state->kind = CDCKind::Memory;
    state->font = SystemFont();
    m_hDC = state;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    // The bitmap outlives the context, so its link back must be cut before the context is deleted.
    if (m_hDC->pBitmap)
        m_hDC->pBitmap->pSelectedInto = nullptr;
    delete m_hDC;
    m_hDC = nullptr;
    return TRUE;
}

// Works on memory contexts only. Null is returned for a refusal and also for the first bitmap
// selected, so it does not tell the two apart.
CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    if (!m_hDC || m_hDC->kind != CDCKind::Memory || !pBitmap || !pBitmap->m_hObject)
        return nullptr;
    CBitmap* previous = m_hDC->pSelected;
    // The old link is cut before the new one is made, so selecting the same bitmap again leaves it
    // correctly linked.
    if (m_hDC->pBitmap)
        m_hDC->pBitmap->pSelectedInto = nullptr;
    m_hDC->pBitmap = pBitmap->m_hObject;
    m_hDC->pBitmap->pSelectedInto = m_hDC;
    m_hDC->pSelected = pBitmap;
    return previous;
}

int CDC::SetBkMode(int nMode)
{
    if (!m_hDC)
        return 0;
    const int old = m_hDC->nBkMode;
    m_hDC->nBkMode = nMode;
    return old;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    if (!m_hDC)
        return 0;
    const COLORREF old = m_hDC->textColor;
    m_hDC->textColor = color;
    return old;
}

BOOL CDC::TextOut(int x, int y, const char* psz, int nCount)
{
    if (!m_hDC || !psz || nCount < 0)
        return FALSE;
    const QString text = QString::fromUtf8(psz, nCount);
    const CPixelTarget target = m_hDC->Target();
    // A line of text is far shorter than the reach: one that starts beyond
    // it lands on no target.
    if (!WithinReach(x, y))
        return TRUE;
    const QRect box(QPoint(x, y), TextExtent(m_hDC->font, text));
    if (m_hDC->nBkMode == OPAQUE)
        FillRectInto(target, box, kOpaqueBackground);
    DrawTextInto(target, m_hDC->font, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text,
                 m_hDC->textColor);
    m_hDC->Touch(box);
    return TRUE;
}

int CDC::DrawText(const char* psz, int nCount, LPRECT pRect, UINT nFormat)
{
    if (!m_hDC || !psz || !pRect)
        return 0;
    const QString text = nCount < 0 ? QString::fromUtf8(psz) : QString::fromUtf8(psz, nCount);
    int flags = (nFormat & DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (nFormat & DT_SINGLELINE)
        flags |= Qt::TextSingleLine | ((nFormat & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop);
    else
        flags |= Qt::AlignTop;
    // A rectangle whose corner lies beyond the reach is laid out all the
    // same (its height is the answer), but nothing of it lands on a target.
    const bool bReached = WithinReach(pRect->left, pRect->top);
    const QRect rect(bReached ? pRect->left : 0, bReached ? pRect->top : 0,
                     ReachedLength(std::int64_t(pRect->right) - pRect->left),
                     ReachedLength(std::int64_t(pRect->bottom) - pRect->top));
    const CPixelTarget target = m_hDC->Target();
    const QRect laidOut = LaidOutText(m_hDC->font, rect, flags, text);
    if (!bReached)
        return laidOut.height();
    if (m_hDC->nBkMode == OPAQUE)
        FillRectInto(target, laidOut, kOpaqueBackground);
    DrawTextInto(target, m_hDC->font, rect, flags, text, m_hDC->textColor);
    m_hDC->Touch(laidOut);
    return laidOut.height();
}

CPoint CDC::MoveTo(int x, int y)
{
    if (!m_hDC)
        return CPoint();
    const CPoint old = m_hDC->pos;
    m_hDC->pos = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x1, int y1)
{
    if (!m_hDC)
        return FALSE;
    const CPixelTarget target = m_hDC->Target();
    // In 64 bits: the ends may lie anywhere an int reaches.
    std::int64_t x = m_hDC->pos.x;
    std::int64_t y = m_hDC->pos.y;
    const std::int64_t dx = std::llabs(x1 - x), sx = x < x1 ? 1 : -1;
    const std::int64_t dy = -std::llabs(y1 - y), sy = y < y1 ? 1 : -1;
    // dy is held negative, so 1 - dy is the height: from (0,0) to (4,2) dx is 4 and dy is -2,
    // giving a box of 5 by 3.
    const QRect box = ReachedRect(std::min<std::int64_t>(x, x1), std::min<std::int64_t>(y, y1), dx + 1, 1 - dy);
    m_hDC->Touch(box);
    // The position moves to the end even when nothing is visible, so a chain of lines stays
    // connected.
    m_hDC->pos = CPoint(x1, y1);
    if (!target.pBits || !box.intersects(target.clip))
        return TRUE;
    const std::uint32_t pixel = PixelOf(m_hDC->penColor, target.nTopByte);
    const QRect clip = target.clip;
    // Bresenham from the current position; the end point itself stays unset.
    // Both coordinates only move towards the end, so once either has passed
    // the clip nothing more is drawn.
    std::int64_t err = dx + dy;
    while (x != x1 || y != y1) {
        if ((sx > 0 ? x > clip.right() : x < clip.left()) || (sy > 0 ? y > clip.bottom() : y < clip.top()))
            break;
        if (clip.contains(int(x), int(y)))
            target.Row(int(y))[x] = pixel;
        // Both tests use the same e2, so one pass may step in x and y together. From (0,0) to
        // (4,2) err starts at 2 and the pixels set are (0,0), (1,1), (2,1) and (3,2).
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    if (!m_hDC || !pSrcDC || !pSrcDC->m_hDC || dwRop != SRCCOPY || nWidth < 0 || nHeight < 0)
        return FALSE;
    CDeviceContext* pSrc = pSrcDC->m_hDC;
    // A DIB section put on a window is shown from its own memory: no copy,
    // and no screen image needed beneath it.
    const bool bShowDib = m_hDC->kind != CDCKind::Memory && pSrc->kind == CDCKind::Memory;
    const CPixelTarget dst = bShowDib ? CPixelTarget() : m_hDC->Target();
    const QRect dstClip = bShowDib ? m_hDC->ScreenClip() : dst.clip;
    const CPixelTarget src = pSrc->Target();
    const QRect requested = ReachedRect(x, y, nWidth, nHeight);
    m_hDC->Touch(requested);
    if ((!bShowDib && !dst.pBits) || dstClip.isEmpty() || !src.pBits)
        return TRUE;
    // Clip once against the source picture and the destination's clip, then
    // copy whole rows.
    QRect area = requested & dstClip;
    area &= ReachedRect(std::int64_t(x) - xSrc, std::int64_t(y) - ySrc, src.nWidth, src.nHeight);
    if (area.isEmpty())
        return TRUE;
    const QPoint srcTopLeft(int(area.left() - std::int64_t(x) + xSrc), int(area.top() - std::int64_t(y) + ySrc));
    if (bShowDib) {
        CWindowHandle* h = m_hDC->window.Get();
        h->ShowBitmap(h->ClientSize(), pSrc->pBitmap, area, srcTopLeft);
    } else {
        CopyPixelsInto(dst, area, src, srcTopLeft);
    }
    return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    if (!m_hDC || !hIcon)
        return FALSE;
    DrawIconInto(m_hDC->Target(), x, y, hIcon->big);
    m_hDC->Touch(ReachedRect(x, y, hIcon->big.width(), hIcon->big.height()));
    return TRUE;
}

// --- painting -----------------------------------------------------------------------

namespace {
// The paints under way, innermost last, each with the invalid rectangle its
// CPaintDC hands out; once that CPaintDC ends, another paints the whole
// client area.
struct CPaintsUnderWay
{
    std::vector<std::pair<CWindowRef, QRect>> paints;
};

std::vector<std::pair<CWindowRef, QRect>>& PaintsUnderWay()
{
    return Layer().Part<CPaintsUnderWay>(CLayerPart::PaintsUnderWay).paints;
}

QRect* InvalidOf(CWindowHandle* h)
{
    auto& paints = PaintsUnderWay();
    for (auto it = paints.rbegin(); it != paints.rend(); ++it)
        if (it->first.Get() == h)
            return &it->second;
    return nullptr;
}
} // namespace

void DeliverPaint(CWindowHandle* h, const QRect& invalid)
{
    PaintsUnderWay().emplace_back(CWindowRef(h), invalid);
    DeliverMessage(h, WM_PAINT, 0, 0);
    PaintsUnderWay().pop_back();
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    if (!pWnd || !IsLiveHandle(pWnd->m_hWnd))
        return;
    CWindowHandle* h = pWnd->m_hWnd;
    auto* state = new CDeviceContext;
    state->kind = CDCKind::Paint;
    state->window = CWindowRef(h);
    state->font = SystemFont();
    const QRect* invalid = InvalidOf(h);
    state->paintClip = invalid && !invalid->isEmpty() ? *invalid : h->client ? h->client->rect() : QRect();
    m_hDC = state;
    // The background erase: the invalid part takes the window's face colour.
    // A shown bitmap it covers entirely needs no copy first.
    h->DropShownWithin(h->ClientSize(), state->paintClip);
    const CPixelTarget erased = state->ScreenTarget();
    FillRectInto(erased, state->paintClip, kFaceColor);
    if (state->paintClip.contains(QRect(0, 0, erased.nWidth, erased.nHeight)))
        h->MarkPlain();
}

CPaintDC::~CPaintDC()
{
    if (!m_pWnd || !m_hDC)
        return;
    if (QRect* invalid = InvalidOf(m_hDC->window.Get()))
        *invalid = QRect();
}
