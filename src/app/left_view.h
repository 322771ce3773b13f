#pragma once
// The navigation panel, the left pane of the main frame (window 1001). From top to bottom: the
// route row (label "线路:" and the routes of the project folder), the buttons to add and delete a
// route and the auto-hide pin, then the strip of eight mode tabs beside the tree of the current
// mode; in the local-curve mode the list of setting-out properties sits under the tree. The panel
// builds the eight trees and remembers the nodes that other parts select, lays out and paints
// itself, keeps the route list, and collapses to the tab strip while auto-hide is on.
//
// Its controls are bound at the first initial update; until then the panel has no trees and its
// operations do nothing but keep the mode.

#include "app/tree.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/geometry_types.h"
#include "platform/image_list.h"
#include "platform/types.h"
#include "platform/window_message.h"

#include <QWidget>

#include <initializer_list>
#include <utility>

class CPropertyList;
class QComboBox;
class QTimer;
class QToolButton;

class CLeftView : public QWidget {
public:
    // The working modes; each has one tree and one tab.
    enum {
        ModeTraverse,
        ModeWholeLine,
        ModeCrossSection,
        ModeTunnel,
        ModeInspection,
        ModeLocalCurve,
        ModeTools,
        ModeHelp,
        ModeCount
    };
    // Controls of the panel's template.
    enum {
        IDC_AUTO_HIDE = 1059,
        IDC_PROPERTY_LIST = 1084,
        IDC_NEW_ROUTE = 1203,
        IDC_DELETE_ROUTE = 1204,
        IDC_ROUTE = 1314
    };
    enum { ID_TIMER_AUTO_HIDE = 10, CustomTableCount = 10 };
    // Node images: leaf, leaf selected (of stages, bridges and construction lines), leaf
    // selected, faulty data, closed folder, open folder.
    enum { ImageLeaf, ImageLeafSelectedAlt, ImageLeafSelected, ImageFault, ImageFolder, ImageFolderOpen };
    // The local-curve kinds and the survey tools, one node each.
    enum { LocalCurveNodeCount = 15, ToolNodeCount = 26 };

    // A node that stands for a data kind or tool of its owner: code, text and the owner's key.
    struct CKeyedNode {
        DWORD_PTR code;
        const char* text;
        const char* key;
        bool refreshCandidate; // RefreshFromDocument may pick it when its owner holds rows
    };
    static const CKeyedNode kLocalCurveNodes[LocalCurveNodeCount];
    static const CKeyedNode kToolNodes[ToolNodeCount];

