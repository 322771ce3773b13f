// The store step of the data-input view: the key of the kind shown picks the owner's list that
// receives the grid's rows, and after an edit the owners' results that depended on the old rows
// are thrown away first.

#include "alignment/file/whole_line_section_format.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "platform/prefetch.h"
#include "platform/user_interaction.h"
#include "setout/ui/dlfy_view.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <map>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What a modifying store throws away, one owner's result or flag per step.
enum class StoreClear {
    // RunClear carries out these steps and its switch has no default, so an enumerator added here
    // without a case there would compile and clear nothing. The first five steps call an owner's
    // own reset method; the others write the owner's flags directly.
    WholeLineResults,     // CPmZdView::ClearResults
    SectionResults,       // CHdm::ResetResults
    TunnelResults,        // CSuiDao::Reset
    BridgesComputed,      // CBridge::ClearComputed
    CulvertsComputed,     // CQhData::ClearComputed
    WholeLineDone,
    ProfileStationsDone,
    GroundLineDone,
    ProfileDesignDone,
    WidthsDone,
    CrossfallsDone,
    ControlPointsDone,
    JunctionsDone,
    // Uses the number read from the key as an index into the edge lines, so it belongs only in an
    // Indexed entry. An Exact entry would pass its argument in place of an index.
    EdgeLineBuilt,        // edge line n of the key's side
    VarSectionTemplatesChecked,
    // Indexed by the key's number as well: "PMZD_BRIDGE2" resets the flag of bridge 2 and leaves
    // the other bridges computed, unlike BridgesComputed, which calls the owner's reset for the
    // whole object.
    BridgeComputed,       // bridge n
    TinPoints1Checked,
    TinPoints2Checked,
    GridEarthworkDone,
    WallLibraryChecked,
    DesignLinesMade,
    SectionBaseData,
    SectionsCapped,
    StagedQuantities,
    TroughDepthsChecked,
    TunnelStageResults,   // the three results of stage d
    SingleSectionResults,
};

// How the key names the entry: exactly, or as a prefix followed by a number: an index into the
// owner's list, or a lining stage in the last character.
enum class KeyMatch { Exact, Indexed, Stage };

// One row of the dispatch table: how a key is recognised, what an edit of that kind makes stale,
// and what the store function is given. The table holds no function itself; that is looked up in
// HookedStores by the same key text.
struct StoreEntry {
    // Must be spelled exactly as in HookedStores. An entry whose key has no function there is
    // reported as an unknown data type, or passed over silently for the setting-out kinds.
    const char* key;
    KeyMatch match;
    // Run in the listed order, and only when the store follows an edit. An empty list means that
    // storing this kind leaves the computed results alone.
    std::vector<StoreClear> clears;
    // Reaches the store function only for Exact entries. Indexed and Stage entries hand over the
    // number in the key instead; for the two edge-line entries the argument still tells RunClear
    // the side, 1 for left and 0 for right.
    int argument;          // handed to the store: the side, the model or the supervisor flag
};

// Expands to a bare comma-separated list, so it fits inside the braces of an entry and can be
// followed by more steps, as the edge-line entries do with EdgeLineBuilt. Both macros are
// undefined after the table.
#define WIDTH_CLEARS                                                                        \
    StoreClear::WidthsDone, StoreClear::WholeLineDone, StoreClear::JunctionsDone, StoreClear::BridgesComputed, \
        StoreClear::SectionResults, StoreClear::TunnelResults
// The four section flags that nearly all the templates, ditches, walls and widths of the
// cross-sections reset together. Kinds that also have a check flag of their own, such as "HDM_LC"
// and "HDM_DQK", list it in front.
#define SECTION_FOUR                                                                         \
    StoreClear::DesignLinesMade, StoreClear::SectionBaseData, StoreClear::SectionsCapped, StoreClear::StagedQuantities

