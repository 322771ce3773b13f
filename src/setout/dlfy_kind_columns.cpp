#include "setout/dlfy_kind_columns.h"

#include "setout/dlfy_model.h"

const DlfyKindColumns& DlfyKindColumnsOf(int kind)
{
    using enum DlfyCommonValues;
    // The rows of the property list: method, station point, backsight point, side-stake angle,
    // left offsets, right offsets, extra stakes.
    static const DlfyKindColumns kinds[CDlFyModel::KindCount] = {
        {{9, 3, 4, 5, 6, 7, 8}, Fetched, {0, 1, 2, 10, 11, 12, 13}},   // DLFY_ZHXFY
        {{1, 2, 3, 4, 5, 6, 8, 9, 7}, Fetched, {0, 10, 11, 12, 13, 14, 15}},   // DLFY_YQXFY
        {{1, 2, 3, 4, 5, 6, 8, 9, 10, 7}, Fetched, {0, 11, 12, 13, 14, 15, 16}},   // DLFY_HXXFY
        {{1, 2, 3, 4, 5, 8, 9, 10}, Fetched, {0, 6, 7, 11, 12, 13, 14}},   // DLFY_YQX
        {{1, 2, 3, 4, 5, 6, 9, 10, 11}, Fetched, {0, 7, 8, 12, 13, 14, 15}},   // DLFY_DCHJBX
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14}, Fetched, {0, 10, 11, 15, 16, 17, 18}},   // DLFY_ZHQX
        {{1, 2, 3, 4, 5, 6, 7, 10, 11, 12}, Fetched, {0, 8, 9, 13, 14, 15, 16}},   // DLFY_TXQX
        {{1, 2, 3, 4, 5, 6, 9, 10, 11}, Fetched, {0, 7, 8, 12, 13, 14, 15}},   // DLFY_QJXQX
        {{1, 2, 3, 4, 5, 6, 7, 10, 11, 12}, Fetched, {0, 8, 9, 13, 14, 15, 16}},   // DLFY_XJDQX
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15}, Fetched, {0, 11, 12, 16, 17, 18, 19}},   // DLFY_SXQX
        {{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13}, Fetched, {0, 9, 10, 14, 15, 16, 17}},   // DLFY_YWFQX
        {{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13}, Fetched, {0, 9, 10, 14, 15, 16, 17}},   // DLFY_YWLXX
        // The vertical curve keeps only the extra stakes, the cone slope only the two points, as typed.
        {{0, 1, 2, 3, 4, 5, 6}, AsTyped, {-1, -1, -1, -1, -1, -1, 7}},   // DLFY_SHQX
        {{0, 1, 2, 3, 4, 5, 6, 9}, AsTyped, {-1, 7, 8, -1, -1, -1, -1}},   // DLFY_ZHPFY
        // The junction's centre, radius and contour interval stand in columns 3, 4, 5.
        {{0, 1, 2, 3, 6, 4, 5}, None, {-1, -1, -1, -1, -1, -1, -1}},   // DLFY_JCHK
        {{0, 1, 2, 3, 4}, None, {-1, -1, -1, -1, -1, -1, -1}},   // DLFY_YXNH
    };
    return kinds[kind];
}
