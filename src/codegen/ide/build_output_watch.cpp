#include "codegen/ide/build_output_watch.h"

#include "platform/process.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <map>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

void CBuildOutputWatch::start(const CString& libraryFile, const CString& objectFolder, DWORD nowMs,
                              DWORD builderProcess, const CString& sourceFolder)
{
    m_dwBuilder = builderProcess;
    m_startChildren = builderProcess ? GetChildProcessIds(builderProcess) : std::vector<DWORD>();
    m_seenCompilers.clear();
    m_sLastObject.Empty();
    m_bBuilderBusy = false;
    m_bStarted = false;
    m_sLibrary = libraryFile;
    m_sObjects = objectFolder;
    m_libraryTime = libraryTime(m_bLibraryExisted);
    m_newestObject = newestObject();
    m_newestObjectAtStart = m_newestObject;
    m_dwStart = nowMs;
    m_dwLastChange = nowMs;
    m_dwElapsed = 0;
    m_bLibrarySeen = false;
    m_bUpToDate = !sourceFolder.IsEmpty() && libraryNewerThanSources(sourceFolder);
    m_bActive = true;
}

bool CBuildOutputWatch::libraryNewerThanSources(const CString& sourceFolder) const
{
    using std::chrono::floor;
    using std::chrono::seconds;
    bool exists = false;
    const Time library = libraryTime(exists);
    if (!exists)
        return false;
    const auto librarySecond = floor<seconds>(library.time_since_epoch());
    bool older = true;
    const bool listed = forEachSourceTime(sourceFolder, [&](Time time) {
        older = older && floor<seconds>(time.time_since_epoch()) < librarySecond;
    });
    return listed && older;
}

bool CBuildOutputWatch::forEachSourceTime(const CString& sourceFolder, const std::function<void(Time)>& action)
{
    std::error_code error;
    for (fs::directory_iterator it(fs::path(sourceFolder.str()), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || !isSourceFile(it->path()))
            continue;
        const Time time = it->last_write_time(fileError);
        if (!fileError)
            action(time);
    }
    return !error;
}

bool CBuildOutputWatch::forEachObject(const fs::path& objectFolder,
                                      const std::function<void(const fs::path&, Time, bool)>& action)
{
    std::error_code error;
    for (fs::recursive_directory_iterator it(objectFolder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || it->path().extension() != ".o")
            continue;
        const Time time = it->last_write_time(fileError);
        action(it->path(), time, !fileError);
    }
    return !error;
}

bool CBuildOutputWatch::isSourceFile(const fs::path& file)
{
    static const char* const kSourceExtensions[] = {".h", ".hpp", ".c", ".cc", ".cpp", ".cxx"};
    const std::string extension = file.extension().string();
    return std::any_of(std::begin(kSourceExtensions), std::end(kSourceExtensions),
                       [&](const char* e) { return extension == e; });
}

int CBuildOutputWatch::removeObjectsOlderThanTheirSecond(const CString& sourceFolder, const CString& objectFolder)
{
    using std::chrono::floor;
    using std::chrono::seconds;
    if (sourceFolder.IsEmpty() || objectFolder.IsEmpty())
        return 0;
    // The newest source write in each whole second that has one.
    std::map<seconds, Time> newestInSecond;
    forEachSourceTime(sourceFolder, [&](Time time) {
        Time& newest = newestInSecond.try_emplace(floor<seconds>(time.time_since_epoch()), time).first->second;
        newest = std::max(newest, time);
    });
    if (newestInSecond.empty())
        return 0;
    std::vector<fs::path> stale;
    forEachObject(fs::path(objectFolder.str()), [&](const fs::path& object, Time time, bool bReadable) {
        if (!bReadable)
            return;
        const auto source = newestInSecond.find(floor<seconds>(time.time_since_epoch()));
        if (source != newestInSecond.end() && source->second > time)
            stale.push_back(object);
    });
    int removed = 0;
    for (const fs::path& object : stale) {
        std::error_code removeError;
        if (fs::remove(object, removeError))
            ++removed;
    }
    return removed;
}

