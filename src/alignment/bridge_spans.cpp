#include "alignment/bridge_spans.h"

#include "geometry/input_text.h"

#include <vector>

namespace {

// A description such as "100000000*30" would otherwise fill memory with spans; no real bridge
// comes near this many.
constexpr int kMaxSpans = 100000;

constexpr const char* kBadDescription = "  桥梁跨径说明输入有误；\r\n";

} // namespace

CString ParseBridgeSpans(const CString& description, CArray<double>& spans, double& total)
{
    spans.RemoveAll();
    total = 0.0;
    // No span is taken from the digits before a bad character.
    std::vector<CSpanGroup> groups;
    if (!ReadSpanDescription(description, groups))
        return kBadDescription;

    CString messages;
    bool tooMany = false;
    for (const CSpanGroup& group : groups) {
        if (group.count <= 0) {
            messages += "  桥梁跨径说明中孔数必须大于0；\r\n";
            continue;
        }
        if (group.count > kMaxSpans - spans.GetSize()) {
            tooMany = true;
            continue;
        }
        for (int i = 0; i < group.count; ++i) {
            if (group.length < 1e-10)
                messages += "  桥梁跨径说明中孔径必须大于0；\r\n";
            spans.Add(group.length);
            total += group.length;
        }
    }
    if (groups.empty() || total < 1e-10 || tooMany)
        messages += kBadDescription;
    return messages;
}
