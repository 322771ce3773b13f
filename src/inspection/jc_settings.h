#pragma once
// The settings of the inspection records, each once: its key in the project file, the member
// that holds it and its default. Resetting, the settings dialog and the file section all go
// through this one table.

#include "inspection/jc_model.h"

#include <span>
#include <variant>

struct CJcSetting {
    using Member = std::variant<double CJcModel::*, int CJcModel::*, CString CJcModel::*>;

    const char* key;
    Member member;
    const char* defaultText;

    // The member set from a text read as its type would read it.
    void Set(CJcModel& model, const CString& text) const;
    void SetDefault(CJcModel& model) const { Set(model, defaultText); }
};

// In the order of the file's settings block.
std::span<const CJcSetting> JcSettings();
// The setting of a key, null for none.
const CJcSetting* FindJcSetting(const CString& key);
