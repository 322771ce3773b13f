/*
 * Translates paths between the GBK backslash form and UTF-8 with '/', and builds the file
 * operations on std::filesystem. An operation first turns its CString into a Linux path, through
 * LinuxPath or, for a listing, ToQtPath; paths and names going back pass through FromLinuxPath or
 * FromQString. The filesystem calls that touch the disk take an error_code, so a disk failure
 * comes back as FALSE, an empty list or the path as given and not as an exception. Nothing is
 * remembered between calls.
 */
#include "platform/file_paths.h"

#include "platform/codepage.h"
#include "platform/file_name_text.h"
#include "platform/safe_file_save.h"

#include <QString>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path LinuxPath(const CString& path)
{
    return fs::path(ToLinuxPath(path));
}

// '*' any run of characters, '?' one character; ASCII letters compare without case.
bool WildcardMatch(const QString& pattern, const QString& name)
{
    const auto same = [](QChar a, QChar b) {
        if (a.unicode() < 0x80 && b.unicode() < 0x80)
            return a.toLower() == b.toLower();
        return a == b;
    };
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            // The star first stands for nothing; starN marks where the text after it was tried.
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || same(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, which match nothing.
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

std::string ToLinuxPath(const CString& path)
{
    // Converted first: in GBK a trail byte can be 0x5C, in UTF-8 only a real backslash is.
    std::string native = GbkToUtf8(path.str());
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

QString ToQtPath(const CString& path)
{
    return QString::fromStdString(ToLinuxPath(path));
}

CString FromLinuxPath(std::string_view utf8Path)
{
    std::string system(utf8Path);
    // Replacing bytes is sound here because UTF-8 uses 0x2F for '/' alone. A backslash already in
    // the name passes through and reads as a separator afterwards, which is why callers ask
    // HasSystemForm first.
    std::replace(system.begin(), system.end(), '/', '\\');
    return CString(Utf8ToGbk(system));
}

CString FromQtPath(const QString& path)
{
    return FromLinuxPath(path.toStdString());
}

bool HasSystemForm(const QString& path)
{
    return !path.contains(u'\\');
}

CString NoSystemFormMessage(const QString& path)
{
    return "“" + FromQString(path) +
           "”含有字符“\\”，本软件无法读写名称中含有“\\”的文件或文件夹。\n请改名后再试。";
}

int LinuxNameBytes(const CString& name)
{
    return static_cast<int>(GbkToUtf8(name.str()).size());
}

CString CutToLinuxNameBytes(const CString& name, int bytes)
{
    const std::string native = GbkToUtf8(name.str());
    if (native.size() <= static_cast<size_t>(bytes))
        return name;
    size_t cut = static_cast<size_t>(std::max(bytes, 0));
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to a lead byte. "线路"
    // takes 6 bytes; with room for 4, native[4] continues the second character and the cut falls
    // to 3, leaving "线". The early return above ensures that native[cut] exists.
    while (cut > 0 && (static_cast<unsigned char>(native[cut]) & 0xC0) == 0x80)
        --cut;
    return CString(Utf8ToGbk(native.substr(0, cut)));
}

CString DisplayPath(const CString& path)
{
    std::string shown = path.str();
    // Works on the GBK bytes, so a lead byte takes its trail byte with it; otherwise a trail byte
    // of 0x5C would turn into '/' and spoil the character.
    for (size_t i = 0; i < shown.size(); ++i) {
        if (IsGbkLeadByte(static_cast<unsigned char>(shown[i])))
            ++i;
        else if (shown[i] == '\\')
            shown[i] = '/';
    }
    return CString(shown);
}

CString PathInFolder(const CString& folder, const CString& name)
{
    if (!IsPlainFileName(name))
        return CString();
    // The folder's last character, stepping over double-byte ones: a trail byte may be 0x5C.
    bool separatorLast = false;
    for (int i = 0; i < folder.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(folder[i]);
        separatorLast = c == '\\' || c == '/';
        if (IsGbkLeadByte(c))
            ++i;
    }
    // An empty folder gives the bare name, which is then relative to the working folder.
    return folder.IsEmpty() || separatorLast ? folder + name : folder + "\\" + name;
}

CString FullPath(const CString& path)
{
    std::error_code ec;
    fs::path full = fs::absolute(LinuxPath(path), ec);
    if (ec)
        full = LinuxPath(path);
    // The normalising is done on the text alone: "a/../b" becomes "b" without asking the disk, so
    // symbolic links are not followed.
    return FromLinuxPath(full.lexically_normal().string());
}

BOOL PathFileExists(const CString& path)
{
    std::error_code ec;
    // exists follows symbolic links, so a link whose target is gone counts as absent.
    return !path.IsEmpty() && fs::exists(LinuxPath(path), ec);
}

BOOL FolderExists(const CString& path)
{
    std::error_code ec;
    return !path.IsEmpty() && fs::is_directory(LinuxPath(path), ec);
}

BOOL CreateFolder(const CString& path)
{
    if (path.IsEmpty())
        return FALSE;
    std::error_code ec;
    fs::path folder = LinuxPath(path);
    // "a/b/" has an empty last component; without dropping it, the walk below would list the same
    // folder twice, as "a/b/" and "a/b".
    if (folder.has_parent_path() && !folder.has_filename())
        folder = folder.parent_path();
    std::vector<fs::path> made;
    // The missing folders must be collected before create_directories runs, since afterwards none
    // is missing. The walk goes upwards from the deepest one, ends at the first that exists or at
    // the empty parent of a relative path, and breaks at the root, which is its own parent.
    for (fs::path step = folder; !step.empty() && !fs::exists(step, ec); step = step.parent_path()) {
        made.push_back(step);
        if (step == step.parent_path())
            break;
    }
    fs::create_directories(folder, ec);
    // The result is judged by what is on the disk, so a folder that was there already succeeds and
    // a file in its place fails.
    if (!fs::is_directory(folder, ec))
        return FALSE;
    // A folder made for saves must outlive a power cut as the files saved in it do.
    BOOL flushed = TRUE;
    // A failed flush does not stop the loop; the remaining folders still get theirs.
    for (const fs::path& step : made)
        if (!FlushFolderEntry(FromLinuxPath(step.string())))
            flushed = FALSE;
    return flushed;
}

BOOL DeleteFile(const CString& path)
{
    std::error_code ec;
    const fs::path file = LinuxPath(path);
    // symlink_status looks at the link itself, so a link to a folder is removed as a link and its
    // target stays.
    if (path.IsEmpty() || fs::is_directory(fs::symlink_status(file, ec)))
        return FALSE;
    // remove returns false without an error when there was nothing to remove, so a missing file
    // gives FALSE.
    return fs::remove(file, ec) && !ec;
}

BOOL CopyFile(const CString& source, const CString& target, BOOL failIfExists)
{
    std::error_code ec;
    const fs::path from = LinuxPath(source);
    if (!fs::is_regular_file(from, ec))
        return FALSE;
    const auto options =
        failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    // Without overwrite_existing, copy_file itself reports an existing target as an error.
    return fs::copy_file(from, LinuxPath(target), options, ec) && !ec;
}

BOOL MoveFile(const CString& source, const CString& target)
{
    std::error_code ec;
    const fs::path from = LinuxPath(source);
    const fs::path to = LinuxPath(target);
    // The target is checked beforehand because a rename on Linux silently replaces an existing
    // file. Links are not followed, so even a dangling link at the target blocks the move.
    if (!fs::exists(fs::symlink_status(from, ec)) || fs::exists(fs::symlink_status(to, ec)))
        return FALSE;
    fs::rename(from, to, ec);
    // A separate error code for the type check keeps the rename's own error in ec, which the last
    // return needs: a folder bound for another file system ends there with FALSE.
    std::error_code kind;
    if (ec == std::errc::cross_device_link && fs::is_regular_file(from, kind)) {
        // Another file system: a file moves as a copy followed by the removal of the original.
        ec.clear();
        if (!fs::copy_file(from, to, fs::copy_options::none, ec) || ec)
            return FALSE;
        fs::remove(from, ec);
        return TRUE;
    }
    return !ec;
}

BOOL IsFileReadOnly(const CString& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(LinuxPath(path), ec);
    // A missing file or one whose status can't be read counts as writable.
    if (ec || !fs::exists(status))
        return FALSE;
    return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

BOOL SetFileReadOnly(const CString& path, BOOL readOnly)
{
    std::error_code ec;
    const fs::path file = LinuxPath(path);
    // The two directions are not mirror images: setting takes write permission from everyone,
    // clearing gives it back to the owner alone. Mode 0666 becomes 0444 and then 0644.
    if (readOnly)
        fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove, ec);
    else
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
    return !ec;
}

CStringArray FindFiles(const CString& pattern)
{
    const QString native = ToQtPath(pattern);
    const qsizetype slash = native.lastIndexOf(u'/');
    // A pattern without a folder searches the working folder. A slash at index 0 needs its own
    // case, as left(0) would give an empty folder instead of the root.
    const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/")
                                                                         : native.left(slash);
    const QString namePattern = native.mid(slash + 1);

    std::vector<QString> names;
    std::error_code ec;
    // A folder that can't be opened sets ec and the list stays empty; an error midway ends the
    // loop and keeps the names found so far.
    for (fs::directory_iterator it(fs::path(folder.toStdString()), ec), last; !ec && it != last;
         it.increment(ec)) {
        const QString name = QString::fromStdString(it->path().filename().string());
        // A name with no system form would be joined to its folder as another file's.
        if (HasSystemForm(name) && WildcardMatch(namePattern, name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int byCase = a.compare(b, Qt::CaseInsensitive);
        // Linux can hold "A.kvf" and "a.kvf" side by side. The exact comparison decides such ties,
        // here "A.kvf" first, as std::sort promises no order for equal elements.
        return byCase != 0 ? byCase < 0 : a < b;
    });

    CStringArray result;
    for (const QString& name : names)
        result.Add(FromQString(name));
    return result;
}
