// The contents of the eight trees of the navigation panel: texts, node codes, images, which
// folders open, which node is selected after building, and the nodes the panel remembers.

#include "app/left_view.h"

#include "alignment/edge_line.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "traverse/ui/dx_view.h"
#include "tunnel/sui_dao.h"

#include <QScrollBar>

namespace {

// With this m_nRiroType the whole-line tree shows track texts for widths, crossfalls and stakeout,
// and adds the leaf with code 2041.
const int kTrackRiroType = 6;

// Finds the tree from the node itself, so callers need not know which of the eight trees it sits
// in. The result is null for a null node, for a node that is in no tree and for a widget of
// another type. SetNodeCode, SetNodeImages and SelectTreeNode then do nothing, which lets callers
// pass the result of a failed lookup straight on.
CTreeCtrl* TreeOf(HTREEITEM node)
{
    return node ? dynamic_cast<CTreeCtrl*>(node->treeWidget()) : nullptr;
}

} // namespace

// The dispatcher shows these kinds and tools by their keys; the refresh picks the first of the
// candidates whose owner holds rows.
const CLeftView::CKeyedNode CLeftView::kLocalCurveNodes[LocalCurveNodeCount] = {
    {10, "直线", "DLFY_ZHXFY", true},
    {20, "圆曲线", "DLFY_YQXFY", true},
    {30, "缓和曲线", "DLFY_HXXFY", true},
    {100, "圆曲线", "DLFY_YQX", true},
    {110, "对称基本型曲线", "DLFY_DCHJBX", true},
    {120, "综合曲线", "DLFY_ZHQX", true},
    {130, "凸形线", "DLFY_TXQX", true},
    {200, "切基线平曲线", "DLFY_QJXQX", true},
    {210, "虚交点曲线", "DLFY_XJDQX", true},
    {300, "S或C型(含复、卵形线)", "DLFY_SXQX", true},
    {310, "圆外基线复曲线", "DLFY_YWFQX", true},
    {320, "传统卵形线", "DLFY_YWLXX", false},
    {400, "竖曲线", "DLFY_SHQX", true},
    {410, "锥坡放样", "DLFY_ZHPFY", true},
    {420, "平面圆心与椭圆度检测计算", "DLFY_YXNH", true},
};

// The order of the rows matters, because BuildToolsTree cuts this array by position: 0 to 18, 19
// to 24, and 25 alone. A row put in the middle shifts these ranges, so the ranges and
// ToolNodeCount have to change with it. Each row's position is also its index in
// m_toolNodes.hTools.
const CLeftView::CKeyedNode CLeftView::kToolNodes[ToolNodeCount] = {
    {10, "高斯投影正算", "GSZHSH", true},
    {11, "高斯投影反算", "GSFSH", true},
    {20, "空间直角坐标转大地坐标", "XYZTOBLH", true},
    {21, "大地坐标转空间直角坐标", "BLHTOXYZ", true},
    {30, "换带与投影面变换1", "ZBHD1", true},
    {31, "换带与投影面变换2", "ZBHD2", true},
    {35, "四参数坐标转换正算", "ZBZHH4CSH", true},
    {36, "四参数坐标转换反算", "ZBZHH4CSHFSH", true},
    {37, "七参数坐标转换", "ZBZHH7CSH", true},
    {40, "方向与边长改化", "FXBCHGH", true},
    {50, "平面坐标正算", "PMZBZHSH", true},
    {60, "平面坐标反算", "PMZBFSH", true},
    {70, "极坐标放样计算", "JZB", true},
    {73, "坐标旋转", "ZBXZH", true},
    {80, "夹角与转角计算", "JJZHJ", true},
    {90, "三角高程测量", "SJGCH", true},
    {100, "面积计算", "MJJSH", true},
    {110, "方位角支导线计算", "ZHDX", false},
    {120, "角度转换", "JDZHH", false},
    {200, "1、前方交会", "QFJH", true},
    {210, "2、侧方交会", "CFJH", true},
    {220, "3、方位交会", "FWJH", true},
    {230, "4、边长交会", "BCHJH", true},
    {240, "5、后方交会", "HFJH", true},
    {250, "6、边角后方交会", "BJHFJH", true},
    {300, "碎部测量记录", "SBCLDATA", true},
};

// AddLeaf and AddFolder both add their node here; AddNamedLeaves goes past it to insert a whole
// list in one call.
HTREEITEM CLeftView::InsertNode(CTree& tree, LPCTSTR text, int image, int selectedImage,
                                HTREEITEM parent, HTREEITEM insertAfter)
{
    return tree.InsertItem(text, image, selectedImage, parent, insertAfter);
}

// The code is kept as the item's data. It has a meaning only together with its tree: code 1 is
// "计算方案" in the traverse tree but "项目设置" in the whole-line tree.
void CLeftView::SetNodeCode(HTREEITEM node, DWORD_PTR code)
{
    if (CTreeCtrl* tree = TreeOf(node))
        tree->SetItemData(node, code);
}

void CLeftView::SetNodeImages(HTREEITEM node, int image, int selectedImage)
{
    if (CTreeCtrl* tree = TreeOf(node))
        tree->SetItemImage(node, image, selectedImage);
}

// Selects within the node's own tree and does not change the panel's mode here. A null node leaves
// the selection as it was.
void CLeftView::SelectTreeNode(HTREEITEM node)
{
    if (CTreeCtrl* tree = TreeOf(node))
        tree->SelectItem(node);
}

// The code is set in a second step, after the node is in the tree, because SetNodeCode finds the
// tree through the node.
HTREEITEM CLeftView::AddLeaf(CTree& tree, HTREEITEM parent, LPCTSTR text, DWORD_PTR code,
                             int selectedImage)
{
    HTREEITEM node = InsertNode(tree, text, ImageLeaf, selectedImage, parent);
    SetNodeCode(node, code);
    return node;
}

// A folder gets the same image in both states and no code is set for it.
HTREEITEM CLeftView::AddFolder(CTree& tree, HTREEITEM parent, LPCTSTR text)
{
    return InsertNode(tree, text, ImageFolder, ImageFolder, parent);
}

