#include "codegen/source/file_support.h"

#include "platform/data_folder.h"
#include "platform/folder.h"
#include "platform/prompt.h"
#include "platform/text_encoding.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {
const char* const kAlertTail = "\n\n Can not continue with operation. Please alert Jon Vexdor.";
} // namespace

CString getFileNamePart(const CString& path)
{
    const std::string& s = path.str();
    size_t cut = s.find_last_of("/\\");
    return cut == std::string::npos ? path : CString(s.substr(cut + 1));
}

bool hasIncludeLine(const CString& text, const CString& fileName)
{
    CString line = CString("#include \"") + fileName + "\"";
    return text.Find(line, 1) >= 1;
}

bool copyFolderRecursive(const CString& source, const CString& destination)
{
    std::error_code ec;
    fs::directory_iterator it(fs::path(source.str()), ec);
    if (ec)
        return false;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            return false;
        const fs::directory_entry& entry = *it;
        fs::path target = fs::path(destination.str()) / entry.path().filename();
        std::error_code e2;
        if (entry.is_directory(e2)) {
            fs::create_directory(target, e2);
            if (e2 && !fs::is_directory(target))
                return false;
            if (!copyFolderRecursive(entry.path().string(), target.string()))
                return false;
        } else {
            // A file that cannot be copied is passed over. The copy is renamed
            // into place: a link of that name is replaced, never written through.
            CopyFile(entry.path().string().c_str(), target.string().c_str(), FALSE);
        }
    }
    return true;
}

CString getStockObjectsFolder()
{
    CString folder = getVelkariDataFolder();
    folder += "/StockObjects";
    return folder;
}

std::uint32_t packBytesToUInt32(int a, int b, int c, int d)
{
    return (static_cast<std::uint32_t>(a & 0xFF) << 24) | (static_cast<std::uint32_t>(b & 0xFF) << 16)
           | (static_cast<std::uint32_t>(c & 0xFF) << 8) | static_cast<std::uint32_t>(d & 0xFF);
}

CString getModulePath()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? CString() : CString(exe.string());
}

bool verifyCriticalStringFound(int position, const CString& critical, const CString& fileName)
{
    if (position >= 0)
        return true;
    CString message = CString("Failed to find critical string ") + critical;
    if (!fileName.IsEmpty())
        message += CString(" in the file: ") + fileName;
    message += kAlertTail;
    AfxMessageBox(message);
    return false;
}

bool verifyFileStringNotEmpty(const CString& text, const CString& fileName)
{
    if (!text.IsEmpty())
        return true;
    AfxMessageBox(CString("Empty file string found in: ") + fileName + kAlertTail);
    return false;
}

CString popFirstLine(CString& text)
{
    int nl = text.Find('\n');
    if (nl < 0)
        return CString();
    CString line = text.Left(nl);
    text = text.Mid(nl + 1);
    line.Trim();
    return line;
}

bool readTextFileWithRetry(const CString& path, CString& text, bool retry, int retries, bool doNotCreate, int pauseMs)
{
    text.Empty();
    std::error_code ec;
    fs::path file(path.str());
    if (!fs::exists(file, ec)) {
        if (!doNotCreate)
            std::ofstream(file, std::ios::binary);
        return true;
    }
    std::ifstream in(file, std::ios::binary);
    for (int attempt = 0; !in.is_open() && retry && attempt < retries; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        in.open(file, std::ios::binary);
    }
    if (!in.is_open())
        return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
        bytes = utf16BytesToUtf8(bytes, false, 2);
    else if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE
             && static_cast<unsigned char>(bytes[1]) == 0xFF)
        bytes = utf16BytesToUtf8(bytes, true, 2);
    else if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    std::istringstream lines(bytes);
    std::string line;
    std::string result;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        result += line;
        result += '\n';
    }
    text = CString(std::move(result));
    return true;
}
