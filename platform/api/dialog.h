#pragma once

#include "platform/resource_format.h"
#include "platform/wnd.h"

class CDialog;

// What DoDataExchange is handed: the dialog whose controls are exchanged.
class CDataExchange
{
public:
    explicit CDataExchange(CDialog* pDlgWnd) : m_pDlgWnd(pDlgWnd) {}

    CDialog* m_pDlgWnd;
};

// Attaches rControl to the dialog's control nIDC the first time it runs.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// A dialog built from a template in dialog units (6 x 13 pixels per 4 x 8
// units, the metrics of the dialog font, rounded like the classic dialog
// manager).  Modal dialogs run a nested message loop and disable their owner
// meanwhile; modeless ones live until destroyed.  A dialog created without a
// parent is owned by the application's main window, and that owner is what
// GetParent returns.  Enter sends IDOK and Escape IDCANCEL to the dialog.
class CDialog : public CWnd
{
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modeless: creates the window and returns once OnInitDialog has run.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Modal: returns the EndDialog result, or -1 when there is no template.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCmdMsg(UINT nID, int nCode) override;

    const CDialogTemplate* m_pTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;

private:
    // The back end's test view makes dialogs from templates of the tests'
    // own (platform/qt/test_view.h).
    friend struct CDialogTestAccess;
    BOOL CreateIndirect(const CDialogTemplate* pTemplate, CWnd* pParentWnd);
    BOOL ExchangeData();
    BOOL CreateFromTemplate(CWindowHandle* pOwner, bool bModal);

    bool m_bEnded = false;
    int m_nModalResult = -1;
};
