// CHttpClient: the HTTP client kit. One GET request for a URL, waited for
// on the calling thread with a bound, giving a success flag, the status code,
// the body as text and an error text. Only "http" and "https" addresses are
// fetched; a body larger than the limit is refused rather than read whole.
//
// The request runs on the application's event loop while the caller waits
// (user input is held back meanwhile), so it is made on the UI thread.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

#include <cstddef>

struct CHttpResponse {
    // The transfer succeeded: the server answered with a 2xx status and the
    // whole body arrived within the bounds.
    bool bSuccess = false;
    // The HTTP status code (0 when no answer came).
    int nStatusCode = 0;
    // No answer within the time-out.
    bool bTimedOut = false;
    // The body as UTF-8 text (empty unless bSuccess).
    CString strBody;
    // What went wrong, for a person to read (empty on success).
    CString strError;
};

class CHttpClient {
public:
    static constexpr DWORD kDefaultTimeout = 10000;           // milliseconds
    static constexpr std::size_t kDefaultMaxBodyBytes = 65536;

    CHttpClient() = default;

    // The longest wait for the whole answer.
    void setTimeout(DWORD dwMilliseconds) { m_dwTimeout = dwMilliseconds; }
    DWORD getTimeout() const { return m_dwTimeout; }
    // The largest body taken.
    void setMaxBodyBytes(std::size_t nBytes) { m_nMaxBodyBytes = nBytes; }
    std::size_t getMaxBodyBytes() const { return m_nMaxBodyBytes; }

    // Fetches the URL.
    CHttpResponse get(const CString& url) const;

private:
    DWORD m_dwTimeout = kDefaultTimeout;
    std::size_t m_nMaxBodyBytes = kDefaultMaxBodyBytes;
};
