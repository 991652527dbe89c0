#include "registry.h"

#include "last_error.h"
#include "path.h"
#include "profile.h"

#include <QDir>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr std::uint32_t kKeyMagic = 0x5245474Bu;

struct RegistryKey {
    std::uint32_t magic = kKeyMagic;
    QString group;  // "HKEY_LOCAL_MACHINE/Software/..."
};

const char* rootName(HKEY root)
{
    if (root == HKEY_CLASSES_ROOT)
        return "HKEY_CLASSES_ROOT";
    if (root == HKEY_CURRENT_USER)
        return "HKEY_CURRENT_USER";
    if (root == HKEY_LOCAL_MACHINE)
        return "HKEY_LOCAL_MACHINE";
    return nullptr;
}

// The group of a key: a predefined root or an open key.
bool groupOf(HKEY key, QString& group)
{
    if (const char* name = rootName(key)) {
        group = QString::fromLatin1(name);
        return true;
    }
    const auto* open = reinterpret_cast<const RegistryKey*>(key);
    if (!open || open->magic != kKeyMagic)
        return false;
    group = open->group;
    return true;
}

QString subGroup(const QString& group, LPCTSTR lpSubKey)
{
    QString result = group;
    for (const QString& part : QString::fromUtf8(lpSubKey ? lpSubKey : "").split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        result += QLatin1Char('/') + QString(part).replace(QLatin1Char('/'), QLatin1Char('_'));
    return result;
}

QString valueKey(const QString& group, LPCTSTR lpValueName)
{
    const QString name = (lpValueName && *lpValueName) ? QString::fromUtf8(lpValueName) : QStringLiteral("(Default)");
    return group + QLatin1Char('/') + QString(name).replace(QLatin1Char('/'), QLatin1Char('_'));
}

std::unique_ptr<QSettings> openStore(bool forWriting)
{
    const CString file = CProfile().GetProfileFilePath();
    if (forWriting)
        QDir().mkpath(QString::fromUtf8(pathFolder(file).GetString()));
    return std::make_unique<QSettings>(QString::fromUtf8(file.GetString()), QSettings::IniFormat);
}

HKEY newKey(const QString& group)
{
    auto* key = new RegistryKey;
    key->group = group;
    return reinterpret_cast<HKEY>(key);
}

}  // namespace

LONG RegOpenKeyEx(HKEY hKey, LPCTSTR lpSubKey, DWORD, DWORD, PHKEY phkResult)
{
    QString group;
    if (!phkResult || !groupOf(hKey, group))
        return ERROR_INVALID_HANDLE;
    *phkResult = nullptr;
    const QString path = subGroup(group, lpSubKey);
    auto store = openStore(false);
    store->beginGroup(path);
    const bool exists = !store->childKeys().isEmpty() || !store->childGroups().isEmpty();
    store->endGroup();
    if (!exists)
        return ERROR_FILE_NOT_FOUND;
    *phkResult = newKey(path);
    return ERROR_SUCCESS;
}

LONG RegCreateKey(HKEY hKey, LPCTSTR lpSubKey, PHKEY phkResult)
{
    QString group;
    if (!phkResult || !groupOf(hKey, group))
        return ERROR_INVALID_HANDLE;
    *phkResult = newKey(subGroup(group, lpSubKey));
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY hKey, LPCTSTR lpValueName, DWORD*, DWORD* lpType, BYTE* lpData, DWORD* lpcbData)
{
    QString group;
    if (!groupOf(hKey, group))
        return ERROR_INVALID_HANDLE;
    const QVariant value = openStore(false)->value(valueKey(group, lpValueName));
    if (!value.isValid())
        return ERROR_FILE_NOT_FOUND;
    const std::string text = value.toString().toUtf8().toStdString();
    const auto needed = static_cast<DWORD>(text.size() + 1);
    if (lpType)
        *lpType = REG_SZ;
    if (!lpcbData)
        return lpData ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    const DWORD available = *lpcbData;
    *lpcbData = needed;
    if (!lpData)
        return ERROR_SUCCESS;
    if (available < needed)
        return ERROR_MORE_DATA;
    std::memcpy(lpData, text.c_str(), needed);
    return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY hKey, LPCTSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData)
{
    QString group;
    if (!groupOf(hKey, group) || rootName(hKey))
        return ERROR_INVALID_HANDLE;
    if (dwType != REG_SZ)
        return ERROR_INVALID_PARAMETER;
    std::string text(reinterpret_cast<const char*>(lpData ? lpData : reinterpret_cast<const BYTE*>("")), lpData ? cbData : 0);
    const auto nul = text.find('\0');
    if (nul != std::string::npos)
        text.resize(nul);
    auto store = openStore(true);
    store->setValue(valueKey(group, lpValueName), QString::fromUtf8(text.c_str()));
    store->sync();
    return store->status() == QSettings::NoError ? static_cast<LONG>(ERROR_SUCCESS) : static_cast<LONG>(ERROR_WRITE_FAULT);
}

LONG RegDeleteValue(HKEY hKey, LPCTSTR lpValueName)
{
    QString group;
    if (!groupOf(hKey, group) || rootName(hKey))
        return ERROR_INVALID_HANDLE;
    auto store = openStore(true);
    const QString key = valueKey(group, lpValueName);
    if (!store->contains(key))
        return ERROR_FILE_NOT_FOUND;
    store->remove(key);
    store->sync();
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY hKey)
{
    if (rootName(hKey))
        return ERROR_SUCCESS;
    auto* key = reinterpret_cast<RegistryKey*>(hKey);
    if (!key || key->magic != kKeyMagic)
        return ERROR_INVALID_HANDLE;
    key->magic = 0;
    delete key;
    return ERROR_SUCCESS;
}
