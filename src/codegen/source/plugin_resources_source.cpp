#include "codegen/source/plugin_resources_source.h"

#include "codegen/source/cpp_text.h"
#include "codegen/source/file_names.h"
#include "codegen/source/text_file.h"
#include "platform/number_text.h"
#include "platform/path.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr const char* kDescriptionType = "DATA";
constexpr const char* kDescriptionName = "VKRI.UIDESC";
constexpr const char* kPictureType = "PNG";

fs::path nativePath(const CString& folder, const CString& name)
{
    return fs::path(toNativePath(joinPath(folder, name)).str());
}

// The whole file as bytes; nothing (with the reason) when it is no regular
// file, is too large or cannot be read.
std::optional<std::string> readFileBytes(const fs::path& path, CString& reason)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        reason = fs::exists(path, ec) ? "is no file" : "is not there";
        return std::nullopt;
    }
    const auto size = fs::file_size(path, ec);
    if (ec) {
        reason = "cannot be read";
        return std::nullopt;
    }
    if (size > kMaxEmbeddedFileSize) {
        reason = "is larger than " + formatFixed(static_cast<double>(kMaxEmbeddedFileSize / (1024 * 1024)), 0) + " MB";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        reason = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

std::string lowerCase(std::string text)
{
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

// The paths of the description's bitmaps in document order: every bitmap of
// every "bitmaps" section of every root element.
std::vector<CString> bitmapPaths(const pugi::xml_document& document)
{
    std::vector<CString> paths;
    for (pugi::xml_node root : document.children("vstgui-ui-description"))
        for (pugi::xml_node section : root.children("bitmaps"))
            for (pugi::xml_node bitmap : section.children("bitmap"))
                if (pugi::xml_attribute path = bitmap.attribute("path"))
                    paths.push_back(CString(path.value()));
    return paths;
}

void addPicture(PlugInResourceSet& set, const CString& projectFolder, const CString& name)
{
    const CString quoted = "\"" + name + "\"";
    if (!isPlainFileName(name) || name.Find("..") >= 0) {
        set.leftOut.push_back(quoted + ": not a plain file name in the project folder");
        return;
    }
    for (const PlugInResource& held : set.resources)
        if (held.type == kPictureType && lowerCase(held.name.str()) == lowerCase(name.str()))
            return;
    CString reason;
    for (const CString& folder : {projectFolder, joinPath(projectFolder, kPlugInPicturesFolder)}) {
        const fs::path path = nativePath(folder, name);
        std::error_code ec;
        if (!fs::exists(path, ec))
            continue;
        if (auto bytes = readFileBytes(path, reason)) {
            set.resources.push_back({kPictureType, name, std::move(*bytes)});
            return;
        }
        set.leftOut.push_back(quoted + ": the file " + CString(path.string().c_str()) + " " + reason);
        return;
    }
    set.leftOut.push_back(quoted + ": not in the project folder or its \"" + kPlugInPicturesFolder +
                          "\" folder (the program's own pictures need none)");
}

void appendByteArray(std::string& out, const std::string& name, const std::string& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    out += "const unsigned char " + name + "[] = {";
    // An empty file still needs one element: its size says 0.
    if (bytes.empty())
        out += "0";
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0)
            out += "\n\t";
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out += "0x";
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
        out += ",";
    }
    out += "\n};\n\n";
}

std::string quoted(const CString& text) { return cppStringLiteral(text).str(); }

std::string sizeText(size_t size) { return formatFixed(static_cast<double>(size), 0).str(); }

}  // namespace

