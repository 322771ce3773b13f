/*
 * A single flag records whether the boxes now hold custom values; the exchange and the refresh
 * both go by it, so Show must follow each exchange that fills the boxes.
 */
#include "tools/ui/ellipsoid_boxes.h"

#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "tools/geodesy.h"

#include <QLineEdit>

void CEllipsoidBoxes::Attach(QLineEdit* axis, QLineEdit* inverseFlattening)
{
    m_axis = axis;
    m_inverseFlattening = inverseFlattening;
}

bool CEllipsoidBoxes::Exchanges(const CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate)
        m_showsCustom = true;
    return m_showsCustom;
}

void CEllipsoidBoxes::Show(int system, bool editable)
{
    // Typed custom values are saved before being overwritten. After a fill the flag is already
    // set, so they are kept even if a named system follows.
    if (m_showsCustom) {
        m_customAxis = FromQString(m_axis->text());
        m_customInverseFlattening = FromQString(m_inverseFlattening->text());
    }
    double a = 0.0;
    double invF = 0.0;
    m_showsCustom = !CGeodesy::NamedEllipsoid(system, &a, &invF);
    m_axis->setText(ToQString(m_showsCustom ? m_customAxis : FormatFieldDouble(a)));
    m_inverseFlattening->setText(ToQString(m_showsCustom ? m_customInverseFlattening : FormatFieldDouble(invF)));
    m_axis->setEnabled(m_showsCustom && editable);
    m_inverseFlattening->setEnabled(m_showsCustom && editable);
}
