#include <memory>
#include <utility>
#include <vector>

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

#include "platform/app.h"
#include "platform/delivery.h"
#include "platform/dialog.h"
#include "platform/layer_context.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"
#include "platform/window_handle.h"
#include "platform/window_registry.h"

namespace {

// Rounds half away from zero, as the classic dialog manager's MulDiv does.
int MulDiv(int a, int b, int c)
{
    // The product is taken in 64 bits, and c must be positive. With 7 * 6 / 4 the sum is (42 + 2)
    // / 4 = 11; for -7 the sign is taken off first, giving -11.
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c));
}

// The dialog font's metrics: kXUnits horizontal dialog units are kXPixels
// pixels, kYUnits vertical ones kYPixels.
constexpr int kXUnits = 4;
constexpr int kXPixels = 6;
constexpr int kYUnits = 8;
constexpr int kYPixels = 13;

int XUnitsToPixels(int x)
{
    return MulDiv(x, kXPixels, kXUnits);
}

int YUnitsToPixels(int y)
{
    return MulDiv(y, kYPixels, kYUnits);
}

// Position and size are converted each on its own, as the dialog manager
// does, so a control's size never depends on where it stands.
CRect UnitsToPixels(int x, int y, int cx, int cy)
{
    // Rounding each length alone can move an edge: x = 1 and cx = 1 both become 2 pixels, so the
    // right edge is 4, where converting the edge at unit 2 directly would give 3.
    const int left = XUnitsToPixels(x);
    const int top = YUnitsToPixels(y);
    return CRect(left, top, left + XUnitsToPixels(cx), top + YUnitsToPixels(cy));
}

// Ownership is between top-level windows, so a control given as parent stands for the window it
// sits in. Null, or a window without a live handle, gives no owner.
CWindowHandle* TopLevelOf(CWnd* pWnd)
{
    if (!pWnd || !IsLiveHandle(pWnd->m_hWnd))
        return nullptr;
    return pWnd->m_hWnd->TopLevel();
}

// The owner of a modal dialog takes no input while it runs.
void EnableOwner(CWnd* pOwner, bool bEnable)
{
    if (IsLiveHandle(pOwner->m_hWnd))
        pOwner->m_hWnd->OuterWidget()->setEnabled(bEnable);
}

// The modal loops running now, innermost last, each with its dialog.
struct CModalLoops
{
    std::vector<std::pair<const CDialog*, QEventLoop*>> running;
};

std::vector<std::pair<const CDialog*, QEventLoop*>>& RunningLoops()
{
    return Layer().Part<CModalLoops>(CLayerPart::ModalLoops).running;
}

void ExitModalLoop(const CDialog* pDialog, int nResult)
{
    for (const auto& [dialog, loop] : RunningLoops())
        if (dialog == pDialog)
            loop->exit(nResult);
}

CRect ScreenRect()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        // The far edges are computed from the size because QRect's own right() and bottom() are
        // one pixel short of it.
        return CRect(g.x(), g.y(), g.x() + g.width(), g.y() + g.height());
    }
    return CRect(0, 0, 1024, 768);
}

} // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // DoDataExchange runs again on each UpdateData, so a control that already has its window is
    // left alone.
    if (!rControl.m_hWnd)
        rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd);
}

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_pTemplate(FindDialogTemplate(nIDTemplate)), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    // By now the derived part is gone, so virtual calls made while the window is destroyed reach
    // CDialog's versions.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return CreateIndirect(FindDialogTemplate(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(const CDialogTemplate* pTemplate, CWnd* pParentWnd)
{
    if (!pTemplate || m_hWnd)
        return FALSE;
    m_pTemplate = pTemplate;
    m_pParentWnd = pParentWnd;
    CWindowHandle* owner = TopLevelOf(pParentWnd ? pParentWnd : MainWindow());
    return CreateFromTemplate(owner, false);
}

