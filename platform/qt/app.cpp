#include <cstdio>
#include <cstdlib>
#include <map>

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/layer_context.h"
#include "platform/message_queue.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"
#include "platform/resource_format.h"
#include "platform/toolkit_options.h"
#include "platform/whole_scale.h"
#include "platform/window_disposal.h"
#include "platform/window_handle.h"
#include "platform/window_system.h"

namespace {
struct CIcons
{
    std::map<UINT, CIconData> loaded;
};

QImage IconPicture(const CIconImage& image)
{
    QImage picture(image.nSize, image.nSize, QImage::Format_ARGB32);
    for (int y = 0; y < image.nSize; ++y)
        std::copy_n(image.pPixels + y * image.nSize, image.nSize,
                    reinterpret_cast<std::uint32_t*>(picture.scanLine(y)));
    return picture;
}
} // namespace

CWinApp::CWinApp(const char* pszAppName, UINT nIDIcon, const char* pszDesktopEntry)
    : m_pszAppName(pszAppName), m_nIDIcon(nIDIcon), m_pszDesktopEntry(pszDesktopEntry)
{
    SetApplicationObject(this);
}

CWinApp::~CWinApp()
{
    if (AfxGetApp() == this)
        SetApplicationObject(nullptr);
}

int CWinApp::HandleArguments(const std::vector<std::string>&)
{
    // A negative status lets VexmoMain() go on; zero or more ends the program with that status.
    return -1;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

HICON LoadAppIcon(UINT nIDResource)
{
    std::map<UINT, CIconData>& loaded = Layer().Part<CIcons>(CLayerPart::Icons).loaded;
    auto found = loaded.find(nIDResource);
    if (found != loaded.end())
        return &found->second;
    const CIconTemplate* t = FindIconTemplate(nIDResource);
    if (!t || t->nImages == 0)
        return nullptr;
    CIconData& icon = loaded[nIDResource];
    for (int i = 0; i < t->nImages; ++i) {
        const QImage picture = IconPicture(t->pImages[i]);
        if (picture.width() == 32)
            icon.big = picture;
        else if (picture.width() == 16)
            icon.small = picture;
    }
    if (icon.big.isNull())
        icon.big = icon.small.scaled(32, 32);
    if (icon.small.isNull())
        icon.small = icon.big.scaled(16, 16);
    return &icon;
}

HICON LoadProgramIcon()
{
    const CWinApp* app = AfxGetApp();
    return app && app->m_nIDIcon != 0 ? LoadAppIcon(app->m_nIDIcon) : nullptr;
}

void PumpWaitingMessages()
{
    // What a pause held (or a look for mouse messages took in meanwhile) is
    // woken anew once it ends, behind what was being handled: the rounds go
    // on while a message waits, a few at most, since a handler may post one
    // at every message it handles.
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!AnyMessageWaiting())
            break;
    }
    DeleteDisposedWidgets();
}

int VexmoMain(int argc, char** argv)
{
    CWinApp* const pApp = AfxGetApp();
    if (!pApp)
        return 1;
    std::vector<std::string> args;
    std::string withoutValue;
    if (!TakeToolkitOptions(argc, argv, &args, &withoutValue)) {
        std::fprintf(stderr, "%s: no value after '%s' (try --help)\n",
                     pApp->m_pszAppName ? pApp->m_pszAppName : argv[0], withoutValue.c_str());
        return 2;
    }
    if (const int status = pApp->HandleArguments(args); status >= 0)
        return status;
    PreferNativeWayland();
    if (!CanOpenDisplay(argv[0]))
        return 1;
    AskForWholeScale();
    QApplication application(argc, argv);
    // The layer's state lives within the toolkit's.
    CLayerContext context;
    EndGameIfDisplayIsLost();
    // Names the installed desktop entry: a Wayland compositor's dock finds
    // the game's icon by it.
    if (pApp->m_pszDesktopEntry)
        QGuiApplication::setDesktopFileName(QString::fromUtf8(pApp->m_pszDesktopEntry));
    // The game decides when it ends, not the last window that closes.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(DialogFont());
    if (HICON icon = LoadProgramIcon())
        QApplication::setWindowIcon(WindowIcon(*icon));
    const int status = pApp->InitInstance() ? QApplication::exec() : 0;
    // No window outlives the toolkit.
    DestroyRemainingWindows();
    // HACK(Qt 6.4, Wayland): the toolkit's teardown of its Wayland
    // connection can wait for ever on its event thread, stuck reading
    // (e2e_one_window_play_wayland_sway beside other tests); the game keeps
    // nothing, so there it ends here, once every window has gone.
    if (TheWindowSystem() == CWindowSystem::Wayland) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
