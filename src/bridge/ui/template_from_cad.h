#pragma once
// A pier drawn in CAD turned into a structure template of the bridge model.

#include "platform/carray.h"
#include "platform/types.h"

class CBridge;
class CCadLink;
class IDispatch;

// Axes closer than this to parallel, or to opposite, give no usable pier frame.
inline constexpr double kLeastPierAxisAngle = 0.2;
inline constexpr double kMostPierAxisAngle = 2.94159265358979;

// The selected circles and closed outlines of a pier, measured from the pier centre (x, y) along
// its transverse and longitudinal azimuths, appended to the bridges' structure templates as one
// new template under the name the user gives. FALSE when nothing was stored.
BOOL ImportTemplateFromCad(CBridge& bridges, double x, double y, double transverse, double longitudinal,
                           const CArray<IDispatch*, IDispatch*>& entities, CCadLink& link);
