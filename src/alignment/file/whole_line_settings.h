#pragma once
// The project settings of the whole-line section's "[项目设置]" block, defined once: key, place in
// the model, type, default, valid range and the key of older files. The project reset, the
// section reader and the section writer all walk this one table, so a setting cannot be missed by
// one of them.

#include "platform/cstring.h"

#include <span>

class CPmZdView;

enum class SettingType { Text, Int, Real };

// Where a setting's values live: exactly one pointer is set, to the first of its values. All are
// null where the owner is not there (the cross-section model of a process without one).
struct SettingPlace {
    CString* text = nullptr;
    int* integer = nullptr;
    double* real = nullptr;
};

enum SettingFlags {
    SettingNotWritten = 1, // only older files hold it; the model keeps it for them
    SettingNotEmpty = 2,   // an empty text in a file stands for the default
    SettingKeptByReset = 4, // a choice of the user's table set-up, which a new project keeps
};

// How a value read from a file of an older version is brought to today's meaning.
enum class SettingConversion {
    None,
    MinimumStep,   // steps below 0.2 m become 0.2 m
    OldStation,    // version <= 510: "-" marked the repeated stretch, "*" does now
    OldStationKinds, // version < 432: the structure kinds (bits 8 and 9) were always shown
    OldPaperType,  // version <= 850: paper type 5 was the user-defined paper, now 6
    OldFrameType,  // version <= 12510: frame types above 1 did not exist and read as 0
};

struct WholeLineSetting {
    const char* key;
    SettingType type;
    SettingPlace (*place)(CPmZdView& view);
    // The default as the section writes it; a list line ("签署栏", "纵断面图栏目") holds one
    // value per item, joined by ",". Null: the reset takes the user's choice from the profile.
    const char* defaultText;
    int count;                 // values in the line
    double min;                // valid range of each number
    double max;
    const char* oldKey;        // the key of older files, or null
    int flags;                 // SettingFlags
    SettingConversion conversion;
};

std::span<const WholeLineSetting> WholeLineSettings();
// The setting a key of a file names, today's key or an older one; null for none.
const WholeLineSetting* FindWholeLineSetting(const CString& key);

// Every setting of the table to its default, but those kept by the reset.
void ResetWholeLineSettings(CPmZdView& view);
// An item of a line meant to hold a number that held none: its text and the value it keeps.
struct CUnreadSetting {
    CString text;
    double kept = 0.0;
};
// Takes a value read from a file of a version; a number outside its range, or an empty text
// where one is needed, leaves the default. Call after the reset. False when a value meant to be
// a number is none: that item keeps the default too, and is described in unread.
bool ReadWholeLineSetting(CPmZdView& view, const WholeLineSetting& setting, const CString& value,
                          int version, CUnreadSetting& unread);
// The value part of the setting's line, as the writer puts it after the key and the colon. A
// text that could not be written as it stands is brought into its safe form in the model as
// well; changed is then set.
CString WholeLineSettingText(CPmZdView& view, const WholeLineSetting& setting, bool& changed);

// "%f" (or that many decimals), unless that would change the value (a non-zero magnitude below
// 1e-6, more than six decimals that matter): then the fewest further decimals that read back equal.
CString FormatSettingReal(double value, int decimals = 6);