BOOL CDialog::CreateFromTemplate(CWindowHandle* pOwner, bool bModal)
{
    const CDialogTemplate* t = m_pTemplate;
    if (pOwner && pOwner->pWnd == this)
        pOwner = nullptr;

    // The template's size is the client area's; its position is the
    // window's, relative to the owner's client area.
    const CRect client = UnitsToPixels(0, 0, t->cx, t->cy);
    const CRect pos = UnitsToPixels(t->x, t->y, 0, 0);
    const CRect in = FrameInsets(t->style);
    const int width = client.Width() + in.left + in.right;
    const int height = client.Height() + in.top + in.bottom;
    CPoint origin;
    if (t->style & DS_CENTER) {
        CRect around = ScreenRect();
        if (pOwner && pOwner->pWnd)
            pOwner->pWnd->GetWindowRect(&around);
        origin = CPoint(around.left + (around.Width() - width) / 2, around.top + (around.Height() - height) / 2);
    } else {
        if (pOwner && pOwner->pWnd)
            pOwner->pWnd->ClientToScreen(&origin);
        origin.Offset(pos.left, pos.top);
    }
    CWindowHandle* h = CreateTopLevelWindow(this, CWindowKind::Dialog, t->style, t->exStyle,
                                            CRect(origin.x, origin.y, origin.x + width, origin.y + height),
                                            t->pszCaption, pOwner);
    if (HICON icon = LoadProgramIcon())
        h->frame->setWindowIcon(WindowIcon(*icon));

    for (int i = 0; i < t->nItems; ++i) {
        const CDialogItemTemplate& item = t->pItems[i];
        CRect r = UnitsToPixels(item.x, item.y, item.cx, item.cy);
        const bool isIcon = item.kind == CControlClass::Static && (item.style & SS_TYPEMASK) == SS_ICON;
        if (isIcon) {
            // An icon control takes the icon's size.
            r.right = r.left + GetSystemMetrics(SM_CXICON);
            r.bottom = r.top + GetSystemMetrics(SM_CYICON);
        }
        const CWindowKind kind = item.kind == CControlClass::Button ? CWindowKind::Button : CWindowKind::Static;
        CWindowHandle* control = CreateChildWindow(std::make_unique<CWnd>(), kind, item.style, item.nId, r, item.pszText, h);
        if (isIcon)
            control->hStaticIcon = LoadAppIcon(static_cast<UINT>(item.nIconId));
    }

    m_bEnded = false;
    const CWindowRef window(h);
    const LRESULT focusDefault = DeliverMessage(h, WM_INITDIALOG, 0, 0);
    if (!window.Get())
        return FALSE;
    if ((t->style & WS_VISIBLE) || bModal) {
        ShowWindow(SW_SHOW);
        if (focusDefault)
            SetFocus();
    }
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    if (!m_pTemplate || m_hWnd)
        return -1;
    CWindowHandle* owner = TopLevelOf(m_pParentWnd ? m_pParentWnd : MainWindow());
    if (owner && owner->pWnd == this)
        owner = nullptr;
    CWnd* pOwnerWnd = owner ? owner->pWnd : nullptr;
    const CWindowRef ownerWindow(owner);
    m_nModalResult = -1;
    if (!CreateFromTemplate(owner, true))
        return -1;
    if (pOwnerWnd)
        EnableOwner(pOwnerWnd, false);
    if (!m_bEnded && IsLiveHandle(m_hWnd)) {
        QEventLoop loop;
        RunningLoops().emplace_back(this, &loop);
        loop.exec(QEventLoop::DialogExec);
        RunningLoops().pop_back();
    }
    // The owner comes back before the dialog goes, so it takes the focus.
    if (pOwnerWnd && ownerWindow.Get() && ownerWindow.Get()->pWnd == pOwnerWnd) {
        EnableOwner(pOwnerWnd, true);
        pOwnerWnd->SetFocus();
    }
    DestroyWindow();
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_bEnded = true;
    if (!IsLiveHandle(m_hWnd))
        return;
    // The box goes from the screen at once: a modal loop with another opened
    // inside it only returns once that one has ended too.
    ShowWindow(SW_HIDE);
    ExitModalLoop(this, nResult);
}

BOOL CDialog::OnInitDialog()
{
    ExchangeData();
    return TRUE;
}

void CDialog::OnOK()
{
    if (!ExchangeData())
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

BOOL CDialog::ExchangeData()
{
    CDataExchange dx(this);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_INITDIALOG) {
        *pResult = OnInitDialog();
        return TRUE;
    }
    // A modal dialog destroyed from outside must not leave its loop waiting.
    if (message == WM_DESTROY)
        ExitModalLoop(this, -1);
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode)
{
    if (nCode != BN_CLICKED)
        return FALSE;
    if (nID == IDOK) {
        OnOK();
        return TRUE;
    }
    if (nID == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    // FALSE reports the command as not handled.
    return FALSE;
}
