#pragma once
// The process-wide bridge model: the bridges with their piers and abutments, the structure
// templates piers are assembled from, the variable-section templates and stake-out rows, and one
// display setting per structure part. Records hold the texts as typed; their working values are
// derived by the checks and the placement before any use, and the flags say which derived values
// are current.

#include "alignment/station_records.h"
#include "geometry/plane_geometry.h"
#include "model/cad_pt.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"

class CCryptFile;
class CListEx;
struct CSectionReadStatus;

class CBridge {
public:
    // One member of a structure component: a pile circle, an outline or a polygon.
    class CQlJgUnit {
    public:
        CQlJgUnit() { Reset(); }
        // A copy carries no label of its own: the label lives on as the name of its centre.
        CQlJgUnit(const CQlJgUnit& other) { *this = other; }
        CQlJgUnit& operator=(const CQlJgUnit& other);
        // Moving keeps everything, so that a growing unit list never loses its labels.
        CQlJgUnit(CQlJgUnit&&) noexcept = default;
        CQlJgUnit& operator=(CQlJgUnit&&) noexcept = default;

        // Back to a new unit's values, the label excepted.
        void Reset();

        CString m_strName;          // label from the serial text
        double m_dSizeA;            // transverse length; a circle's diameter
        double m_dSizeB;            // longitudinal length
        double m_dRadius;
        CString m_strSizeText;      // as tables show it: A "×" B, a minus shown as "⊥"
        CString m_strPrefix;        // of the serial text ("*Z" of "*Z1")
        int m_nSerial;
        int m_nSerialKind;          // 0 digits, 1 upper-case letter, 2 lower-case letter
        double m_dHzAzimuth;
        double m_dZzAzimuth;
        CPtEx m_ptCenter;           // local (longitudinal, transverse) until placed
        CArray<CCadPt> m_aCross;    // ends of the unit's two axes
        CArray<CCadPt> m_aCorner;   // closed outline; each bulge is of the side to the next vertex
    };

    // One structure component; as a row of the template list, one row of a template.
    class CQlJg {
    public:
        CString m_strMbName;        // template name
        CString m_strPart;          // structure part, key of the display settings
        CString m_strForm;          // "圆形", "四边形", "圆端形", "圆角形", "其他"
        CString m_strSize;          // positions and sizes: items by '|', fields by ';'
        CString m_strZzAngle;       // longitudinal axis angle of the template drawing
        CArray<CQlJgUnit> m_aUnit;

        // Rebuilds the units from the shape and the sizes, dropping a trailing run of "|" from
        // the stored sizes; "" on success, else why the next unit cannot be built (the units
        // before it stay).
        CString ComputeUnits();
        CString BuildUnits() { return ComputeUnits(); }
        // Why the sizes make no structure of the shape, "" when they do; nothing changes.
        CString CheckSizes() const;
    };

    // One pier or abutment of a bridge: six texts as typed, then what the placement derives.
    class CQlDt {
    public:
        // Provided, so that a pier made in its array is not zeroed whole before it is built.
        CQlDt() {}

        // Rebuilds the centre-and-axes text from an older file's centre text.
        void ConvertOldCenterText(const CString& oldText);
        // Places the pier on the riro from its texts: station, short name, centre, both axes and
        // the components of its structure text with their units. "" on success, else the fault;
        // what the steps before it worked out stays.
        CString ComputePlacement();
        CString PrepareComponents() { return ComputePlacement(); }
        // Places the pier, then moves every unit of its shown components onto the riro with the
        // elevations its elevation text gives them. Not repeatable: the points are moved in place.
        CString PlaceComponents();
        CString ComputeStructurePoints() { return PlaceComponents(); }
        // Draws the shown components into the main drawing view: outlines, circles, cross lines
        // and, for a labelMode above 0, centre marks and point numbers (along the transverse axis
        // for 2). Always 1.
        int DrawComponents(int labelMode) const;

        CString m_strName;
        CString m_strStation;
        CString m_strCenter;        // centre and axes: six fields by ';'
        CString m_strJg;            // structure template reference or data
        CString m_strElev;
        CString m_strRemark;
        CString m_strDtNo;          // short name, in place of '*' in point names
        CZh m_zh;
        CString m_strOffsetMode = "斜向偏移";
        double m_dOffset = 0.0;
        CString m_strHzMode = "线路夹角";
        double m_dHzAngle = kHalfPi;
        CString m_strZzMode = "横轴夹角";
        double m_dZzAngle = kHalfPi;
        double m_dCenterX = 0.0;
        double m_dCenterY = 0.0;
        double m_dHzAzimuth = kHalfPi;
        double m_dZzAzimuth = 0.0;
        CArray<CQlJg> m_aJg;
    };

