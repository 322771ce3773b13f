#pragma once
// The lists the widening designers offer by riro grade: the design speeds, the widening class a
// grade usually takes, and the largest superelevations a grade and speed allow.

#include "platform/codepage.h"
#include "platform/cstring.h"

#include <QComboBox>

#include <vector>

// Replaces the list by the speeds of a grade (0 高速公路 … 4 四级公路); any other grade offers
// every speed from 120 down to 20.
inline void FillSpeeds(QComboBox* combo, int grade)
{
    static const std::vector<const char*> speeds[] = {
        {"120", "100", "80", "60"},
        {"100", "80", "60"},
        {"80", "60", "40"},
        {"40", "30"},
        {"20"},
        {"120", "110", "100", "90", "80", "70", "60", "50", "40", "30", "20"},
    };
    combo->clear();
    for (const char* speed : speeds[grade >= 0 && grade < 5 ? grade : 5])
        combo->addItem(ToQString(speed));
}

// The widening class of a standard grade (0 to 4).
inline int UsualWideningClass(int grade)
{
    static const int classes[] = {0, 0, 3, 3, 1};
    return classes[grade];
}

// Replaces the list by the largest superelevations, in percent, of a grade and speed.
inline void FillMaxSuperelevationList(QComboBox* combo, int grade, int speed)
{
    combo->clear();
    if (grade >= 0 && grade < 5) {
        // Only motorways and first-grade roads go to 10 %; slow roads may stop at 4 % or 2 %.
        if (grade <= 1)
            combo->addItem("10");
        combo->addItem("8");
        combo->addItem("6");
        if (speed <= 60)
            combo->addItem("4");
        if (speed <= 40)
            combo->addItem("2");
    } else {
        for (int maximum = 10; maximum >= 2; --maximum)
            combo->addItem(QString::number(maximum));
    }
}

// Selects the item holding the text, else the first.
inline void SelectText(QComboBox* combo, const CString& text)
{
    const int index = combo->findText(ToQString(text));
    combo->setCurrentIndex(index >= 0 ? index : 0);
}
