#include "alignment/bridge_spans.h"

#include "geometry/number_text.h"
#include "platform/c_locale.h"
#include "platform/cstringarray.h"

namespace {

// A description such as "100000000*30" would otherwise fill memory with spans; no real bridge
// comes near this many.
constexpr int kMaxSpans = 100000;

} // namespace

CString ParseBridgeSpans(const CString& description, CArray<double>& spans, double& total)
{
    CString messages;
    spans.RemoveAll();
    total = 0.0;

    CString text = description;
    text.Replace("＊", "*");
    text.Replace("×", "*");
    text.Replace("－", "*");
    text.Replace("-", "*");
    text.Replace("＋", "+");
    text.Remove('m');
    text.Remove('M');

    CStringArray groups;
    SplitString(text, groups, '+');
    bool tooMany = false;
    for (int g = 0; g < groups.GetSize(); ++g) {
        CStringArray fields;
        SplitString(groups[g], fields, '*');
        if (fields.GetSize() == 1) {
            const double span = atof_c(fields[0]);
            if (span < 1e-10)
                messages += "  桥梁跨径说明中孔径必须大于0；\r\n";
            if (spans.GetSize() >= kMaxSpans) {
                tooMany = true;
                continue;
            }
            spans.Add(span);
            total += span;
        } else if (fields.GetSize() == 2) {
            const int count = atoi_c(fields[0]);
            if (count <= 0) {
                messages += "  桥梁跨径说明中孔数必须大于0；\r\n";
                continue;
            }
            if (count > kMaxSpans - spans.GetSize()) {
                tooMany = true;
                continue;
            }
            const double span = atof_c(fields[1]);
            for (int i = 0; i < count; ++i) {
                if (span < 1e-10)
                    messages += "  桥梁跨径说明中孔径必须大于0；\r\n";
                spans.Add(span);
                total += span;
            }
        }
    }
    if (groups.GetSize() == 0 || total < 1e-10 || tooMany)
        messages += "  桥梁跨径说明输入有误；\r\n";
    return messages;
}
