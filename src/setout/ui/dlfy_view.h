#pragma once
// The local curve setting-out view, a table view of the main frame (window 1007). It holds the
// rows typed for each setting-out kind, which the data-input view stores and the navigation panel
// counts, and the kind it was last asked to compute; the computations, stake-out tables and
// project-file section join it later.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "table/table_view.h"

class CDlFyView : public CTableView {
public:
    enum { KindCount = 16 };

    // The typed rows of the kinds: texts only, each kept exactly as typed, in the kind's field
    // order (setout/ui/dlfy_kind_columns.h says which grid column and which common value fills
    // which field). The computations parse them.
    class CZhxFy { public: CString m_str[14]; };      // straight line
    class CYqxFy { public: CString m_str[16]; };      // circular arc
    class CHxxFy { public: CString m_str[17]; };      // transition curve
    class CYqx { public: CString m_str[15]; };        // circular curve at one intersection
    class CDchJbx { public: CString m_str[16]; };     // symmetric basic curve
    class CZhQx { public: CString m_str[19]; };       // composite curve
    class CTxQx { public: CString m_str[17]; };       // convex curve
    class CQjx { public: CString m_str[16]; };        // tangent-baseline curve
    class CXjdQx { public: CString m_str[17]; };      // virtual-intersection curve
    class CSxQx { public: CString m_str[20]; };       // S-shaped curve
    class CYwFqx { public: CString m_str[18]; };      // compound curve on an outside baseline
    class CYwLxx { public: CString m_str[18]; };      // oval curve on an outside baseline
    class CShqx { public: CString m_str[8]; };        // vertical curve
    class CZhpFy { public: CString m_str[10]; };      // cone slope
    class CJchkShx { public: CString m_str[7]; };     // junction, never saved
    class CYxNh { public: CString m_str[5]; };        // circle-centre fitting

    explicit CDlFyView(QWidget* parent = nullptr) : CTableView(parent) {}

    // The data-input keys of the setting-out kinds, in the order of the view's row lists.
    static const char* const kKindKeys[KindCount];
    // The position of a key among them, -1 for another key.
    static int FindKind(const CString& key);
    // Rows typed of a kind; 0 for a key that is no setting-out kind.
    int GetRowCount(const CString& key) const;
    // Empties the rows of every kind.
    void ResetData();
    // Inserts an empty record at each listed row of a kind's records, or removes the record of
    // each, in list order, as the grid inserted or removed its rows. The circle fitting and the
    // junction keep no values outside the grid and are left alone. A row past the end of the
    // records appends (insert) or is passed over (remove).
    void MirrorGridRows(const CString& key, const CArray<int>& rows, BOOL inserted);
    // The compute dispatcher; so far it keeps the kind and the row it was asked for (the empty
    // key and -1: no computed kind).
    void Calculate(CString key, int n);
    // The setting-out settings command; it records its call (model/pending_entry_points.h) until
    // the settings dialog is built.
    void OnSettings();
    // Fits a plane circle centre to the measured points of a circle-fitting row.
    void FitCircleCentre(int row);

    CArray<CZhxFy> m_arZhxFy;
    CArray<CYqxFy> m_arYqxFy;
    CArray<CHxxFy> m_arHxxFy;
    CArray<CYqx> m_arYqx;
    CArray<CDchJbx> m_arDchJbx;
    CArray<CZhQx> m_arZhQx;
    CArray<CTxQx> m_arTxQx;
    CArray<CQjx> m_arQjx;
    CArray<CXjdQx> m_arXjdQx;
    CArray<CSxQx> m_arSxQx;
    CArray<CYwFqx> m_arYwFqx;
    CArray<CYwLxx> m_arYwLxx;
    CArray<CShqx> m_arShqx;
    CArray<CZhpFy> m_arZhpFy;
    CArray<CJchkShx> m_arJchkShx;
    CArray<CYxNh> m_arYxNh;
    CString m_strCalcKey;    // the computed kind, empty for none
    int m_nCalcRow = -1;     // the row it was computed for

    // Calls f with the row list of every kind of view, in the order of kKindKeys.
    template <class View, class F>
    static void ForEachKindList(View& view, F&& f)
    {
        f(view.m_arZhxFy), f(view.m_arYqxFy), f(view.m_arHxxFy), f(view.m_arYqx);
        f(view.m_arDchJbx), f(view.m_arZhQx), f(view.m_arTxQx), f(view.m_arQjx);
        f(view.m_arXjdQx), f(view.m_arSxQx), f(view.m_arYwFqx), f(view.m_arYwLxx);
        f(view.m_arShqx), f(view.m_arZhpFy), f(view.m_arJchkShx), f(view.m_arYxNh);
    }
};
