// Building all eight navigation trees of a project with 1,000 bridges and 100 edge lines a side,
// against clearing a tree widget and inserting the same number of plain items into it in the same
// run. The trees must stay within twice the plain insertion ("x_plain").

#include "alignment/edge_line.h"
#include "geometry/number_text.h"
#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace navigation_trees_bench {

constexpr int kBridges = 1000;
constexpr int kEdgeLinesPerSide = 100;

// The whole-line model and the bridges the trees read, and the panel, shown as in the program.
struct Navigation {
    Navigation()
    {
        wholeLine.m_BzhHdm.m_nWidthType = 1;
        wholeLine.m_arrDlBxLeft.SetSize(kEdgeLinesPerSide);
        wholeLine.m_arrDlBxRight.SetSize(kEdgeLinesPerSide);
        for (int i = 0; i < kEdgeLinesPerSide; ++i) {
            wholeLine.m_arrDlBxLeft[i].m_strPlateName = "左板块" + FormatInt(i + 1);
            wholeLine.m_arrDlBxRight[i].m_strPlateName = "右板块" + FormatInt(i + 1);
        }
        bridges.m_aQl.SetSize(kBridges);
        for (int i = 0; i < kBridges; ++i)
            bridges.m_aQl[i].m_strName = "K" + FormatInt(i) + "+500大桥";
        g_pPmZdView = &wholeLine;
        g_pBridge = &bridges;
        panel = std::make_unique<CLeftView>();
        g_pLeftView = panel.get();
        panel->m_bRefreshPending = FALSE;
        panel->resize(240, 800);
        panel->show();
        panel->OnInitialUpdate();
        panel->SelectMode(CLeftView::ModeWholeLine);
        QApplication::processEvents();
    }
    ~Navigation()
    {
        panel.reset();
        g_pLeftView = nullptr;
        g_pPmZdView = nullptr;
        g_pBridge = nullptr;
    }

    int ItemCount() const
    {
        int count = 0;
        for (int mode = 0; mode < CLeftView::ModeCount; ++mode)
            count += static_cast<int>(panel->GetTree(mode)->GetCount());
        return count;
    }

    CPmZdView wholeLine;
    CBridge bridges;
    std::unique_ptr<CLeftView> panel;
};

// The reference: as many items, text only, into one shown tree widget.
void InsertPlainItems(QTreeWidget& tree, int count)
{
    const QString text = QStringLiteral("变截面桥梁结构放样");
    tree.clear();
    for (int i = 0; i < count; ++i)
        tree.addTopLevelItem(new QTreeWidgetItem(QStringList(text)));
}

void BuildAllTrees(benchmark::State& state)
{
    Navigation navigation;
    QTreeWidget tree;
    tree.resize(240, 800);
    tree.show();
    double trees = 0.0;
    double plain = 0.0;
    int items = 0;
    for (auto _ : state) {
        trees += SecondsOf([&] { navigation.panel->BuildTrees(-1); });
        items = navigation.ItemCount();
        plain += ReferenceSecondsOf(state, [&] { InsertPlainItems(tree, items); });
    }
    state.counters["items"] = items;
    figures::Limit(state, "x_plain", trees / plain, 2);
}
BENCHMARK(BuildAllTrees)->Unit(benchmark::kMillisecond);
} // namespace navigation_trees_bench