// The new nodes are not returned, so this suits leaves that nobody marks or selects later. A leaf
// that has to be found again is added with AddLeaf and stored in the tree's node struct.
void CLeftView::AddLeaves(CTree& tree, HTREEITEM parent,
                          std::initializer_list<std::pair<const char*, DWORD_PTR>> leaves)
{
    for (const auto& [text, code] : leaves)
        AddLeaf(tree, parent, text, code);
}

// Codes count up from firstCode in the order of the names: three names from 5100 get 5100, 5101
// and 5102, so code minus firstCode is the index in the caller's list. This relies on InsertItems
// returning the nodes in the order of the names. Callers whose list can change keep the returned
// array in order to delete the nodes later.
CArray<HTREEITEM> CLeftView::AddNamedLeaves(CTree& tree, HTREEITEM parent, const CStringArray& names,
                                             DWORD_PTR firstCode, int selectedImage)
{
    CArray<HTREEITEM> nodes = tree.InsertItems(names, ImageLeaf, selectedImage, parent);
    for (int i = 0; i < nodes.GetSize(); ++i)
        SetNodeCode(nodes[i], firstCode + static_cast<DWORD_PTR>(i));
    return nodes;
}

// The table is built anew at each call from the remembered nodes, so it follows a rebuilt tree;
// made static, it would hold on to deleted nodes. The result is null for an unknown id, and also
// for a known one whose node the current tree does not have, such as "LK" when the widths are
// shown as a folder of plates.
HTREEITEM CLeftView::GetTableNode(const CString& id) const
{
    const struct {
        const char* id;
        HTREEITEM node;
    } tables[] = {
        {"DUANLIAN", m_wholeLineNodes.hChainBreaks}, {"PM", m_wholeLineNodes.hPlan},
        {"ZDMDMX", m_wholeLineNodes.hGroundLine},    {"ZDMSHJ", m_wholeLineNodes.hProfile},
        {"LK", m_wholeLineNodes.hWidths},            {"HP", m_wholeLineNodes.hCrossfalls},
        {"QLSD", m_wholeLineNodes.hBridgeTunnel},    {"JCHK", m_wholeLineNodes.hJunctions},
        {"QLJGMB", m_wholeLineNodes.hBridgeTemplates}, {"DDFY", m_wholeLineNodes.hPointStakeout},
    };
    for (const auto& table : tables)
        if (id == table.id)
            return table.node;
    return nullptr;
}

// Built at each call for the same reason as in GetTableNode. In the paired fields index 0 is the
// left side and index 1 the right, but for hTinPoints 0 is the natural terrain and 1 the design
// terrain. Not every L after the prefix means left: HDM_LC is the single trough depth table, while
// HDM_LCHT and HDM_RCHT are a pair.
HTREEITEM CLeftView::GetCrossSectionTableNode(const CString& key) const
{
    const CCrossSectionNodes& n = m_crossSectionNodes;
    const struct {
        const char* key;
        HTREEITEM node;
    } tables[] = {
        {"HDM_MBK", n.hTemplateLibrary},       {"HDM_LTBP", n.hFillSlope[0]},
        {"HDM_RTBP", n.hFillSlope[1]},         {"HDM_LWBP", n.hCutSlope[0]},
        {"HDM_RWBP", n.hCutSlope[1]},          {"HDM_LBG", n.hSideDitch[0]},
        {"HDM_RBG", n.hSideDitch[1]},          {"HDM_LJSG", n.hCatchDitch[0]},
        {"HDM_RJSG", n.hCatchDitch[1]},        {"HDM_LPSG", n.hDrainDitch[0]},
        {"HDM_RPSG", n.hDrainDitch[1]},        {"HDM_LPSGLP", n.hDrainSlope[0]},
        {"HDM_RPSGLP", n.hDrainSlope[1]},      {"HDM_LGWTBP", n.hFillBeyondDitch[0]},
        {"HDM_RGWTBP", n.hFillBeyondDitch[1]}, {"HDM_LGWWBP", n.hCutBeyondDitch[0]},
        {"HDM_RGWWBP", n.hCutBeyondDitch[1]},  {"HDM_ZHDJK", n.hLandWidening},
        {"HDM_LC", n.hTroughDepth},            {"HDM_LCHT", n.hOverfill[0]},
        {"HDM_RCHT", n.hOverfill[1]},          {"HDM_QCHBT", n.hTopsoil},
        {"HDM_TSHFLBL", n.hSoilClasses},       {"HDM_FLKCHQJ", n.hDeductions},
        {"TIN_PT_1", n.hTinPoints[0]},         {"TIN_PT_2", n.hTinPoints[1]},
        {"HDM_DMX", n.hGroundLine},            {"HDM_DQK", n.hWallLibrary},
        {"HDM_HMQK", n.hFaceWallLibrary},      {"HDM_LDQSET", n.hWalls[0]},
        {"HDM_RDQSET", n.hWalls[1]},           {"HDM_LHMQSET", n.hFaceWalls[0]},
        {"HDM_RHMQSET", n.hFaceWalls[1]},
    };
    for (const auto& table : tables)
        if (key == table.key)
            return table.node;
    return nullptr;
}

void CLeftView::ShowConstructionLines(const CStringArray& names)
{
    CTree* tree = GetTree(ModeCrossSection);
    if (!tree)
        return;
    // The old leaves must go before the array is overwritten, or they would stay in the tree with
    // nothing left to find them by.
    for (int i = m_arrConstructionLineNodes.GetSize() - 1; i >= 0; --i)
        tree->DeleteItem(m_arrConstructionLineNodes[i]);
    m_arrConstructionLineNodes =
        AddNamedLeaves(*tree, m_crossSectionNodes.hConstructionLines, names, 1000, ImageLeafSelectedAlt);
}

