#pragma once
// The tunnel's project settings, defined once: key of the section's "[项目设置]" block, place in
// the model, the form the block writes, default and the range the settings page allows. The
// new-project state, the section's reader and writer and the settings page walk this one table.

#include "platform/cstring.h"
#include "tunnel/sui_dao.h"

#include <span>

struct CSdSetting {
    const char* key;
    // Exactly one place is set.
    int CSuiDao::*integer;
    double CSuiDao::*real;
    CString CSuiDao::*text;
    const char* format;         // "%d", "%f" or "%s"
    const char* defaultText;
    // The valid range of a number; a number outside it, read from a file, leaves the default.
    double min;
    double max;
};

// In the order the block writes them.
std::span<const CSdSetting> TunnelSettings();
// The setting of a key, null for none.
const CSdSetting* FindTunnelSetting(const CString& key);

// Every setting of the table to its default.
void ResetTunnelSettings(CSuiDao& tunnel);
// Takes a value of the block: an integer's or a number's number read whole, a text as it stands.
// A number outside its range keeps the setting as it was; so does a value that is no number,
// for which the result is false.
bool ReadTunnelSetting(CSuiDao& tunnel, const CSdSetting& setting, const CString& value);
// The value as the block writes it after the key and the colon; a number "%f" would change is
// written with the decimals that read back equal. A text is brought into the form that reads back
// as written, in the model as well; changed is then set.
CString TunnelSettingText(CSuiDao& tunnel, const CSdSetting& setting, bool& changed);
