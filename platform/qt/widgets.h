#pragma once

// Platform-private: the Qt widgets that carry a window (widgets.cpp).  A
// top-level window is a frameless Qt widget (CFrameWidget) that draws its
// own border and caption and holds the client area (CClientWidget); a child
// window is a client widget inside its parent's.

#include <QWidget>

struct CWindowHandle;

class CClientWidget : public QWidget
{
public:
    CClientWidget(CWindowHandle* h, QWidget* parent);
    CWindowHandle* m_pHandle;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};

class CFrameWidget : public QWidget
{
public:
    // parent: the host for an area of the one window, null for a window of
    // its own.
    CFrameWidget(CWindowHandle* h, QWidget* parent, Qt::WindowFlags flags);
    CWindowHandle* m_pHandle;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QRect CaptionRect() const;
    QRect CloseBoxRect() const;
    bool m_bMovingByCaption = false;
    QPoint m_grabOffset;
};
