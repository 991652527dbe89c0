#include "test_fonts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velkari::test {
namespace {

// The metric-compatible fonts the program maps the Windows families to
// (Debian "fonts-liberation2") and the general fonts Debian's
// "fonts-dejavu-core" holds, for characters those lack.
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/liberation2";
constexpr const char* kFallbackFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",  "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",     "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
};

std::string escapeXml(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> projectFontFiles()
{
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(kFontFolder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Liberation", 0) == 0 && entry.path().extension() == ".ttf")
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    for (const char* f : kFallbackFiles)
        if (fs::exists(f, ec))
            files.emplace_back(f);
    return files;
}

std::string useProjectFontConfig()
{
    const fs::path root = fs::temp_directory_path() / ("velkari-fonts-" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(root / "fonts", ec);
    fs::create_directories(root / "cache", ec);
    if (ec)
        return {};
    bool metricFonts = false;
    for (const std::string& file : projectFontFiles()) {
        fs::create_symlink(file, root / "fonts" / fs::path(file).filename(), ec);
        if (file.find("/Liberation") != std::string::npos)
            metricFonts = true;
    }
    if (!metricFonts)
        std::fprintf(stderr, "warning: the Liberation fonts (fonts-liberation2) are missing: run "
                             "scripts/install-deps.sh; text is measured in the fallback fonts\n");
    const fs::path file = root / "fonts.conf";
    std::ofstream out(file, std::ios::trunc);
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
        << "  <dir>" << escapeXml((root / "fonts").string()) << "</dir>\n"
        << "  <cachedir>" << escapeXml((root / "cache").string()) << "</cachedir>\n";
    // The generic families, and sans-serif for a request without one.
    const char* generic[][3] = {{"sans-serif", "Liberation Sans", "DejaVu Sans"},
                                {"serif", "Liberation Serif", "DejaVu Serif"},
                                {"monospace", "Liberation Mono", "DejaVu Sans Mono"}};
    for (const auto& g : generic)
        out << "  <alias binding=\"same\"><family>" << g[0] << "</family><prefer><family>" << g[1]
            << "</family><family>" << g[2] << "</family></prefer></alias>\n";
    out << "  <match target=\"pattern\">\n";
    for (const auto& g : generic)
        out << "    <test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>" << g[0] << "</string></test>\n";
    out << "    <edit name=\"family\" mode=\"append_last\"><string>sans-serif</string></edit>\n  </match>\n";
    // One way of rendering, whatever the machine's own configuration says.
    out << "  <match target=\"font\">\n"
        << "    <edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>\n"
        << "    <edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>\n"
        << "    <edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>\n"
        << "    <edit name=\"autohint\" mode=\"assign\"><bool>false</bool></edit>\n"
        << "    <edit name=\"rgba\" mode=\"assign\"><const>none</const></edit>\n"
        << "    <edit name=\"embeddedbitmap\" mode=\"assign\"><bool>false</bool></edit>\n"
        << "  </match>\n</fontconfig>\n";
    out.close();
    if (!out)
        return {};
    // The folder goes when the program ends.
    static const struct Remover {
        fs::path folder;
        ~Remover()
        {
            if (!folder.empty()) {
                std::error_code e;
                fs::remove_all(folder, e);
            }
        }
    } remover{root};
    setenv("FONTCONFIG_FILE", file.c_str(), 1);
    unsetenv("FONTCONFIG_PATH");
    unsetenv("FONTCONFIG_SYSROOT");
    return file.string();
}

}  // namespace velkari::test
