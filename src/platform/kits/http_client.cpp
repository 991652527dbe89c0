#include "platform/kits/http_client.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

CString toCString(const QString& text)
{
    return CString(text.toUtf8().toStdString());
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare("localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

}  // namespace

CHttpResponse CHttpClient::get(const CString& url) const
{
    CHttpResponse response;
    const QUrl address(QString::fromUtf8(url.GetString()), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != "http" && scheme != "https") || address.host().isEmpty()) {
        response.strError = CString("Not an http or https address: ") + url;
        return response;
    }
    if (!QCoreApplication::instance()) {
        response.strError = "No application event loop to run the request on.";
        return response;
    }

    QNetworkAccessManager manager;
    // A server on this machine is reached directly, whatever proxy is set.
    if (isLoopbackHost(address.host()))
        manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setRawHeader("Accept", "text/plain, */*");

    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    bool bTimedOut = false;
    bool bTooLarge = false;
    const qint64 nMax = static_cast<qint64>(m_nMaxBodyBytes);

    QObject context;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &context, [&] {
        bTimedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &context, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > nMax) {
            bTooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &context, [&](qint64 received, qint64) {
        if (received > nMax) {
            bTooLarge = true;
            reply->abort();
        }
    });
    timer.start(static_cast<int>(m_dwTimeout));
    // The events are handled here until the reply ends (a nested event loop
    // would not run once the application has been asked to quit); the user's
    // input waits meanwhile.
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    response.nStatusCode = status.isValid() ? status.toInt() : 0;
    if (bTimedOut) {
        response.bTimedOut = true;
        response.strError.Format("No answer from %s within %u ms.", url.GetString(), static_cast<unsigned>(m_dwTimeout));
        return response;
    }
    if (bTooLarge) {
        response.strError.Format("The answer from %s is larger than %zu bytes.", url.GetString(), m_nMaxBodyBytes);
        return response;
    }
    if (reply->error() != QNetworkReply::NoError) {
        response.strError = toCString(reply->errorString());
        return response;
    }
    if (response.nStatusCode < 200 || response.nStatusCode > 299) {
        response.strError.Format("The server answered with status %d.", response.nStatusCode);
        return response;
    }
    const QByteArray body = reply->read(nMax + 1);
    if (body.size() > nMax) {
        response.strError.Format("The answer from %s is larger than %zu bytes.", url.GetString(), m_nMaxBodyBytes);
        return response;
    }
    response.strBody = CString(std::string(body.constData(), static_cast<size_t>(body.size())));
    response.bSuccess = true;
    return response;
}
