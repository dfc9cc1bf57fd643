#include "ui/about_dlg.h"

CAboutDlg::CAboutDlg() : CDialog(IDD)
{
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

// The texts and the icon let the mouse through, so a click on any of them,
// the "OK" included, lands here.
void CAboutDlg::OnLButtonDown(UINT, CPoint)
{
    EndDialog(IDOK);
}

void CAboutDlg::OnRButtonDown(UINT, CPoint)
{
    EndDialog(IDOK);
}
