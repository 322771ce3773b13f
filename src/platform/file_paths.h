#pragma once
// Paths between the system and Linux. The system keeps paths as GBK text with backslashes between
// folders, the form its path code (cutting at the last backslash, appending "\\name") is written
// for; a '/' is accepted as a separator as well. Linux and Qt get UTF-8 or QString paths with '/'.
// Names cross both ways in one form, FromQString's, so every character reaches the disk
// and comes back; only a Linux name holding a backslash has no system form (HasSystemForm).

#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"

#include <QString>
#include <string>
#include <string_view>

std::string ToLinuxPath(const CString& path);
// Also the text a widget shows a path in (DisplayPath's); FromQtPath reads a path shown or typed
// so back in the system's form.
QString ToQtPath(const CString& path);
CString FromLinuxPath(std::string_view utf8Path);
CString FromQtPath(const QString& path);

// FALSE for a Linux path holding a backslash: its system form would take it for a separator and
// reach another file. Such a path, chosen or given, is refused with NoSystemFormMessage.
bool HasSystemForm(const QString& path);
CString NoSystemFormMessage(const QString& path);

// The bytes a file or folder name may take on Linux, in its UTF-8 form.
inline constexpr int kFileNameBytes = 255;
// The bytes name takes on the disk.
int LinuxNameBytes(const CString& name);
// The longest start of name that takes at most bytes bytes on the disk, cut between characters.
CString CutToLinuxNameBytes(const CString& name, int bytes);

// The path as the user reads it wherever one is shown (a message, a list, a field, a title):
// folders separated by '/', the path on the disk.
CString DisplayPath(const CString& path);

// The file name in folder (with or without its closing separator); empty when name is no plain file
// name (IsPlainFileName), so that a name a file or a colleague gave never leads out of the folder.
CString PathInFolder(const CString& folder, const CString& name);

// The path made absolute against the working folder, "." and ".." resolved, in the system's form.
CString FullPath(const CString& path);

// TRUE when the path names anything: a file or a folder.
BOOL PathFileExists(const CString& path);
BOOL FolderExists(const CString& path);
// Creates the folder with every missing parent, each new one put on the disk in its parent; TRUE
// when the folder exists afterwards and every new name is on the disk.
BOOL CreateFolder(const CString& path);
// Removes a file (never a folder).
BOOL DeleteFile(const CString& path);
// Copies a file over an existing one unless failIfExists; the copy keeps the source's permissions.
BOOL CopyFile(const CString& source, const CString& target, BOOL failIfExists);
// Renames or moves a file or folder (a file also to another file system); fails when the target
// exists.
BOOL MoveFile(const CString& source, const CString& target);

// The read-only attribute is the absence of the owner's write permission.
BOOL IsFileReadOnly(const CString& path);
BOOL SetFileReadOnly(const CString& path, BOOL readOnly);

// Names (without folder) of the files and folders matching a pattern such as "D:\\项目\\*.kvf":
// '*' and '?' in the last component, ASCII letters matched without regard to case; "." and ".."
// are never listed, nor names with no system form. Sorted by name, letter case ignored, so that
// listings do not depend on the disk.
CStringArray FindFiles(const CString& pattern);
