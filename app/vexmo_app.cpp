#include "app/vexmo_app.h"

#include "app/main_dlg.h"
#include "res/resource.h"

CVexmoApp::CVexmoApp() : CWinApp(nullptr, IDI_ICON)
{
}

BOOL CVexmoApp::InitInstance()
{
    CMainDlg dlg(nullptr);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    // FALSE: the program ends here instead of starting a loop of its own.
    return FALSE;
}
