#pragma once
// The construction inspection records: their settings, the typed rows of the sixteen inspection
// tables, and the layering of the capped cross-sections into fill layers with the lookups and
// drawings built on it. The inspection view holds it and answers what needs a window: the error
// display of its table and drawing views.

#include "alignment/control_point_row.h"
#include "alignment/station_records.h"
#include "crosssection/hdm.h"
#include "geometry/data_unit.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"

#include <limits>
#include <map>
#include <tuple>
#include <vector>

class CDrawingBuilder;

// A check point parsed from an input row's data text.
class CJcPt {
public:
    CJcPt() { Reset(); }

    void Reset();
    // z is a number of magnitude below 1e9.
    bool HasElevation() const;
    // A levelling row: name (station or point name); position, or a structure's design
    // elevation; backsight, intermediate and foresight readings; known elevation; "是" for an
    // inverted staff, cells joined by ";". Reading one resets the point first; an empty row
    // reads as a turning point and gives false.
    bool FromRowText(const CString& row);
    // The row of the point, a turning point named "ZD".
    CString ToRowText();
    // A known point carries its elevation; a turning point neither that nor a position.
    bool IsKnownPoint() const { return !m_knownElevText.IsEmpty(); }
    bool IsTurningPoint() const { return m_knownElevText.IsEmpty() && m_levelPosition.IsEmpty(); }
    // The same station and offset where this point has a station; else the same name and
    // coordinates (and elevation, when this point has one).
    bool IsSamePoint(const CJcPt& other) const;

    CString name;
    CString code;
    double x, y, z;               // design values; the width kind keeps the design widths in x, y
    double m_station;             // -1e20 unset; counts as set above -1e9
    double m_offset;              // left negative
    double m_designOffset;
    double m_reserved;
    CString m_text;
    double m_measX, m_measY, m_measZ;
    CString m_stationText;
    CString m_positionText;
    CString m_levelPosition;
    CString m_backsightText;
    CString m_intermediateText;
    CString m_foresightText;
    CString m_knownElevText;
    double m_backsightValue;      // -1e10 unset
    double m_foresightValue;
    int m_inverted;               // the staff stands upside down on the point
};

// The point the layered sheets compute with.
class CCheckPt : public CPtEx {
public:
    CCheckPt() { Reset(); }

    void Reset();

    double m_station = -1e20;
    double m_offset = 0.0;
    double m_designZ = 0.0;
    double m_value = 0.0;
    CString m_text;
};

class CJcModel {
public:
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

        bool operator==(const CFcJc&) const = default;

        // The check data made of items, joined by "|"; empty without any.
        void SetPointList(const CStringArray& items);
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