    // Remembered nodes, refreshed whenever their tree is built; null where the tree has none.
    struct CTraverseNodes {
        HTREEITEM hScheme = nullptr;          // "计算方案"
        HTREEITEM hInput = nullptr;           // "数据输入"
        HTREEITEM hResults = nullptr;         // "计算成果表"
        HTREEITEM hPlanTable = nullptr;       // "平面计算表" or "坐标导线平差计算表"
        HTREEITEM hHeightTable = nullptr;     // "高程计算表", "坐标导线平差计算表", "水准测量记录计算表"
        HTREEITEM hCustomTables = nullptr;    // "自定义成果表"
    };
    struct CWholeLineNodes {
        HTREEITEM hSettings = nullptr;        // "项目设置"
        HTREEITEM hChainBreaks = nullptr;     // "断链数据"
        HTREEITEM hPlan = nullptr;            // "平面设计线数据"
        HTREEITEM hGroundLine = nullptr;      // "纵断面地面线高程"
        HTREEITEM hProfile = nullptr;         // "纵断面设计数据"
        HTREEITEM hWidths = nullptr;          // "路幅宽度变化数据" (a track's "轨道宽度变化数据"); none by edge lines
        HTREEITEM hCrossfalls = nullptr;      // "横坡变化数据" (a track's "轨道超高变化数据")
        HTREEITEM hBridgeTunnel = nullptr;    // "桥梁隧道标注"
        HTREEITEM hJunctions = nullptr;       // "平面交叉口"
        HTREEITEM hControlPoints = nullptr;   // "控制点数据"
        HTREEITEM hPointStakeout = nullptr;   // "定点放样" (a track's "轨道定点放样")
        HTREEITEM hBridges = nullptr;         // "桥梁"
        HTREEITEM hBridgeTemplates = nullptr; // "桥梁结构模板"
        HTREEITEM hVarSectionStakeout = nullptr; // "变截面桥梁结构放样"
    };
    // Pairs are left, right; terrain models natural, design.
    struct CCrossSectionNodes {
        HTREEITEM hTinPoints[2] = {};         // "三维坐标点"
        HTREEITEM hTinNet[2] = {};            // "数模三角网图形"
        HTREEITEM hGridBoundary = nullptr;    // "土石方场区范围"
        HTREEITEM hDeductions = nullptr;      // "方量扣除路段"
        HTREEITEM hGroundLine = nullptr;      // "横断面地面线(单行输入)"
        HTREEITEM hTemplateLibrary = nullptr; // "模板库"
        HTREEITEM hFillSlope[2] = {};         // "左填方边坡", "右填方边坡"
        HTREEITEM hCutSlope[2] = {};          // "左挖方边坡", ...
        HTREEITEM hSideDitch[2] = {};         // "左挖方边沟", ...
        HTREEITEM hCatchDitch[2] = {};        // "左挖方截水沟", ...
        HTREEITEM hDrainDitch[2] = {};        // "左填方排水沟", ...
        HTREEITEM hDrainSlope[2] = {};        // "左排水沟拉坡", ...
        HTREEITEM hFillBeyondDitch[2] = {};   // "左沟外填边坡", ...
        HTREEITEM hCutBeyondDitch[2] = {};    // "左沟外挖边坡", ...
        HTREEITEM hLandWidening = nullptr;    // "占地加宽"
        HTREEITEM hWallLibrary = nullptr;     // "挡墙库"
        HTREEITEM hFaceWallLibrary = nullptr; // "护面墙库"
        HTREEITEM hWalls[2] = {};             // "左挡墙布置", "右挡墙布置"
        HTREEITEM hFaceWalls[2] = {};         // "左护面墙布置", "右护面墙布置"
        HTREEITEM hTroughDepth = nullptr;     // "路槽深度(结构层厚度)"
        HTREEITEM hOverfill[2] = {};          // "左超填", "右超填"
        HTREEITEM hTopsoil = nullptr;         // "清除表土"
        HTREEITEM hSoilClasses = nullptr;     // "土石分类比例"
        HTREEITEM hDesignLines = nullptr;     // "横断面设计线数据"
        HTREEITEM hStaged = nullptr;          // "横断面分期施工工程量"
        HTREEITEM hStagedManager = nullptr;   // "分期施工管理"
        HTREEITEM hConstructionLines = nullptr; // "施工线数据输入"
    };
    struct CTunnelNodes {
        HTREEITEM hDesignLibrary = nullptr;   // "设计断面库"
        HTREEITEM hLayout = nullptr;          // "设计断面布置"
        HTREEITEM hCentreOffset = nullptr;    // "隧道中线偏移数据"
        HTREEITEM hLift = nullptr;            // "隧道升降数据"
        HTREEITEM hStageMeasured[5] = {};     // "连续断面实测坐标" of each lining stage
        HTREEITEM hSingleSection = nullptr;   // "单实测断面"
    };
    // Records by [0 self-check, 1 supervisor].
    struct CInspectionNodes {
        HTREEITEM hStructureRecords[2][3] = {}; // "全站仪放样记录", "平面位置检测", "水准仪高程检测"
        HTREEITEM hLayered = nullptr;           // "路基分层填筑"
        HTREEITEM hLayerSections = nullptr;     // "分层断面图"
        // "全站仪放样记录", "平面位置检测", "水准仪高程测量记录", "纵断高程与横坡检测", "路基宽度检测"
        HTREEITEM hLayerRecords[2][5] = {};
    };
    struct CLocalCurveNodes {
        HTREEITEM hKinds[LocalCurveNodeCount] = {}; // in the order of kLocalCurveNodes
    };
    struct CToolNodes {
        HTREEITEM hTools[ToolNodeCount] = {};     // in the order of kToolNodes
        HTREEITEM hIntersections = nullptr;       // "交会"
    };
    struct CHelpNodes {
        HTREEITEM hInstrument = nullptr;      // "四、全站仪通讯"
        HTREEITEM hSolutions = nullptr;       // "五、内外业全面解决方案"
        HTREEITEM hTraverseScheme = nullptr;  // "一、方案设置"
        HTREEITEM hProjectSettings = nullptr; // "一、项目设置"
        HTREEITEM hWidths = nullptr;          // "七、路宽及横坡数据输入"
        HTREEITEM hGroundLine = nullptr;      // "二、横断面地面线数据"
    };

    explicit CLeftView(QWidget* parent = nullptr);

    // Run by the application whenever a document is initialised; binds and sets up the controls
    // the first time.
    void OnInitialUpdate();
    void RecalcLayout();
    // Shows the tree of a mode and runs the dispatch of its node again.
    void SelectMode(int mode);
    int GetMode() const { return m_nMode; }

    void SetAutoHide(BOOL on);
    BOOL GetAutoHide() const { return m_bAutoHide; }
    void OnAutoHideButton();
    // Timer 10: while auto-hide is on, expands the panel under the pointer and collapses it when
    // the pointer has left.
    void OnTimer(UINT id);

