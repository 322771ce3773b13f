#pragma once
// Dialog templates place their controls in dialog units of the dialog's font: a quarter of the
// font's average character width across and an eighth of its height down. Laying a dialog out in
// them keeps its controls where the template puts them, whatever size the font has.

class CFont;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class CDialogUnits {
public:
    // Measures the font dialog has now: set the template's font first.
    explicit CDialogUnits(QWidget* dialog);

    int ToPixelsX(int x) const { return x * m_baseX / 4; }
    int ToPixelsY(int y) const { return y * m_baseY / 8; }
    void Place(QWidget* control, int x, int y, int w, int h) const;
    QLabel* AddLabel(const char* text, int x, int y, int w, int h) const;
    // A button found by its control id; it does not take Enter from the default button.
    QPushButton* AddButton(int id, const char* text, int x, int y, int w, int h) const;
    // An edit field with its text centred, found by its control id.
    QLineEdit* AddCentredEdit(int id, int x, int y, int w, int h) const;
    // A combo box found by its control id; an editable one keeps typed text out of its list.
    // A template's drop-down rectangle holds the open list: h is the closed box.
    QComboBox* AddCombo(int id, bool editable, int x, int y, int w, int h) const;
    // A radio button of one line, found by its control id.
    QRadioButton* AddRadio(int id, const char* text, int x, int y, int w) const;
    void ResizeDialog(int w, int h) const;

private:
    QWidget* m_dialog;
    int m_baseX;
    int m_baseY;
};

// Gives dialog the font of the system's dialog templates, "宋体" of 9 points, created into font
// for drawing with it.
void SetTemplateFont(QWidget* dialog, CFont& font);
