#pragma once
// The base of the project settings pages: a child dialog shown in the settings dialog's page
// frame. Enter and Escape typed anywhere on a page act as the settings dialog's OK and Cancel,
// so a page never closes itself. Pages with tips show them after 50 ms for 30 s, 200 pixels wide.
// The builders lay the controls out top to bottom, each found again by its control id.

#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/tool_tip_ctrl.h"

#include <initializer_list>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The station kinds that the result tables may list, in the order of their check boxes; the last,
// "构造物", is not offered by every page.
extern const char* const g_szQxStationKinds[9];

class CQxSetPage : public CDialog {
public:
    explicit CQxSetPage(UINT templateId);

    // Makes the page a hidden child of the settings dialog and initialises it.
    BOOL Create(QWidget* parent);

    // The control of an id on this page.
    template <class T = QWidget>
    T* Item(int id) const
    {
        return findChild<T*>(QString::number(id));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Relays the pointer's moves over the controls with tips to the tip control.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The tip control with the page conventions' timing and width, and a tip on a control.
    void CreateTips();
    void AddTip(int id, const char* text);

    // Builders: each adds to the current row or, with none open, as a row of its own.
    QLineEdit* AddEdit(int id, const char* label = nullptr, const char* after = nullptr);
    QCheckBox* AddCheck(int id, const char* text);
    QRadioButton* AddRadio(int id, const char* text);
    QComboBox* AddCombo(int id, const char* label, std::initializer_list<const char*> items,
                        bool editable = false);
    // An editable combo box for a name or a title. The name fields of a page share one width,
    // enough for a usual project name and for the longest of their entries.
    QComboBox* AddNameCombo(int id, const char* label, std::initializer_list<const char*> items);
    QLabel* AddText(const char* text);
    // Controls added between BeginRow and EndRow sit side by side.
    void BeginRow();
    void EndRow();
    // Controls added between BeginGroup and EndGroup sit in a titled frame; radio buttons of one
    // frame exclude each other.
    void BeginGroup(const char* title);
    void EndGroup();
    // Adds a control made by the page.
    void AddControl(QWidget* control);
    // Enables the controls of the ids.
    void EnableItems(std::initializer_list<int> ids, bool enable);

    CToolTipCtrl m_tip;

private:
    class CNameField;

    QWidget* Container() const;
    // The width every name field of the page takes.
    int NameFieldWidth() const;
    // Adds the combo box made for the page, after its label, with its entries.
    QComboBox* PlaceCombo(QComboBox* combo, int id, const char* label, std::initializer_list<const char*> items,
                          bool editable);

    QBoxLayout* m_pPageLayout;
    QBoxLayout* m_pGroupLayout = nullptr;
    QWidget* m_pGroup = nullptr;
    QBoxLayout* m_pRow = nullptr;
    bool m_bCreated = false;
    std::vector<const CNameField*> m_nameFields;
};
