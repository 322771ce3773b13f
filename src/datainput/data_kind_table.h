#pragma once
// The data kinds the data-input view can show, as one table compared in order: for every key its
// layout with the layout's arguments, the row-change mode the kind ends with and where its help
// text goes.

#include "datainput/data_kind_help.h"
#include "platform/cstring.h"

class CDataView;

// A layout builds the grid's columns and rows from the owner's records. It gets the row's fixed
// argument (a side, a model, the supervisor's check) and the number the key carries.
using DataKindLayoutFunction = void (*)(CDataView& view, int argument, int number);

struct CDataKindLayout {
    enum { CadImport = 1, TotalStation = 2 };

    const char* name;                 // the view's member that lays the kind out
    DataKindLayoutFunction function;
    int buttons;                      // CadImport, TotalStation: enabled after it ran
    const char* convertCaption;       // "转换" shown with this caption after it ran, or null
};

// The number a prefix key carries after its family's text.
enum class KindNumber {
    None,           // the key is compared whole
    After10,        // the integer value of the text after the first 10 characters
    After11,        // after the first 11 characters
    LastCharacter,  // the integer value of the key's last character
};

enum class HelpPlace { None, Drawing, Table };

// A setting that picks the second layout or help text of a row.
enum class KindVariant { None, ElementMethod, TrackLine, ConstructionLinePoints };

struct CDataKindRow {
    const char* key;
    KindNumber number = KindNumber::None;
    const CDataKindLayout* layout[2] = {};  // [1] while the variant's setting holds
    int argument = 0;
    int mode = 0;                           // row-change mode set by the row
    HelpPlace place = HelpPlace::None;
    DataKindHelp help[2] = {DataKindHelp::None, DataKindHelp::None};
    KindVariant variant = KindVariant::None;
    bool helpFirst = false;                 // the help text is placed before the layout runs
    bool sortFirst = false;                 // "排序" is shown before the layout runs

    bool Matches(const CString& key) const;
    // The number the key carries; 0 for a key compared whole.
    int NumberOf(const CString& key) const;
};

// The first row that takes the key, or null.
const CDataKindRow* FindDataKind(const CString& key);
int DataKindCount();
const CDataKindRow& DataKindAt(int index);
