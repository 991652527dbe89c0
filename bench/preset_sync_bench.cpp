// What the source synchronisation after Save Preset costs when a plug-in has
// the largest count of user variables a plug-in may have (65536) in each of
// its 16 presets: the control creation block of the plug-in's source (every
// preset's name, program, control values and user variables, each file read
// once), side by side with the plain write of the same 16 preset files (their
// text made from the values as the preset writer makes it, each file written
// whole to a temporary file renamed over it). Both sides touch the same
// number of values, so the ratio stays flat as the count grows when the
// synchronisation is linear in presets x variables.
//   BM_PresetSynchronisation/<variables>   against the write   (ratio_write)
#include "side_by_side.h"

#include "codegen/source/plugin_source_code.h"
#include "platform/file_atomic.h"
#include "project/dsp_project.h"
#include "project/preset_text.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kPresets = 16;
constexpr int kProgramValues = MAX_JS_PROGRAM_STEPS * MAX_JS_PROGRAM_STEP_VARS;

// A preset file's text as the preset writer lays it out: name, two control
// lines, the track-pad lines, the program and the user variables.
std::string presetText(int nPreset, int nUserVariables)
{
    const auto line = [](std::string& text, const CString& s) {
        text += s.str();
        text += '\n';
    };
    std::string text;
    line(text, "Preset " + intToNewString(nPreset));
    line(text, "2");
    line(text, "0:" + floatToNewString(0.5f, 6));
    line(text, "1:" + floatToNewString(0.25f * static_cast<float>(nPreset), 6));
    line(text, "-1");
    line(text, "-1");
    line(text, intToNewString(MAX_JS_PROGRAM_STEPS));
    for (int i = 0; i < kProgramValues; ++i)
        line(text, floatToNewString(0.01f * static_cast<float>(i), 6));
    for (int k = 0; k < nUserVariables; ++k)
        line(text, uintToNewString(static_cast<UINT>(k)) + ":" +
                       floatToNewString(0.001f * static_cast<float>(k + nPreset), 6));
    return text;
}

void writePresets(const fs::path& folder, int nUserVariables)
{
    for (int k = 0; k < kPresets; ++k) {
        const std::string text = presetText(k, nUserVariables);
        const std::string path = (folder / (std::to_string(k) + ".spf")).string();
        if (!ReplaceFileContents(path.c_str(), LinkAtName::replaceLink, text.data(), text.size()))
            std::abort();
    }
}

void BM_PresetSynchronisation(benchmark::State& state)
{
    const int nUserVariables = static_cast<int>(state.range(0));
    const fs::path root = fs::temp_directory_path() / ("velkari_preset_bench_" + std::to_string(::getpid()));
    const fs::path presets = root / "Presets";
    const fs::path written = root / "Written";
    fs::create_directories(presets);
    fs::create_directories(written);
    writePresets(presets, nUserVariables);

    CDSPProject project;
    project.m_sProjectFolder = root.string().c_str();
    for (UINT id : {0u, 1u}) {
        CUICtrl ctrl;
        ctrl.uControlId = id;
        project.m_UIControlList.append(ctrl);
    }
    velkari_bench::sideBySide(state, 1,
                              {"sync",
                               [&](int n) {
                                   for (int i = 0; i < n; ++i) {
                                       CString block = buildControlCreationBlock(project);
                                       benchmark::DoNotOptimize(block);
                                   }
                               }},
                              {{"write", [&](int n) {
                                    for (int i = 0; i < n; ++i)
                                        writePresets(written, nUserVariables);
                                }}});
    fs::remove_all(root);
}
BENCHMARK(BM_PresetSynchronisation)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond)->Iterations(3);

VELKARI_BENCH_GOAL("BM_PresetSynchronisation/65536", "ratio_write", 4.0,
                   "synchronisation / writing the 16 presets, 65536 user variables");
VELKARI_BENCH_GOAL("BM_PresetSynchronisation/4096", "ratio_write", 4.0,
                   "synchronisation / writing the 16 presets, 4096 user variables");

}  // namespace

VELKARI_BENCH_MAIN();
