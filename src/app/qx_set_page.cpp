/*
 * Gives the settings pages their embedding, keyboard handling, tips and layout helpers. A page's
 * constructor runs the builders, which share the pointers to the open row and group: AddControl
 * sends a widget to the open row, else to the open group, else to the page. Create comes after the
 * builders; it turns the dialog into a child widget and runs its initialisation. Name fields ask
 * the page for their width, and it answers with one common value.
 */
#include "app/qx_set_page.h"

#include "platform/codepage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A project name as users give them, ten characters long.
const char* const kUsualName = "某某高速公路扩建工程";

} // namespace

// A name field as wide as the page's name fields take.
class CQxSetPage::CNameField : public QComboBox {
public:
    CNameField(const CQxSetPage& page, QWidget* parent) : QComboBox(parent), m_page(page) {}

    // Wide enough for a usual name and for each of its entries.
    int OwnWidth() const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QSize usualName(fontMetrics().horizontalAdvance(ToQString(kUsualName)), fontMetrics().height());
        // The base class's sizeHint is named outright: the override asks the page for the widest
        // field, which calls OwnWidth again, so a virtual call here would recurse without end.
        return std::max(QComboBox::sizeHint().width(),
                        style()->sizeFromContents(QStyle::CT_ComboBox, &option, usualName, this).width());
    }

    QSize sizeHint() const override { return {m_page.NameFieldWidth(), QComboBox::sizeHint().height()}; }

private:
    const CQxSetPage& m_page;
};

const char* const g_szQxStationKinds[9] = {"断链桩", "整桩号", "平曲线主点", "竖曲线主点", "路宽变化点",
                                           "横坡变化点", "地面高程点", "加桩", "构造物"};

CQxSetPage::CQxSetPage(UINT templateId) : CDialog(templateId)
{
    m_pPageLayout = new QVBoxLayout(this);
    m_pPageLayout->setContentsMargins(4, 4, 4, 4);
}

BOOL CQxSetPage::Create(QWidget* parent)
{
    // The stretch takes the spare height below the controls, so it goes in after the builders have
    // run, and just once even if Create is called again.
    if (!m_bCreated)
        m_pPageLayout->addStretch(1);
    m_bCreated = true;
    // The Qt::Widget flag makes the dialog an embedded child instead of a window of its own. The
    // explicit hide then keeps it hidden when the frame is shown.
    setParent(parent, Qt::Widget);
    hide();
    OnInitDialog();
    return TRUE;
}

void CQxSetPage::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) {
        CDialog::keyPressEvent(event);
        return;
    }
    // Once accepted, the key does not travel on to the parent and act twice. QDialog's own
    // handling of Escape would close just the page.
    event->accept();
    auto* dialog = dynamic_cast<CDialog*>(window());
    if (dialog && dialog != this) {
        if (key == Qt::Key_Escape)
            dialog->OnCancel();
        else
            dialog->OnOK();
    }
}

void CQxSetPage::CreateTips()
{
    m_tip.Create(this, TTS_ALWAYSTIP);
    m_tip.SetDelayTime(TTDT_INITIAL, 50);
    m_tip.SetDelayTime(TTDT_AUTOPOP, 30000);
    m_tip.SetMaxTipWidth(200);
}

void CQxSetPage::AddTip(int id, const char* text)
{
    // The control must have been built before its tip is added, and CreateTips must have run.
    QWidget* control = Item(id);
    m_tip.AddTool(control, text);
    // Without tracking, Qt sends mouse moves only while a button is held down.
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

bool CQxSetPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        m_tip.RelayEvent(static_cast<QWidget*>(watched));
    return CDialog::eventFilter(watched, event);
}

QWidget* CQxSetPage::Container() const
{
    // Qt makes radio buttons exclusive by common parent, so controls in a group are made children
    // of its box.
    return m_pGroup ? m_pGroup : const_cast<CQxSetPage*>(this);
}