// In dispatch order; the first entry that takes the key wins. The setting-out kinds ("DLFY")
// come last: their results are discarded before they are compared.
const std::vector<StoreEntry>& StoreTable()
{
    // Built on the first call and never changed afterwards, so the entry pointers FindStoreEntry
    // returns stay valid. No Indexed or Stage key is at present the beginning of another entry's
    // key; a new prefix that did begin one would have to stand after it, or it would take the
    // longer key first.
    static const std::vector<StoreEntry> table = {
        {"PMZD_DUANLIAN", KeyMatch::Exact, {StoreClear::WholeLineResults, StoreClear::SectionResults, StoreClear::TunnelResults}, 0},
        {"PMZD_PM", KeyMatch::Exact, {StoreClear::WholeLineResults, StoreClear::SectionResults, StoreClear::TunnelResults}, 0},
        {"PMZD_ZDMDMX", KeyMatch::Exact, {StoreClear::GroundLineDone, StoreClear::ProfileStationsDone, StoreClear::SectionResults}, 0},
        {"PMZD_ZDMSHJ", KeyMatch::Exact, {StoreClear::ProfileDesignDone, StoreClear::ProfileStationsDone, StoreClear::WholeLineDone, StoreClear::BridgesComputed, StoreClear::SectionResults, StoreClear::TunnelResults}, 0},
        {"PMZD_LK", KeyMatch::Exact, {WIDTH_CLEARS}, 0},
        {"PMZD_DLBXL", KeyMatch::Indexed, {WIDTH_CLEARS, StoreClear::EdgeLineBuilt}, 1},
        {"PMZD_DLBXR", KeyMatch::Indexed, {WIDTH_CLEARS, StoreClear::EdgeLineBuilt}, 0},
        {"PMZD_HP", KeyMatch::Exact, {StoreClear::CrossfallsDone, StoreClear::WholeLineDone, StoreClear::BridgesComputed, StoreClear::SectionResults, StoreClear::TunnelResults}, 0},
        {"PMZD_QLSD", KeyMatch::Exact, {StoreClear::WholeLineDone, StoreClear::ProfileStationsDone, StoreClear::SectionResults}, 0},
        {"PMZD_JCHK", KeyMatch::Exact, {StoreClear::JunctionsDone, StoreClear::WholeLineDone, StoreClear::SectionResults}, 0},
        {"PMZD_JZH", KeyMatch::Exact, {StoreClear::WholeLineDone, StoreClear::ProfileStationsDone, StoreClear::SectionResults}, 0},
        {"PMZD_KZD", KeyMatch::Exact, {StoreClear::ControlPointsDone}, 0},
        {"PMZD_ZHCHX", KeyMatch::Exact, {}, 0},
        {"PMZD_ZBCHX", KeyMatch::Exact, {}, 0},
        {"PMZD_BKCHX", KeyMatch::Exact, {}, 0},
        {"PMZD_ZHXQJ1", KeyMatch::Exact, {}, 0},
        {"PMZD_ZHXQJ2", KeyMatch::Exact, {}, 0},
        {"PMZD_JZBFY", KeyMatch::Exact, {}, 0},
        {"PMZD_SBXJGW", KeyMatch::Exact, {}, 0},
        {"PMZD_QH_BODY", KeyMatch::Exact, {StoreClear::WholeLineDone, StoreClear::ProfileStationsDone, StoreClear::SectionResults, StoreClear::CulvertsComputed}, 0},
        {"PMZD_QH_BZQ", KeyMatch::Exact, {StoreClear::CulvertsComputed}, 0},
        {"PMZD_QH_ZHP", KeyMatch::Exact, {StoreClear::CulvertsComputed}, 0},
        {"PMZD_DZHFY_D", KeyMatch::Exact, {}, 0},
        {"PMZD_DZHFY_LX", KeyMatch::Exact, {}, 0},
        {"PMZD_DZHFY_FZ", KeyMatch::Exact, {}, 0},
        {"PMZD_JGWZB", KeyMatch::Exact, {}, 0},
        {"PMZD_QLDTMB", KeyMatch::Exact, {StoreClear::BridgesComputed}, 0},
        {"PMZD_BJMQLJG_MB", KeyMatch::Exact, {StoreClear::VarSectionTemplatesChecked}, 0},
        {"PMZD_BJMQLJG_FY", KeyMatch::Exact, {}, 0},
        {"PMZD_BRIDGE", KeyMatch::Indexed, {StoreClear::BridgeComputed}, 0},
        {"PMZD_DDFY", KeyMatch::Exact, {}, 0},
        {"PMZD_GDJZHCHT", KeyMatch::Exact, {}, 0},
        {"PMZD_JCHKFY", KeyMatch::Exact, {}, 0},
        {"PMZD_ZHPFY", KeyMatch::Exact, {}, 0},
        {"PMZD_ZHPCHQW", KeyMatch::Exact, {}, 0},
        {"TIN_PT_1", KeyMatch::Exact, {StoreClear::TinPoints1Checked}, 0},
        {"TIN_CHX_1", KeyMatch::Exact, {}, 0},
        {"TIN_PT_2", KeyMatch::Exact, {StoreClear::TinPoints2Checked}, 1},
        {"TIN_CHX_2", KeyMatch::Exact, {}, 1},
        {"TIN_CHX_TWO", KeyMatch::Exact, {}, 0},
        {"HDM_GRIDDEM_BOUNDARY", KeyMatch::Exact, {StoreClear::GridEarthworkDone}, 0},
        {"HDM_DMX", KeyMatch::Exact, {StoreClear::SectionResults}, 0},
        {"HDM_DMX2", KeyMatch::Exact, {StoreClear::SectionResults}, 0},
        {"HDM_FLKCHQJ", KeyMatch::Exact, {StoreClear::SectionResults}, 0},
        {"HDM_SJX", KeyMatch::Exact, {StoreClear::SectionResults}, 0},
        {"HDM_XGHDM", KeyMatch::Exact, {StoreClear::SectionsCapped, StoreClear::StagedQuantities}, 0},
        {"HDM_ZHDJK", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_LC", KeyMatch::Exact, {StoreClear::TroughDepthsChecked, SECTION_FOUR}, 0},
        {"HDM_LCHT", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_RCHT", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_QCHBT", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_LPSGLP", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_RPSGLP", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_TSHFLBL", KeyMatch::Exact, {}, 0},
        {"HDM_MBK", KeyMatch::Exact, {}, 0},
        {"HDM_LTBP", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_RTBP", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_LWBP", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_RWBP", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_LGWTBP", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_RGWTBP", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_LGWWBP", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_RGWWBP", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_LBG", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_RBG", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_LPSG", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_RPSG", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_LJSG", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_RJSG", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_DQK", KeyMatch::Exact, {StoreClear::WallLibraryChecked, SECTION_FOUR}, 0},
        {"HDM_LDQSET", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_RDQSET", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_DQFY_L", KeyMatch::Exact, {}, 1},
        {"HDM_DQFY_R", KeyMatch::Exact, {}, 0},
        {"HDM_HMQK", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_LHMQSET", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_RHMQSET", KeyMatch::Exact, {SECTION_FOUR}, 0},
        {"HDM_DZHFY_D", KeyMatch::Exact, {}, 0},
        {"HDM_DZHFY_LX", KeyMatch::Exact, {}, 0},
        {"HDM_DZHFY", KeyMatch::Exact, {}, 0},
        {"HDM_DDFY", KeyMatch::Exact, {}, 0},
        {"HDM_CHQWJC", KeyMatch::Exact, {}, 0},
        {"LJFC_QZHY", KeyMatch::Exact, {}, 0},
        {"LJFC_PM", KeyMatch::Exact, {}, 0},
        {"LJFC_SHZH", KeyMatch::Exact, {}, 0},
        {"LJFC_HP", KeyMatch::Exact, {}, 0},
        {"LJFC_KD", KeyMatch::Exact, {}, 0},
        {"LJFC_QZHY_JL", KeyMatch::Exact, {}, 1},
        {"LJFC_PM_JL", KeyMatch::Exact, {}, 1},
        {"LJFC_SHZH_JL", KeyMatch::Exact, {}, 1},
        {"LJFC_HP_JL", KeyMatch::Exact, {}, 1},
        {"LJFC_KD_JL", KeyMatch::Exact, {}, 1},
        {"JGWJC_QZHY", KeyMatch::Exact, {}, 0},
        {"JGWJC_PM", KeyMatch::Exact, {}, 0},
        {"JGWJC_SHZH", KeyMatch::Exact, {}, 0},
        {"JGWJC_QZHY_JL", KeyMatch::Exact, {}, 1},
        {"JGWJC_PM_JL", KeyMatch::Exact, {}, 1},
        {"JGWJC_SHZH_JL", KeyMatch::Exact, {}, 1},
        {"HDM_FQSHGX", KeyMatch::Indexed, {StoreClear::StagedQuantities}, 0},
        {"SD_SHJDMK", KeyMatch::Exact, {StoreClear::TunnelResults}, 0},
        {"SD_ZHX", KeyMatch::Exact, {StoreClear::TunnelResults}, 0},
        {"SD_UPDOWN", KeyMatch::Exact, {StoreClear::TunnelResults}, 0},
        {"SD_ALERT", KeyMatch::Exact, {}, 0},
        {"SD_FSDSH", KeyMatch::Exact, {}, 0},
        {"SD_SHJDMSET", KeyMatch::Exact, {StoreClear::TunnelResults}, 0},
        {"SD_LXCLDM", KeyMatch::Stage, {StoreClear::TunnelStageResults}, 0},
        {"SD_LXDDCHX", KeyMatch::Stage, {}, 0},
        {"SD_LXDMPYZB", KeyMatch::Stage, {}, 0},
        {"SD_LXJGWFY", KeyMatch::Exact, {}, 0},
        {"SD_ZHXZBCHX", KeyMatch::Exact, {}, 0},
        {"SD_YP", KeyMatch::Exact, {}, 0},
        {"SD_FIT", KeyMatch::Exact, {}, 0},
        {"SD_DGZT_ZERO", KeyMatch::Exact, {}, 0},
        {"SD_DGZT_KZH", KeyMatch::Exact, {}, 0},
        {"SD_GPZT_KZH", KeyMatch::Exact, {}, 0},
        {"SD_DCLDM", KeyMatch::Exact, {StoreClear::SingleSectionResults}, 0},
        {"SD_DDMPYZB", KeyMatch::Exact, {}, 0},
        {"DLFY_ZHXFY", KeyMatch::Exact, {}, 0},
        {"DLFY_YQXFY", KeyMatch::Exact, {}, 0},
        {"DLFY_HXXFY", KeyMatch::Exact, {}, 0},
        {"DLFY_YQX", KeyMatch::Exact, {}, 0},
        {"DLFY_DCHJBX", KeyMatch::Exact, {}, 0},
        {"DLFY_ZHQX", KeyMatch::Exact, {}, 0},
        {"DLFY_TXQX", KeyMatch::Exact, {}, 0},
        {"DLFY_QJXQX", KeyMatch::Exact, {}, 0},
        {"DLFY_XJDQX", KeyMatch::Exact, {}, 0},
        {"DLFY_SXQX", KeyMatch::Exact, {}, 0},
        {"DLFY_YWFQX", KeyMatch::Exact, {}, 0},
        {"DLFY_YWLXX", KeyMatch::Exact, {}, 0},
        {"DLFY_SHQX", KeyMatch::Exact, {}, 0},
        {"DLFY_ZHPFY", KeyMatch::Exact, {}, 0},
        {"DLFY_YXNH", KeyMatch::Exact, {}, 0},
        {"DLFY_JCHK", KeyMatch::Exact, {}, 0},
    };
    return table;
}

#undef WIDTH_CLEARS
#undef SECTION_FOUR

// The store functions hooked so far, by the entry's key.
std::map<std::string, CDataView::StoreFunction>& HookedStores()
{
    // Filled with the default functions on the first call, whoever makes it, so a hook set early
    // replaces a default and is not overwritten later. Each function gets the view and one number:
    // the entry's argument for an Exact key, otherwise the number in the key. The edge-line
    // functions write their side as a literal 1 or 0, because that one number is already taken by
    // the line's index.
    static std::map<std::string, CDataView::StoreFunction> stores = {
        {"PMZD_PM", [](CDataView& view, int) { return view.StorePmzdPm(); }},
        {"PMZD_ZHXQJ1", [](CDataView& view, int) { return view.StorePmzdZhxQj1(); }},
        {"PMZD_ZHXQJ2", [](CDataView& view, int) { return view.StorePmzdZhxQj2(); }},
        {"PMZD_JZBFY", [](CDataView& view, int) { return view.StorePmzdJzbFy(); }},
        {"TIN_PT_1", [](CDataView& view, int model) { return view.StoreDtmPoints(model); }},
        {"TIN_PT_2", [](CDataView& view, int model) { return view.StoreDtmPoints(model); }},
        {"TIN_CHX_1", [](CDataView& view, int model) { return view.StoreDtmQueryPoints(model); }},
        {"TIN_CHX_2", [](CDataView& view, int model) { return view.StoreDtmQueryPoints(model); }},
        {"TIN_CHX_TWO", [](CDataView& view, int) { return view.StoreDtmTwoModelQuery(); }},
        {"HDM_GRIDDEM_BOUNDARY", [](CDataView& view, int) { return view.StoreEarthworkBoundary(); }},
        {"HDM_DMX", [](CDataView& view, int) { return view.StoreGroundLines(); }},
        {"HDM_DMX2", [](CDataView& view, int) { return view.StoreGroundLinesMultiRow(); }},
        {"HDM_XGHDM", [](CDataView& view, int) { return view.StoreSectionEdits(); }},
        {"HDM_DZHFY_D", [](CDataView& view, int) { return view.StoreHdmDzhFyD(); }},
        {"HDM_DZHFY_LX", [](CDataView& view, int) { return view.StoreHdmDzhFyLx(); }},
        {"HDM_DZHFY", [](CDataView& view, int) { return view.StoreHdmDzhFy(); }},
        {"HDM_DDFY", [](CDataView& view, int) { return view.StoreHdmDdFy(); }},
        {"HDM_CHQWJC", [](CDataView& view, int) { return view.StoreExcavationChecks(); }},
        {"HDM_MBK", [](CDataView& view, int) { return view.StoreTemplateLibrary(); }},
        {"HDM_LTBP", [](CDataView& view, int) { return view.StoreSlopeDitchTemplates(); }},
        {"HDM_RTBP", [](CDataView& view, int) { return view.StoreSlopeDitchTemplates(); }},
        {"HDM_LWBP", [](CDataView& view, int) { return view.StoreSlopeDitchTemplates(); }},
        {"HDM_RWBP", [](CDataView& view, int) { return view.StoreSlopeDitchTemplates(); }},
        {"HDM_LGWTBP", [](CDataView& view, int) { return view.StoreSlopeDitchTemplates(); }},
        {"HDM_RGWTBP", [](CDataView& view, int) { return view.StoreSlopeDitchTemplates(); }},
        {"HDM_LGWWBP", [](CDataView& view, int) { return view.StoreSlopeDitchTemplates(); }},
        {"HDM_RGWWBP", [](CDataView& view, int) { return view.StoreSlopeDitchTemplates(); }},
        {"HDM_LBG", [](CDataView& view, int) { return view.StoreSlopeDitchTemplates(); }},
        {"HDM_RBG", [](CDataView& view, int) { return view.StoreSlopeDitchTemplates(); }},
        {"HDM_LPSG", [](CDataView& view, int) { return view.StoreSlopeDitchTemplates(); }},
        {"HDM_RPSG", [](CDataView& view, int) { return view.StoreSlopeDitchTemplates(); }},
        {"HDM_LJSG", [](CDataView& view, int) { return view.StoreSlopeDitchTemplates(); }},
        {"HDM_RJSG", [](CDataView& view, int) { return view.StoreSlopeDitchTemplates(); }},
        {"HDM_LC", [](CDataView& view, int) { return view.StoreTroughDepth(); }},
        {"HDM_LCHT", [](CDataView& view, int) { return view.StoreLeftOverfillWidths(); }},
        {"HDM_RCHT", [](CDataView& view, int) { return view.StoreRightOverfillWidths(); }},
        {"HDM_LPSGLP", [](CDataView& view, int) { return view.StoreLeftDitchLevels(); }},
        {"HDM_RPSGLP", [](CDataView& view, int) { return view.StoreRightDitchLevels(); }},
        {"HDM_QCHBT", [](CDataView& view, int) { return view.StoreTopsoilStripping(); }},
        {"HDM_TSHFLBL", [](CDataView& view, int) { return view.StoreSoilRockRatios(); }},
        {"HDM_ZHDJK", [](CDataView& view, int) { return view.StoreLandTakeWidening(); }},
        {"HDM_DQK", [](CDataView& view, int) { return view.StoreWallLibrary(); }},
        {"HDM_LDQSET", [](CDataView& view, int) { return view.StoreWallRanges(); }},
        {"HDM_RDQSET", [](CDataView& view, int) { return view.StoreWallRanges(); }},
        {"HDM_DQFY_L", [](CDataView& view, int left) { return view.StoreWallStakeout(left); }},
        {"HDM_DQFY_R", [](CDataView& view, int left) { return view.StoreWallStakeout(left); }},
        {"HDM_HMQK", [](CDataView& view, int) { return view.StoreFaceWallLibrary(); }},
        {"HDM_LHMQSET", [](CDataView& view, int) { return view.StoreFaceWallRanges(); }},
        {"HDM_RHMQSET", [](CDataView& view, int) { return view.StoreFaceWallRanges(); }},
        {"HDM_FLKCHQJ", [](CDataView& view, int) { return view.StoreDeductionRanges(); }},
        {"HDM_SJX", [](CDataView& view, int) { return view.StoreSectionDesignLines(); }},
        {"HDM_FQSHGX",
         [](CDataView& view, int n) {
             // The input mode is read each time the store runs, not when the function is
             // registered, so a change of mode takes effect at the next store. Mode 1 takes the
             // multi-row form, and every other value the ordinary one.
             return g_pHdm->m_nShgXInputMode == 1 ? view.StoreConstructionLineMultiRow(n)
                                                  : view.StoreConstructionLine(n);
         }},
        {"DLFY_ZHXFY", [](CDataView& view, int) { return view.StoreDlfyZhxFy(); }},
        {"DLFY_YQXFY", [](CDataView& view, int) { return view.StoreDlfyYqxFy(); }},
        {"DLFY_HXXFY", [](CDataView& view, int) { return view.StoreDlfyHxxFy(); }},
        {"DLFY_YQX", [](CDataView& view, int) { return view.StoreDlfyYqx(); }},
        {"DLFY_DCHJBX", [](CDataView& view, int) { return view.StoreDlfyDchJbx(); }},
        {"DLFY_ZHQX", [](CDataView& view, int) { return view.StoreDlfyZhQx(); }},
        {"DLFY_TXQX", [](CDataView& view, int) { return view.StoreDlfyTxQx(); }},
        {"DLFY_QJXQX", [](CDataView& view, int) { return view.StoreDlfyQjxQx(); }},
        {"DLFY_XJDQX", [](CDataView& view, int) { return view.StoreDlfyXjdQx(); }},
        {"DLFY_SXQX", [](CDataView& view, int) { return view.StoreDlfySxQx(); }},
        {"DLFY_YWFQX", [](CDataView& view, int) { return view.StoreDlfyYwFqx(); }},
        {"DLFY_YWLXX", [](CDataView& view, int) { return view.StoreDlfyYwLxx(); }},
        {"DLFY_SHQX", [](CDataView& view, int) { return view.StoreDlfyShqx(); }},
        {"DLFY_ZHPFY", [](CDataView& view, int) { return view.StoreDlfyZhpFy(); }},
        {"DLFY_JCHK", [](CDataView& view, int) { return view.StoreDlfyJchk(); }},
        {"DLFY_YXNH", [](CDataView& view, int) { return view.StoreDlfyYxNh(); }},
        {"PMZD_DUANLIAN", [](CDataView& view, int) { return view.StoreChainBreaks(); }},
        {"PMZD_ZDMDMX", [](CDataView& view, int) { return view.StoreProfileGround(); }},
        {"PMZD_ZDMSHJ", [](CDataView& view, int) { return view.StoreProfileDesign(); }},
        {"PMZD_LK", [](CDataView& view, int) { return view.StoreWidthTable(); }},
        {"PMZD_DLBXL", [](CDataView& view, int n) { return view.StoreEdgeLines(1, n); }},
        {"PMZD_DLBXR", [](CDataView& view, int n) { return view.StoreEdgeLines(0, n); }},
        {"PMZD_HP", [](CDataView& view, int) { return view.StoreCrossfall(); }},
        {"PMZD_QLSD", [](CDataView& view, int) { return view.StoreBridgesTunnels(); }},
        {"PMZD_JCHK", [](CDataView& view, int) { return view.StoreIntersections(); }},
        {"PMZD_JZH", [](CDataView& view, int) { return view.StoreExtraStations(); }},
        {"PMZD_KZD", [](CDataView& view, int) { return view.StoreControlPoints(); }},
        {"PMZD_DZHFY_D", [](CDataView& view, int) { return view.StoreSideStakesSingle(); }},
        {"PMZD_DZHFY_FZ", [](CDataView& view, int) { return view.StoreSideStakesGrouped(); }},
        {"PMZD_DZHFY_LX", [](CDataView& view, int) { return view.StoreSideStakesRange(); }},
        {"PMZD_ZHCHX", [](CDataView& view, int) { return view.StoreStationQuery(); }},
        {"PMZD_ZBCHX", [](CDataView& view, int) { return view.StoreCoordinateQuery(); }},
        {"PMZD_BKCHX", [](CDataView& view, int) { return view.StorePlateQuery(); }},
        {"PMZD_DDFY", [](CDataView& view, int) { return view.StorePointStakeout(); }},
        {"PMZD_GDJZHCHT", [](CDataView& view, int) { return view.StoreTrackPileAdjust(); }},
        {"PMZD_JCHKFY", [](CDataView& view, int) { return view.StoreIntersectionStakeout(); }},
        {"PMZD_QH_BODY", [](CDataView& view, int) { return view.StoreCulvertBodies(); }},
        {"PMZD_QH_BZQ", [](CDataView& view, int) { return view.StoreCulvertWingWalls(); }},
        {"PMZD_QH_ZHP", [](CDataView& view, int) { return view.StoreCulvertConeSlopes(); }},
        {"PMZD_SBXJGW", [](CDataView& view, int) { return view.StoreQuadStructureStakeout(); }},
        {"PMZD_JGWZB", [](CDataView& view, int) { return view.StoreStructureCoordinates(); }},
        {"PMZD_ZHPFY", [](CDataView& view, int) { return view.StoreConeSlopeStakeout(); }},
        {"PMZD_ZHPCHQW", [](CDataView& view, int) { return view.StoreConeSlopeExcavationCheck(); }},
        {"PMZD_BRIDGE", [](CDataView& view, int n) { return view.StoreBridgeData(n); }},
        {"PMZD_QLDTMB", [](CDataView& view, int) { return view.StorePierTemplates(); }},
        {"PMZD_BJMQLJG_MB", [](CDataView& view, int) { return view.StoreVarSectionTemplates(); }},
        {"PMZD_BJMQLJG_FY", [](CDataView& view, int) { return view.StoreVarSectionStakeout(); }},
        {"LJFC_QZHY", [](CDataView& view, int spotCheck) { return view.StoreLayerStationCheck(spotCheck != 0); }},
        {"LJFC_QZHY_JL", [](CDataView& view, int spotCheck) { return view.StoreLayerStationCheck(spotCheck != 0); }},
        {"LJFC_PM", [](CDataView& view, int spotCheck) { return view.StoreLayerPlaneCheck(spotCheck != 0); }},
        {"LJFC_PM_JL", [](CDataView& view, int spotCheck) { return view.StoreLayerPlaneCheck(spotCheck != 0); }},
        {"LJFC_SHZH", [](CDataView& view, int spotCheck) { return view.StoreLayerLevelCheck(spotCheck != 0); }},
        {"LJFC_SHZH_JL", [](CDataView& view, int spotCheck) { return view.StoreLayerLevelCheck(spotCheck != 0); }},
        {"LJFC_HP", [](CDataView& view, int spotCheck) { return view.StoreLayerCrossfallCheck(spotCheck != 0); }},
        {"LJFC_HP_JL", [](CDataView& view, int spotCheck) { return view.StoreLayerCrossfallCheck(spotCheck != 0); }},
        {"LJFC_KD", [](CDataView& view, int spotCheck) { return view.StoreLayerWidthCheck(spotCheck != 0); }},
        {"LJFC_KD_JL", [](CDataView& view, int spotCheck) { return view.StoreLayerWidthCheck(spotCheck != 0); }},
        {"JGWJC_QZHY", [](CDataView& view, int spotCheck) { return view.StoreStructureStationCheck(spotCheck != 0); }},
        {"JGWJC_QZHY_JL", [](CDataView& view, int spotCheck) { return view.StoreStructureStationCheck(spotCheck != 0); }},
        {"JGWJC_PM", [](CDataView& view, int spotCheck) { return view.StoreStructurePlaneCheck(spotCheck != 0); }},
        {"JGWJC_PM_JL", [](CDataView& view, int spotCheck) { return view.StoreStructurePlaneCheck(spotCheck != 0); }},
        {"JGWJC_SHZH", [](CDataView& view, int spotCheck) { return view.StoreStructureLevelCheck(spotCheck != 0); }},
        {"JGWJC_SHZH_JL", [](CDataView& view, int spotCheck) { return view.StoreStructureLevelCheck(spotCheck != 0); }},
        {"SD_ALERT", [](CDataView& view, int) { return view.StoreTunnelEmbeddedParts(); }},
        {"SD_DCLDM", [](CDataView& view, int) { return view.StoreTunnelMeasuredSection(); }},
        {"SD_DDMPYZB", [](CDataView& view, int) { return view.StoreSectionBlastHoles(); }},
        {"SD_DGZT_KZH", [](CDataView& view, int) { return view.StoreShieldAttitude(); }},
        {"SD_DGZT_ZERO", [](CDataView& view, int) { return view.StoreShieldInitialAttitude(); }},
        {"SD_SHJDMSET", [](CDataView& view, int) { return view.StoreTunnelSectionAssignment(); }},
        {"SD_ZHXZBCHX", [](CDataView& view, int) { return view.StoreTunnelCoordinateQuery(); }},
        {"SD_FIT", [](CDataView& view, int) { return view.StoreTunnelCircleFit(); }},
        {"SD_FSDSH", [](CDataView& view, int) { return view.StoreTunnelSideChambers(); }},
        {"SD_GPZT_KZH", [](CDataView& view, int) { return view.StoreSegmentAttitude(); }},
        {"SD_LXCLDM", [](CDataView& view, int stage) { return view.StoreTunnelMeasuredPoints(stage); }},
        {"SD_LXDDCHX", [](CDataView& view, int stage) { return view.StoreTunnelPointQuery(stage); }},
        {"SD_LXDMPYZB", [](CDataView& view, int stage) { return view.StoreTunnelBlastHoles(stage); }},
        {"SD_LXJGWFY", [](CDataView& view, int) { return view.StoreTunnelStructureStakeout(); }},
        {"SD_SHJDMK", [](CDataView& view, int) { return view.StoreTunnelSectionLibrary(); }},
        {"SD_UPDOWN", [](CDataView& view, int) { return view.StoreTunnelLift(); }},
        {"SD_YP", [](CDataView& view, int) { return view.StorePortalSlope(); }},
        {"SD_ZHX", [](CDataView& view, int) { return view.StoreTunnelOffset(); }},
    };
    return stores;
}

// Finds the table entry that covers a key as the view holds it, which may carry a number. The
// result serves three purposes in StoreGridToDoc: the name to look up the function by, the way to
// get the number, and the list of clears.
const StoreEntry* FindStoreEntry(const CString& key)
{
    for (const StoreEntry& entry : StoreTable()) {
        // Find returning 0 means the key begins with the entry's text, so "PMZD_DLBXL12" is taken
        // by "PMZD_DLBXL". Exact entries compare the whole key, which keeps "HDM_DMX2" from being
        // taken by "HDM_DMX".
        const bool found = entry.match == KeyMatch::Exact ? key == entry.key
                                                       : key.Find(entry.key) == 0;
        if (found)
            return &entry;
    }
    // No entry covers the key; the caller must test for this before it uses the entry.
    return nullptr;
}

// The number a numbered key carries, -1 when it names nothing that can exist: an index must be
// all digits and lie inside the owner's list, a stage is the key's last character, 0 to 4; a key
// with nothing after the prefix reads 0.
int KeyNumber(const StoreEntry& entry, const CString& key)
{
    // The entry was matched as a prefix, so cutting off its length leaves just the suffix:
    // "PMZD_DLBXL12" leaves "12".
    const CString rest = key.Mid(static_cast<int>(std::char_traits<char>::length(entry.key)));
    if (rest.IsEmpty())
        return 0;
    if (entry.match == KeyMatch::Stage) {
        // Subtracting '0' turns the digit character into its value: "SD_LXCLDM3" gives 3. Other
        // characters fall outside the range and give -1, for example 'A', which comes out as 17,
        // or '-', which comes out as -3.
        const int stage = key[key.GetLength() - 1] - '0';
        return stage >= 0 && stage < CSuiDao::StageCount ? stage : -1;
    }
    const std::string digits = rest.IsEmpty() ? std::string("0") : rest.str();
    // Six digits at most keeps the value at or below 999999, well within an int, before it is
    // converted. The digit test also turns away signs and blanks, so n cannot be negative below.
    if (digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int n = ReadOwnInteger(digits.c_str());
    // With n + 1 as the default, the comparison at the end accepts n for a key that none of the
    // branches names. The three lists with a known owner replace it with their size, or with 0
    // when the owner does not exist, which refuses the number.
    int count = n + 1;   // construction-line sets: their store checks the number
    // The string_view makes this a comparison of text; two const char pointers would be compared
    // by address.
    if (std::string_view(entry.key) == "PMZD_DLBXL")
        count = g_pPmZdView ? g_pPmZdView->m_arrDlBxLeft.GetSize() : 0;
    else if (std::string_view(entry.key) == "PMZD_DLBXR")
        count = g_pPmZdView ? g_pPmZdView->m_arrDlBxRight.GetSize() : 0;
    else if (std::string_view(entry.key) == "PMZD_BRIDGE")
        count = g_pBridge ? g_pBridge->m_aQl.GetSize() : 0;
    // With three left edge lines, "PMZD_DLBXL2" returns 2 and "PMZD_DLBXL3" returns -1.
    // StoreGridToDoc stops on a negative number before any clear or store uses it as an index.
    return n < count ? n : -1;
}

// Carries out one clear step on the object that owns the result. An owner that does not exist has
// nothing to discard, so its steps are skipped. The number matters only to the three steps that
// index with it: EdgeLineBuilt, BridgeComputed and TunnelStageResults. They use it as it comes, so
// it must already have been through KeyNumber.
void RunClear(StoreClear step, const StoreEntry& entry, int number)
{
    CPmZdView* line = g_pPmZdView;
    CHdm* sections = g_pHdm;
    switch (step) {
    case StoreClear::WholeLineResults: if (line) line->ClearResults(); break;
    case StoreClear::SectionResults: if (sections) sections->ResetResults(); break;
    case StoreClear::TunnelResults: if (g_pSuiDao) g_pSuiDao->Reset(); break;
    case StoreClear::BridgesComputed: if (g_pBridge) g_pBridge->ClearComputed(); break;
    case StoreClear::CulvertsComputed: if (line) line->m_QhData.ClearComputed(); break;
    // Resets this one flag only, where WholeLineResults goes through ClearResults. Entries use the
    // flag steps when an edit touches a part of the line's data, and list each dependent flag
    // separately.
    case StoreClear::WholeLineDone: if (line) line->m_bWholeLineDone = 0; break;
    case StoreClear::ProfileStationsDone: if (line) line->m_bProfileStationsDone = 0; break;
    case StoreClear::GroundLineDone: if (line) line->m_bGroundLineDone = 0; break;
    case StoreClear::ProfileDesignDone: if (line) line->m_bProfileDesignDone = 0; break;
    case StoreClear::WidthsDone: if (line) line->m_bWidthsDone = 0; break;
    case StoreClear::CrossfallsDone: if (line) line->m_bCrossfallsDone = 0; break;
    case StoreClear::ControlPointsDone: if (line) line->m_bControlPointsDone = 0; break;
    case StoreClear::JunctionsDone: if (line) line->m_bJunctionsDone = 0; break;
    case StoreClear::EdgeLineBuilt:
        if (line) {
            // The side comes from the entry and the position from the key: "PMZD_DLBXR0" has
            // argument 0 and number 0, so it takes the first right edge line. It is a reference,
            // so the changes below reach the owner's own list.
            CDlBx& edge = (entry.argument == 1 ? line->m_arrDlBxLeft : line->m_arrDlBxRight)[number];
            edge.m_bBuilt = 0;
            // The elements go together with the flag, so nothing built from the old rows is left
            // in the line.
            edge.m_arrElements.RemoveAll();
        }
        break;
    case StoreClear::VarSectionTemplatesChecked: if (g_pBridge) g_pBridge->m_bBjmMbChecked = 0; break;
    case StoreClear::BridgeComputed: if (g_pBridge) g_pBridge->m_aQl[number].m_bComputed = 0; break;
    // The index matches the model number in the table: "TIN_PT_1" carries argument 0 and clears
    // flag 0, "TIN_PT_2" carries 1 and clears flag 1. The two models are thus checked again
    // independently of each other.
    case StoreClear::TinPoints1Checked: if (sections) sections->m_bTinPtChecked[0] = 0; break;
    case StoreClear::TinPoints2Checked: if (sections) sections->m_bTinPtChecked[1] = 0; break;
    case StoreClear::GridEarthworkDone: if (sections) sections->m_bGridEarthworkDone = 0; break;
    case StoreClear::WallLibraryChecked: if (sections) sections->m_bWallLibChecked = 0; break;
    case StoreClear::DesignLinesMade: if (sections) sections->m_bDesignLinesMade = 0; break;
    // The flag behind this step is named differently from the step: it is m_bStakeDataReady.
    case StoreClear::SectionBaseData: if (sections) sections->m_bStakeDataReady = 0; break;
    case StoreClear::SectionsCapped: if (sections) sections->m_bCapped = 0; break;
    case StoreClear::StagedQuantities: if (sections) sections->m_bStagedDone = 0; break;
    case StoreClear::TroughDepthsChecked: if (sections) sections->m_bLcShdChecked = 0; break;
    case StoreClear::TunnelStageResults:
        // Takes the flags by reference, since a copy would leave the array unchanged. Only the row
        // of this stage is reset: after an edit of "SD_LXCLDM3" the results of the other stages
        // stand.
        if (g_pSuiDao)
            for (int& flag : g_pSuiDao->m_bStageResult[number])
                flag = 0;
        break;
    case StoreClear::SingleSectionResults:
        // Both flags are set to 0 by the chained assignment, so neither result of the single
        // section outlives an edit of its points.
        if (g_pSuiDao)
            g_pSuiDao->m_bSingleSectionResult[0] = g_pSuiDao->m_bSingleSectionResult[1] = 0;
        break;
    }
}

// At most this many cells are named in the message about changed cells.
constexpr int kMaxListedSafeCells = 20;

} // namespace

// Replaces the store function of one kind and reports whether the kind exists. The key must be an
// entry's own text, without a number: "PMZD_BRIDGE" is accepted and then serves every bridge,
// while "PMZD_BRIDGE2" returns FALSE and changes nothing.
BOOL CDataView::SetStoreFunction(const CString& key, StoreFunction store)
{
    for (const StoreEntry& entry : StoreTable()) {
        if (key == entry.key) {
            // Overwrites whatever was registered, the default included. An empty function is
            // accepted too, and StoreGridToDoc then treats the kind as one without a store.
            HookedStores()[entry.key] = std::move(store);
            return TRUE;
        }
    }
    return FALSE;
}

// Returns a copy of the registered function, or an empty one when the key has none, so the caller
// should test it before calling. A later SetStoreFunction does not affect a copy already handed
// out. As with setting, a numbered kind is found only by its prefix.
CDataView::StoreFunction CDataView::GetStoreFunction(const CString& key)
{
    // Uses find instead of the map's index operator, which would add an empty function for each
    // unknown key asked about.
    const auto hooked = HookedStores().find(key.str());
    return hooked != HookedStores().end() ? hooked->second : StoreFunction();
}

// Goes over the grid's data rows and rewrites the cells whose text would upset the separators of a
// file row, then names the changed cells in a single message. It has to run before the store
// function, which copies its texts from the grid: that way the record and the screen receive the
// same corrected text.
void CDataView::MakeStoredCellsSafe(const CString& key)
{
    // Stores keep cells as typed, blanks included; only what would break the owner's file row
    // changes, in the grid as in the record.
    const int plates = g_pPmZdView ? g_pPmZdView->m_BzhHdm.m_arrLeft.GetSize() +
                                         g_pPmZdView->m_BzhHdm.m_arrRight.GetSize()
                                   : 0;
    // What a cell may hold depends on its column and not on its row, so the flags are worked out
    // once per column and reused for all rows. The test for a positive count keeps a negative one
    // from becoming a huge vector size. Element 0 stays unused, as the loops start at column 1.
    const int columns = m_List.GetColumnCount();
    std::vector<int> columnFlags(columns > 0 ? columns : 0);
    for (int c = 1; c < columns; ++c)
        columnFlags[c] = WholeLineCellSafeFlags(key, c, plates) | SafeKeepSpaces;
    CString places;
    int changedCells = 0;
    // Leaves out the last row, the blank one for typing. For a grid without rows this is -1 and
    // the loop does not run at all.
    const int rows = m_List.GetRowCount() - 1;
    // After a sort the rows' texts lie in memory in no order, each row a wait on memory of its
    // own: a later row's are asked for while this one's are judged.
    constexpr int kRowsAhead = 8;
    // Refers to the grid's own rows, the same ones that SetCellText writes to further down. The
    // text array is asked for its data again at each cell, so no pointer to it is kept across a
    // write.
    const CArray<CListEx::CItem>& items = m_List.m_arrItems;
    for (int r = 0; r < rows; ++r) {
        // The bound keeps the look-ahead within the data rows: with 20 rows, rows 0 to 11 ask for
        // rows 8 to 19, and the last eight ask for nothing.
        if (r + kRowsAhead < rows)
            PrefetchBytes(items[r + kRowsAhead].m_arrText.GetData(), sizeof(CString));
        // A row's texts may end before its last columns: those cells are empty, and safe.
        const CStringArray& texts = items[r].m_arrText;
        // With 12 columns and a row that holds 9 texts, only columns 1 to 8 are judged. Taking the
        // smaller count also keeps c within columnFlags when a row holds more texts than there are
        // columns.
        const int filled = std::min(columns, texts.GetSize());
        for (int c = 1; c < filled; ++c) {
            // Nearly every cell is safe already: only the others are copied.
            if (IsSectionTextSafe(texts.GetData()[c], columnFlags[c]))
                continue;
            // A working copy, because MakeSectionTextSafe alters its argument, while the grid's
            // cell should change only through SetCellText.
            CString text = texts.GetData()[c];
            // The choices are searched with the text as it stood before the replacement.
            // Afterwards an entry such as "station,name" would have lost its comma and would no
            // longer match, and the user would be warned about a picked entry.
            const CArray<CString>& choices = m_List.m_arrColAttrib[c].m_arrChoices;
            // An entry the column offers (a culvert body picked by "station,name") is made safe
            // without a word: the user typed nothing wrong.
            const bool offered = std::find(choices.begin(), choices.end(), text) != choices.end();
            if (!MakeSectionTextSafe(text, columnFlags[c]))
                continue;
            // The write comes before the test for an offered entry, so picked entries are
            // corrected as well and are merely left out of the message.
            m_List.SetCellText(r, c, text);
            if (offered)
                continue;
            // The count goes on past the limit, which is what makes the ellipsis appear just once:
            // with 25 changed cells the first 20 are named, the 21st adds the ellipsis and the
            // last four add nothing.
            if (changedCells < kMaxListedSafeCells) {
                CString place;
                // Rows are counted from 1 for the user, so r = 2 is shown as row 3. The column is
                // named by its title instead of its number.
                place.Format("第%d行“%s”\r\n", r + 1, m_List.GetColumnTitle(c).GetString());
                places += place;
            } else if (changedCells == kMaxListedSafeCells) {
                places += "……\r\n";
            }
            ++changedCells;
        }
    }
    // Shown once after the loop, when all corrections are already in the grid, so it informs and
    // offers no choice. The count leaves out offered entries; if only those were changed, no
    // message appears.
    if (changedCells > 0)
        AfxMessageBox("以下单元格的文字含有数据分隔符（逗号、竖线）或换行，已分别替换为全角“，”“｜”或空格：\r\n" +
                          places,
                      MB_OK | MB_ICONINFORMATION);
}

// Moves the grid's rows into the document's data for the kind shown. The key leads to a table
// entry, the entry to a store function and a number; after an edit the dependent results are
// discarded, the cells are corrected and the function copies the rows. Returns what the store
// function returns, or 0 when nothing was stored. Pass bModified as false to store without marking
// the document or discarding results.
int CDataView::StoreGridToDoc(BOOL bModified)
{
    // Comes first because the row counts used later take off exactly one blank row at the end. It
    // runs even when the store is refused further down.
    m_List.KeepOneBlankRow();
    // The document is marked before the key is examined, so an edit counts as a change even if one
    // of the returns below ends the store.
    if (bModified && g_pDoc)
        g_pDoc->SetModifiedFlag(TRUE);
    // Works on a copy, so the lookup, the clears and the cell check all use one key even if a call
    // in between changes the member.
    const CString key = m_strDataType;
    if (key.IsEmpty())
        return 0;
    // Looks for the text anywhere in the key, while the table lookup still needs the whole key to
    // match. A key that contains it but has no entry therefore returns 0 without a message.
    const bool settingOut = key.Find("DLFY") >= 0;
    // Runs whether or not the grid was edited, and ahead of the table lookup. The setting-out
    // entries list no clears of their own, so this call is the only step made for them before the
    // store.
    if (settingOut && g_pDlFyView)
        g_pDlFyView->Calculate("", -1);

    const StoreEntry* entry = FindStoreEntry(key);
    // Looks up by the entry's key and not by the view's: "PMZD_BRIDGE2" is registered under
    // "PMZD_BRIDGE". Without an entry the end iterator stands in, so one test below covers both an
    // unknown key and a missing function.
    const auto hooked = entry ? HookedStores().find(entry->key) : HookedStores().end();
    // Past this test the entry is known to exist, which the lines below rely on when they
    // dereference it. The second half catches a function that was registered empty.
    if (hooked == HookedStores().end() || !hooked->second) {
        if (!settingOut)
            AfxMessageBox("未知的数据类型：" + key, MB_OK);
        return 0;
    }
    // "TIN_PT_2" is Exact and gives its argument 1; "SD_LXCLDM3" is a Stage key and gives 3.
    const int number = entry->match == KeyMatch::Exact ? entry->argument : KeyNumber(*entry, key);
    // Both refusals stand before the clears, so a store that is not going to happen leaves the
    // computed results in place.
    if (number < 0 || !m_bLaidOut)
        return 0;
    // Old results go before the new rows arrive, so the store function never runs while results of
    // the earlier rows are still marked as done. A store without an edit skips this, as the rows
    // have not changed and the results still belong to them.
    if (bModified) {
        for (const StoreClear step : entry->clears)
            RunClear(step, *entry, number);
    }
    // Applies to unedited stores as well, so text that came into the grid by some way other than
    // typing is also corrected before it is copied.
    MakeStoredCellsSafe(key);
    // Calls the function with the number resolved above: an index, a stage, a side, a model or a
    // flag, depending on the kind. Its result is passed on unchanged.
    return hooked->second(*this, number);
}
