#pragma once

// Platform-private: the framework layer's state, in one object that
// VexmoMain and RunHeadless make before anything else of the layer runs and
// end once they have destroyed the windows still open.  Each part's state is a class that
// the file owning it defines and alone sees: the context only holds one of
// each, made on first use and destroyed with the context, the last made
// first.

#include <cstddef>

class CWinApp;
class CWnd;

// The parts, one per file that keeps state.
enum class CLayerPart {
    Capture,        // capture.cpp: the window that has the mouse capture
    DcPool,         // window_dcs.cpp: window DCs released for the next GetDC
    Delivery,       // delivery.cpp: messages being handled, the pause's depth
    Registry,       // window_registry.cpp: the live windows and their serials
    Disposal,       // window_disposal.cpp: widgets waiting to be deleted
    Host,           // host_window.cpp: the one window that hosts the game
    Paints,         // widgets.cpp: paints the windows received
    ShownAgain,     // client_paint.cpp: what is shown once more a moment later
    Showing,        // client_paint.cpp: the showing under way, for its paint event
    ModalLoops,     // dialog.cpp: the modal dialogs' loops running now
    PaintsUnderWay, // dc.cpp: what each paint under way hands its CPaintDC
    PressedButton,  // class_procs.cpp: the push button that looks pressed
    MenuHook,       // menu.cpp: the tests' stand-in for the user at a menu
    SleepHook,      // pause.cpp: the tests' stand-in for the pause
    TestClock,      // window_timers.cpp: the tests' clock
    TextCaches,     // text_raster.cpp: laid-out and measured texts
    Icons,          // app.cpp: the icons loaded from the resources
    Count
};

class CLayerContext
{
public:
    CLayerContext();
    // Destroys every part; the windows have gone before.
    ~CLayerContext();
    CLayerContext(const CLayerContext&) = delete;
    CLayerContext& operator=(const CLayerContext&) = delete;

    // Destroys every part, as if the context were made anew.
    void Renew();

    // A part's state; only the file that owns the part names T.
    template <typename T>
    T& Part(CLayerPart part)
    {
        CSlot& slot = m_slots[static_cast<std::size_t>(part)];
        if (!slot.p) {
            slot.p = new T;
            slot.destroy = [](void* p) { delete static_cast<T*>(p); };
            slot.nMade = ++m_nMade;
        }
        return *static_cast<T*>(slot.p);
    }

private:
    struct CSlot
    {
        void* p = nullptr;
        void (*destroy)(void*) = nullptr;
        int nMade = 0;
    };

    CSlot m_slots[static_cast<std::size_t>(CLayerPart::Count)];
    int m_nMade = 0;
    CLayerContext* m_pOuter; // the context this one stands in for, if any
};

// The one application object the program defines says here that it is
// made (before main(), and so before any context) or gone; AfxGetApp
// (platform/app.h), defined beside it, answers where it is.
void SetApplicationObject(CWinApp* pApp);

// The context now in use.  Code that runs outside VexmoMain and RunHeadless
// (a fuzz target's own toolkit) gets one that lasts as long as the program.
CLayerContext& Layer();

// The application's main window, or null.
CWnd* MainWindow();