PlugInResourceSet collectPlugInResources(const CString& projectFolder)
{
    PlugInResourceSet set;
    CString reason;
    const fs::path descriptionPath = nativePath(projectFolder, kPlugInDescriptionFile);
    std::optional<std::string> description = readFileBytes(descriptionPath, reason);
    if (!description) {
        set.leftOut.push_back(CString("\"") + kPlugInDescriptionFile + "\": the file " +
                              CString(descriptionPath.string().c_str()) + " " + reason +
                              "; the plug-in carries no GUI description");
        return set;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(description->data(), description->size());
    set.resources.push_back({kDescriptionType, kDescriptionName, std::move(*description)});
    if (!parsed) {
        set.leftOut.push_back(CString("\"") + kPlugInDescriptionFile + "\": not well-formed XML (" +
                              parsed.description() + "); carried as it is, its pictures left out");
        return set;
    }
    for (const CString& path : bitmapPaths(document))
        addPicture(set, projectFolder, path);
    return set;
}

CString plugInResourceSourceText(const PlugInResourceSet& set)
{
    std::string out;
    out += "// The plug-in's GUI description (Velkari.uidesc) and the PNG pictures it\n"
           "// names, built into the plug-in: the host asks for them through\n"
           "// getPlugInResource. Velkari writes this file at every code\n"
           "// synchronisation; edits made here are lost.\n";
    if (!set.leftOut.empty()) {
        out += "//\n// Left out:\n";
        for (const CString& line : set.leftOut)
            out += "//   " + cppCommentText(line).str() + "\n";
    }
    out += "#include \"plugin.h\"\n\nnamespace {\n\n";

    for (size_t i = 0; i < set.resources.size(); ++i)
        appendByteArray(out, "kResourceBytes" + std::to_string(i), set.resources[i].bytes);

    out += "struct EmbeddedResource {\n"
           "\tconst char* pType;\n"
           "\tconst char* pName;\n"
           "\tconst unsigned char* pBytes;\n"
           "\tUINT uSize;\n"
           "};\n\n"
           "const EmbeddedResource kResources[] = {\n";
    for (size_t i = 0; i < set.resources.size(); ++i) {
        const PlugInResource& resource = set.resources[i];
        out += "\t{" + quoted(resource.type) + ", " + quoted(resource.name) + ", kResourceBytes" + std::to_string(i) +
               ", " + sizeText(resource.bytes.size()) + "},\n";
    }
    out += "\t{nullptr, nullptr, nullptr, 0},\n};\n\n";

    // The names of each type, one a line, in the order of the table.
    std::vector<std::pair<CString, std::string>> lists;
    for (const PlugInResource& resource : set.resources) {
        auto it = std::find_if(lists.begin(), lists.end(), [&](const auto& list) { return list.first == resource.type; });
        if (it == lists.end())
            it = lists.insert(lists.end(), {resource.type, std::string()});
        it->second += resource.name.str() + "\n";
    }
    out += "struct NameList {\n"
           "\tconst char* pType;\n"
           "\tconst char* pNames;\n"
           "\tUINT uSize;\n"
           "};\n\n"
           "const NameList kNameLists[] = {\n";
    for (const auto& [type, names] : lists)
        out += "\t{" + quoted(type) + ", " + quoted(CString(names)) + ", " + sizeText(names.size()) + "},\n";
    out += "\t{nullptr, nullptr, 0},\n};\n\n";

    out += "// Resource types and names compare without regard to case.\n"
           "bool sameName(const char* pA, const char* pB)\n"
           "{\n"
           "\tfor (;; ++pA, ++pB) {\n"
           "\t\tconst char a = *pA >= 'A' && *pA <= 'Z' ? static_cast<char>(*pA - 'A' + 'a') : *pA;\n"
           "\t\tconst char b = *pB >= 'A' && *pB <= 'Z' ? static_cast<char>(*pB - 'A' + 'a') : *pB;\n"
           "\t\tif (a != b)\n"
           "\t\t\treturn false;\n"
           "\t\tif (!a)\n"
           "\t\t\treturn true;\n"
           "\t}\n"
           "}\n\n"
           "}  // namespace\n\n"
           "extern \"C\" VELKARI_PLUGIN_EXPORT const void* getPlugInResource(const char* pType, const char* pName, "
           "UINT* pSize)\n"
           "{\n"
           "\tif (!pType)\n"
           "\t\treturn nullptr;\n"
           "\tif (!pName) {\n"
           "\t\tfor (const NameList* pList = kNameLists; pList->pType; ++pList)\n"
           "\t\t\tif (sameName(pList->pType, pType)) {\n"
           "\t\t\t\tif (pSize)\n"
           "\t\t\t\t\t*pSize = pList->uSize;\n"
           "\t\t\t\treturn pList->pNames;\n"
           "\t\t\t}\n"
           "\t\treturn nullptr;\n"
           "\t}\n"
           "\tfor (const EmbeddedResource* pResource = kResources; pResource->pType; ++pResource)\n"
           "\t\tif (sameName(pResource->pType, pType) && sameName(pResource->pName, pName)) {\n"
           "\t\t\tif (pSize)\n"
           "\t\t\t\t*pSize = pResource->uSize;\n"
           "\t\t\treturn pResource->pBytes;\n"
           "\t\t}\n"
           "\treturn nullptr;\n"
           "}\n";
    return CString(std::move(out));
}

bool writePlugInResourceSource(const CString& projectFolder, CString* pError)
{
    const CString path = toNativePath(joinPath(projectFolder, kPlugInResourcesSourceFile));
    return writeTextFile(path, plugInResourceSourceText(collectPlugInResources(projectFolder)), pError);
}
