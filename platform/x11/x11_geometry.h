#pragma once

// Platform-private: where each top-level window stands, as the X server last
// said, kept from the configure notifications it sends anyway.  Reading a
// position never waits for the server; a move that the window manager
// clamped or refused is seen, and can be asked for again.

#include <chrono>
#include <deque>

#include <QPoint>
#include <QRect>

class QWidget;

// One window's record, in server pixels and root coordinates.
struct CServerPlace
{
    QRect native;
    bool bKnown = false;       // the server has reported the window at least once
    bool bReparented = false;  // it stands inside a window manager's frame
    std::deque<QRect> asked;   // geometries requested and not yet reported
    QRect lastAsked;           // the latest request, reported or not
    // On a 2x screen the toolkit asks for even places only; where the
    // program then asks for the odd place itself, the pair is kept until the
    // toolkit's is reported, for a second at most.
    struct CRounded
    {
        QRect toolkits;
        QRect exact;
        std::chrono::steady_clock::time_point since;
    };
    std::deque<CRounded> rounded;
    // A window manager's first reports can be of work half done (a frame
    // made at the screen's corner and moved a moment later): until one
    // shows the window where the program asked, they are only held, and the
    // window stands where it was asked to; one held long enough is taken.
    bool bSettled = false;
    bool bHeld = false;
    QRect held;
    std::chrono::steady_clock::time_point heldSince;
    bool bManagerPlaced = false;  // the window manager has placed it in its frame
};

// How long a report that contradicts the program's request is held.
inline constexpr std::chrono::milliseconds kSettleTime{150};

// What one configure notification says: a window manager's synthetic one, or
// a real one of a window whose parent is the root, gives root coordinates; a
// real one of a window inside a frame is relative to the frame and tells only
// the size.  Returns true when it reports something the program neither
// asked for nor already believes (believed: the toolkit's idea, native).
bool ApplyConfigure(CServerPlace& place, const QRect& reported, bool bSynthetic, const QRect& believed,
                    std::chrono::steady_clock::time_point now);

// The geometry to ask for again when a window manager's report is its first
// placement of the window in its frame and puts it elsewhere than last
// asked (i3 puts a new window 2 pixels right and 18 down of the asked
// place, and exactly where a later request says); false otherwise.  The
// server may have reported the request itself before the window manager
// framed the window: the placement is still asked against.  Until the
// answer comes the placement is held like any first report.  Call before
// ApplyConfigure.
bool AskAgainAtFirstPlacement(CServerPlace& place, const QRect& reported, bool bSynthetic, QRect* pNative);

// The record's place at a given time, if it has one.
bool RecordedPlace(CServerPlace& place, std::chrono::steady_clock::time_point now, QRect* pNative);

// Notes a geometry the program is about to request.
void NoteAsked(CServerPlace& place, const QRect& native);
// Notes the program's exact request after the toolkit's rounded one.
void NoteRounded(CServerPlace& place, const QRect& toolkits, const QRect& exact,
                 std::chrono::steady_clock::time_point now);

// Keeps the place of this top-level widget from the server's notifications
// (nothing off X11), until it is deleted or forgotten.
void WatchX11Geometry(QWidget* frame);
void ForgetX11Geometry(QWidget* frame);
// Where the server has the top-level widget, in the game's pixels for it
// (cluster_scale.h); false off X11 and before the server has reported the
// window.
bool X11FrameGeometry(const QWidget* frame, QRect* pLogical);
// Tells the record that the widget is about to be given this geometry (server
// pixels).
void NoteX11Request(const QWidget* frame, const QRect& native);
// The geometry last asked for the widget, in server pixels.
bool X11LastRequest(const QWidget* frame, QRect* pNative);
// Called, after the event at hand, for a top-level widget that the server
// reports at a place the program did not ask for (a window manager held it
// back or moved it); the toolkit does not always say so itself.
void SetX11MovedHandler(void (*handler)(QWidget* frame));
// Asks the server for the geometry although the toolkit believes the window
// stands there already (a window manager clamped or refused the move).
// Both in server pixels.
void ResendX11Geometry(const QWidget* frame, const QRect& native);
// Asks the server for the exact geometry after the toolkit asked for its
// rounded one (both in server pixels).
void RequestX11Geometry(const QWidget* frame, const QRect& native, const QRect& toolkits);
