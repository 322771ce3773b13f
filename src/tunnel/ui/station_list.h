#pragma once
// The station lists of the tunnel's generation dialogs: a stretch of the line given by its start
// and end station texts, or a custom list with one K-form station text a line, to which the
// stretch's stations at an interval can be added; and the controls both dialogs show them in.

#include "platform/cstring.h"
#include "platform/types.h"

#include <initializer_list>

class CDataExchange;
class CDialog;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Why the stretch cannot be used ("起点桩号必须输入" ...), or empty with its two stations.
CString CheckStationStretch(const CString& start, const CString& end, double& startStation, double& endStation);
// Why the stations chosen cannot be used, or empty: a custom list with more than blanks, or else
// a usable stretch.
CString CheckStationChoice(BOOL custom, CString list, const CString& start, const CString& end);
// Appends the stations from start to end at the interval to list, ending an unended last line
// first; the end itself only when it falls on the interval. Why not, with list unchanged, or empty.
CString AddStationsByInterval(const CString& start, const CString& end, double interval, CString& list);
// "按间隔添加" once the dialog's values are taken: the stations appended to list and shown in
// edit, or the reason in a message of the dialog.
void AddStationsToList(CDialog& dialog, const CString& start, const CString& end, double interval, CString& list,
                       QPlainTextEdit* edit);

// A list of lines ended by "\r\n" exchanged with a multi-line edit, which ends its lines with "\n".
void DDX_LineList(CDataExchange* pDX, QPlainTextEdit* edit, CString& list);

// The controls of the two dialogs, found by their control ids.
QComboBox* MakeTunnelCombo(QWidget* parent, int id, bool editable, std::initializer_list<const char*> items);
QPushButton* MakeTunnelButton(QWidget* parent, int id, const char* label);
QCheckBox* MakeTunnelCheck(QWidget* parent, int id, const char* label);
// The start and end station lists filled with the stretches of the design-section layout rows,
// the first chosen.
void FillLayoutStretches(QComboBox* start, QComboBox* end);
// The custom list's column: its switch, the list and its two buttons.
QVBoxLayout* MakeCustomStationsColumn(QCheckBox* custom, QPlainTextEdit* list, QPushButton* add, QPushButton* clear);
// Only a custom list is typed into or added to.
void EnableCustomStations(QCheckBox* custom, QPlainTextEdit* list, QPushButton* add, QPushButton* clear);
