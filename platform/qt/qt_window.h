#pragma once

// Platform-private: the structure behind a window handle and the Qt widgets
// that carry it.  A top-level window is a frameless Qt window (CFrameWidget)
// that draws its own border and caption and holds the client area
// (CClientWidget); a child window is a client widget inside its parent's.

#include <memory>
#include <vector>

#include <QWidget>

#include "platform/message_queue.h"
#include "platform/resource_format.h"
#include "platform/screen_image.h"
#include "platform/window_identity.h"
#include "platform/window_ref.h"
#include "platform/window_timers.h"
#include "platform/window_widgets.h"

class CClientWidget;
class CFrameWidget;
struct CGdiBitmap;

// A window: one struct per job, each with its own home (see its header).
struct CWindowHandle : CWindowIdentity,
                       CWindowWidgets,
                       CScreenImage,
                       CPostedMessages,
                       CWindowTimers
{
};

// Creation and destruction of windows.
CWindowHandle* CreateTopLevelWindow(CWnd* pWnd, CWindowKind kind, DWORD style, DWORD exStyle,
                                    const CRect& windowRect, const char* pszCaption,
                                    CWindowHandle* pOwner);
// A control, with the object that speaks for it until one subclasses it.
CWindowHandle* CreateChildWindow(std::unique_ptr<CWnd> pControl, CWindowKind kind, DWORD style, int nId,
                                 const CRect& rect, const char* pszText, CWindowHandle* pParent);
void DestroyWindowHandle(CWindowHandle* h);
// For handles that are cleared when their window goes (CWnd::m_hWnd, the
// links between windows, a widget's m_pHandle).  A handle held across
// anything that may destroy windows is held as a CWindowRef instead: a freed
// handle's memory may hold a new window by the time it is asked about.
bool IsLiveHandle(const CWindowHandle* h);
const std::vector<CWindowHandle*>& LiveHandles();
// A window joins the live ones once made, and leaves them as it goes.
void RegisterWindow(CWindowHandle* h);
void UnregisterWindow(CWindowHandle* h);
// The live window whose client area w is, or null.
CWindowHandle* WindowOfClient(const QWidget* w);

// Deletes the widgets of a destroyed window: at once, or, while a message is
// being handled (the widget may be delivering the event that led here),
// once the event loop or DeleteDisposedWidgets gets to them.
void DisposeWidget(QWidget* w);
// Deletes the widgets left waiting, unless a message is being handled.
void DeleteDisposedWidgets();
// At exit: destroys the windows still open and deletes every widget left.
void DestroyRemainingWindows();
// True while a message handler runs (nested sends included).
bool IsHandlingMessage();

// Message delivery: every message a window handles passes through here.
LRESULT DeliverMessage(CWindowHandle* h, UINT message, WPARAM wParam, LPARAM lParam);
void PostToWindow(CWindowHandle* h, const MSG& msg);

// True during Sleep: only paints are handled, every other message waits in
// its window's queue; WakeForWaitingMessages delivers them afterwards.
bool IsPaused();
void SetPaused(bool bPaused);
void WakeForWaitingMessages();

// The window class's own behaviour behind DefWindowProc.
LRESULT ClassWindowProc(CWindowHandle* h, UINT message, WPARAM wParam, LPARAM lParam);

// Frame widths a top-level window of this style draws around its client area.
CRect FrameInsets(DWORD style);

// The screen's colour and metrics of the classic desktop.
inline constexpr COLORREF kFaceColor = RGB(192, 192, 192);

class CClientWidget : public QWidget
{
public:
    CClientWidget(CWindowHandle* h, QWidget* parent);
    CWindowHandle* m_pHandle;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};

class CFrameWidget : public QWidget
{
public:
    CFrameWidget(CWindowHandle* h, Qt::WindowFlags flags);
    CWindowHandle* m_pHandle;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QRect CaptionRect() const;
    QRect CloseBoxRect() const;
    bool m_bMovingByCaption = false;
    QPoint m_grabOffset;
};

inline QWidget* CWindowWidgets::OuterWidget() const
{
    if (frame)
        return frame.data();
    return client.data();
}

// Where a top-level window stands and where a window's client area starts,
// in the game's screen coordinates.
QRect FramePlace(CWindowHandle* h);
QPoint ClientOrigin(CWindowHandle* h);

// A mouse event from any of our widgets, at a point in the game's screen
// coordinates, turned into a client-area message for h (or for the window
// that has the capture).
void SendMouseMessage(CWindowHandle* h, UINT message, const QPoint& game, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers);
// The key handling of dialogs: Enter, Escape and the context-menu keys.
bool HandleDialogKey(CWindowHandle* h, QKeyEvent* e);
