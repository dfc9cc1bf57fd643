/*
 * Holds the program's dialogs as constant tables and finds them by resource id. Each dialog points
 * at an array of controls and carries its length, so the two must agree. The lookup returns
 * pointers into this static data, which last for the whole run and are never to be freed.
 */
#include "platform/resource_format.h"
#include "res/resource.h"
#include "res/version.h"

// The four dialog templates, in dialog units.

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// The about box: an icon, four texts and an "OK" that is a text, not a
// button, since any click anywhere closes the box.
const CDialogItemTemplate kAboutItems[] = {
    {CControlClass::Static, kChild | SS_ICON, -1, 45, 7, 21, 20, nullptr, IDI_ICON},
    {CControlClass::Static, kChild | SS_LEFT | SS_NOPREFIX, -1, 113, 15, 72, 8, "Vexmo Version " VEXMO_VERSION},
    {CControlClass::Static, kChild | SS_CENTER, -1, 7, 35, 178, 8, "Copyright (C) 2026 the Vexmo authors"},
    {CControlClass::Static, kChild | SS_LEFT, -1, 7, 57, 178, 59,
     "Put the numbered cushions back in order: click a tile next to a hole "
     "to slide it in, right-click the board for the menu, and drag the frame "
     "to move the game.\n\n"
     "To report a problem or share an idea, see the README that comes with "
     "the game's source."},
    {CControlClass::Static, kChild | SS_CENTER, -1, 79, 129, 33, 10, "OK"},
};

// The board window: one display control that clicks pass through.
const CDialogItemTemplate kMainItems[] = {
    {CControlClass::Static, kChild | SS_WHITERECT, IDC_DISPLAY, 0, 0, 172, 58, ""},
};

// The marquee and the button both end at x = 88 (32 + 56 and 56 + 32), inside the panel's width of
// 90; the button's bottom, 13 + 13, just meets its height of 26.
const CDialogItemTemplate kPanelItems[] = {
    {CControlClass::Static, kChild | SS_GRAYRECT, IDC_MARQUEE, 32, 1, 56, 9, ""},
    {CControlClass::Static, kChild | SS_CENTER | SS_SUNKEN, IDC_MOVES, 0, 1, 26, 10, "0"},
    {CControlClass::Button, kChild | WS_TABSTOP | BS_PUSHBUTTON, IDC_MENU, 56, 13, 32, 13, "Menu"},
    {CControlClass::Static, kChild | SS_CENTER, IDC_NAME, 1, 15, 51, 8, "XXX"},
};

// The count is worked out from the array, so a control added there is picked up here.
const CDialogTemplate kAbout = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SYSMODAL | DS_SETFONT | DS_CENTER,
    0, 0, 0, 192, 146, "About Vexmo", "MS Sans Serif", 8,
    kAboutItems, int(sizeof kAboutItems / sizeof kAboutItems[0]),
};

// The count is written by hand: a second control in kMainItems stays out until it is raised.
const CDialogTemplate kMain = {
    WS_POPUP | WS_VISIBLE | WS_BORDER | DS_SETFONT,
    WS_EX_APPWINDOW, 40, 40, 186, 111, "Vexmo", "MS Sans Serif", 8,
    kMainItems, 1,
};

// A dialog without controls pairs its null array with a count of 0.
const CDialogTemplate kStrip = {
    WS_POPUP | WS_VISIBLE | DS_MODALFRAME | DS_SYSMODAL | DS_SETFONT,
    WS_EX_TOOLWINDOW, 0, 0, 198, 6, "", "MS Sans Serif", 8,
    nullptr, 0,
};

const CDialogTemplate kPanel = {
    WS_POPUP | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
    0, 0, 0, 90, 26, "", "MS Sans Serif", 8,
    kPanelItems, int(sizeof kPanelItems / sizeof kPanelItems[0]),
};

} // namespace

const CDialogTemplate* FindDialogTemplate(UINT nId)
{
    switch (nId) {
    case IDD_ABOUTBOX: return &kAbout;
    case IDD_VEXMO_DIALOG: return &kMain;
    case IDD_STRIP: return &kStrip;
    case IDD_PANEL: return &kPanel;
    default: return nullptr;
    }
}
