#pragma once
// The exchange between a dialog's members and its controls (DoDataExchange), with the class
// library's checks: a field that must hold a number or lie in a range shows its message, takes
// the focus and fails the exchange, so OK leaves the dialog open. Numbers are read and written
// with the C locale; doubles are shown with 15 significant digits, or with as many more as it
// takes to read back as the same value.

#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/types.h"

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, CString& value);
void DDX_Text(CDataExchange* pDX, QLineEdit* edit, int& value);
void DDX_Text(CDataExchange* pDX, QLineEdit* edit, double& value);
// A field holding a path: it shows the path as the user reads it (DisplayPath's form) and reads a
// typed or edited one back in the system's form. A typed backslash, which has no system form,
// fails the field as the choosers refuse it.
void DDX_PathText(CDataExchange* pDX, QLineEdit* edit, CString& path);
// The edit field of a combo box that takes typed text.
void DDX_Text(CDataExchange* pDX, QComboBox* combo, int& value);
void DDX_Text(CDataExchange* pDX, QComboBox* combo, double& value);
// The text of a combo box: typed or chosen in one that takes typed text, else the chosen item
// (a text the list does not hold leaves a drop list without a choice).
void DDX_CBString(CDataExchange* pDX, QComboBox* combo, CString& value);
// The selected item of a drop list: filled, the first item that begins with the text is selected
// (none for an empty text or one no item begins with); read, nothing selected gives "".
void DDX_CBSelectedString(CDataExchange* pDX, QComboBox* combo, CString& value);
// The index of the checked button of a group, -1 when none is checked.
void DDX_Radio(CDataExchange* pDX, std::initializer_list<QRadioButton*> group, int& value);
// The index of a drop list's selected item, -1 when none is.
void DDX_CBIndex(CDataExchange* pDX, QComboBox* combo, int& value);
void DDX_Check(CDataExchange* pDX, QCheckBox* check, BOOL& value);

// Checks a value just read against its range.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minValue, double maxValue);

// A value a field shows in a unit of its own, ten to the power shift of the value's unit (3 for
// millimetres of metres), and the value taken back. The decimal point moves in the value's
// shortest text, so 0.000123 m shows as 0.123 mm, not as the 0.12300000000000001 a product gives;
// and a field left as filled keeps the value it was filled from.
inline constexpr int kMillimetresOfMetres = 3;
double InFieldUnit(double value, int shift);
void FromFieldUnit(double shown, int shift, double& value);

// The texts of a number written for a field and read from it.
CString FormatFieldDouble(double value);
// FALSE when the text (blanks at either end allowed) is not wholly one number.
BOOL ParseFieldInt(const CString& text, int& value);
BOOL ParseFieldDouble(const CString& text, double& value);
