#include "app/vexmo_app.h"

#include "app/command_line.h"
#include "app/main_dlg.h"
#include "res/resource.h"

CVexmoApp::CVexmoApp() : CWinApp("vexmo", IDI_ICON, VEXMO_APP_ID)
{
}

int CVexmoApp::HandleArguments(const std::vector<std::string>& args)
{
    return AnswerCommandLine(args);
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
