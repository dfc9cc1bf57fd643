#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "platform/client_paint.h"
#include "platform/delivery.h"
#include "platform/headless.h"
#include "platform/host_window.h"
#include "platform/layer_context.h"
#include "platform/message_queue.h"
#include "platform/mouse_messages.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"
#include "platform/widgets.h"
#include "platform/window_registry.h"

namespace {

UINT PressMessage(Qt::MouseButton b) { return b == Qt::RightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN; }
UINT ReleaseMessage(Qt::MouseButton b) { return b == Qt::RightButton ? WM_RBUTTONUP : WM_LBUTTONUP; }
bool IsMessageButton(Qt::MouseButton b) { return b == Qt::LeftButton || b == Qt::RightButton; }

// A move on any widget of a window, as the window's message.
void ForwardMove(const QWidget* receiver, CWindowHandle* h, const QMouseEvent* e)
{
    SendMouseMessage(h, WM_MOUSEMOVE, MousePointOfEvent(receiver, e), e->buttons());
}

// A press or release likewise; a left press that took the capture may
// start the compositor's move.
void ForwardButton(const QWidget* receiver, CWindowHandle* h, const QMouseEvent* e, bool bPress)
{
    const CMousePoint at = MousePointOfEvent(receiver, e);
    // The toolkit merges moves that arrive together and may drop the last
    // before a release: the release's place reaches a drag as a move first,
    // with the button still down, so the drag ends where the pointer did.
    if (!bPress && CWnd::GetCapture())
        SendMouseMessage(h, WM_MOUSEMOVE, at, e->buttons() | e->button());
    if (IsMessageButton(e->button()))
        SendMouseMessage(h, bPress ? PressMessage(e->button()) : ReleaseMessage(e->button()), at, e->buttons());
    if (bPress && e->button() == Qt::LeftButton)
        StartCompositorMoveOnCapture(h);
}

// Frame lines are one window pixel wide, filled rather than stroked, so a
// 2x screen shows them exactly doubled like everything else of the game.
void DrawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

// The key handling of dialogs: Enter, Escape and the context-menu keys.
bool HandleDialogKey(CWindowHandle* h, QKeyEvent* e)
{
    if (!IsLiveHandle(h))
        return false;
    const bool contextKey = e->key() == Qt::Key_Menu ||
                            (e->key() == Qt::Key_F10 && (e->modifiers() & Qt::ShiftModifier));
    if (contextKey) {
        DeliverMessage(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(0xFFFF, 0xFFFF));
        return true;
    }
    int command = 0;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        command = IDOK;
    else if (e->key() == Qt::Key_Escape)
        command = IDCANCEL;
    if (!command)
        return false;
    CWindowHandle* dialog = h;
    while (dialog && dialog->kind != CWindowKind::Dialog)
        dialog = dialog->pParent;
    if (dialog)
        DeliverMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), BN_CLICKED), 0);
    return true;
}

} // namespace

// --- client area ---------------------------------------------------------------

CClientWidget::CClientWidget(CWindowHandle* h, QWidget* parent)
    : QWidget(parent), m_pHandle(h)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
}

bool CClientWidget::event(QEvent* e)
{
    if (IsWakeEvent(e)) {
        if (m_pHandle)
            DeliverOnePosted(m_pHandle);
        return true;
    }
    return QWidget::event(e);
}

namespace {
struct CPaints
{
    long n = 0;
};

long& Paints()
{
    return Layer().Part<CPaints>(CLayerPart::Paints).n;
}
} // namespace

long GetPaintCount()
{
    return Paints();
}

void CClientWidget::paintEvent(QPaintEvent* e)
{
    ++Paints();
    if (m_pHandle)
        PaintClientArea(m_pHandle, this, e->rect());
}

void CClientWidget::resizeEvent(QResizeEvent* e)
{
    if (m_pHandle)
        m_pHandle->FitScreen(size());
    QWidget::resizeEvent(e);
}

void CClientWidget::mousePressEvent(QMouseEvent* e)
{
    ForwardButton(this, m_pHandle, e, true);
}

void CClientWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The game's windows have no double clicks: the second press is a press.
    mousePressEvent(e);
}

void CClientWidget::mouseReleaseEvent(QMouseEvent* e)
{
    ForwardButton(this, m_pHandle, e, false);
}

void CClientWidget::mouseMoveEvent(QMouseEvent* e)
{
    ForwardMove(this, m_pHandle, e);
}

void CClientWidget::focusInEvent(QFocusEvent*)
{
    if (m_pHandle)
        DeliverMessage(m_pHandle, WM_SETFOCUS, 0, 0);
}

