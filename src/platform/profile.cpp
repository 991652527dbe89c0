#include "profile.h"

#include "data_folder.h"
#include "path.h"

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstring>
#include <memory>

namespace {

QString qs(const char* s)
{
    return QString::fromUtf8(s ? s : "");
}

QString keyOf(const char* section, const char* entry)
{
    return qs(section) + QLatin1Char('/') + qs(entry);
}

std::unique_ptr<QSettings> open(const CString& file, bool forWriting)
{
    if (forWriting)
        QDir().mkpath(QString::fromUtf8(pathFolder(file).GetString()));
    return std::make_unique<QSettings>(QString::fromUtf8(file.GetString()), QSettings::IniFormat);
}

BOOL finish(QSettings& settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError ? TRUE : FALSE;
}

}  // namespace

void CProfile::SetRegistryKey(const char* lpszRegistryKey)
{
    if (lpszRegistryKey && *lpszRegistryKey)
        m_strRegistryKey = lpszRegistryKey;
}

CString CProfile::GetProfileFilePath() const
{
    // The key names a file: keep it one path component.
    CString key = m_strRegistryKey;
    key.Replace('/', '_');
    key.Replace('\\', '_');
    if (key == "." || key == "..")
        key = "Velkari";
    return joinPath(joinPath(getUserConfigRoot(), key), key + ".conf");
}

UINT CProfile::GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault) const
{
    auto settings = open(GetProfileFilePath(), false);
    const QVariant value = settings->value(keyOf(lpszSection, lpszEntry));
    if (!value.isValid())
        return static_cast<UINT>(nDefault);
    bool ok = false;
    const int n = value.toString().trimmed().toInt(&ok);
    return static_cast<UINT>(ok ? n : nDefault);
}

BOOL CProfile::WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue)
{
    auto settings = open(GetProfileFilePath(), true);
    settings->setValue(keyOf(lpszSection, lpszEntry), QString::number(nValue));
    return finish(*settings);
}

CString CProfile::GetProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszDefault) const
{
    auto settings = open(GetProfileFilePath(), false);
    const QVariant value = settings->value(keyOf(lpszSection, lpszEntry));
    if (!value.isValid())
        return CString(lpszDefault);
    return CString(value.toString().toUtf8().toStdString());
}

BOOL CProfile::WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue)
{
    auto settings = open(GetProfileFilePath(), true);
    if (!lpszEntry)
        settings->remove(qs(lpszSection));
    else if (!lpszValue)
        settings->remove(keyOf(lpszSection, lpszEntry));
    else
        settings->setValue(keyOf(lpszSection, lpszEntry), qs(lpszValue));
    return finish(*settings);
}

BOOL CProfile::GetProfileBinary(const char* lpszSection, const char* lpszEntry, BYTE** ppData, UINT* pBytes) const
{
    if (ppData)
        *ppData = nullptr;
    if (pBytes)
        *pBytes = 0;
    if (!ppData || !pBytes)
        return FALSE;
    auto settings = open(GetProfileFilePath(), false);
    const QVariant value = settings->value(keyOf(lpszSection, lpszEntry));
    if (!value.isValid())
        return FALSE;
    const QByteArray bytes = value.toByteArray();
    *pBytes = static_cast<UINT>(bytes.size());
    *ppData = new BYTE[bytes.isEmpty() ? 1 : bytes.size()];
    if (!bytes.isEmpty())
        std::memcpy(*ppData, bytes.constData(), static_cast<size_t>(bytes.size()));
    return TRUE;
}

BOOL CProfile::WriteProfileBinary(const char* lpszSection, const char* lpszEntry, const BYTE* pData, UINT nBytes)
{
    auto settings = open(GetProfileFilePath(), true);
    settings->setValue(keyOf(lpszSection, lpszEntry),
                       QByteArray(reinterpret_cast<const char*>(pData), pData ? static_cast<qsizetype>(nBytes) : 0));
    return finish(*settings);
}
