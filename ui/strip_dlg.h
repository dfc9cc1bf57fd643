#pragma once

#include "res/resource.h"
#include "ui/area_dlg.h"

// One of the six frame strips around the board: the handle by which the
// whole group of windows is dragged.
class CStripDlg : public CAreaDlg
{
public:
    enum { IDD = IDD_STRIP };

    explicit CStripDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    // Where the last press fell in the strip, in its client coordinates.
    int m_nClickX = 0;
    int m_nClickY = 0;
    int m_bDragging = 0;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnKillFocus(CWnd* pNewWnd) override;
};