    // Fills the tree of a mode, or all eight with -1.
    void BuildTrees(int tree);
    HTREEITEM InsertNode(CTree& tree, LPCTSTR text, int image, int selectedImage,
                         HTREEITEM parent = TVI_ROOT, HTREEITEM insertAfter = TVI_LAST);
    void SetNodeCode(HTREEITEM node, DWORD_PTR code);
    // The images of a node, and its selection as a click would make it; a null node is left.
    void SetNodeImages(HTREEITEM node, int image, int selectedImage);
    void SelectTreeNode(HTREEITEM node);
    CTree* GetTree(int mode) const;
    // The construction lines' nodes under "施工线数据输入", code 1000 + index, in place of the
    // ones listed before.
    void ShowConstructionLines(const CStringArray& names);
    // The bridges' nodes under "桥梁", "i、name" with code 5100 + index, in place of the ones
    // listed before.
    void ShowBridges();
    // The whole-line node that an input table's id marks ("PM", "ZDMSHJ", ...), null for none.
    HTREEITEM GetTableNode(const CString& id) const;
    // The cross-section node of an input table by its data-kind key ("HDM_MBK", ...), null for none.
    HTREEITEM GetCrossSectionTableNode(const CString& key) const;

    // A tree reports its selected node (WM_TREEITEM): while the tree's mode is shown, the node's
    // views, help page and owner's entry point (tree_dispatch.cpp).
    LRESULT OnTreeItem(WPARAM tree, LPARAM code);

    // After a document was opened or created: the routes, the trees, and the mode and node that
    // suit the data present.
    void RefreshFromDocument();
    void FillRouteList();
    void OnRouteSelChange();
    void OnNewRoute();
    void OnDeleteRoute();

    CArray<HTREEITEM> m_arrCustomTableNodes;      // the ten custom tables of the traverse tree
    CTraverseNodes m_traverseNodes;
    CWholeLineNodes m_wholeLineNodes;
    CCrossSectionNodes m_crossSectionNodes;
    CTunnelNodes m_tunnelNodes;
    CInspectionNodes m_inspectionNodes;
    CLocalCurveNodes m_localCurveNodes;
    CToolNodes m_toolNodes;
    CHelpNodes m_helpNodes;
    CArray<HTREEITEM> m_arrBridgeNodes;           // one per bridge of the bridge model
    CArray<HTREEITEM> m_arrConstructionLineNodes; // one per construction line

    CTree* m_pTree[ModeCount] = {};
    int m_nMode = 0;
    CRect m_rcTab[ModeCount];               // client coordinates, set by every paint
    CString m_strTabCaption[ModeCount];
    BOOL m_bAutoHide = FALSE;
    BOOL m_bExpanded = FALSE;               // auto-hide on and the panel at full width
    BOOL m_bRefreshPending = TRUE;          // the first paint refreshes from the document
    CImageList m_imageList;
    CPropertyList* m_pPropertyList = nullptr;
    QToolButton* m_btnAutoHide = nullptr;
    QToolButton* m_btnNewRoute = nullptr;
    QToolButton* m_btnDeleteRoute = nullptr;
    QComboBox* m_cbRoute = nullptr;

    // The node the dispatcher ran last: tree and code (-1 and 0 until then).
    int m_nDispatchedTree = -1;
    DWORD_PTR m_nDispatchedCode = 0;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The mode and node that RefreshFromDocument shows.
    struct CStartNode {
        int mode;
        HTREEITEM node;
        bool deselectFirst;
    };

    void DoDataExchange();
    void SetUpToolTips();
    void SetUpPropertyList();
    // The selection-field height of the route box.
    int RouteFieldHeight() const;
    // The file of a route entry; empty for none.
    CString RoutePath(int index) const;
    // Selects a remembered node in its mode's tree, deselecting first when asked, so that its
    // dispatch runs even when it was selected already.
    void SelectNode(int mode, HTREEITEM node, bool deselectFirst);
    // A swallowed click on the route box while the project has no file: File Open instead.
    bool OnRouteBoxMouse(QEvent* event);
    // The first of the refresh's rules that holds for the data present.
    CStartNode ChooseStartNode() const;

    // A leaf with images 0 and selectedImage and its code; a folder with image 4 and no code.
    HTREEITEM AddLeaf(CTree& tree, HTREEITEM parent, LPCTSTR text, DWORD_PTR code,
                      int selectedImage = ImageLeafSelected);
    HTREEITEM AddFolder(CTree& tree, HTREEITEM parent, LPCTSTR text);
    void AddLeaves(CTree& tree, HTREEITEM parent,
                   std::initializer_list<std::pair<const char*, DWORD_PTR>> leaves);
    // Leaves after the last child of parent, one for each name with the codes from firstCode on,
    // in one insertion; their nodes in order.
    CArray<HTREEITEM> AddNamedLeaves(CTree& tree, HTREEITEM parent, const CStringArray& names,
                                     DWORD_PTR firstCode, int selectedImage = ImageLeafSelected);

    void BuildTraverseTree(CTree& tree);
    void BuildWholeLineTree(CTree& tree);
    void BuildCrossSectionTree(CTree& tree);
    void BuildTunnelTree(CTree& tree);
    void BuildInspectionTree(CTree& tree);
    void BuildLocalCurveTree(CTree& tree);
    void BuildToolsTree(CTree& tree);
    void BuildHelpTree(CTree& tree);

    QTimer* m_pAutoHideTimer;
};

// Sets the width of the main frame's left column: the tab strip alone when collapsed, otherwise
// the panel's usual width.
void SetLeftPaneCollapsed(BOOL collapsed);