    // A bridge; its computed flag says that every pier was checked and placed.
    class CQl {
    public:
        // Checks and places every pier row in turn: "" and the computed flag set, else the fault of
        // the first row that fails, naming it.
        CString CheckAndCompute();
        CString ComputePiers() { return CheckAndCompute(); }

        int m_bComputed = 0;
        CString m_strName;
        CString m_strRemark;
        CArray<CQlDt> m_aDt;
    };

    // How one structure part is shown, placed and listed.
    class CQlJgShow {
    public:
        CString m_strPart;
        int m_bShow = 1;
        int m_bCenter = 1;
        int m_nCorner = 1;          // 0 none, 1 all corners, 2 the four rectangle corners
        int m_bCross = 0;
    };

    // A variable-section template: its sections change from the start template to the end
    // template, or by the slope ratios, over the transition height.
    class CBjmQlJgMb {
    public:
        CString m_strName;
        CString m_strStartMb;
        CString m_strEndMb;
        CString m_strHeight;
        CString m_strSlopeH;        // transverse ratio n of n:1
        CString m_strSlopeZ;        // longitudinal ratio
        double m_dHeight = 0.0;
        double m_dSlopeH = 0.0;
        double m_dSlopeZ = 0.0;
        CArray<CQlJg> m_aStartJg;
        CArray<CQlJg> m_aEndJg;
    };

    // A variable-section structure placed at a pier.
    class CBjmQlJgFy {
    public:
        CString m_strQlName;
        CString m_strDtName;
        CString m_strStation;
        CString m_strCenter;
        CString m_strBjmMb;
        CString m_strStartElev;
        CString m_strSgElev;        // construction elevations by ';'
        CString m_strRemark;
    };

    // A new project's bridge model.
    CBridge() { Reset(); }

    // No bridges, no settings, no variable sections, the sample templates, nothing computed.
    void Reset();
    // Every bridge and both template lists must be checked and computed again before use.
    void ClearComputed();
    // Appends the two sample pier templates.
    void AddSampleTemplates();

    // The bridge section of the project file: every record as typed, each line through the
    // file's cipher. Texts that would split a row are written in their safe form, and the places
    // are named to the user. Always TRUE.
    BOOL WriteSection(CCryptFile& file);
    // Replaces the model with the section after its marker line, up to its end line; another
    // section's marker is left in the file for the document. TRUE when the section was read
    // whole; status, when given, says what was missing.
    BOOL ReadSection(CCryptFile& file, CSectionReadStatus* status = nullptr);
    // Converts an older file's pile-coordinate block, read after its opening line, into bridges
    // appended to the model, by the layout of the file's version. TRUE when the block's end line
    // was read; a line of the section's frame that cuts the block short is left in the file.
    // Lines the cipher refuses and a row the file ends inside are counted in status.
    BOOL ReadPileCoordinates(CCryptFile& file, CSectionReadStatus* status = nullptr);

    // The components a structure text stands for: a whole template by name, one part of it
    // ("name-part"), or one component given directly ("part;form|positions and sizes"). Their
    // number; 0 for an empty or invalid text or one that names nothing.
    int ParseStructureText(const CString& text, CArray<CQlJg>& out) const;
    // Copies of the rows of the first run of a template's rows, of one part or (empty part) all;
    // their number.
    int ExpandTemplateRef(const CString& templateName, const CString& part, CArray<CQlJg>& out) const;
    int GetTemplateStructures(const CString& templateName, const CString& part, CArray<CQlJg>& out) const
    {
        return ExpandTemplateRef(templateName, part, out);
    }

