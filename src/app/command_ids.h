/*
 * Holds only constants, so any source can include it; a new id has to be checked against the
 * values already here, which are not in numeric order. Some ids form runs that rely on consecutive
 * numbers, and a few numbers are deliberately shared by a command and a window.
 */
#pragma once
// Command, window and timer ids of the main frame. Menu items, toolbar buttons and accelerators of
// one command share its id; CMainFrame::RunCommand runs a command by it.

#include "platform/print_command.h"
#include "platform/types.h"

// File commands.
inline constexpr UINT ID_FILE_NEW = 57600;
// The ids from 57600 upwards for files, editing and the application are the standard values of
// MFC.
inline constexpr UINT ID_FILE_OPEN = 57601;
inline constexpr UINT ID_FILE_SAVE = 57603;
inline constexpr UINT ID_FILE_SAVE_AS = 57604;
inline constexpr UINT ID_FILE_PRINT_SETUP = 57606;
// ID_FILE_PRINT, ID_FILE_PRINT_DIRECT and ID_FILE_PRINT_PREVIEW: platform/print_command.h.
inline constexpr UINT ID_FILE_MRU_FILE1 = 57616; // up to six entries, 57616 to 57621
inline constexpr UINT ID_APP_ABOUT = 57664;
inline constexpr UINT ID_APP_EXIT = 57665;
// The low numbers in use are 10 to 14 for layouts, 30 to 34 for modes and help, and 36 here; 1 and
// 2 are the standard IDOK and IDCANCEL.
inline constexpr UINT ID_SET_PASSWORD = 36;
inline constexpr UINT ID_TOGGLE_LOCK = 32816;
inline constexpr UINT ID_EXPORT_ANDROID = 32800;
inline constexpr UINT ID_EXPORT_RTK = 32821;
inline constexpr UINT ID_IMPORT_LINE_PARAMETERS = 32823;
inline constexpr UINT ID_CLOUD_UPLOAD = 32827;

// Edit commands.
inline constexpr UINT ID_EDIT_UNDO = 57643;
inline constexpr UINT ID_EDIT_CUT = 57635;
inline constexpr UINT ID_EDIT_COPY = 57634;
inline constexpr UINT ID_EDIT_PASTE = 57637;
inline constexpr UINT ID_SIMULATE_RIGHT_CLICK = 32796;
inline constexpr UINT ID_SIMULATE_MOUSE_MOVE = 32798;

// View commands.
inline constexpr UINT ID_VIEW_TOOLBAR = 59392;
inline constexpr UINT ID_VIEW_STATUS_BAR = 59393;
inline constexpr UINT ID_FONT_HEIGHT_BOX = 32802;
inline constexpr UINT ID_FONT_HEIGHT_9 = 32810; // 32810 to 32815: 9, 10, 12, 14, 16, 18 points
// The run of six heights ends directly below ID_TOGGLE_LOCK (32816), so a seventh height cannot
// simply take the next number.
inline constexpr UINT ID_FONT_HEIGHT_18 = 32815;
inline constexpr UINT ID_FONT_HEIGHT_SEPARATOR = 33314;
inline constexpr UINT ID_LAYOUT_DEFAULT = 10;
inline constexpr UINT ID_LAYOUT_AUTO_HIDE_LEFT = 11;
inline constexpr UINT ID_LAYOUT_MAXIMIZE_DATA = 12;
inline constexpr UINT ID_LAYOUT_MAXIMIZE_RESULT = 13;
inline constexpr UINT ID_LAYOUT_RESTORE_RIGHT = 14;

// Working modes, help and services.
inline constexpr UINT ID_MODE_TRAVERSE = 30;
inline constexpr UINT ID_MODE_WHOLE_LINE = 31;
// The modes are not one run: three lie above 32796 and the others from 30 to 33, so a range test
// cannot recognise them, and 34 is already help.
inline constexpr UINT ID_MODE_CROSS_SECTION = 32797;
inline constexpr UINT ID_MODE_TUNNEL = 32818;
inline constexpr UINT ID_MODE_INSPECTION = 32819;
inline constexpr UINT ID_MODE_LOCAL_CURVE = 32;
inline constexpr UINT ID_MODE_TOOLS = 33;
inline constexpr UINT ID_HELP_TOPICS = 34;
inline constexpr UINT ID_SOFTWARE_UPDATE = 354;
inline constexpr UINT ID_VISIT_WEB_SITE = 32781;
inline constexpr UINT ID_CONTACT_SUPPORT = 32824;

// Bars, panes and windows.
inline constexpr UINT ID_SEPARATOR = 0;
// The same numbers as ID_VIEW_TOOLBAR and ID_VIEW_STATUS_BAR: by MFC custom, the command that
// shows or hides a bar carries the bar's window id.
inline constexpr UINT AFX_IDW_TOOLBAR = 59392;
inline constexpr UINT AFX_IDW_STATUS_BAR = 59393;
inline constexpr int AFX_IDW_PANE_FIRST = 59648;
inline constexpr int IDW_PANE_HOLDER_TOP = 2000;
inline constexpr int IDW_PANE_HOLDER_BOTTOM = 2001;
// The views are numbered 1001 to 1010 without a gap. These are window ids, separate from the
// commands.
inline constexpr int IDW_LEFT_VIEW = 1001;
inline constexpr int IDW_DX_VIEW = 1002;
inline constexpr int IDW_DRAW_VIEW = 1003;
inline constexpr int IDW_DRAW_VIEW2 = 1004;
inline constexpr int IDW_DATA_VIEW = 1005;
inline constexpr int IDW_PMZD_VIEW = 1006;
inline constexpr int IDW_DLFY_VIEW = 1007;
inline constexpr int IDW_AUX_VIEW = 1008;
inline constexpr int IDW_HELP_VIEW = 1009;
inline constexpr int IDW_JC_VIEW = 1010;

inline constexpr UINT ID_TIMER_AUTO_BACKUP = 4389;
// Three minutes. As every fifth tick that finds the project modified writes the other kind of
// backup, that one comes after 15 minutes of such ticks.
inline constexpr int kAutoBackupPeriodMs = 180000;
