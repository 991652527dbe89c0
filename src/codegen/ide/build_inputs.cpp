#include "codegen/ide/build_inputs.h"

#include "codegen/ide/build_output_watch.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

bool CBuildInputs::isBuildInput(const fs::path& file)
{
    const std::string extension = file.extension().string();
    return CBuildOutputWatch::isSourceFile(file) || extension == ".cbp" || extension == ".vcproj" ||
           extension == ".vcxproj" || extension == ".inl";
}

CBuildInputs CBuildInputs::capture(const CString& projectFolder, const CString& libraryFile)
{
    CBuildInputs inputs;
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

bool CBuildInputs::leavesNothingToBuild(const CString& objectFolder) const
{
    using std::chrono::floor;
    using std::chrono::seconds;
    const auto second = [](fs::file_time_type time) { return floor<seconds>(time.time_since_epoch()); };
    if (!m_bLibrary || m_files.empty())
        return false;
    // The objects by name (Code::Blocks names one after its source: Echo.cpp
    // gives Echo.o, under a folder of its target), the oldest of a name.
    std::map<std::string, fs::file_time_type> objects;
    std::error_code error;
    for (fs::recursive_directory_iterator it(fs::path(objectFolder.str()), fs::directory_options::skip_permission_denied,
                                             error),
         end;
         !error && it != end; it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || it->path().extension() != ".o")
            continue;
        const fs::file_time_type time = it->last_write_time(fileError);
        // An object written after the library is linked again.
        if (fileError || time > m_library.time)
            return false;
        auto [object, added] = objects.try_emplace(it->path().stem().string(), time);
        if (!added)
            object->second = std::min(object->second, time);
    }
    if (error || objects.empty())
        return false;
    // A header older than the library needs no look at the objects: the
    // build that wrote the library came after it, and links only once every
    // object that includes it was compiled again.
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
