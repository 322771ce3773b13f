#pragma once
// The status bar with the class library's panes: pane 0 the message pane that takes the free
// width, the others sized by their first text. Texts are GBK.

#include "platform/cstring.h"
#include "platform/types.h"

#include <QStatusBar>
#include <vector>

class QLabel;

class CStatusBar : public QStatusBar {
public:
    explicit CStatusBar(QWidget* parent = nullptr);

    // One pane per text; an empty text makes the stretching message pane.
    BOOL SetIndicators(const std::vector<CString>& texts);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    BOOL SetPaneText(int index, LPCTSTR text, BOOL update = TRUE);
    CString GetPaneText(int index) const;
    // Gives the pane back the text it was made with.
    BOOL RestorePaneText(int index);

private:
    std::vector<QLabel*> m_panes;
    std::vector<CString> m_initialTexts;
};
