#pragma once

// Ids of the program's resources and of the controls in its dialogs.

#define IDD_ABOUTBOX 100
#define IDD_VEXMO_DIALOG 102
#define IDR_MENU 103
#define IDI_ICON 128
#define IDR_MAINFRAME IDI_ICON
#define IDD_STRIP 131
#define IDD_PANEL 132

#define IDC_DISPLAY 1000
#define IDC_MARQUEE 1003
#define IDC_MOVES 1005
#define IDC_MENU 1007
#define IDC_NAME 1008

#define ID_APP_EXIT 1
#define ID_APP_ABOUT 16
#define ID_GAME_STUB 100
#define ID_MIX 1002
#define ID_HELP 57670

// Layout i of the catalogue is chosen by command ID_LEVEL_FIRST + i.
#define ID_LEVEL_FIRST 444