// Replaces the bridge leaves and leaves the fixed ones of the folder alone. BuildWholeLineTree
// calls it while filling the tree; before that folder exists the call does nothing.
void CLeftView::ShowBridges()
{
    CTree* tree = GetTree(ModeWholeLine);
    if (!tree || !m_wholeLineNodes.hBridges)
        return;
    for (int i = m_arrBridgeNodes.GetSize() - 1; i >= 0; --i)
        tree->DeleteItem(m_arrBridgeNodes[i]);
    CStringArray names;
    // Without a bridge object the list has size 0, so the loop below never follows the null
    // pointer and the old leaves are simply removed.
    names.SetSize(g_pBridge ? g_pBridge->m_aQl.GetSize() : 0);
    // Texts count from 1 and codes from 0: the first bridge is shown as "1、" with its name and has
    // code 5100, so code minus 5100 is its index in m_aQl.
    for (int i = 0; i < names.GetSize(); ++i)
        names[i] = FormatInt(i + 1) + "、" + g_pBridge->m_aQl[i].m_strName;
    m_arrBridgeNodes = AddNamedLeaves(*tree, m_wholeLineNodes.hBridges, names, 5100, ImageLeafSelectedAlt);
}

// Rebuilds all trees for -1, or just the one whose mode is given. Each builder gets an emptied
// tree and starts by resetting the struct of nodes it remembers, because the old nodes have just
// been deleted. Nothing is done while the tree controls do not exist yet.
void CLeftView::BuildTrees(int tree)
{
    if (!m_pTree[0])
        return;
    using Builder = void (CLeftView::*)(CTree&);
    // Indexed by mode, so the entries must stand in the order of the mode values, and a new mode
    // needs its builder at the same position.
    static const Builder kBuilders[ModeCount] = {
        &CLeftView::BuildTraverseTree,   &CLeftView::BuildWholeLineTree,
        &CLeftView::BuildCrossSectionTree, &CLeftView::BuildTunnelTree,
        &CLeftView::BuildInspectionTree, &CLeftView::BuildLocalCurveTree,
        &CLeftView::BuildToolsTree,      &CLeftView::BuildHelpTree,
    };
    // Painting is off for the whole loop so that half-filled trees are not shown. Do not add a
    // return before it is turned on again, or the panel would stay frozen.
    setUpdatesEnabled(false);
    for (int mode = 0; mode < ModeCount; ++mode) {
        if (tree != -1 && tree != mode)
            continue;
        CTree& target = *m_pTree[mode];
        {
            // The inner braces end this scope as soon as the tree is filled, before its scroll
            // bars are touched.
            const CTreeCtrl::CFillScope filling(target);
            // The selection is dropped first, so that it does not rest on items while they are
            // being deleted.
            target.SelectItem(nullptr);
            target.DeleteAllItems();
            // Called through a copy: GCC's bounds sanitizer misreads the index of a member-function
            // pointer called straight from its array.
            const Builder build = kBuilders[mode];
            (this->*build)(target);
        }
        // Selecting and expanding nodes may have scrolled the tree, so it is put back to its top
        // left corner.
        target.horizontalScrollBar()->setValue(target.horizontalScrollBar()->minimum());
        target.verticalScrollBar()->setValue(target.verticalScrollBar()->minimum());
    }
    setUpdatesEnabled(true);
    update();
}

// The traverse type decides which results are offered. Below 4 there are separate plan and height
// tables, 4 has one table for both, 5 has only the levelling table, and higher values have
// neither. A node that a type lacks stays null in m_traverseNodes, for example hPlanTable for type
// 5.
void CLeftView::BuildTraverseTree(CTree& tree)
{
    m_traverseNodes = {};
    CTraverseNodes& nodes = m_traverseNodes;
    // Without a traverse view type 0 is assumed, which gives the fullest tree: both tables, the
    // drawings, the exports and the error search.
    const int kind = g_pDxView ? g_pDxView->m_nTraverseType : 0;

    nodes.hScheme = AddLeaf(tree, TVI_ROOT, "计算方案", 1);
    nodes.hInput = AddLeaf(tree, TVI_ROOT, "数据输入", 10);
    nodes.hResults = AddFolder(tree, TVI_ROOT, "计算成果表");
    if (kind < 4) {
        nodes.hPlanTable = AddLeaf(tree, nodes.hResults, "平面计算表", 20);
        nodes.hHeightTable = AddLeaf(tree, nodes.hResults, "高程计算表", 21);
        AddLeaves(tree, nodes.hResults, {{"控制点成果表", 30}, {"平差成果表", 31}, {"精度评定表", 32}});
    } else if (kind == 4) {
        nodes.hPlanTable = AddLeaf(tree, nodes.hResults, "坐标导线平差计算表", 20);
        // One leaf carries both plan and heights here, so both fields point to it, and marking one
        // marks the other.
        nodes.hHeightTable = nodes.hPlanTable;
        AddLeaves(tree, nodes.hResults, {{"控制点成果表", 30}, {"平差成果表", 31}});
    } else if (kind == 5) {
        nodes.hHeightTable = AddLeaf(tree, nodes.hResults, "水准测量记录计算表", 21);
    } else {
        AddLeaves(tree, nodes.hResults, {{"控制点成果表", 30}, {"平差成果表", 31}});
    }
    tree.Expand(nodes.hResults, TVE_EXPAND);
    if (kind < 5) {
        HTREEITEM drawings = AddFolder(tree, TVI_ROOT, "图形");
        AddLeaves(tree, drawings, {{"导线图", 91}, {"展点图", 92}});
        tree.Expand(drawings, TVE_EXPAND);
        AddLeaves(tree, TVI_ROOT, {{"一键导出到WORD", 40}, {"一键导出到EXCEL", 41}});
    }
    if (kind == 0) {
        HTREEITEM errors = AddFolder(tree, TVI_ROOT, "查错");
        AddLeaves(tree, errors, {{"平面查错表", 70}, {"平面查错图", 90}});
        tree.Expand(errors, TVE_EXPAND);
    }
    nodes.hCustomTables = AddFolder(tree, TVI_ROOT, "自定义成果表");
    for (int i = 0; i < CustomTableCount; ++i) {
        // Without a view a default-constructed table supplies the title, so the folder has its
        // CustomTableCount leaves either way.
        const CString title = g_pDxView ? g_pDxView->customTables[i].Title(i) : CDxView::CCusTable().Title(i);
        m_arrCustomTableNodes[i] = AddLeaf(tree, nodes.hCustomTables, title, 100 + i);
    }
    tree.SelectItem(nodes.hCustomTables);
    // The selected folder is the last root node; showing it may scroll the tree, so the first root
    // is brought back into view.
    tree.EnsureVisible(tree.GetRootItem());
}

