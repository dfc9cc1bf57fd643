#pragma once

#include "platform/dialog.h"
#include "res/resource.h"

// One of the six frame strips around the board: the handle by which the
// whole group of windows is dragged.
class CStripDlg : public CDialog
{
public:
    enum { IDD = IDD_STRIP };

    explicit CStripDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // A strip never ends on Enter or Escape.
    void OnOK() override {}
    void OnCancel() override {}

    // Where the last press fell in the strip, in its client coordinates.
    int m_nClickX = 0;
    int m_nClickY = 0;
    int m_bDragging = 0;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnClose() override;
};
