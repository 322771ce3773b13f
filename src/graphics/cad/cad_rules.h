#pragma once
// The small value records of the CAD annotation and import dialogs.

#include "platform/cstring.h"

// One content item of the plan annotation: the item by its fixed name, the text written in front
// of its value, and whether it is written into labels.
class CBzhContent {
public:
    CString m_strName;
    CString m_strPrefix;
    bool m_bLabelled = false;
};

// A rule of the CAD samples and imports: entities of the class on the layer (every layer when
// empty) are taken.
class CCadRule {
public:
    CString m_strType;      // the entity kind in the program's words ("多段线"); empty for samples
    CString m_strClassName; // "AcDbPolyline"
    CString m_strLayer;
    CString m_strSpare;     // kept empty
    CString m_strRemark;

    // An entity of this class on this layer matches; an empty class name matches none.
    bool Matches(const CString& className, const CString& layer) const
    {
        return !m_strClassName.IsEmpty() && m_strClassName == className &&
               (m_strLayer.IsEmpty() || m_strLayer == layer);
    }
};

// The entity class a rule of this type text takes ("多段线" -> "AcDbPolyline"); empty for a text
// outside the table, so that such a rule matches nothing.
CString CadClassOfTypeText(const CString& typeText);
// The type text a sample entity of this class gives; a multi-line text gives "文字", so its rule
// takes single-line texts. Empty for a class that gives no rule.
CString CadTypeTextOfSample(const CString& className);
