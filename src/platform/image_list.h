#pragma once
// An image list: pictures of one size that tree and list controls draw by index. A report list
// takes its row height from the height of its small images.

#include "platform/types.h"

#include <QPixmap>

#include <vector>

inline constexpr UINT ILC_COLOR4 = 0x0004;
inline constexpr UINT ILC_COLOR24 = 0x0018;

class CImageList {
public:
    // Images of cx × cy pixels; the initial count and the growth are accepted and not used.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    bool GetSafeHandle() const { return m_bCreated; }
    int GetImageWidth() const { return m_cx; }
    int GetImageHeight() const { return m_cy; }
    UINT GetFlags() const { return m_flags; }

    // Adds a picture, scaled to the list's size; returns its index, -1 before Create.
    int Add(const QPixmap& picture);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    // The picture of an index, a null pixmap when there is none.
    QPixmap GetImage(int index) const;

private:
    bool m_bCreated = false;
    int m_cx = 0;
    int m_cy = 0;
    UINT m_flags = 0;
    std::vector<QPixmap> m_images;
};
