#include "codegen/ide/build_inputs.h"

#include "codegen/ide/build_output_watch.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

bool CBuildInputs::readDependencyFile(const fs::path& file, const fs::path& folder,
                                      std::vector<fs::path>& dependencies)
{
    dependencies.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    // Words split at blanks and line ends; a backslash before a blank keeps
    // it in the name, one before the line end continues the line, "$$" is
    // one "$". The first word of a rule ends with its colon.
    std::set<std::string> seen;
    bool bRule = false;
    bool bTarget = true;  // the words up to a rule's colon are what it makes
    std::string word;
    const auto endWord = [&] {
        if (word.empty())
            return;
        if (bTarget) {
            if (word.back() == ':') {
                bTarget = false;
                bRule = true;
            }
        } else {
            fs::path path(word);
            if (path.is_relative())
                path = folder / path;
            path = path.lexically_normal();
            if (seen.insert(path.string()).second)
                dependencies.push_back(path);
        }
        word.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\\' && i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '#')) {
            word += text[++i];
        } else if (ch == '\\' && i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r')) {
            endWord();
            if (text[i + 1] == '\r' && i + 2 < text.size() && text[i + 2] == '\n')
                ++i;
            ++i;
        } else if (ch == '$' && i + 1 < text.size() && text[i + 1] == '$') {
            word += '$';
            ++i;
        } else if (ch == ' ' || ch == '\t') {
            endWord();
        } else if (ch == '\n' || ch == '\r') {
            endWord();
            bTarget = true;  // the next line is a rule of its own
        } else {
            word += ch;
            // "target: dep" and "target:dep" alike.
            if (bTarget && ch == ':' && i + 1 < text.size() && text[i + 1] != ' ' && text[i + 1] != '\t' &&
                text[i + 1] != '\n' && text[i + 1] != '\r' && text[i + 1] != '\\')
                endWord();
        }
    }
    endWord();
    return bRule;
}

bool CBuildInputs::isBuildInput(const fs::path& file)
{
    const std::string extension = file.extension().string();
    return CBuildOutputWatch::isSourceFile(file) || extension == ".cbp" || extension == ".vcproj" ||
           extension == ".vcxproj" || extension == ".inl";
}

CBuildInputs CBuildInputs::capture(const CString& projectFolder, const CString& libraryFile)
{
    CBuildInputs inputs;
    inputs.m_capturedAt = fs::file_time_type::clock::now();
    const fs::path folder(projectFolder.str());
    const fs::path objects = folder / CBuildOutputWatch::kObjectFolderName;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::error_code fileError;
        if (it->is_directory(fileError) && it->path() == objects) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(fileError) || !isBuildInput(it->path()))
            continue;
        Entry entry;
        entry.path = it->path().string();
        entry.time = it->last_write_time(fileError);
        if (!fileError)
            entry.size = it->file_size(fileError);
        if (fileError)
            return CBuildInputs{};  // a file that cannot be looked at is no known state
        inputs.m_files.push_back(entry);
    }
    if (error)
        return CBuildInputs{};
    std::sort(inputs.m_files.begin(), inputs.m_files.end(),
              [](const Entry& a, const Entry& b) { return a.path < b.path; });
    inputs.captureDependencies(folder, objects);
    std::error_code libraryError;
    const fs::path library(libraryFile.str());
    inputs.m_library.path = library.string();
    inputs.m_library.time = fs::last_write_time(library, libraryError);
    if (!libraryError)
        inputs.m_library.size = fs::file_size(library, libraryError);
    inputs.m_bLibrary = !libraryError;
    if (!inputs.m_bLibrary)
        inputs.m_library = Entry{inputs.m_library.path};
    return inputs;
}

void CBuildInputs::captureDependencies(const fs::path& folder, const fs::path& objects)
{
    // Each object with the files its dependency file names; each such file
    // once, as it stands now.
    std::map<std::string, Entry> files;
    bool bKnown = true;
    const bool bListed = CBuildOutputWatch::forEachObject(objects, [&](const fs::path& path, fs::file_time_type time,
                                                                       bool bReadable) {
        Object object{path.string(), time, fs::file_time_type::min(), {}};
        std::vector<fs::path> dependencies;
        if (!bReadable || !readDependencyFile(fs::path(path).replace_extension(".d"), folder, dependencies)) {
            bKnown = false;
            return;
        }
        for (const fs::path& dependency : dependencies) {
            auto [file, added] = files.try_emplace(dependency.string());
            if (added) {
                std::error_code fileError;
                file->second.path = dependency.string();
                file->second.time = fs::last_write_time(dependency, fileError);
                if (!fileError)
                    file->second.size = fs::file_size(dependency, fileError);
                // A file the last build read that is gone now: only the build can tell.
                if (fileError)
                    bKnown = false;
            }
            object.newestInput = std::max(object.newestInput, file->second.time);
            object.inputs.push_back(file->first);
        }
        m_objects.push_back(object);
    });
    if (!bListed)
        bKnown = false;
    std::sort(m_objects.begin(), m_objects.end(), [](const Object& a, const Object& b) { return a.path < b.path; });
    for (auto& [path, file] : files)
        m_dependencies.push_back(file);
    m_bDependenciesKnown = bKnown && !m_objects.empty();
}

