#pragma once

#include <string>
#include <vector>

#include "platform/wnd.h"

// The application object.  The program defines exactly one global object of
// a class derived from CWinApp; the platform's main() sets up the display and
// calls its InitInstance, and the program ends when InitInstance returns
// FALSE (or, after TRUE, when the message loop it then runs is quit).
// nIDIcon names the program's icon among its resources, the one its windows
// show; 0 leaves them without.  pszDesktopEntry is the installed desktop
// entry's name without ".desktop", by which docks find the program's icon.
class CWinApp
{
public:
    explicit CWinApp(const char* pszAppName = nullptr, UINT nIDIcon = 0, const char* pszDesktopEntry = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The program's arguments, handed over before the toolkit starts or any
    // display is touched, so that options needing neither (help, version)
    // answer over SSH and in scripts.  They come without the program's name
    // and without the toolkit's -platform and -display, which the platform
    // takes itself.  Returns the status to exit with at once, or -1 to go
    // on; the base goes on whatever the arguments.
    virtual int HandleArguments(const std::vector<std::string>& args);
    virtual BOOL InitInstance();

    CWnd* m_pMainWnd = nullptr;
    const char* m_pszAppName;
    UINT m_nIDIcon;
    const char* m_pszDesktopEntry;
};

CWinApp* AfxGetApp();

// Icons of the program's resources; the handle lives as long as the program
// (in the unit tests: as long as the test).
HICON LoadAppIcon(UINT nIDResource);

// Handles every message that is waiting now (posted messages, due timers,
// paints) and returns: the message loop's work where no loop runs, as in
// tests.
void PumpWaitingMessages();

// What main() does; also the entry for tests that want the platform's
// application set-up with their own arguments.
int VexmoMain(int argc, char** argv);