CBuildOutputWatch::Time CBuildOutputWatch::libraryTime(bool& exists) const
{
    std::error_code error;
    const Time time = fs::last_write_time(fs::path(m_sLibrary.str()), error);
    exists = !error;
    return exists ? time : Time::min();
}

CBuildOutputWatch::Time CBuildOutputWatch::newestObject() const
{
    Time newest = Time::min();
    std::error_code error;
    const fs::path folder(m_sObjects.str());
    if (m_sObjects.IsEmpty() || !fs::is_directory(folder, error))
        return newest;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError))
            continue;
        const Time time = it->last_write_time(fileError);
        if (!fileError && time > newest)
            newest = time;
    }
    return newest;
}

namespace {

// Whether the process runs a command text through a shell ("sh -c <text>").
bool runsShellCommand(const std::vector<CString>& arguments)
{
    if (arguments.size() < 3 || arguments[1] != "-c")
        return false;
    const std::string program = fs::path(arguments[0].str()).filename().string();
    return program == "sh" || program == "bash" || program == "dash";
}

// The first of the arguments after the program that equals the word.
std::vector<CString>::const_iterator findArgument(const std::vector<CString>& arguments, const char* word)
{
    return arguments.empty() ? arguments.end() : std::find(arguments.begin() + 1, arguments.end(), CString(word));
}

// A toolchain program's name without the target it was made for
// ("x86_64-linux-gnu-g++") and its version ("g++-12"): "g++".
std::string toolName(std::string name)
{
    // The version after the last dash: digits and dots only.
    const size_t dash = name.rfind('-');
    if (dash != std::string::npos && dash + 1 < name.size() &&
        name.find_first_not_of("0123456789.", dash + 1) == std::string::npos)
        name.erase(dash);
    return name;
}

// Whether the name is one of the programs, with or without a target before
// it and a version after it.
template <size_t N>
bool isNamedAmong(const std::string& name, const char* const (&programs)[N])
{
    const std::string tool = toolName(name);
    return std::any_of(std::begin(programs), std::end(programs), [&](const char* program) {
        const std::string known(program);
        return tool == known || (tool.size() > known.size() + 1 && tool[tool.size() - known.size() - 1] == '-' &&
                                 tool.compare(tool.size() - known.size(), known.size(), known) == 0);
    });
}

// The compiler drivers: they compile ("-c") or link.
const char* const kCompilerDrivers[] = {"gcc", "g++", "cc", "c++", "clang", "clang++", "icc", "icpc", "tcc"};
// The linkers, and what a driver runs to link.
const char* const kLinkers[] = {"collect2", "ld", "ld.bfd", "ld.gold", "ld.lld", "lld", "mold"};

// Whether the name is one of a build's programs.
bool isToolchainName(const std::string& name)
{
    static const char* const kBuildPrograms[] = {
        // what the drivers run, other compilers
        "cpp", "cc1", "cc1plus", "cc1obj", "cc1objplus", "lto1", "lto-wrapper", "gfortran", "f951", "sdcc",
        // assembler, archivers, resources, make
        "as", "ar", "ranlib", "windres", "make", "mingw32-make"};
    return isNamedAmong(name, kCompilerDrivers) || isNamedAmong(name, kLinkers) || isNamedAmong(name, kBuildPrograms);
}

// Whether a build program's argument vector (the program first) is a link,
// a target's last step: a linker, or a driver that compiles nothing
// ("g++ -shared -o Echo.so obj/Debug/Echo.o").
bool isLinkStep(const std::vector<CString>& words)
{
    if (words.empty())
        return false;
    const std::string program = fs::path(words[0].str()).filename().string();
    if (isNamedAmong(program, kLinkers))
        return true;
    if (!isNamedAmong(program, kCompilerDrivers))
        return false;
    for (const char* compiles : {"-c", "-S", "-E"})
        if (findArgument(words, compiles) != words.end())
            return false;
    return true;
}

}  // namespace

bool CBuildOutputWatch::isBuildProgram(DWORD processId, CString& sName)
{
    const std::vector<CString> arguments = GetProcessArguments(processId);
    // The name it was started by ("g++" for the link's "g++ -shared ..."),
    // else the program file it runs.
    std::string program = arguments.empty() ? std::string() : fs::path(arguments[0].str()).filename().string();
    if (program.empty())
        program = fs::path(GetProcessExecutablePath(processId).str()).filename().string();
    if (program.empty())
        return false;
    sName = CString(program);
    CompileCommand command;
    return isToolchainName(program) || readCompileCommand(processId, command);
}

