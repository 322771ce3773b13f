#pragma once
// The construction inspection records view, a table view of the main frame (IDW_JC_VIEW). Its
// layering, sheets and project-file section are not built yet: its commands record their calls
// (model/pending_entry_points.h).

#include "crosssection/hdm.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"
#include "table/table_view.h"

class CJcView : public CTableView {
public:
    explicit CJcView(QWidget* parent = nullptr) : CTableView(parent) {}

    // The five layered-fill inspection kinds and the three structure kinds, in the order of
    // their record arrays.
    enum LayerKind { LayerStakeout, LayerPlan, LayerLevelling, LayerCrossSlope, LayerWidth, LayerKindCount };
    enum StructureKind { StructureStakeout, StructurePlan, StructureLevelling, StructureKindCount };

    // One inspection batch of a layered-fill sheet, as typed.
    class CFcJc {
    public:
        CString m_layerName;       // a zone layer name ("94区第1层") or an overall layer number
        CString m_startStation;    // empty: the layering's start
        CString m_endStation;      // empty: the layering's end
        CString m_data;            // measured data
        CString m_positions;
        CString m_stationPoint;
        CString m_backsightPoint;
        CString m_tableName;
        CString m_date;
        int m_reserved = 0;
    };

    // One structure inspection, as typed; the ID links a spot check to the contractor's row.
    class CJgwJc {
    public:
        CString m_workElement;
        CString m_tolerance;       // millimetres, ";"-separated
        CString m_data;
        CString m_stationPoint;
        CString m_backsightPoint;
        CString m_tableName;
        CString m_date;
        int m_id = 0;              // contractor: its own, > 0; spot check: the row checked, <= 0 none
    };

    // The layering of one capped cross-section.
    class CFcDm {
    public:
        const CHdm::CDDmSj* m_section = nullptr;   // owned by the cross-section model
    };

    // Settings of one layer index of the layering.
    class CFcUnit {
    public:
        CString m_slopeMode = "按车道";
        CString m_medianMode;
        int m_sideRef = 0;
    };

    // A zone of the layering: its label (the compaction degree) and its layers.
    class CFqUnit {
    public:
        int m_label = 0;
        int m_firstLayer = 0;
        int m_zoneLayerCount = 0;
    };

    // The zone name of a layer index, "96区第2层", counted from the zone's bottom layer; empty
    // when no zone holds the index.
    CString LayerNameFromIndex(int layer) const;
    // The layer index of a name: a zoned name ("94区第1层") through the zone table, -1 when no
    // zone resolves it; an overall number ("10", "第10层") as the total minus the number, which
    // the callers compare with the layer range.
    int LayerIndexFromName(CString name) const;
    // Drops the layering.
    void ResetData();
    // A new project's records: no rows, no layering, the settings' defaults.
    void SetDefaults();

    // The rows of a kind, the contractor's or the supervisor's spot checks.
    CArray<CFcJc>& LayerRows(LayerKind kind, bool spotCheck) { return m_layerRows[spotCheck ? 1 : 0][kind]; }
    CArray<CJgwJc>& StructureRows(StructureKind kind, bool spotCheck) { return m_structureRows[kind][spotCheck ? 1 : 0]; }
    // The last ID given to a contractor row of a structure kind.
    int& LastStructureId(StructureKind kind);

    int m_layeringReady = 0;       // the layering below is built
    int m_layerTotal = 0;          // layers found by the layering
    int m_builtLayerCount = 0;     // layer number of index 0, the top layer
    int m_showAllPoints = 0;       // "全站仪放样显示所有点"
    int m_nextIdStakeout = 0;
    int m_nextIdPlan = 0;
    int m_nextIdLevel = 0;
    CArray<CFqUnit> m_zones;
    CArray<CFcUnit> m_layerUnits;
    CArray<CFcDm> m_sections;
    CArray<CFcJc> m_layerRows[2][LayerKindCount];          // [spot check][kind]
    CArray<CJgwJc> m_structureRows[StructureKindCount][2]; // [kind][spot check]

    // Whether the layering has been done, which records need; it tells the user otherwise.
    BOOL CheckReadyForRecords();
    // The station and offset rows of the layer named in column 1 of the data-input grid's row,
    // for an "LJFC_" kind, each row's cells joined by ";". A non-empty message says why there are
    // none; the generator waits for the layering, so it reports that no row can be computed yet.
    void GenerateStationRows(CString* message, CString key, int row, CStringArray& rows);
    // The records' data settings dialog.
    void OnDataSettings();
    // The subgrade layering command.
    void OnLayering();
    // Its project button opens the whole line's project settings, which it shares.
    BOOL OnCommand(UINT id) override;
    // The inspection sheets of a record row: the layers' station, plan position, levelling,
    // elevation-and-crossfall and width records, and the structures' station, plan and levelling
    // records; supervisor 1 for the supervisor's spot check.
    void MakeStakeoutRecordTable(int supervisor, int row);
    void MakePlanPositionTable(int supervisor, int row);
    void MakeLevellingRecordTable(int supervisor, int row);
    void MakeElevationSlopeTable(int supervisor, int row);
    void MakeWidthTable(int supervisor, int row);
    void MakeStructureStakeoutTable(int supervisor, int row);
    void MakeStructurePlanTable(int supervisor, int row);
    void MakeStructureLevellingTable(int supervisor, int row);
};