        bool operator==(const CJgwJc&) const = default;
    };

    // One layer line of one side: points outward from the centre line, x the distance, y the
    // elevation, nType the pen code (1 a piece starts here, 2 or -1 no segment leads on).
    class CFcx {
    public:
        // Whether a segment runs between two successive points: not from a point with pen code 2
        // or -1, nor into one with pen code 1. Lookups and drawings both follow it.
        static bool Joined(const CDataUnit& from, const CDataUnit& to);
        // The elevation at a distance, interpolated inside a piece; false off the line.
        bool ElevationAt(double distance, double& elevation) const;

        double m_thickness = 0.0;  // its row's; the deepest of a side: the greatest left above the ground
        double m_depth = 0.0;      // depth of the layer's top below the centre design elevation
        double m_width = 0.0;      // distance of the line's last point
        CArray<CDataUnit> m_points;
    };

    // The layering of one capped cross-section.
    class CFcDm {
    public:
        // The line of a layer on a side, null where the side has none.
        const CFcx* Layer(bool left, int layer) const;
        // The elevation of a layer at a signed offset (left negative); at the centre both sides'
        // lines must agree.
        bool ElevationAt(int layer, double offset, double& elevation) const;

        const CHdm::CDDmSj* m_section = nullptr;   // owned by the cross-section model
        double m_lowestElevation = 1e10;           // of its layer lines, 1e10 without any
        CArray<CDataUnit> m_leftBackCut;
        CArray<CDataUnit> m_leftFoundation;        // lower of the clearing line and the back-cut bottom
        CArray<CDataUnit> m_rightBackCut;
        CArray<CDataUnit> m_rightFoundation;
        CArray<CFcx> m_leftLayers;                 // index 0 the top layer
        CArray<CFcx> m_rightLayers;
    };

    // Settings of one layer index of the layering.
    class CFcUnit {
    public:
        double m_thickness = 0.0;
        double m_depth = 0.0;      // of its top below the centre design elevation
        double m_compaction = 0.0;
        CString m_slopeMode = "按车道";
        CString m_medianMode;
        int m_sideRef = 0;         // 0 the carriageway's outer edge, 1 the outermost plate, 2 the centre
        int m_presetRow = -1;      // the layering row it comes from
        int m_rowLayer = -1;       // its place in that row
    };

    // A zone of the layering: its label (the compaction degree) and its layers.
    class CFqUnit {
    public:
        int m_label = 0;
        int m_firstLayer = 0;
        int m_zoneLayerCount = 0;
    };

    CJcModel();
    virtual ~CJcModel() = default;
    CJcModel(const CJcModel&) = delete;
    CJcModel& operator=(const CJcModel&) = delete;

    // A new project's records: no rows, no layering, the settings' defaults; seeds the random
    // generator with the time.
    virtual void SetDefaults();
    // Drops the layering and what was derived from it.
    virtual void ResetData();
    // Shows why a sheet or drawing could not be made, in place of the table and the drawings;
    // an empty text shows them again. Without a window nothing is shown.
    virtual void ShowError(const CString& text);

    // The rows of a kind, the contractor's or the supervisor's spot checks.
    CArray<CFcJc>& LayerRows(LayerKind kind, bool spotCheck) { return m_layerRows[spotCheck ? 1 : 0][kind]; }
    CArray<CJgwJc>& StructureRows(StructureKind kind, bool spotCheck) { return m_structureRows[kind][spotCheck ? 1 : 0]; }
    // The data-kind key of a layered kind's rows: "LJFC_PM", its spot checks "LJFC_PM_JL".
    static CString LayerKey(LayerKind kind, bool spotCheck);
    // The rows of a data-kind key ("LJFC_PM_JL", "JGWJC_SHZH", ...); null for any other key.
    CArray<CFcJc>* FindLayerRows(const CString& key);
    CFcJc* GetLayerRow(const CString& key, int row);
    CArray<CJgwJc>* FindStructureRows(const CString& key);
    CJgwJc* GetStructureRow(const CString& key, int row);
    // The first row with the ID; -1 for an ID below 1, no rows or no match.
    static int FindStructureRowById(const CArray<CJgwJc>* rows, int id);
    // The last ID given to a contractor row of a structure kind.
    int& LastStructureId(StructureKind kind);
    // Each structure kind's counter set to the largest ID of its contractor rows, and the spot
    // checks of rows that no longer exist unlinked (0).
    void RefreshStructureTableLinks();

    // Checks a levelling line typed for a layer (-1: a structure's, whose design elevations are
    // typed) and reads it into points: the first row a known point, no two known points in a
    // row, every check point's station and position on the layer. Trailing turning points are
    // dropped. The first fault's text, empty when none.
    CString ValidateLevellingData(int layer, const CString& text, CArray<CJcPt>& points) const;
    // A stretch of a levelling line closed on a known point: the point, the set-ups since the known
    // point before it, and the closure, reduced less known elevation, in millimetres.
    struct CLevellingClosure {
        int point;
        int setups;
        double closureMm;
    };
    // Reduces the staff readings of checked points (known points carry their elevation in z) by
    // the height of instrument into m_measZ, the readings into m_backsightValue and
    // m_foresightValue (-1e10 where none), and lists the closures. The first fault's text, empty
    // when none.
    static CString ReduceLevelling(CArray<CJcPt>& points, std::vector<CLevellingClosure>& closures);
    // The staff readings a surveyor would have booked for checked points whose known and check
    // points carry their measured elevations in m_measZ: a backsight on every set-up, an
    // intermediate sight on every check point, a foresight on every turning point and closing known
    // point, turning points ("ZD") inserted where the staff's range or a sight over 140 m needs a new
    // set-up. One levelling row a point; the first fault's text, empty when none, rows untouched then.
    CString GenerateLevellingReadings(const CArray<CJcPt>& points, CStringArray& rows) const;
    // The check points of a layered row of the key ("LJFC_QZHY..", "LJFC_PM..", "LJFC_HP..",
    // "LJFC_KD..", or a levelling line for "LJFC_SHZH.."), from its data or from data when given:
    // stations, positions resolved on the row's layer with their design values, the measured
    // values typed. The first fault's text, empty when none.
    CString ParseCheckData(const CString& key, int row, const CString* data, CArray<CJcPt>& points);
    // The default items of a layered row of the key for its data-entry dialog, from the planned
    // check points of its layer and stations; a levelling row's begin with "选择已知点;", the place
    // of its starting benchmark. The fault's text, empty when none; nothing, and the rows untouched,
    // when the layering cannot be built.
    CString GenerateStationRows(const CString& key, int row, CStringArray& rows);
    // The layers and section ranges of the rows of layered arrays, each row resolved once however
    // often it is looked in: for many look-ups while the arrays only grow (an export appending its
    // records). Rows appended are resolved when next looked in; an array cut back is resolved again.
    class CLinkedRowIndex {
    public:
        explicit CLinkedRowIndex(const CJcModel& model) : m_model(model) {}
        // The first of rows on the same layer whose stations resolve to the same first and last
        // sections as row's; -1 when there is none or row's own range does not resolve.
        int Find(const CFcJc& row, const CArray<CFcJc>& rows);

    private:
        using Range = std::tuple<int, int, int>;   // layer, first and last section
        struct CResolvedRows {
            int count = 0;
            std::map<Range, int> firstRow;
        };
        bool Resolve(const CFcJc& row, Range& range) const;

        const CJcModel& m_model;
        std::map<const CArray<CFcJc>*, CResolvedRows> m_arrays;
    };

    // Plausible measured values for the check points of a layered row of the key, drawn inside 90 %
    // of the tolerances, or levelling readings for a levelling row; a spot check kept near its
    // contractor's row and the cross-slope elevations taken from the levelling row where the
    // settings link them, found through links when given (an export's). The first fault's text,
    // empty when none; the row untouched then.
    CString GenerateMeasuredData(const CString& key, int row, CLinkedRowIndex* links = nullptr);
    // CLinkedRowIndex::Find once.
    int FindLinkedRow(const CFcJc& row, const CArray<CFcJc>& rows) const;
    // The check points of a structure row of a plan ("JGWJC_PM..") or stake-out ("JGWJC_QZHY..")
    // kind, one a line of its data: name, design X and Y (and H) as typed and as numbers, the
    // measured values where given. The first fault's text, empty when none.
    CString ParseStructureData(const CString& key, int row, CArray<CJcPt>& points);
    // The instrument station and backsight of a row resolved from the control points or typed
    // ("X;Y", "名;X;Y[;H]"), and checked for a usable set-up: the first fault's text, empty when
    // none. Both texts empty is no fault.
    static CString CheckStationBacksight(const CString& stationText, const CString& backsightText,
                                         CPmZdView::CKzd& station, CPmZdView::CKzd& backsight);

    // Layer names: "96区第2层" counted from the zone's bottom layer, empty when no zone holds the
    // index; and back, a plain number N giving the built count - N, -1 for a name no zone holds.
    CString LayerNameFromIndex(int layer) const;
    int LayerIndexFromName(CString name) const;
    // The layer's number counted from the bottom layer, 1 for the deepest.
    int LayerNumberFromIndex(int layer) const { return m_builtLayerCount - layer; }

    // The cross-section model with its sections capped, capping them first where they are not
    // (as in a project just opened); null, with the user told, where that leaves no section.
    static CHdm* CappedSections();
    // Cuts the fill layers from the capped cross-sections; FALSE, with the reason told the user,
    // when it cannot.
    BOOL BuildLayering();
    // Every layered section one below the other with all its layer lines, building the layering
    // first where needed; FALSE when it cannot be built.
    BOOL DrawLayering(CDrawingBuilder* view);

    // Lookups on the layering.
    int SectionFromStation(double station) const;
    CString SectionRangeFromStations(int layer, const CString& start, const CString& end, int& first,
                                     int& last) const;
    CString CollectLayerRows(int layer, int kind, int first, int last, const CStringArray* positions,
                             CStringArray& rows);
    // A lateral position is read whole or not at all: the refusal of one whose distance after a
    // position name, or whose offset as the whole line reads it, does not read whole
    // ("“A.0”不是有效的数值"); empty when it reads. PointOnLayer takes a refused one as 0.
    static CString PositionTextFault(const CString& position);
    // The same for each of a row's positions ("左路基;中桩;右路基"), after the list's name.
    static CString PositionListFault(const CStringArray& positions);
    bool PointOnLayer(int section, int layer, const CString& position, CCheckPt& point) const;
    bool PointOnLayer(int section, int layer, const CString& position, CJcPt& point) const;
    int GetCheckPositions(int section, int layer, CArray<CDataUnit>& positions, bool allLayerPoints,
                          const CStringArray* names) const;
    int LayerSideRef(int layer) const;
    bool LayerOuterPoint(int section, int layer, bool left, CDataUnit& point) const;
    bool LayerPointAtPlateEdge(int section, int layer, bool left, CDataUnit& point) const;

    // Drawings of the layering: x0 is added to elevations, y0 to signed offsets.
    int DrawSectionLayerLine(int section, int layer, double x0, double y0, CDrawingBuilder* view) const;
    void DrawLayeredSection(int section, double x0, double y0, CDrawingBuilder* view) const;
    // Asks memory for what drawing a section reads, while the section before it is drawn.
    void PrefetchDrawnSection(int section) const;
    int DrawPlanLayerLines(int section, int layer, CDrawingBuilder* view) const;

    // Settings, in the order of the records' file.
    CString m_layerStartStation;
    CString m_layerEndStation;
    double m_pavementThickness = 0.66;
    double m_backCutDepth = 0.8;
    int m_layerCount = 0;          // 0: as many as the ground leaves room for
    double m_minLayerThickness = 0.12;
    double m_backCutSlope = 1.5;   // 1:n, 0 vertical
    double m_tolPlan = 50;
    double m_tolElevLow = -15;
    double m_tolElevHigh = 10;
    double m_tolCrossSlope = 0.3;
    double m_tolClosure = 6;
    double m_tolOverfillLow = 0.3;
    double m_tolOverfillHigh = 0.35;
    int m_showStationOffsetOneColumn = 1;
    int m_showAngleDistance = 1;
    int m_showStakeoutElevation = 1;
    int m_showIntermediateSight = 1;
    int m_showSerialNumbers = 0;
    int m_crossSlopeStyle = 1;
    int m_showTurningPointElevation = 0;
    int m_showDisplacement = 0;
    int m_showAllPoints = 0;       // "全站仪放样显示所有点"
    double m_staffMinReading = 0.3;
    double m_staffMaxReading = 4.7;
    double m_diffPlan = 5;
    double m_diffElev = 5;
    double m_diffWidth = 10;
    int m_linkSpotToSelf = 1;
    int m_slopeElevFromLevelling = 1;
    CStringArray m_layerPresets;   // "count,thickness,compaction,slope mode,median mode", top down
    CString m_sectionBatches;      // the generation dialog's section grid

    int m_nextIdStakeout = 0;
    int m_nextIdPlan = 0;
    int m_nextIdLevel = 0;

    // The layering, derived from the capped sections and never saved.
    int m_layeringReady = 0;
    int m_layerTotal = 0;          // deepest layer kept + 1
    int m_builtLayerCount = 0;     // layer indices of the layering; index 0 the top layer
    CArray<CFqUnit> m_zones;
    CArray<CFcUnit> m_layerUnits;
    CArray<CFcDm> m_sections;

    CArray<CFcJc> m_layerRows[2][LayerKindCount];          // [spot check][kind]
    CArray<CJgwJc> m_structureRows[StructureKindCount][2]; // [kind][spot check]

private:
    class CLevellingWorkList;
    // Plans the set-up whose backsight is read on working point index: that point with its
    // backsight, and the turning points needed to reach the next point, into output. 0 when the
    // rise to the next point cannot be planned.
    int AddLevellingSetup(CLevellingWorkList& working, int index, int dec, CArray<CJcPt>& output) const;
    // The layering alone, what was made from it kept. Its section records stay as rooms for the
    // next layering.
    void ClearLayering();
    bool PointOnLayer(int section, int layer, const CString& position, double& offset, double& z) const;

    // A cleared layering's section records, which the next layering fills again: rebuilding
    // thousands of sections would otherwise free and ask anew for every line's points.
    CArray<CFcDm> m_spareSections;
};