    // The names of the templates, one per run of rows; with parts, also "name-part" for each part
    // of a template of more than one part. Their number.
    int GetTemplateNames(CStringArray& names, BOOL withParts = FALSE) const;
    // A name as template names are kept: trimmed, "-" (which begins a part) as "~", and without
    // ",", ";", "|", which split the cells and rows that hold it.
    static CString NormalizeTemplateName(CString name);
    // Gives a structure template a new name, cleaned of the characters a name may not hold, and
    // points every pier and variable-section template that calls it at the new name. Tells the
    // user what was done or why not; 1 when renamed.
    int RenameTemplate(CString oldName, CString newName);
    // Saves structures as template name: they replace the whole template, or with a part only the
    // template's structures of that part, at the place of the first replaced one; a part the
    // template lacks goes before its first structure, a new template at the end.
    void SaveTemplate(const CString& name, const CString& part, CArray<CQlJg> records);
    // Where the template (name, part) is used: "bridge:pier;pier" for each bridge whose piers
    // name it, "变截面:template" for each variable-section template starting or ending with it,
    // joined by blanks; empty for an empty name.
    CString DescribeTemplateUse(const CString& name, const CString& part) const;
    // The display setting of a structure part, added with the defaults on first use. A copy: a
    // later lookup may grow the list.
    CQlJgShow FindShowSetting(const CString& part);
    CQlJgShow GetShowSetting(const CString& part) { return FindShowSetting(part); }

    // Checks every template row, completes empty names, builds the units and reports the first
    // fault on the template table; the result is also kept in m_bJgMbChecked.
    int CheckStructureTemplates();
    // Checks the structure templates first, then every variable-section template row, expanding
    // its start and end templates and reading its numbers; reports the first fault on the result
    // table. The result is also kept in m_bBjmMbChecked.
    int CheckVariableSectionTemplates();
    // The components of a checked variable-section template at height h above its start section
    // (below for a negative h), in the pier's local frame: interpolated toward the end template,
    // or tapered by the slope ratios. "" on success, else why there is no such section.
    CString InterpolateVariableSection(const CBjmQlJgMb& varTemplate, double h, CArray<CQlJg>& out) const;

    // The direct structure text of one component of an older file's pile rows.
    static CString ConvertOldStructure(const CString& part, const CString& longitudinal,
                                       const CString& transverse, const CString& sizes,
                                       const CString& firstSerial);

    // What a pier's centre-and-axes text says: each mode and value on a line of its own, an
    // empty mode read as its default; empty for an empty text.
    static CString DescribeCenterAxis(const CString& text);

    // Hover tips of the bridge tables' coded cells, read from the grid; "" leaves the column's
    // hint. The centre-and-axes cell of a pier row:
    static CString FormatPierCenterTip(CListEx* grid, int row, int col);
    static CString DescribeCenterAxisCell(CListEx* grid, int row, int col)
    {
        return FormatPierCenterTip(grid, row, col);
    }
    // A template row's positions and sizes under the headings of the shape in the cell to the
    // left.
    static CString FormatTemplateStructureTip(CListEx* grid, int row, int col);
    // Each structure a pier row's structure text stands for: part and shape, headings, sizes.
    static CString FormatStructureTip(CListEx* grid, int row, int col);
    // The elevation of each structure of the structure text to the left, or of each unit of a
    // single structure given one value per unit.
    static CString FormatStructureElevationTip(CListEx* grid, int row, int col);

    // The bridge manager: asks to unlock a locked project, runs the manager dialog and lists the
    // bridges in the navigation tree. 0 when the project stays locked.
    int OnBridgeManager();
    // The structure display settings dialog.
    void OnDisplaySettings();
    // The piers of one bridge, or of all for an index outside the list, over the centre line of a
    // new plan drawing (newDrawing) or of the current one; labelMode 0 draws no numbers. 1 when
    // drawn.
    int DrawBridgePlan(int bridgeIndex, int labelMode, int newDrawing);
    // The template of a template row about a model pier centre with its axes; 1 when drawn.
    int DrawPierTemplate(int row);
    // The variable-section template of a table row: plans of its start and end sections and the
    // front and side views of the transition between them. 1 when drawn.
    int DrawVariableSectionTemplate(int row);
    // The stake-out table of a variable-section row at each of its construction elevations, with
    // their plan and the front and side views of the tapering structure in the second drawing
    // view. 1 when the table was built, though a section that could not be interpolated may be
    // reported over it.
    int MakeVariableSectionTable(int row);
    // The coordinate table of bridge number bridge; 1 when the table was built.
    int MakeCoordinateTable(int bridge);

    CArray<CQlJgShow> m_aJgShow;
    CArray<CBjmQlJgMb> m_aBjmMb;    // variable-section templates
    CArray<CBjmQlJgFy> m_aBjmFy;    // variable-section stake-out
    CArray<CQlJg> m_aJgMb;          // structure template rows
    CArray<CQl> m_aQl;
    int m_bJgMbChecked = 0;
    int m_bBjmMbChecked = 0;
};

inline CString GetStructureSizeHint(CListEx* grid, int row, int col)
{
    return CBridge::FormatTemplateStructureTip(grid, row, col);
}