void CClientWidget::focusOutEvent(QFocusEvent*)
{
    if (!m_pHandle)
        return;
    HWND next = WindowOfClient(QApplication::focusWidget());
    DeliverMessage(m_pHandle, WM_KILLFOCUS, reinterpret_cast<WPARAM>(next), 0);
}

void CClientWidget::keyPressEvent(QKeyEvent* e)
{
    if (!HandleDialogKey(m_pHandle, e))
        QWidget::keyPressEvent(e);
}

void CClientWidget::contextMenuEvent(QContextMenuEvent* e)
{
    // Mouse requests come from the right button's release (DefWindowProc);
    // the keyboard's are handled with the other dialog keys.
    e->accept();
}

// --- frame -------------------------------------------------------------------------

CFrameWidget::CFrameWidget(CWindowHandle* h, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pHandle(h)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

QRect CFrameWidget::CaptionRect() const
{
    if (!m_pHandle || (m_pHandle->style & WS_CAPTION) != WS_CAPTION)
        return QRect();
    const CRect& in = m_pHandle->insets;
    return QRect(in.left, in.left, width() - in.left - in.right, in.top - in.left - 1);
}

QRect CFrameWidget::CloseBoxRect() const
{
    const QRect caption = CaptionRect();
    if (caption.isEmpty() || !(m_pHandle->style & WS_SYSMENU))
        return QRect();
    const int h = caption.height() - 4;
    return QRect(caption.right() - 2 - (h + 2) + 1, caption.top() + 2, h + 2, h);
}

void CFrameWidget::paintEvent(QPaintEvent*)
{
    if (!m_pHandle)
        return;
    QPainter p(this);
    const QRect r = rect();
    const CRect& in = m_pHandle->insets;
    const QColor face(192, 192, 192);
    p.fillRect(r, face);
    if (in.left == 1) {
        DrawEdge(p, r, Qt::black, Qt::black);
    } else if (in.left >= 3) {
        // The classic raised dialog frame: light outside, shadow inside.
        DrawEdge(p, r, face, QColor(0, 0, 0));
        DrawEdge(p, r.adjusted(1, 1, -1, -1), QColor(255, 255, 255), QColor(128, 128, 128));
    }
    const QRect caption = CaptionRect();
    if (caption.isEmpty())
        return;
    p.fillRect(caption, QColor(0, 0, 128));
    QFont font = DialogFont();
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(static_cast<const char*>(m_pHandle->text)));
    const QRect box = CloseBoxRect();
    if (box.isEmpty())
        return;
    p.fillRect(box, face);
    DrawEdge(p, box, QColor(255, 255, 255), QColor(0, 0, 0));
    p.setPen(QPen(Qt::black, 1));
    const QRect cross = box.adjusted(4, 3, -5, -4);
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.topRight(), cross.bottomLeft());
}

void CFrameWidget::mousePressEvent(QMouseEvent* e)
{
    if (!m_pHandle)
        return;
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton && CloseBoxRect().contains(pos))
        return;
    if (e->button() == Qt::LeftButton && CaptionRect().contains(pos)) {
        m_bMovingByCaption = true;
        m_grabOffset = e->globalPosition().toPoint() - frameGeometry().topLeft();
        return;
    }
    // The frame of a window without a caption is part of its handle: a press
    // there reaches the window as a press just outside its client area.
    ForwardButton(this, m_pHandle, e, true);
}

void CFrameWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (m_bMovingByCaption) {
        move(e->globalPosition().toPoint() - m_grabOffset);
        return;
    }
    ForwardMove(this, m_pHandle, e);
}

void CFrameWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_pHandle)
        return;
    if (m_bMovingByCaption) {
        m_bMovingByCaption = false;
        return;
    }
    if (e->button() == Qt::LeftButton && CloseBoxRect().contains(e->position().toPoint())) {
        DeliverMessage(m_pHandle, WM_CLOSE, 0, 0);
        return;
    }
    ForwardButton(this, m_pHandle, e, false);
}

void CFrameWidget::closeEvent(QCloseEvent* e)
{
    // Closing is the window's own decision: it gets WM_CLOSE and destroys
    // itself (or not) through the platform.
    e->ignore();
    if (m_pHandle)
        DeliverMessage(m_pHandle, WM_CLOSE, 0, 0);
}

void CFrameWidget::keyPressEvent(QKeyEvent* e)
{
    if (!HandleDialogKey(m_pHandle, e))
        QWidget::keyPressEvent(e);
}
