#pragma once
// A point of the terrain model: plan position and elevation.

class CVertex {
public:
    CVertex() = default;
    CVertex(double x0, double y0, double z0) : x(x0), y(y0), z(z0) {}

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