void CLeftView::BuildWholeLineTree(CTree& tree)
{
    m_wholeLineNodes = {};
    // Only the array is emptied. The nodes themselves went with DeleteAllItems, and ShowBridges
    // below would otherwise try to delete them a second time.
    m_arrBridgeNodes.RemoveAll();
    CWholeLineNodes& nodes = m_wholeLineNodes;
    const CPmZdView* model = g_pPmZdView;
    const bool track = model && model->m_BzhHdm.m_nRiroType == kTrackRiroType;
    // Width type 0 gives one leaf for all road widths, any other value a folder with a leaf for
    // each plate. It is 0 without a model, so the folder branch is reached only when there is a
    // model to read the plates from.
    const int widthType = model ? model->m_BzhHdm.m_nWidthType : 0;

    nodes.hSettings = AddLeaf(tree, TVI_ROOT, "项目设置", 1);
    HTREEITEM input = AddFolder(tree, TVI_ROOT, "数据输入");
    nodes.hChainBreaks = AddLeaf(tree, input, "断链数据", 10);
    nodes.hPlan = AddLeaf(tree, input, "平面设计线数据", 20);
    nodes.hGroundLine = AddLeaf(tree, input, "纵断面地面线高程", 30);
    nodes.hProfile = AddLeaf(tree, input, "纵断面设计数据", 31);
    AddLeaf(tree, input, "自动加宽超高设计", 40);
    if (track) {
        nodes.hWidths = AddLeaf(tree, input, "轨道宽度变化数据", 50);
        nodes.hCrossfalls = AddLeaf(tree, input, "轨道超高变化数据", 51);
    } else if (widthType == 0) {
        nodes.hWidths = AddLeaf(tree, input, "路幅宽度变化数据", 50);
        nodes.hCrossfalls = AddLeaf(tree, input, "横坡变化数据", 51);
    } else {
        // hWidths stays null in this branch, because the widths are spread over several leaves. A
        // lookup of "LK" then finds nothing, and marking that table has no effect.
        HTREEITEM edges = AddFolder(tree, input, "路幅宽度变化数据");
        for (int side = 0; model && side < 2; ++side) {
            const auto& plates = side == 0 ? model->m_arrDlBxLeft : model->m_arrDlBxRight;
            CStringArray names;
            names.SetSize(plates.GetSize());
            for (int i = 0; i < plates.GetSize(); ++i)
                names[i] = plates[i].m_strPlateName;
            // Left plates count from 3000 and right ones from 3100, so the third plate on the
            // right has code 3102. The two ranges stay apart for up to 100 plates on the left.
            AddNamedLeaves(tree, edges, names, side == 0 ? 3000 : 3100);
        }
        tree.Expand(edges, TVE_EXPAND);
        nodes.hCrossfalls = AddLeaf(tree, input, "横坡变化数据", 51);
    }
    nodes.hBridgeTunnel = AddLeaf(tree, input, "桥梁隧道标注", 81);
    nodes.hJunctions = AddLeaf(tree, input, "平面交叉口", 82);
    AddLeaf(tree, input, "加桩数据", 90);
    nodes.hControlPoints = AddLeaf(tree, input, "控制点数据", 100);
    tree.Expand(input, TVE_EXPAND);

    HTREEITEM results = AddFolder(tree, TVI_ROOT, "计算成果");
    AddLeaves(tree, results,
              {{"直曲转角表", 1000}, {"线元一览表", 1010}, {"纵坡及竖曲线表", 1020},
               {"纵断面高程计算表", 1030}, {"路基设计表", 1040}, {"中线逐桩坐标表1", 1050},
               {"中线逐桩坐标表2", 1051}, {"中边桩坐标表1", 1052}, {"中边桩坐标表2", 1053},
               {"道路板块横断面", 1100}, {"平面总图", 1110}, {"平面总图(桥涵详图)", 1111},
               {"平面分页图", 1112}, {"纵断面总图", 1120}, {"纵断面分页图", 1121}, {"路面标注", 1130}});
    tree.Expand(results, TVE_EXPAND);

    HTREEITEM routes = AddFolder(tree, TVI_ROOT, "项目综合线路图");
    AddLeaves(tree, routes,
              {{"中线综合平面图", 1200}, {"中边线综合平面图", 1210}, {"中边线综合平面图(桥涵详图)", 1220}});

    HTREEITEM query = AddFolder(tree, TVI_ROOT, "查询与放样");
    AddLeaves(tree, query, {{"定桩查询", 2010}, {"定点查询", 2011}, {"板块查询", 2012}});
    // Track and road share the codes 2030 to 2032 and 2040 and differ only in the texts, so a
    // change to one branch's codes belongs in the other too. Both set hPointStakeout, which keeps
    // "DDFY" findable in either case.
    if (track) {
        AddLeaves(tree, query,
                  {{"轨道定桩放样(单桩号)", 2030}, {"轨道定桩放样(连续)", 2031}, {"轨道定桩放样(分组)", 2032}});
        nodes.hPointStakeout = AddLeaf(tree, query, "轨道定点放样", 2040);
        AddLeaf(tree, query, "轨道粗调计算", 2041);
    } else {
        AddLeaves(tree, query,
                  {{"定桩放样(单桩号)", 2030}, {"定桩放样(连续)", 2031}, {"定桩放样(分组)", 2032}});
        nodes.hPointStakeout = AddLeaf(tree, query, "定点放样", 2040);
    }
    AddLeaves(tree, query,
              {{"CAD平面图标注", 2050}, {"CAD断面图标注", 2051}, {"极坐标法线路放样", 2060},
               {"平面交叉口放样", 2070}, {"桥梁锥坡坡脚放样", 2080}, {"锥坡超欠挖", 2081},
               {"直线与路线求交", 2090}, {"简易四边形结构计算", 2100}, {"复杂结构计算", 2101}});

    HTREEITEM culverts = AddFolder(tree, TVI_ROOT, "小桥涵");
    AddLeaves(tree, culverts, {{"小桥涵主体", 2200}, {"八字墙", 2201}, {"锥坡", 2202}, {"小桥涵总图", 2210}});
    tree.Expand(culverts, TVE_EXPAND);

    // The folder must be stored before ShowBridges runs, since that function returns at once
    // without it. The call comes after the fixed leaves so that the numbered bridges stand below
    // them.
    nodes.hBridges = AddFolder(tree, TVI_ROOT, "桥梁");
    AddLeaves(tree, nodes.hBridges, {{"桥梁管理", 5000}, {"桥梁结构显示设置", 5010}});
    nodes.hBridgeTemplates = AddLeaf(tree, nodes.hBridges, "桥梁结构模板", 5020);
    AddLeaf(tree, nodes.hBridges, "变截面桥梁结构模板", 5030);
    nodes.hVarSectionStakeout = AddLeaf(tree, nodes.hBridges, "变截面桥梁结构放样", 5032);
    AddLeaf(tree, nodes.hBridges, "桥梁总图", 5050);
    ShowBridges();

    tree.Expand(query, TVE_EXPAND);
    tree.Expand(nodes.hBridges, TVE_EXPAND);
    tree.SelectItem(nodes.hPlan);
}

