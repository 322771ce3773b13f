#pragma once
// The update's HTTP exchanges over QtNetwork, callable from any thread (each call runs its own
// event loop). HTTPS only: any other address is refused before connecting, and certificates and
// host names are always checked against the system's authorities. Nothing is cached and no
// redirect is followed. A thread whose interruption is requested ends its transfer at once, and a
// transfer during which nothing has moved for 30 s ends as broken.

#include "platform/cstring.h"

#include <QList>

#include <functional>

class QSslCertificate;

// Called on the transferring thread with "已下载:%dKB 速度:%1.1fKB/s" and the percentage.
using TransferProgress = std::function<void(const CString& text, int percent)>;

// GET of url into localPath; empty on success, else the reason.
CString DownloadUrlToFile(const char* url, const char* localPath,
                          const TransferProgress& progress = {});
// The longest answer a text request takes, far above any the update server sends: a longer one
// is refused as soon as it is announced or has arrived this far.
inline constexpr int kLongestTextAnswer = 1 << 20;

// The body of a GET, each line followed by CR LF; empty on failure, and then, where refused is
// given, the reason when the answer was refused as too long ("" otherwise).
CString HttpGetText(CString url, CString* refused = nullptr);
CString HttpPostText(CString url, CString body, CString* refused = nullptr);
CString HttpPostBytes(CString url, const char* data, int length, CString* refused = nullptr);
// POST of body whose answer is written to localPath; empty on success, else the reason.
CString PostFormToFile(CString url, CString localPath, CString body,
                       const TransferProgress& progress = {});

// Tests serve the transfers locally under a certificate of their own authority, trusted in
// addition to the system's.
void TrustCertificatesForTests(const QList<QSslCertificate>& authorities);
// Tests wait less for a server that has gone silent; 0 restores the 30 s.
void LimitSilenceForTests(int milliseconds);
