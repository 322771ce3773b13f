#pragma once
// Where the grid of a setting-out kind and the seven common values of the navigation panel's
// property list meet the fields of the kind's row record. The store and the layout of a kind both
// read this one table, so that showing and storing never move a text to another field.

#include <array>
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
