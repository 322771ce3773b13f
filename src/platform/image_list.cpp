/*
 * Keeps pictures at the one pixel size that Create fixes: Add stretches a picture of another size
 * to fit, and GetImage finds it again by index.
 */
#include "platform/image_list.h"

BOOL CImageList::Create(int cx, int cy, UINT flags, int /*initial*/, int /*grow*/)
{
    if (m_bCreated || cx <= 0 || cy <= 0)
        return FALSE;
    m_bCreated = true;
    m_cx = cx;
    m_cy = cy;
    m_flags = flags;
    return TRUE;
}

// Assigning a fresh object drops pictures, size and flags together, and lets Create succeed again.
BOOL CImageList::DeleteImageList()
{
    if (!m_bCreated)
        return FALSE;
    *this = CImageList();
    return TRUE;
}

int CImageList::Add(const QPixmap& picture)
{
    if (!m_bCreated)
        return -1;
    const QSize size(m_cx, m_cy);
    m_images.push_back(picture.size() == size
                           ? picture
                           : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return GetImageCount() - 1;
}

QPixmap CImageList::GetImage(int index) const
{
    if (index < 0 || index >= GetImageCount())
        return QPixmap();
    return m_images[index];
}
