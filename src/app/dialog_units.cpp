/*
 * Builds dialog controls at positions given in dialog units. The constructor measures the dialog's
 * font once, and every later placement scales by those two base values, so a font set afterwards
 * does not move anything. The controls become children of the dialog, which deletes them, and most
 * carry their control id as object name.
 */
#include "app/dialog_units.h"

#include "platform/cfont.h"
#include "platform/codepage.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

CDialogUnits::CDialogUnits(QWidget* dialog) : m_dialog(dialog)
{
    const QFontMetrics metrics(dialog->font());
    const int alphabet =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Average letter width, rounded: the 52 letters divided by 26 give twice the average, and
    // adding 1 before halving rounds up. A width of 338 gives 13, then 7.
    m_baseX = std::max(1, (alphabet / 26 + 1) / 2);
    m_baseY = std::max(1, metrics.height());
}

void CDialogUnits::Place(QWidget* control, int x, int y, int w, int h) const
{
    // Position and size are converted separately, each dropping its fraction: with a base width of
    // 7, x = 10 becomes 17.
    control->setGeometry(ToPixelsX(x), ToPixelsY(y), ToPixelsX(w), ToPixelsY(h));
}

QLabel* CDialogUnits::AddLabel(const char* text, int x, int y, int w, int h) const
{
    auto* label = new QLabel(ToQString(text), m_dialog);
    Place(label, x, y, w, h);
    return label;
}

QPushButton* CDialogUnits::AddButton(int id, const char* text, int x, int y, int w, int h) const
{
    auto* button = new QPushButton(ToQString(text), m_dialog);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    Place(button, x, y, w, h);
    return button;
}

QLineEdit* CDialogUnits::AddCentredEdit(int id, int x, int y, int w, int h) const
{
    auto* edit = new QLineEdit(m_dialog);
    edit->setObjectName(QString::number(id));
    edit->setAlignment(Qt::AlignCenter);
    Place(edit, x, y, w, h);
    return edit;
}

QComboBox* CDialogUnits::AddCombo(int id, bool editable, int x, int y, int w, int h) const
{
    auto* combo = new QComboBox(m_dialog);
    combo->setObjectName(QString::number(id));
    combo->setEditable(editable);
    if (editable)
        combo->setInsertPolicy(QComboBox::NoInsert);
    Place(combo, x, y, w, h);
    return combo;
}

QRadioButton* CDialogUnits::AddRadio(int id, const char* text, int x, int y, int w) const
{
    auto* radio = new QRadioButton(ToQString(text), m_dialog);
    radio->setObjectName(QString::number(id));
    Place(radio, x, y, w, 10);
    return radio;
}

void CDialogUnits::ResizeDialog(int w, int h) const
{
    m_dialog->setFixedSize(ToPixelsX(w), ToPixelsY(h));
}

void SetTemplateFont(QWidget* dialog, CFont& font)
{
    font.CreatePointFont(90, "宋体");
    dialog->setFont(font.ToQFont());
}