void CLeftView::BuildCrossSectionTree(CTree& tree)
{
    m_crossSectionNodes = {};
    // As with the bridges, the leaves are already deleted and only the array still names them, so
    // it is emptied before new lines arrive.
    m_arrConstructionLineNodes.RemoveAll();
    CCrossSectionNodes& nodes = m_crossSectionNodes;

    AddLeaf(tree, TVI_ROOT, "项目设置", 1);
    HTREEITEM terrain = AddFolder(tree, TVI_ROOT, "数模与方格网土石方");
    const char* const models[2] = {"自然地形数模", "设计地形数模"};
    for (int model = 0; model < 2; ++model) {
        HTREEITEM folder = AddFolder(tree, terrain, models[model]);
        // Both terrain models have the same leaves, with the codes of the second 100 higher: the
        // points are 10 and 110, the net 20 and 120. Offsets must stay below 100, and the grid
        // leaves follow from 210.
        const DWORD_PTR base = 100 * model;
        nodes.hTinPoints[model] = AddLeaf(tree, folder, "三维坐标点", base + 10);
        AddLeaf(tree, folder, "数模管理", base + 19);
        nodes.hTinNet[model] = AddLeaf(tree, folder, "数模三角网图形", base + 20);
        AddLeaves(tree, folder,
                  {{"面积计算表1", base + 21}, {"面积计算表2", base + 22}, {"面积计算图", base + 26},
                   {"查询数模高程", base + 30}, {"生成地面线或施工线", base + 40},
                   {"从点云生成隧道数据", base + 50}});
    }
    HTREEITEM grid = AddFolder(tree, terrain, "方格网土石方");
    nodes.hGridBoundary = AddLeaf(tree, grid, "土石方场区范围", 210);
    AddLeaves(tree, grid, {{"查询填挖高程", 220}, {"土石方数量表", 230}, {"土石方数量图", 240}});
    tree.Expand(terrain, TVE_EXPAND);

    HTREEITEM ground = AddFolder(tree, TVI_ROOT, "横断面地面线");
    nodes.hDeductions = AddLeaf(tree, ground, "方量扣除路段", 431);
    nodes.hGroundLine = AddLeaf(tree, ground, "横断面地面线(单行输入)", 300);
    AddLeaf(tree, ground, "横断面地面线(多行输入)", 301);

    HTREEITEM capping = AddFolder(tree, TVI_ROOT, "横断面自动戴帽设计");
    HTREEITEM templates = AddFolder(tree, capping, "横断面模板定义");
    nodes.hTemplateLibrary = AddLeaf(tree, templates, "模板库", 305);
    // Each row fills one left and right pair. The member pair points to a two-element array inside
    // m_crossSectionNodes, so the loop writes the remembered nodes directly. The right side takes
    // the left code plus one, as in 310 and 311 for the fill slopes. The order of the rows sets
    // the order on screen, which is why the codes need not rise.
    const struct {
        HTREEITEM* pair;
        const char* left;
        const char* right;
        DWORD_PTR code;
    } sides[] = {
        {nodes.hFillSlope, "左填方边坡", "右填方边坡", 310},
        {nodes.hCutSlope, "左挖方边坡", "右挖方边坡", 312},
        {nodes.hSideDitch, "左挖方边沟", "右挖方边沟", 320},
        {nodes.hCatchDitch, "左挖方截水沟", "右挖方截水沟", 340},
        {nodes.hDrainDitch, "左填方排水沟", "右填方排水沟", 330},
        {nodes.hDrainSlope, "左排水沟拉坡", "右排水沟拉坡", 338},
        {nodes.hFillBeyondDitch, "左沟外填边坡", "右沟外填边坡", 332},
        {nodes.hCutBeyondDitch, "左沟外挖边坡", "右沟外挖边坡", 334},
    };
    for (const auto& side : sides) {
        side.pair[0] = AddLeaf(tree, templates, side.left, side.code);
        side.pair[1] = AddLeaf(tree, templates, side.right, side.code + 1);
    }
    nodes.hLandWidening = AddLeaf(tree, templates, "占地加宽", 370);
    HTREEITEM walls = AddFolder(tree, capping, "挡土墙");
    nodes.hWallLibrary = AddLeaf(tree, walls, "挡墙库", 360);
    nodes.hFaceWallLibrary = AddLeaf(tree, walls, "护面墙库", 362);
    nodes.hWalls[0] = AddLeaf(tree, walls, "左挡墙布置", 365);
    nodes.hWalls[1] = AddLeaf(tree, walls, "右挡墙布置", 366);
    nodes.hFaceWalls[0] = AddLeaf(tree, walls, "左护面墙布置", 367);
    nodes.hFaceWalls[1] = AddLeaf(tree, walls, "右护面墙布置", 368);
    HTREEITEM earthwork = AddFolder(tree, capping, "土石方数量相关数据");
    nodes.hTroughDepth = AddLeaf(tree, earthwork, "路槽深度(结构层厚度)", 430);
    nodes.hOverfill[0] = AddLeaf(tree, earthwork, "左超填", 400);
    nodes.hOverfill[1] = AddLeaf(tree, earthwork, "右超填", 401);
    nodes.hTopsoil = AddLeaf(tree, earthwork, "清除表土", 410);
    nodes.hSoilClasses = AddLeaf(tree, earthwork, "土石分类比例", 420);
    // Only this folder and the capping folder around it are opened; the templates and walls beside
    // it start closed.
    tree.Expand(earthwork, TVE_EXPAND);
    tree.Expand(capping, TVE_EXPAND);

    nodes.hDesignLines = AddLeaf(tree, TVI_ROOT, "横断面设计线数据", 610);

    HTREEITEM results = AddFolder(tree, TVI_ROOT, "横断面计算成果");
    HTREEITEM groundTables = AddFolder(tree, results, "地面线、清表线图表");
    AddLeaves(tree, groundTables,
              {{"地面线原始数据表", 800}, {"地面线平距高程数据表", 801}, {"地面线三维坐标数据表1", 803},
               {"地面线三维坐标数据表2", 804}, {"地面线三维坐标数据表3", 805}, {"地面线图形", 806},
               {"清表线数据表", 807}});
    AddLeaves(tree, results,
              {{"查找错误横断面", 810}, {"横断面图", 820}, {"横断面分页", 821},
               {"清除表土及挖台阶数量表", 830}, {"土石方数量表", 840}, {"每公里土石方数量表", 843},
               {"土石方数量表(简1)", 841}, {"土石方数量表(简2)", 842}, {"坡口坡脚计算表", 850},
               {"坡口坡脚图", 851}, {"边坡数据表", 852}, {"边坡数据表（带坐标)", 853},
               {"边坡面积表", 854}, {"占地界计算表", 860}, {"用地面积计算表", 861}, {"公路用地图", 870}});
    HTREEITEM wallTables = AddFolder(tree, TVI_ROOT, "挡墙图表");
    AddLeaves(tree, wallTables,
              {{"挡墙工程数量统计表", 890}, {"挡墙布置总平面图", 891}, {"左挡墙放样数据与详图", 892},
               {"右挡墙放样数据与详图", 893}, {"戴帽断面挡墙数据表", 899}});
    tree.Expand(wallTables, TVE_EXPAND);
    tree.Expand(results, TVE_EXPAND);

    HTREEITEM stakeout = AddFolder(tree, TVI_ROOT, "横断面放样与检测");
    AddLeaves(tree, stakeout,
              {{"定桩路基放样(单桩号)", 900}, {"定桩路基放样(连续)", 901}, {"定桩横断放样", 910},
               {"定点横断放样", 911}, {"横断面超欠挖检测", 920}});
    tree.Expand(stakeout, TVE_EXPAND);

    nodes.hStaged = AddFolder(tree, TVI_ROOT, "横断面分期施工工程量");
    nodes.hStagedManager = AddLeaf(tree, nodes.hStaged, "分期施工管理", 990);
    // Stored before the lines are asked for, because ShowConstructionLines adds its leaves under
    // this remembered folder.
    nodes.hConstructionLines = AddFolder(tree, nodes.hStaged, "施工线数据输入");
    if (g_pHdm)
        g_pHdm->FillConstructionLineTree();
    tree.Expand(nodes.hConstructionLines, TVE_EXPAND);
    HTREEITEM stagedResults = AddFolder(tree, nodes.hStaged, "分期施工计算成果");
    HTREEITEM lineTables = AddFolder(tree, stagedResults, "施工线图表");
    AddLeaves(tree, lineTables,
              {{"开始施工线原始数据表", 1500}, {"开始施工线三维坐标数据表1", 1501},
               {"开始施工线三维坐标数据表2", 1502}, {"开始施工线三维坐标数据表3", 1503},
               {"开始施工线图形", 1505}, {"结束施工线原始数据表", 1510},
               {"结束施工线三维坐标数据表1", 1511}, {"结束施工线三维坐标数据表2", 1512},
               {"结束施工线三维坐标数据表3", 1513}, {"结束施工线图形", 1515}});
    tree.Expand(lineTables, TVE_EXPAND);
    AddLeaves(tree, stagedResults,
              {{"施工线图形", 1520}, {"施工线图形分页", 1521}, {"土石方量（表1）", 1530},
               {"土石方量（表2）", 1531}});
    tree.Expand(stagedResults, TVE_EXPAND);
    tree.Expand(nodes.hStaged, TVE_EXPAND);
    // The folder of this leaf is not opened above; selecting the leaf opens it, as in the help
    // tree.
    tree.SelectItem(nodes.hGroundLine);
}

