/*
 * Builds six hidden radio buttons up front and shows as many as there are choices. AddItem calls
 * have to come before OnInitDialog, which labels and spaces the buttons. DoDataExchange carries
 * the selection between m_nSelection and the buttons in both directions, and OnCancel overwrites
 * it with -1.
 */
#include "app/select_dlg.h"

#include "platform/codepage.h"
#include "platform/tick_clock.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// The template's geometry in pixels.
const QRect kPromptRect(12, 10, 276, 48);
const int kRadioLeft = 12;
const int kRadioTop = 66;
const int kRadioStep = 26;
const int kRadioWidth = 276;
const int kRadioHeight = 22;

} // namespace

CSelectDlg::CSelectDlg() : CDialog(IDD)
{
    setWindowTitle(QStringLiteral("请选择"));
    setFixedSize(300, 266);
    // The widgets are children of the dialog, which deletes them. The radio positions set below
    // are read back by OnInitDialog, and the captions are placeholders until then.
    m_editPrompt = new QPlainTextEdit(this);
    m_editPrompt->setReadOnly(true);
    m_editPrompt->setGeometry(kPromptRect);
    for (int i = 0; i < ChoiceLimit; ++i) {
        m_radio[i] = new QRadioButton(QStringLiteral("Radio%1").arg(i + 1), this);
        m_radio[i]->setGeometry(kRadioLeft, kRadioTop + i * kRadioStep, kRadioWidth, kRadioHeight);
        m_radio[i]->hide();
        QObject::connect(m_radio[i], &QRadioButton::clicked, this, [this] { OnRadioClicked(); });
    }
    m_btnOK = new QPushButton(QStringLiteral("确定"), this);
    m_btnOK->setGeometry(116, 228, 80, 26);
    m_btnOK->setDefault(true);
    m_btnCancel = new QPushButton(QStringLiteral("取消"), this);
    m_btnCancel->setGeometry(208, 228, 80, 26);
    QObject::connect(m_btnOK, &QPushButton::clicked, this, [this] { OnOK(); });
    QObject::connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

void CSelectDlg::AddItem(CString text)
{
    if (m_arrChoices.GetSize() < ChoiceLimit)
        m_arrChoices.Add(text);
}

BOOL CSelectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    const bool promptShown = !m_strPrompt.IsEmpty();
    m_editPrompt->setVisible(promptShown);

    // Without a prompt the choices take its place.
    const int n = std::min(static_cast<int>(m_arrChoices.GetSize()), static_cast<int>(ChoiceLimit));
    // Both values are taken before the loop moves any button. With a prompt the tops start at 66
    // with a span of 130, so two choices, divided by at least 3, land at 66 and 109; without one
    // they start at 10 with a span of 186, at 10 and 72.
    const QRect reference = promptShown ? m_radio[0]->geometry() : m_editPrompt->geometry();
    const int span = m_radio[ChoiceLimit - 1]->geometry().top() - reference.top();
    for (int i = 0; i < n; ++i) {
        m_radio[i]->setText(ToQString(m_arrChoices[i]));
        m_radio[i]->setGeometry(reference.left(), reference.top() + i * span / std::max(3, n),
                                reference.width(), reference.height());
        m_radio[i]->show();
    }
    for (int i = n; i < ChoiceLimit; ++i)
        m_radio[i]->hide();
    return TRUE;
}

void CSelectDlg::DoDataExchange(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate) {
        m_nSelection = -1;
        for (int i = 0; i < ChoiceLimit; ++i) {
            if (m_radio[i]->isChecked()) {
                m_nSelection = i;
                break;
            }
        }
        return;
    }
    QString prompt = ToQString(m_strPrompt);
    prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_editPrompt->setPlainText(prompt);
    for (int i = 0; i < ChoiceLimit; ++i) {
        // Exclusivity is lifted so that no button at all may be checked.
        m_radio[i]->setAutoExclusive(false);
        m_radio[i]->setChecked(i == m_nSelection);
    }
    for (int i = 0; i < ChoiceLimit; ++i)
        m_radio[i]->setAutoExclusive(true);
}

void CSelectDlg::OnCancel()
{
    m_nSelection = -1;
    CDialog::OnCancel();
}

void CSelectDlg::OnRadioClicked()
{
    const DWORD now = GetTickCount();
    // The unsigned difference stays right when the tick count wraps past zero: from 0xFFFFFF00 to
    // 0x50 it is 336, below 500. Loading the selection does not count, as setChecked emits no
    // clicked signal.
    if (now - m_dwLastClick < 500) {
        OnOK();
        return;
    }
    m_dwLastClick = now;
}
