#pragma once
// The drawing view. So far it holds the reason text that the input checks hand it when the
// current drawing cannot be made; the drawing itself joins it later.

#include "platform/cstring.h"

class CDrawView {
public:
    CDrawView() = default;
    virtual ~CDrawView() = default;
    CDrawView(const CDrawView&) = delete;
    CDrawView& operator=(const CDrawView&) = delete;

    // While not empty the view shows "当前图形无法显示：" and the text instead of the drawing.
    void SetNoDrawingText(CString text);
    CString GetShownText() const;

    CString m_strNoDrawingText;
};