void CLeftView::BuildTunnelTree(CTree& tree)
{
    m_tunnelNodes = {};
    CTunnelNodes& nodes = m_tunnelNodes;

    AddLeaf(tree, TVI_ROOT, "项目设置", 1);
    nodes.hDesignLibrary = AddLeaf(tree, TVI_ROOT, "设计断面库", 2000);
    HTREEITEM continuous = AddFolder(tree, TVI_ROOT, "隧道连续断面分析");
    nodes.hLayout = AddLeaf(tree, continuous, "设计断面布置", 2100);
    nodes.hCentreOffset = AddLeaf(tree, continuous, "隧道中线偏移数据", 2110);
    nodes.hLift = AddLeaf(tree, continuous, "隧道升降数据", 2115);
    AddLeaves(tree, continuous,
              {{"隧道预埋数据", 2116}, {"隧道附属洞室", 2117}, {"连续隧道中边线及结构物放样", 2120},
               {"单桩号隧道中边线及结构物放样", 2121}, {"仰坡放样", 2130}});
    // A container drawn as a leaf, without a code of its own.
    HTREEITEM shield = InsertNode(tree, "盾构姿态与圆心拟合", ImageLeaf, ImageLeafSelected, continuous);
    AddLeaves(tree, shield,
              {{"盾构初始姿态", 2150}, {"盾构姿态控制", 2151}, {"管片姿态计算", 2152},
               {"隧道圆心与椭圆度检测", 2140}});
    tree.Expand(shield, TVE_EXPAND);
    // The number is an offset within a stage, not a full code. Every stage gets the same list, so
    // a row added here appears under each of them.
    const std::pair<const char*, DWORD_PTR> stageLeaves[] = {
        {"连续断面实测坐标", 0},        {"断面分析数据表", 1},          {"断面分析图", 2},
        {"断面分析分页图", 3},          {"圆心拟合数据表", 10},         {"圆心与椭圆度检测数据表", 11},
        {"圆心与椭圆度检测图", 12},     {"圆心与椭圆度检测分页图", 13}, {"断面测量放样计算表", 20},
        {"设计断面面积与方量统计表", 30}, {"隧道超欠挖方量统计表", 31}, {"超欠挖放样", 40},
        {"周边炮眼坐标计算", 50},
    };
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage) {
        HTREEITEM folder = AddFolder(tree, continuous, GetTunnelStageName(stage) + "断面分析");
        // The code is 3000 + 100 * stage + offset: "断面分析图" of stage 1 has 3000 + 100 + 2 = 3102.
        // Offsets must stay below 100, and ten stages fit before the codes of the single-section
        // leaves, which begin at 4010.
        const DWORD_PTR base = 3000 + 100 * stage;
        for (const auto& [text, item] : stageLeaves) {
            HTREEITEM leaf = AddLeaf(tree, folder, text, base + item, ImageLeafSelectedAlt);
            // Offset 0 is the stage's measured points. MarkTunnelTable needs this node to show
            // whether they are sound and to select them on a fault.
            if (item == 0)
                nodes.hStageMeasured[stage] = leaf;
        }
        // Only the first stage starts open, which keeps the repeated lists of the others folded
        // away.
        if (stage == 0)
            tree.Expand(folder, TVE_EXPAND);
    }
    tree.Expand(continuous, TVE_EXPAND);

    HTREEITEM single = AddFolder(tree, TVI_ROOT, "隧道单断面分析");
    nodes.hSingleSection = AddLeaf(tree, single, "单实测断面", 4010);
    AddLeaves(tree, single,
              {{"单断面分析数据表", 4015}, {"单断面分析图", 4020}, {"断面图分页", 4030}, {"周边炮眼坐标计算", 4040}});
    tree.Expand(single, TVE_EXPAND);

    tree.SelectItem(nodes.hDesignLibrary);
    tree.EnsureVisible(tree.GetRootItem());
}