bool CBuildInputs::operator==(const CBuildInputs& other) const
{
    return m_files == other.m_files && m_dependencies == other.m_dependencies && m_objects == other.m_objects &&
           m_bDependenciesKnown == other.m_bDependenciesKnown && m_bLibrary == other.m_bLibrary &&
           m_library == other.m_library;
}

const CBuildInputs::Entry* CBuildInputs::findInput(const std::string& path) const
{
    const auto byPath = [](const Entry& entry, const std::string& p) { return entry.path < p; };
    for (const std::vector<Entry>* list : {&m_files, &m_dependencies}) {
        const auto it = std::lower_bound(list->begin(), list->end(), path, byPath);
        if (it != list->end() && it->path == path)
            return &*it;
    }
    return nullptr;
}

std::vector<fs::path> CBuildInputs::objectsReadingChangesSince(const CBuildInputs& atKey) const
{
    std::vector<fs::path> stale;
    // Without a capture at the key nothing is known of a change.
    if (atKey.isEmpty())
        return stale;
    for (const Object& object : m_objects) {
        for (const std::string& input : object.inputs) {
            const Entry* now = findInput(input);
            const Entry* before = atKey.findInput(input);
            // A file gone since is no file the next build reads as it was either.
            const bool bChanged = !now || (before ? !(*before == *now)
                                                  : now->time >= atKey.m_capturedAt - kFileClockStep);
            if (bChanged) {
                stale.emplace_back(object.path);
                break;
            }
        }
    }
    return stale;
}

bool CBuildInputs::leavesNothingToBuild(const CString& objectFolder) const
{
    using std::chrono::floor;
    using std::chrono::seconds;
    const auto second = [](fs::file_time_type time) { return floor<seconds>(time.time_since_epoch()); };
    if (!m_bLibrary || m_files.empty() || !m_bDependenciesKnown)
        return false;
    // Every file an object was compiled from (its source, the headers it
    // includes, in the folder or not) is older than the object and the library.
    for (const Object& object : m_objects)
        if (second(object.newestInput) >= second(object.time) || second(object.newestInput) >= second(m_library.time))
            return false;
    // The objects by name (Code::Blocks names one after its source: Echo.cpp
    // gives Echo.o, under a folder of its target), the oldest of a name.
    std::map<std::string, fs::file_time_type> objects;
    bool bNewer = false;
    const bool bListed = CBuildOutputWatch::forEachObject(fs::path(objectFolder.str()), [&](const fs::path& path,
                                                                                           fs::file_time_type time,
                                                                                           bool bReadable) {
        // An object written after the library is linked again.
        if (!bReadable || time > m_library.time)
            bNewer = true;
        auto [object, added] = objects.try_emplace(path.stem().string(), time);
        if (!added)
            object->second = std::min(object->second, time);
    });
    if (bNewer || !bListed || objects.empty())
        return false;
    // A file of the folder written in the library's second or later is
    // built; the headers the objects include were looked at above, through
    // their dependency files.
    for (const Entry& file : m_files) {
        const fs::path path(file.path);
        const std::string extension = path.extension().string();
        // The IDE project files tell what is built, not when: Code::Blocks
        // builds nothing for a newer one (a source it adds has no object
        // yet, which is seen below). Velkari rewrites them on opening and
        // in Edit Project.
        if (extension == ".cbp" || extension == ".vcproj" || extension == ".vcxproj")
            continue;
        if (second(file.time) >= second(m_library.time))
            return false;
        if (extension != ".c" && extension != ".cc" && extension != ".cpp" && extension != ".cxx")
            continue;
        // A source written in its object's second or later is compiled again.
        const auto object = objects.find(path.stem().string());
        if (object == objects.end() || second(file.time) >= second(object->second))
            return false;
    }
    return true;
}
