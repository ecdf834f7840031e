#pragma once

// The update check's request, made by the network module: the only code of
// the program that links Qt Network. Qt Network and what it pulls in
// (Kerberos, proxy discovery...) cost time and memory at every start, so the
// update checker opens the module at its first check.
//
// The module exports one C function:
//
//   UpdateFetch* veltrano_create_fetch();
//
// It returns a new fetch, owned by the caller and deleted through
// UpdateFetch's virtual destructor. It must be called on the GUI thread while
// the application object exists. Program and module come from the same build
// and share Qt, so passing C++ types across is safe; the module stays loaded
// to the end of the process.

#include <QByteArray>
#include <QUrl>
#include <QtGlobal>

#include <functional>

// What a request brought back.
struct FetchResult {
    // The request failed before a whole reply came: the connection, the
    // proxy, a reply that is not HTTP, headers past the cap, or a body that
    // could not be unpacked. `error` is QNetworkReply's code, or
    // kHeadersTooLargeError.
    bool failed = false;
    int error = 0;
    // Otherwise a reply with a status, error pages included: where it came
    // from (after redirects), the status and the unpacked body, cut at the
    // cap.
    QUrl address;
    int httpStatus = 0;
    QString httpReason; // "Not Found"
    QByteArray body;
};

class UpdateFetch {
public:
    using Done = std::function<void(const FetchResult&)>;

    virtual ~UpdateFetch() = default;

    // Starts a GET of `address` through the desktop's proxy, reading at most
    // `maxBodyBytes` of the body after decompression; a full body ends the
    // request with what came. Headers that arrive past kMaxHeaderBytes end
    // it with kHeadersTooLargeError; headers that never end are left to the
    // caller's time limit. A request
    // still in flight is dropped. `done` is called once, from the
    // event loop, unless the request is cancelled first; it may start the
    // next request.
    virtual void get(const QUrl& address, qint64 maxBodyBytes, Done done) = 0;
    // Drops the request in flight: its `done` is never called.
    virtual void cancel() = 0;
};

namespace fetchmodule {

using CreateFetch = UpdateFetch* (*)();

inline constexpr char kCreateFetchSymbol[] = "veltrano_create_fetch";

// The failure reported when the module cannot be opened:
// QNetworkReply::UnknownNetworkError, as for a network that is not there.
inline constexpr int kUnavailableError = 99;

// All the header lines of a reply together. Real servers send a few hundred
// bytes; a reply past this is hostile or broken.
inline constexpr qint64 kMaxHeaderBytes = 64 * 1024;

// The failure reported when a reply's headers pass that cap. Qt has no code
// for it; QNetworkReply's codes stay below 1000.
inline constexpr int kHeadersTooLargeError = 1000;

} // namespace fetchmodule

extern "C" Q_DECL_EXPORT UpdateFetch* veltrano_create_fetch();
