#pragma once
// The semi-major axis and inverse flattening boxes of a settings dialog. With the custom
// coordinate system (code 0) they hold the custom ellipsoid; with a named one they are grey and
// show the constants the computations use, the custom values kept aside for the custom system
// and left as they were by OK.

#include "platform/cstring.h"

class CDataExchange;
class QLineEdit;

class CEllipsoidBoxes {
public:
    void Attach(QLineEdit* axis, QLineEdit* inverseFlattening);
    // Whether the dialog's exchange takes in the custom values: when it fills the boxes, and
    // when it saves them only while they show the custom ellipsoid.
    bool Exchanges(const CDataExchange* pDX);
    // The boxes for the system, after the exchange filled them or the system changed; editable
    // with the custom system when the dialog lets the system be chosen.
    void Show(int system, bool editable);

private:
    QLineEdit* m_axis = nullptr;
    QLineEdit* m_inverseFlattening = nullptr;
    CString m_customAxis;
    CString m_customInverseFlattening;
    bool m_showsCustom = true;
};