std::vector<CString> CBuildOutputWatch::runningBuildPrograms(DWORD builderProcess, bool* pOnlyLinks)
{
    std::vector<CString> names;
    bool onlyLinks = true;
    const auto add = [&](const CString& name, const std::vector<CString>& words) {
        if (!isLinkStep(words))
            onlyLinks = false;
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    const auto note = [&](DWORD process) {
        CString name;
        if (!isBuildProgram(process, name))
            return false;
        add(name, GetProcessArguments(process));
        return true;
    };
    const CString builderProgram = GetProcessExecutablePath(builderProcess);
    const std::vector<CString> builderArguments = GetProcessArguments(builderProcess);
    for (DWORD child : GetChildProcessIds(builderProcess)) {
        if (note(child))
            continue;
        const std::vector<CString> arguments = GetProcessArguments(child);
        // Code::Blocks runs each command of a build through the shell: the
        // compiler or the linker is the shell's child, and the command's
        // first word names it (the child may not run it yet: between its
        // start and the program's, it is still a copy of the shell). A
        // shell that runs anything else (the program of its Run key, a tool
        // of the user's) is no build.
        if (runsShellCommand(arguments)) {
            const std::vector<CString> words = CommandLineToArguments(arguments[2]);
            const std::string first = words.empty() ? std::string() : fs::path(words[0].str()).filename().string();
            if (isToolchainName(first))
                add(CString(first), words);
            for (DWORD grandchild : GetChildProcessIds(child))
                note(grandchild);
            continue;
        }
        // A copy of the builder (the same program with the same arguments)
        // runs no program of its own yet, and may start one of the build's:
        // it counts until it does.
        if (!builderProgram.IsEmpty() && GetProcessExecutablePath(child) == builderProgram &&
            arguments == builderArguments)
            add(CString(fs::path(builderProgram.str()).filename().string()), arguments);
    }
    if (pOnlyLinks)
        *pOnlyLinks = !names.empty() && onlyLinks;
    return names;
}

bool CBuildOutputWatch::builderRunsNewProcess()
{
    m_bBuilderBusy = false;
    if (!m_dwBuilder)
        return false;
    // Both lists are in ascending order.
    const std::vector<DWORD> now = GetChildProcessIds(m_dwBuilder);
    std::vector<DWORD> added;
    std::set_difference(now.begin(), now.end(), m_startChildren.begin(), m_startChildren.end(),
                        std::back_inserter(added));
    for (DWORD child : added) {
        if (noteCompiler(child))
            continue;
        // Code::Blocks runs each command through the shell ("sh -c <command>"):
        // the compiler is the shell's child, and its arguments are read from
        // it, never taken from the shell's text. A shell whose compiler has
        // not started yet (or is still between fork and exec) is looked at
        // again at the next poll.
        if (runsShellCommand(GetProcessArguments(child)))
            for (DWORD grandchild : GetChildProcessIds(child))
                noteCompiler(grandchild);
    }
    m_bBuilderBusy = !added.empty();
    return m_bBuilderBusy;
}

bool CBuildOutputWatch::noteCompiler(DWORD processId)
{
    if (std::binary_search(m_seenCompilers.begin(), m_seenCompilers.end(), processId))
        return true;
    CompileCommand command;
    if (!readCompileCommand(processId, command))
        return false;
    m_seenCompilers.insert(std::upper_bound(m_seenCompilers.begin(), m_seenCompilers.end(), processId), processId);
    m_sLastObject = command.object;
    const auto known = std::find_if(m_compileCommands.begin(), m_compileCommands.end(),
                                    [&](const CompileCommand& c) { return c.object == command.object; });
    if (known != m_compileCommands.end())
        *known = std::move(command);
    else
        m_compileCommands.push_back(std::move(command));
    return true;
}

bool CBuildOutputWatch::readCompileCommand(DWORD processId, CompileCommand& command)
{
    std::vector<CString> arguments = GetProcessArguments(processId);
    const auto compiles = findArgument(arguments, "-c");
    const auto output = findArgument(arguments, "-o");
    if (compiles == arguments.end() || output == arguments.end() || output + 1 == arguments.end())
        return false;
    // Relative names in the arguments are the folder's: without it the
    // command cannot be run again as it ran.
    const CString folder = GetProcessCurrentFolder(processId);
    if (folder.IsEmpty())
        return false;
    const fs::path object(output[1].str());
    command.object = CString((object.is_absolute() ? object : fs::path(folder.str()) / object).lexically_normal().string());
    command.folder = folder;
    command.arguments = std::move(arguments);
    return true;
}

bool CBuildOutputWatch::failedCompileCommand(CompileCommand& command) const
{
    const auto byObject = [&](const CString& object) {
        return std::find_if(m_compileCommands.begin(), m_compileCommands.end(),
                            [&](const CompileCommand& c) { return c.object == object; });
    };
    // The compiler seen last in this build, when its object was not written.
    const auto last = byObject(m_sLastObject);
    std::error_code error;
    if (last != m_compileCommands.end()) {
        const Time written = fs::last_write_time(fs::path(last->object.str()), error);
        if (error || written <= m_newestObjectAtStart) {
            command = *last;
            return true;
        }
    }
    // Else one known from an earlier build whose object is older than its
    // source: one the build had to compile again.
    for (const CompileCommand& known : m_compileCommands) {
        const auto compiles = findArgument(known.arguments, "-c");
        if (compiles == known.arguments.end() || compiles + 1 == known.arguments.end())
            continue;
        fs::path source(compiles[1].str());
        if (!source.is_absolute())
            source = fs::path(known.folder.str()) / source;
        std::error_code objectError, sourceError;
        const Time object = fs::last_write_time(fs::path(known.object.str()), objectError);
        const Time sourceTime = fs::last_write_time(source, sourceError);
        if (!sourceError && (objectError || object < sourceTime)) {
            command = known;
            return true;
        }
    }
    return false;
}

CBuildOutputWatch::Result CBuildOutputWatch::poll(DWORD nowMs)
{
    if (!m_bActive)
        return Result::Idle;
    bool exists = false;
    const Time library = libraryTime(exists);
    if (exists && (!m_bLibraryExisted || library != m_libraryTime)) {
        // Built once the linker is done with it: the same time at two polls,
        // and no program of the build's running any more (a linker that
        // writes through a mapping leaves the time alone until it is done).
        if (m_bLibrarySeen && library == m_seenLibraryTime && !builderRunsNewProcess()) {
            m_bActive = false;
            m_dwElapsed = nowMs - m_dwStart;
            return Result::Built;
        }
        m_bLibrarySeen = true;
        m_bStarted = true;
        m_seenLibraryTime = library;
        m_dwLastChange = nowMs;
        return Result::Waiting;
    }
    const Time objects = newestObject();
    const bool builderBusy = builderRunsNewProcess();
    // A compiler that runs long on one file is no stall.
    if (objects > m_newestObject || builderBusy) {
        m_newestObject = std::max(objects, m_newestObject);
        m_bStarted = true;
        m_dwLastChange = nowMs;
    }
    // A begun build whose builder runs nothing and that writes nothing any
    // more has ended; without a new library it failed (a compiler stopped
    // on an error, or the linker did).
    if (m_bStarted && m_dwBuilder && !m_bBuilderBusy && !m_bLibrarySeen && nowMs - m_dwLastChange >= m_dwBuildEndMs) {
        m_bActive = false;
        m_dwElapsed = nowMs - m_dwStart;
        return Result::Failed;
    }
    // Nothing to build: the IDE says so only in its own log.
    if (m_bUpToDate && !m_bStarted && nowMs - m_dwStart >= m_dwUpToDateMs) {
        m_bActive = false;
        m_dwElapsed = nowMs - m_dwStart;
        return Result::UpToDate;
    }
    if (nowMs - m_dwLastChange >= m_dwStallMs) {
        m_bActive = false;
        m_dwElapsed = nowMs - m_dwStart;
        return Result::Stalled;
    }
    return Result::Waiting;
}