// Builds the same record lists twice, once for each of the two sources, first for structures and
// then for the layered fill. No node is selected at the end, so the tree comes out of a rebuild
// without a selection.
void CLeftView::BuildInspectionTree(CTree& tree)
{
    m_inspectionNodes = {};
    CInspectionNodes& nodes = m_inspectionNodes;
    const char* const sources[2] = {"施工放样自检资料", "监理抽检资料"};

    AddLeaves(tree, TVI_ROOT, {{"项目设置", 1}, {"数据生成与表格样式设置", 2}});
    HTREEITEM structures = AddFolder(tree, TVI_ROOT, "结构物放样与检测");
    AddLeaves(tree, structures,
              {{"资料批量生成", 10}, {"资料批量导出到EXCEL", 11}, {"资料模板设置", 15},
               {"资料批量导出到模板", 16}});
    const char* const structureRecords[3] = {"全站仪放样记录", "平面位置检测", "水准仪高程检测"};
    for (int source = 0; source < 2; ++source) {
        HTREEITEM folder = AddFolder(tree, structures, sources[source]);
        // The last digit of the code is the source and the tens give the record: "水准仪高程检测" (record
        // 2) of the second source is 20 + 20 + 1 = 41.
        for (int record = 0; record < 3; ++record)
            nodes.hStructureRecords[source][record] =
                AddLeaf(tree, folder, structureRecords[record], 20 + 10 * record + source);
        tree.Expand(folder, TVE_EXPAND);
    }
    tree.Expand(structures, TVE_EXPAND);

    nodes.hLayered = AddFolder(tree, TVI_ROOT, "路基分层填筑");
    AddLeaves(tree, nodes.hLayered,
              {{"路基分层设置", 1010}, {"资料批量生成", 1011}, {"资料批量导出到EXCEL", 1012},
               {"资料模板设置", 1015}, {"资料批量导出到模板", 1016}});
    HTREEITEM ledger = AddFolder(tree, nodes.hLayered, "分层台帐");
    nodes.hLayerSections = AddLeaf(tree, ledger, "分层断面图", 1020);
    AddLeaves(tree, ledger,
              {{"台帐表(按桩号)", 1030}, {"台帐表(按桩号简)", 1040}, {"台帐表(按层)", 1050},
               {"台帐表(按层简)", 1060}});
    tree.Expand(ledger, TVE_EXPAND);
    const char* const layerRecords[5] = {"全站仪放样记录", "平面位置检测", "水准仪高程测量记录",
                                         "纵断高程与横坡检测", "路基宽度检测"};
    for (int source = 0; source < 2; ++source) {
        HTREEITEM folder = AddFolder(tree, nodes.hLayered, sources[source]);
        // Coded like the structure records but from 1110, so "路基宽度检测" (record 4) of the second
        // source is 1110 + 40 + 1 = 1151.
        for (int record = 0; record < 5; ++record)
            nodes.hLayerRecords[source][record] =
                AddLeaf(tree, folder, layerRecords[record], 1110 + 10 * record + source);
        tree.Expand(folder, TVE_EXPAND);
    }
    tree.Expand(nodes.hLayered, TVE_EXPAND);
}

void CLeftView::BuildLocalCurveTree(CTree& tree)
{
    m_localCurveNodes = {};
    // Nodes 0-2 under "线元放样", 3-6 under "单交点曲线", 7-8 under "双交点曲线", 9-11 under
    // "特殊曲线", the rest at the root.
    const struct {
        const char* folder;
        int first;
        int last;
    } groups[] = {
        {"线元放样", 0, 2}, {"单交点曲线", 3, 6}, {"双交点曲线", 7, 8}, {"特殊曲线", 9, 11},
        {nullptr, 12, LocalCurveNodeCount - 1},
    };
    // The index i is the same in kLocalCurveNodes and in hKinds, so the ranges have to cover every
    // row exactly once. A gap would leave a null node, and an overlap would add a leaf twice and
    // remember only the later one. The last group runs to the end of the array, so rows appended
    // there land at the root without a change here.
    for (const auto& group : groups) {
        HTREEITEM parent = group.folder ? AddFolder(tree, TVI_ROOT, group.folder) : TVI_ROOT;
        for (int i = group.first; i <= group.last; ++i)
            m_localCurveNodes.hKinds[i] =
                AddLeaf(tree, parent, kLocalCurveNodes[i].text, kLocalCurveNodes[i].code);
        if (parent)
            tree.Expand(parent, TVE_EXPAND);
    }
    tree.SelectItem(m_localCurveNodes.hKinds[0]);
    tree.EnsureVisible(tree.GetRootItem());
}

