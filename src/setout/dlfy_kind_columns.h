#pragma once
// Where the grid of a setting-out kind and the seven common values of the navigation panel's
// property list meet the fields of the kind's row record. The store and the layout of a kind both
// read this one table, so that showing and storing never move a text to another field.

#include "geometry/input_text.h"
#include "platform/cstring.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

// How the property list's values reach the current row's record.
enum class DlfyCommonValues {
    Fetched,   // all seven, with the defaults and semicolon rules of the stake-out
    AsTyped,   // only the rows the kind keeps, exactly as typed
    None,
};

struct DlfyKindColumns {
    std::vector<int> columnFields;      // the field of grid column 1, 2, ... (0 is the row number)
    DlfyCommonValues common;
    std::array<int, 7> commonFields;    // the field of property row 0..6, -1 where none
};

// The kind at a position of CDlFyModel::kKindKeys.
const DlfyKindColumns& DlfyKindColumnsOf(int kind);

// The columns of the same row that hold the radius at the start and at the end of a transition
// curve; 0 where no radius is passed for that end.
struct SpiralRadiusColumns {
    int start = 0;
    int end = 0;
};

// The grid columns of the local setting-out kinds, in grid order: heading, width, input mode and
// hint of each, the commands some of them carry, and the choices of the property list. The
// grid's layout shows them, and the section reader and the computations judge each kept text by
// its column's heading and input mode, with the record field DlfyKindColumnsOf gives the column.
struct SetoutColumn {
    const char* heading;
    int width;
    int type;
    CString hint;
    // Transition lengths carry command 2054, which passes the radii of these columns.
    std::optional<SpiralRadiusColumns> spiral = std::nullopt;
    std::vector<CString> choices = {};
    bool pointDialog = false;   // the cell's points are typed in the point dialog
};

// The record field each column shows is the kind's entry in DlfyKindColumnsOf, which the store
// and the reader read as well.
struct SetoutKindLayout {
    const char* key;
    std::vector<SetoutColumn> columns;
    std::vector<const char*> methods;
    std::vector<const char*> stationPoints;
    std::vector<const char*> backsightPoints;
};

// The layout of a kind by its key ("DLFY_ZHXFY"), or null.
const SetoutKindLayout* FindSetoutKindLayout(const CString& key);
// The column as its cells check what they are given.
inline CInputColumn InputColumnOf(const SetoutColumn& column)
{
    return {column.heading, column.type};
}

// A row of the property list as its field takes a value: a method, a choice, is a text as a grid's
// choices are; a station or back-sight point a name or "X;Y", the side stakes' angle an angle, the
// side stakes numbers and the extra stakes stations, several of them joined by ';' (the parts).
// Type 12 is a row the kind does not use.
struct SetoutCommonRow {
    CInputColumn column;
    const char* hint;
    std::span<const CInputColumn> parts = {};
};
inline constexpr int kUnusedCommonRowType = 12;
// The seven rows of the property list for a kind's key: method, station point, back-sight point,
// side-stake angle, left offsets, right offsets, extra stakes.
std::span<const SetoutCommonRow> SetoutCommonRowsOf(const CString& key);

// The refusals of the texts of a row of a kind (its record's fields) that their grid columns or
// property rows do not take, a method the kind does not offer among them, one line each as the
// row checks list their faults ("  “33865o0.000”不是有效的数值；\n"); empty when they take every
// text, and for a kind without a grid layout.
CString UntakenSetoutTexts(const CString& key, const CString* fields);
