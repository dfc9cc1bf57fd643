#pragma once

// Platform-private: the structure behind a window handle and the Qt widgets
// that carry it.  A top-level window is a frameless Qt window (CFrameWidget)
// that draws its own border and caption and holds the client area
// (CClientWidget); a child window is a client widget inside its parent's.

#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "platform/resource_format.h"
#include "platform/text.h"
#include "platform/window_ref.h"
#include "platform/wnd.h"

class QEventLoop;
class CClientWidget;
class CFrameWidget;
struct CGdiBitmap;

enum class CWindowKind { Generic, Dialog, Static, Button };

// Takes Qt's timer events for one timer of a window and delivers them as
// WM_TIMER, with no QTimer and no signal in between: a tick runs fewer
// instructions.
class CTimerHost : public QObject
{
public:
    CTimerHost(CWindowHandle* h, UINT_PTR nId);
    // (Re)starts the period from now.
    void Start(int nPeriodMs);
    void Stop();

protected:
    void timerEvent(QTimerEvent* e) override;

private:
    CWindowHandle* m_pHandle;
    UINT_PTR m_nId;
    int m_nQtTimer = 0;
};

struct CTimerSlot
{
    UINT_PTR nId = 0;
    int nPeriodMs = 0;
    CTimerHost* pHost = nullptr;
    std::chrono::steady_clock::time_point due;

    ~CTimerSlot();
};

struct CWindowHandle
{
    std::uint64_t nSerial = 0;            // never given to another window
    CWnd* pWnd = nullptr;                 // the object whose WindowProc gets the messages
    std::unique_ptr<CWnd> pControlWnd;    // the control's own object until it is subclassed
    CWindowKind kind = CWindowKind::Generic;
    DWORD style = 0;
    DWORD exStyle = 0;
    int nId = -1;
    CString text;
    HICON hIconBig = nullptr;
    HICON hIconSmall = nullptr;
    HICON hStaticIcon = nullptr;
    CWindowHandle* pOwner = nullptr;      // top-level windows
    CWindowHandle* pParent = nullptr;     // child windows
    std::vector<CWindowHandle*> children;
    QPointer<CFrameWidget> frame;         // top-level windows only
    QPointer<CClientWidget> client;
    CRect insets;                         // frame widths: left, top, right, bottom
    QImage screen;                        // what the client area shows, under the shown bitmap
    bool bScreenPlain = false;            // screen holds nothing but the face colour
    // The last picture a BitBlt put on the window from a DIB section is shown
    // straight from the section's own memory, not copied: shownRect (client
    // coordinates) shows the bitmap from shownOrigin on.  Anything else that
    // draws on or reads the window first copies it into screen.
    CGdiBitmap* pShownBitmap = nullptr;
    QRect shownRect;
    QPoint shownOrigin;
    std::deque<MSG> posted;
    std::vector<std::unique_ptr<CTimerSlot>> timers;
    bool bPresentOnly = false;            // a paint that only shows the screen image
    QRect presentRect;                    // ... of this part of it
    QRect paintRect;                      // what BeginPaint hands out
    bool bButtonDown = false;             // push buttons: pressed look
    bool bDestroying = false;
    bool bPlaced = false;                 // top-level: the program has moved or sized it
    bool bSkipTaskbar = false;            // top-level: no taskbar or pager entry of its own
    QEventLoop* pModalLoop = nullptr;

    QWidget* OuterWidget() const;
    CWindowHandle* TopLevel();
    // The screen image is made when something is drawn on the window or
    // shows from it, at the client area's size and in the face colour.
    void EnsureScreen();
    // Keeps an existing screen image at the client area's size; a plain one
    // goes, since it comes back the same when needed.
    void FitScreen();
    void ShowBitmap(CGdiBitmap* pBitmap, const QRect& area, const QPoint& origin);
    // Copies the shown bitmap into screen and forgets it.
    void FlattenShown();
    // Forgets the shown bitmap without a copy when area covers all of it.
    void DropShownWithin(const QRect& area);
};

// Creation and destruction of windows.
CWindowHandle* CreateTopLevelWindow(CWnd* pWnd, CWindowKind kind, DWORD style, DWORD exStyle,
                                    const CRect& windowRect, const char* pszCaption,
                                    CWindowHandle* pOwner);
CWindowHandle* CreateChildWindow(CWnd* pWnd, CWindowKind kind, DWORD style, int nId,
                                 const CRect& rect, const char* pszText, CWindowHandle* pParent);
void DestroyWindowHandle(CWindowHandle* h);
// For handles that are cleared when their window goes (CWnd::m_hWnd, the
// links between windows, a widget's m_pHandle).  A handle held across
// anything that may destroy windows is held as a CWindowRef instead: a freed
// handle's memory may hold a new window by the time it is asked about.
bool IsLiveHandle(const CWindowHandle* h);
const std::vector<CWindowHandle*>& LiveHandles();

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

    // Watches the native window, once there is one, for its first showing.
    void WatchNativeWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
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

// Where a top-level window stands and where a window's client area starts on
// the screen, as the window system has them.
QRect FramePlace(CWindowHandle* h);
QPoint ClientOrigin(CWindowHandle* h);

// Mouse events from any of our widgets, in global coordinates, turned into a
// client-area message for h (or for the window that has the capture).
void SendMouseMessage(CWindowHandle* h, UINT message, const QPointF& globalPos, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers);
// The key handling of dialogs: Enter, Escape and the context-menu keys.
bool HandleDialogKey(CWindowHandle* h, QKeyEvent* e);
