#pragma once
// Columns that the whole-line stake-out and query tables share: how the crossfall, the median and
// the superelevation are taken at a stake, how a result table is laid out, and the offsets that
// can be picked by the names of the standard plates. The shared columns are 75 wide in every
// table that has them.

#include "alignment/pmzd_view.h"
#include "datainput/grid_layout.h"

#include <vector>

// The first count columns take their points from the instrument as they are measured.
void MeasuredLive(std::vector<CGridColumn>& columns, int count);
// The points the instrument dialog exchanges are the whole-line view's.
void ExchangePointsWithWholeLineView();

// "横坡方式": by the plates, by a carriageway (offered for a side that has one) or a value typed
// in percent.
CGridColumn CrossfallModeColumn(const CPmZdView::CBzhHdm& plates, const CString& hint,
                                const CString& defaultHint);
// "中分带横坡".
CGridColumn MedianModeColumn(const CString& hint, const CString& defaultHint);
// "超高旋转" of track lines. Type 11 runs the dialog on a click, 9 lets the text be typed; both
// offer the choices.
CGridColumn SuperelevationRotationColumn(int type);
// A result table's display mode.
CGridColumn DisplayModeColumn(const CString& heading, const CString& hint);

// Offsets of the side-stake tables: the centre, each plate, and the plates of both sides joined
// from the outermost left to the outermost right (roads also from the centre outward, and with
// the two centre edges of a median).
std::vector<CString> SideStakeOffsetChoices(const CPmZdView::CBzhHdm& plates, bool track);
// Offsets of the subgrade side stakes of the cross-section works: the centre, each plate and
// the subgrade edges, then both sides joined; a side without plates leaves its separators in the
// joined texts, as the stake-out reads them.
std::vector<CString> SubgradeSideStakeOffsetChoices(const CPmZdView::CBzhHdm& plates);
// Offsets of the station query: as above without the centre edges, and no joined text holds an
// empty item.
std::vector<CString> StationQueryOffsetChoices(const CPmZdView::CBzhHdm& plates);
// Design offsets of a checked point: the centre (roads also its edges), the left plates from the
// outside in, the right plates from the inside out; track lines only the two rails.
std::vector<CString> PointStakeoutOffsetChoices(const CPmZdView::CBzhHdm& plates, bool track);
// Names of the control points whose X and Y are both typed, in their order.
std::vector<CString> ControlPointsWithCoordinates(const CPmZdView& line);