void CLeftView::BuildToolsTree(CTree& tree)
{
    m_toolNodes = {};
    // Both bounds are included. The index is kept from the array to hTools, so a tool's node can
    // be found from its row.
    auto addTools = [&](HTREEITEM parent, int first, int last) {
        for (int i = first; i <= last; ++i)
            m_toolNodes.hTools[i] = AddLeaf(tree, parent, kToolNodes[i].text, kToolNodes[i].code);
        if (parent)
            tree.Expand(parent, TVE_EXPAND);
    };
    addTools(AddFolder(tree, TVI_ROOT, "常用计算"), 0, 18);
    m_toolNodes.hIntersections = AddFolder(tree, TVI_ROOT, "交会");
    addTools(m_toolNodes.hIntersections, 19, 24);
    addTools(TVI_ROOT, 25, 25);
    // Like the inspection tree, this one is left without a selected node.
    tree.EnsureVisible(tree.GetRootItem());
}

void CLeftView::BuildHelpTree(CTree& tree)
{
    m_helpNodes = {};
    // The codes do not follow the order on screen: "四、双交点与回头曲线" has 223 and stands between 186 and
    // 187. When a page is moved or its number in the text changes, its code has to stay with it.
    CHelpNodes& nodes = m_helpNodes;

    HTREEITEM welcome = AddFolder(tree, TVI_ROOT, "欢迎使用");
    // Selecting it opens its folder as well.
    tree.SelectItem(AddLeaf(tree, welcome, "一、功能简介", 180));
    AddLeaves(tree, welcome, {{"二、使用须知", 201}, {"三、数据管理与输入输出", 209}});
    nodes.hInstrument = AddLeaf(tree, welcome, "四、全站仪通讯", 204);
    nodes.hSolutions = AddLeaf(tree, welcome, "五、内外业全面解决方案", 216);
    AddLeaves(tree, welcome, {{"六、许可协议", 200}, {"八、最近更新", 217}, {"九、技术支持", 203}});

    HTREEITEM traverse = AddFolder(tree, TVI_ROOT, "导线平差系统");
    nodes.hTraverseScheme = AddLeaf(tree, traverse, "一、方案设置", 181);
    AddLeaves(tree, traverse, {{"二、数据输入", 182}, {"三、平差成果", 183}});
    tree.Expand(traverse, TVE_EXPAND);

    HTREEITEM wholeLine = AddFolder(tree, TVI_ROOT, "道路全线测设");
    nodes.hProjectSettings = AddLeaf(tree, wholeLine, "一、项目设置", 184);
    AddLeaves(tree, wholeLine,
              {{"二、断链数据输入", 185}, {"三、交点法平面数据输入", 186}, {"四、双交点与回头曲线", 223},
               {"五、线元法平面数据输入", 187}, {"六、纵断面数据输入", 188}});
    nodes.hWidths = AddLeaf(tree, wholeLine, "七、路宽及横坡数据输入", 189);
    AddLeaves(tree, wholeLine,
              {{"八、构造物与加桩", 231}, {"九、平面交叉口", 215}, {"十、计算成果", 190},
               {"十一、查询与放样", 191}, {"十二、小桥涵", 210}, {"十三、桥梁计算", 219},
               {"十四、变截面桥梁结构", 229}, {"十五、铁路轨道计算", 192}});
    tree.Expand(wholeLine, TVE_EXPAND);

    HTREEITEM crossSection = AddFolder(tree, TVI_ROOT, "横断面及工程量");
    AddLeaves(tree, crossSection,
              {{"一、数字地面模型与方格网法土石方量", 218}, {"二、横断面操作步骤", 205}});
    nodes.hGroundLine = AddLeaf(tree, crossSection, "二、横断面地面线数据", 206);
    HTREEITEM capping = AddFolder(tree, crossSection, "三、横断面自动戴帽设计");
    AddLeaves(tree, capping, {{"1、横断面戴帽规则", 220}, {"2、横断面模板定义", 221}, {"3、横断面挡墙", 208}});
    tree.Expand(capping, TVE_EXPAND);
    AddLeaves(tree, crossSection,
              {{"四、横断面设计线数据", 227}, {"五、横断面从CAD导入", 228}, {"六、横断面计算成果", 207},
               {"七、横断面放样与检测", 224}});
    tree.Expand(crossSection, TVE_EXPAND);
    // Added after its folder was opened; the folder stays open, so the leaf is visible at once as
    // the last one.
    AddLeaf(tree, crossSection, "八、横断面分期工程量", 214);

    HTREEITEM tunnel = AddFolder(tree, TVI_ROOT, "隧道断面分析");
    AddLeaves(tree, tunnel,
              {{"一、设计断面数据输入", 211}, {"二、连续断面分析", 212}, {"三、单断面分析", 213},
               {"四、盾构姿态与圆心拟合", 222}});
    tree.Expand(tunnel, TVE_EXPAND);

    HTREEITEM inspection = AddFolder(tree, TVI_ROOT, "检测资料");
    AddLeaves(tree, inspection,
              {{"一、结构物放样与检测", 226}, {"二、路基分层填筑", 225}, {"三、表格导出到EXCEL模板", 230}});
    tree.Expand(inspection, TVE_EXPAND);

    // The last leaf is no help page: it stands for the maker's web page, and its code 500 lies
    // well away from the page codes 180 to 231.
    AddLeaves(tree, TVI_ROOT, {{"局部曲线测设", 193}, {"常用计算工具", 194}, {"访问官方网站", 500}});
    tree.EnsureVisible(tree.GetRootItem());
}
