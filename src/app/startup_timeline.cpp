#include "app/startup_timeline.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

std::vector<std::pair<std::string, int64_t>>& noted()
{
    static std::vector<std::pair<std::string, int64_t>> marks;
    return marks;
}

}  // namespace

std::string& CStartupTimeline::logPath()
{
    static std::string path = [] {
        const char* value = std::getenv(kLogVariable);
        return std::string(value ? value : "");
    }();
    return path;
}

int64_t CStartupTimeline::nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void CStartupTimeline::mark(const char* phase)
{
    if (logPath().empty())
        return;
    for (const auto& m : noted())
        if (m.first == phase)
            return;
    noted().emplace_back(phase, nowNs());
}

void CStartupTimeline::finish()
{
    if (logPath().empty())
        return;
    mark(kReady);
    const std::string temporary = logPath() + ".part";
    FILE* f = std::fopen(temporary.c_str(), "w");
    if (!f)
        return;
    for (const auto& [phase, ns] : noted())
        std::fprintf(f, "%s\t%lld\n", phase.c_str(), static_cast<long long>(ns));
    const bool written = std::fclose(f) == 0;
    if (written)
        std::rename(temporary.c_str(), logPath().c_str());
    else
        std::remove(temporary.c_str());
}

const std::vector<std::pair<std::string, int64_t>>& CStartupTimeline::marks() { return noted(); }

void CStartupTimeline::reset() { noted().clear(); }
