#include "atspi_test_session.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace velkari::test {

AtspiTestSession::~AtspiTestSession() { stop(); }

bool AtspiTestSession::start()
{
    stop();
    m_error.clear();
    std::string folder = (std::filesystem::temp_directory_path() / "velkari-a11y-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        m_error = std::string("mkdtemp: ") + std::strerror(errno);
        return false;
    }
    m_folder = folder;
    const std::filesystem::path home = m_folder / "home";
    for (const char* sub : {".cache", ".config", ".local/share"})
        std::filesystem::create_directories(home / sub);

    if (!m_xvfb.start()) {
        m_error = "the display: " + m_xvfb.error();
        stop();
        return false;
    }
    // Nothing of the user's home is read or written by the session's
    // programs.
    if (!m_bus.start(displayName(), {
                                        "HOME=" + home.string(),
                                        "XDG_CACHE_HOME=" + (home / ".cache").string(),
                                        "XDG_CONFIG_HOME=" + (home / ".config").string(),
                                        "XDG_DATA_HOME=" + (home / ".local" / "share").string(),
                                        "GSETTINGS_BACKEND=memory",
                                    })) {
        m_error = "the bus: " + m_bus.error();
        stop();
        return false;
    }
    return true;
}

void AtspiTestSession::stop()
{
    m_bus.stop();
    m_xvfb.stop();
    if (!m_folder.empty()) {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
        m_folder.clear();
    }
}

}  // namespace velkari::test
