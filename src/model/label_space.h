#pragma once
// Labels of drawings: where the drawing view writes the texts of a station mark and of a turned
// text, the boxes they take, and the placing of labels so that none meets another or crosses a line
// kept clear of them.
//
// Boxes and lines are in the drawing's units and frame, whichever two axes it has; azimuths run
// from the first axis towards the second.

#include <vector>

// Where a text's line starts: its top-left corner `along` the direction it reads in and `up`
// toward its characters' tops from the point it is written for. A station mark's texts read along
// its tick (a quarter turn left of the mark's direction) or along the direction itself.
struct TextCorner {
    double along = 0.0;
    double up = 0.0;
    bool alongTick = false;
};

// How wide a byte of text is drawn at most, in text heights: the digits and Latin letters of the
// faces used run to about 0.55, an ideograph's two bytes to one.
inline constexpr double kByteWidth = 0.6;

// How the view draws a station mark of the style (below 0: the leader on the other side), its
// texts' byte counts given, at text height h with lines lineHeight tall: the signed length of its
// tick or leader along the tick (0 for none), and how many of its two texts the style writes
// turned along the tick or along the direction, with each one's corner. The styles that write
// their text upright write none this way.
struct StationMarkLayout {
    double tick = 0.0;
    int texts = 0;
    TextCorner corners[2];
};
StationMarkLayout LayOutStationMark(int style, int bytes1, int bytes2, double leader, double h, double lineHeight);

// A text of a placement code: upright, reading toward the drawing's second axis, after its point
// (1), before it (2) or centred over it (3), or along its azimuth after the point (10), before it
// (11), centred below (12) or centred above (13); false for the other codes.
bool PlacedTextCorner(int align, int bytes, double h, TextCorner& corner);

// A label's box: its middle, the unit direction its text reads in and half its length and height.
// A leader's box may cross the lines kept clear, but no other box. A path's box is the way a label
// moved from where it stood first: it crosses no line kept clear, so that the label stays on the
// side of each line it started on, but it may meet boxes and takes no room.
struct LabelBox {
    double x = 0.0;
    double y = 0.0;
    double alongX = 1.0;
    double alongY = 0.0;
    double halfLength = 0.0;
    double halfHeight = 0.0;
    bool leader = false;
    bool path = false;
};

// The box of a station mark's tick or leader drawn from (x, y) along the tick of the direction.
LabelBox LeaderBox(double x, double y, double direction, double tick);

// The path of a label's middle from (x1, y1) to (x2, y2).
LabelBox PathBox(double x1, double y1, double x2, double y2);

// The box of a line of text with its corner written at (x, y) reading along the azimuth, `length`
// long and `lineHeight` tall, grown by the margin on every side.
LabelBox TextLineBox(double x, double y, double azimuth, const TextCorner& corner, double length, double lineHeight,
                     double margin);

// Labels claim room in turn: each claim takes the first of its places where none of its boxes
// meets a box placed before or crosses a line kept clear; claims of a lower rank are served first,
// claims of one rank in the order made. A claim that finds no room takes no place.
class CLabelClaims {
public:
    // A new claim, whose places are offered next.
    void Claim(int rank);
    // One place of the last claim: every box it takes there.
    void Offer(const LabelBox* boxes, int count);
    void KeepClear(double x1, double y1, double x2, double y2);

    // The place each claim takes, counted in the order offered, or -1; the room is looked up in
    // square cells of about the size given.
    std::vector<int> Settle(double cell) const;

private:
    struct Entry {
        int rank;
        int firstPlace;
        int places = 0;
    };
    std::vector<Entry> m_claims;
    std::vector<int> m_placeStart;   // each place's first box; one more at the end
    std::vector<LabelBox> m_boxes;
    std::vector<double> m_lines;     // x1, y1, x2, y2 of each line
};
