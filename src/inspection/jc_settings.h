#pragma once
// The settings of the inspection records, each once, in the order of the project file: its key,
// the member that holds it, how it is written, its default and the range a value read must lie
// in. Resetting, the settings dialog and the file section all go through this one table.

#include "inspection/jc_model.h"

#include <span>
#include <variant>

// What the records keep of the table their sheets are shown in; the view applies it.
struct CJcTableSettings {
    enum { HeaderTextCount = 12 };
    CJcTableSettings();

    int rowsAbove = 3;
    int rowsBelow = 1;
    CString headerTexts[HeaderTextCount];
    CString structureTemplate;    // the Excel template files of the two catalogues
    CString layerTemplate;
};

struct CJcSetting {
    enum Form {
        Text,      // as it stands
        FileName,  // as it stands, the name of a file in the program's own folder
        Fixed,     // "%f"
        Trimmed,   // eight decimals, trailing zeros dropped
        Integer,   // "%d"
        SignOff,   // the twelve header texts joined by ","
    };
    // A setting that older files wrote otherwise.
    enum OldRule { NoOldRule, AllPointsBefore13201, StylePlusOne12601To12610 };
    using Member = std::variant<std::monostate, double CJcModel::*, int CJcModel::*, CString CJcModel::*,
                                int CJcTableSettings::*, CString CJcTableSettings::*>;

    const char* key;
    Form form;
    Member member;
    const char* defaultText;
    double low = 1.0;             // a number read outside [low, high] is taken as the default;
    double high = 0.0;            // low above high: any number
    OldRule oldRule = NoOldRule;

    // The value written after the key.
    CString Value(const CJcModel& model, const CJcTableSettings& table) const;
    // The member set from a value read, the default where it lies outside the range. False, the
    // member as it was, where a number's value is none.
    bool Set(CJcModel& model, CJcTableSettings& table, const CString& value) const;
    // The model's members to their defaults; those the table keeps are the table's.
    void SetDefault(CJcModel& model) const;
};

std::span<const CJcSetting> JcSettings();
// The setting of a key, null for none.
const CJcSetting* FindJcSetting(const CString& key);
