/*
 * Fetches the update page through a network module loaded at run time and turns the reply into an
 * UpdateReply. start cancels any earlier request, resolves the fetch object once, arms a
 * single-shot time limit and issues the get. Either received or the timer then ends the request
 * with pageReceived or failed. The address, time limit and module directories come from
 * process-wide overrides that fall back to build defaults.
 */
#include "update/UpdateChecker.h"

#include "platform/ModuleLoader.h"
#include "update/net/UpdateFetch.h"

#include "BuildSettings.h"

#include <QTimer>

// Keeps the error code this class reports equal to the one the module reports.
static_assert(UpdateChecker::kHeadersTooLargeError == fetchmodule::kHeadersTooLargeError);

namespace {

// Function-local statics are shared by every checker in the process; an empty value means the
// build default is used.
QUrl& addressOverride()
{
    static QUrl address;
    return address;
}

int& timeLimitOverride()
{
    static int milliseconds = 0;
    return milliseconds;
}

QStringList& moduleDirsOverride()
{
    static QStringList dirs;
    return dirs;
}

} // namespace

UpdateChecker::UpdateChecker(QObject* parent) : QObject(parent), m_timeLimit(new QTimer(this))
{
    m_timeLimit->setSingleShot(true);
    // The timeout cancels the fetch before reporting, so the request is counted as ended.
    connect(m_timeLimit, &QTimer::timeout, this, [this] {
        cancel();
        Q_EMIT failed(kTimedOutError);
    });
}

UpdateChecker::~UpdateChecker()
{
    cancel();
}

QUrl UpdateChecker::updateAddress()
{
    const QUrl& address = addressOverride();
    return address.isEmpty() ? QUrl(QString::fromUtf8(buildsettings::kUpdateUrl)) : address;
}

void UpdateChecker::setUpdateAddress(const QUrl& address)
{
    addressOverride() = address;
}

QStringList UpdateChecker::moduleDirs()
{
    const QStringList& dirs = moduleDirsOverride();
    return dirs.isEmpty() ? modules::searchDirs() : dirs;
}

int UpdateChecker::timeLimitMs()
{
    const int milliseconds = timeLimitOverride();
    // Zero or a negative override selects the default; for example, setTimeLimitMs(-5) gives
    // kTimeLimitMs.
    return milliseconds > 0 ? milliseconds : kTimeLimitMs;
}

void UpdateChecker::setTimeLimitMs(int milliseconds)
{
    timeLimitOverride() = milliseconds;
}

void UpdateChecker::setModuleDirs(const QStringList& dirs)
{
    moduleDirsOverride() = dirs;
}

void UpdateChecker::start()
{
    cancel();
    // The module is resolved at most once per checker once it succeeds; a failed resolution is
    // retried on the next start.
    if (!m_fetch) {
        if (auto create = reinterpret_cast<fetchmodule::CreateFetch>(
                modules::resolve(moduleDirs(), QStringLiteral(VELTRANO_NET_MODULE_FILE),
                                 fetchmodule::kCreateFetchSymbol)))
            m_fetch.reset(create());
    }
    if (!m_fetch) {
        // Fails as a missing network would, and as late: from the event loop,
        // after the caller has finished starting.
        QTimer::singleShot(0, this, [this, request = m_request] {
            // cancel raises m_request, so a failure queued for a request that was since cancelled
            // or restarted is dropped.
            if (request == m_request)
                Q_EMIT failed(fetchmodule::kUnavailableError);
        });
        return;
    }
    m_timeLimit->start(timeLimitMs());
    m_fetch->get(updateAddress(), kMaxBodyBytes,
                 [this](const FetchResult& result) { received(result); });
}

void UpdateChecker::cancel()
{
    ++m_request;
    m_timeLimit->stop();
    if (m_fetch)
        m_fetch->cancel();
}

void UpdateChecker::received(const FetchResult& result)
{
    // Stops the timer so it cannot also report a timeout for a request that already has a result.
    m_timeLimit->stop();
    if (result.failed) {
        Q_EMIT failed(result.error);
        return;
    }

    UpdateReply reply;
    reply.address = result.address;
    reply.httpStatus = result.httpStatus;
    reply.httpReason = result.httpReason;
    reply.body = QString::fromUtf8(result.body);
    // An empty body leaves the announcement, hasVersion and current at UpdateReply's defaults.
    if (!reply.body.isEmpty()) {
        reply.announcement = versionfile::read(reply.body);
        reply.hasVersion = versionfile::hasVersion(reply.announcement.version);
        // Any other version is offered, an older one too: a release withdrawn
        // by the maker is offered back.
        reply.current =
            versionfile::isCurrentVersion(reply.announcement.version, buildsettings::kMajor,
                                          buildsettings::kMinor, buildsettings::kBugFix);
    }
    Q_EMIT pageReceived(reply);
}