void CQxSetPage::AddControl(QWidget* widget)
{
    if (m_pRow)
        m_pRow->addWidget(widget);
    else
        (m_pGroupLayout ? m_pGroupLayout : m_pPageLayout)->addWidget(widget);
}

void CQxSetPage::BeginRow()
{
    m_pRow = new QHBoxLayout;
    (m_pGroupLayout ? m_pGroupLayout : m_pPageLayout)->addLayout(m_pRow);
}

void CQxSetPage::EndRow()
{
    // The trailing stretch keeps the row's controls together at the left.
    m_pRow->addStretch(1);
    m_pRow = nullptr;
}

void CQxSetPage::BeginGroup(const char* title)
{
    auto* group = new QGroupBox(ToQString(title), this);
    m_pPageLayout->addWidget(group);
    m_pGroup = group;
    m_pGroupLayout = new QVBoxLayout(group);
}

void CQxSetPage::EndGroup()
{
    m_pGroup = nullptr;
    m_pGroupLayout = nullptr;
}

QLabel* CQxSetPage::AddText(const char* text)
{
    auto* label = new QLabel(ToQString(text), Container());
    // A text on a row of its own may wrap; beside other controls, wrapping would let it be
    // squeezed narrow.
    label->setWordWrap(!m_pRow);
    AddControl(label);
    return label;
}

QLineEdit* CQxSetPage::AddEdit(int id, const char* label, const char* after)
{
    // Closes only a row it opened itself, so an edit with its label can also join a row the page
    // has open.
    const bool ownRow = !m_pRow;
    if (ownRow)
        BeginRow();
    if (label)
        AddText(label);
    auto* edit = new QLineEdit(Container());
    edit->setObjectName(QString::number(id));
    edit->setMaximumWidth(120);
    AddControl(edit);
    if (after)
        AddText(after);
    if (ownRow)
        EndRow();
    return edit;
}

QCheckBox* CQxSetPage::AddCheck(int id, const char* text)
{
    auto* check = new QCheckBox(ToQString(text), Container());
    check->setObjectName(QString::number(id));
    AddControl(check);
    return check;
}

QRadioButton* CQxSetPage::AddRadio(int id, const char* text)
{
    auto* radio = new QRadioButton(ToQString(text), Container());
    radio->setObjectName(QString::number(id));
    AddControl(radio);
    return radio;
}

QComboBox* CQxSetPage::AddCombo(int id, const char* label, std::initializer_list<const char*> items,
                                bool editable)
{
    return PlaceCombo(new QComboBox(Container()), id, label, items, editable);
}

QComboBox* CQxSetPage::AddNameCombo(int id, const char* label, std::initializer_list<const char*> items)
{
    auto* field = new CNameField(*this, Container());
    // The list does not own the fields; their Qt parent does.
    m_nameFields.push_back(field);
    return PlaceCombo(field, id, label, items, true);
}

QComboBox* CQxSetPage::PlaceCombo(QComboBox* combo, int id, const char* label,
                                  std::initializer_list<const char*> items, bool editable)
{
    const bool ownRow = !m_pRow;
    if (ownRow)
        BeginRow();
    if (label)
        AddText(label);
    combo->setObjectName(QString::number(id));
    combo->setEditable(editable);
    // Enter in the field ends the dialog's entry; it never adds the text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : items)
        combo->addItem(ToQString(item));
    AddControl(combo);
    if (ownRow)
        EndRow();
    return combo;
}

int CQxSetPage::NameFieldWidth() const
{
    // With own widths of 150 and 210, both fields take 210.
    int width = 0;
    for (const CNameField* field : m_nameFields)
        width = std::max(width, field->OwnWidth());
    return width;
}

void CQxSetPage::EnableItems(std::initializer_list<int> ids, bool enable)
{
    for (int id : ids)
        if (QWidget* item = Item(id))
            item->setEnabled(enable);
}
