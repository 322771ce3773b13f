#pragma once
// "查询": finds the coordinates of a station, or the station of a point, on the setting-out
// view's last computed curve. Its fields come with the query itself; until then it opens on the
// view it asks and closes again.

#include "platform/dialog.h"

class CDlFyModel;
class QPushButton;

class CDlFyInquireDlg : public CDialog {
public:
    enum { IDD = 647 };

    explicit CDlFyInquireDlg(CDlFyModel& model);

    CDlFyModel& m_model;
    QPushButton* m_btnCancel;
};
