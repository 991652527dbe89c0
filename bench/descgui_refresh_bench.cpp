// Cost of a description GUI's timer work for a GUI of a few hundred bound
// views, against the 50 ms tick that runs it:
//  - the idle step (meters fed from their variables, dirty views redrawn,
//    the repaint that follows);
//  - the full refresh (every bound view set from the plug-in, option menus
//    rebuilt, the whole frame repainted).
// Counters: ns per step, and tick_share, the step's share of the 50 ms tick.
// The views sit in an offscreen window.
#include "side_by_side.h"

#include "audio/plugin/plugin.h"
#include "descgui/runtime/vkri_controls.h"
#include "descgui/runtime/vkri_editor.h"
#include "platform/ui/wnd.h"
#include "vstgui/vstgui.h"

#include <QApplication>
#include <QCoreApplication>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace VSTGUI;
using VSTGUI::CPoint;
using VSTGUI::CRect;

constexpr double kTickNs = 50e6;

QApplication& app()
{
    static int argc = 1;
    static char name[] = "descgui_refresh_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    return *instance;
}

// A GUI of groups of five views per plug-in control (knob, text edit,
// slider, option menu, meter) in a frame of an offscreen window.
class BoundGui {
public:
    explicit BoundGui(int controls) : m_floats(static_cast<std::size_t>(controls)), m_meters(m_floats.size())
    {
        app();
        m_host.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 1200, 800), nullptr, 0);
        std::string tags;
        for (int i = 0; i < controls; ++i)
            tags += "<control-tag name=\"c" + std::to_string(i) + "\" tag=\"" + std::to_string(i) + "\"/>";
        const std::string text = "<vstgui-ui-description version=\"1\"><control-tags>" + tags +
                                 "</control-tags><template name=\"Editor\" size=\"1200, 800\"/>"
                                 "</vstgui-ui-description>";
        m_editor.open(m_host.GetSafeHwnd(), nullptr, text.c_str(), text.size(), false, 0, 0, 0, 0, &m_plugIn,
                      nullptr, nullptr);
        CFrame* frame = m_editor.getFrame();
        for (int i = 0; i < controls; ++i) {
            CUICtrl c;
            c.uControlType = 100;
            c.uControlId = static_cast<UINT>(i);
            c.uUserDataType = floatData;
            c.fUserDisplayDataLoLimit = 20.f;
            c.fUserDisplayDataHiLimit = 20480.f;
            c.bExpSlider = i % 2 == 0;
            c.m_pUserCookedFloatData = &m_floats[static_cast<std::size_t>(i)];
            c.m_pCurrentMeterValue = &m_meters[static_cast<std::size_t>(i)];
            m_plugIn.m_UIControlList.append(c);
            m_table.push_back(i);
            const double x = (i % 10) * 118.0;
            const double y = (i / 10) * 40.0;
            add(frame, new CVKRIKnob(CRect(x, y, x + 20, y + 20), &m_editor, i, 1, 20, nullptr, CPoint(), false),
                CVkriVSTEditor::kKnobs);
            add(frame, new CTextEdit(CRect(x + 22, y, x + 70, y + 14), &m_editor, i), CVkriVSTEditor::kTextEdits);
            add(frame,
                new CHorizontalVKRISlider(CRect(x + 22, y + 16, x + 70, y + 24), &m_editor, i, 0, 40, nullptr,
                                          nullptr, CPoint()),
                CVkriVSTEditor::kSliders);
            add(frame, new COptionMenu(CRect(x + 72, y, x + 110, y + 14), &m_editor, i), CVkriVSTEditor::kOptionMenus);
            add(frame,
                new CVKRIVuMeter(CRect(x + 112, y, x + 116, y + 38), nullptr, nullptr, 10, false, false, kVertical),
                CVkriVSTEditor::kMeters);
        }
        m_editor.bindControlTables(m_table.data(), controls, nullptr, 0);
        settle();
    }
    ~BoundGui()
    {
        m_editor.close();
        m_host.DestroyWindow();
    }

    // New values behind the GUI's back, as the audio thread writes them.
    void move(int step)
    {
        for (std::size_t i = 0; i < m_floats.size(); ++i) {
            m_floats[i] = 20.f + static_cast<float>((step * 37 + i * 11) % 20460);
            m_meters[i] = static_cast<float>((step + i) % 100) / 100.f;
        }
    }
    void idleStep()
    {
        m_editor.onIdleTimer();
        settle();
    }
    void fullRefresh()
    {
        m_editor.updateControlsFromPlugin();
        settle();
    }
    int views() const { return static_cast<int>(m_floats.size()) * 5; }

private:
    template <class View>
    void add(CFrame* frame, View* view, CVkriVSTEditor::ViewListKind kind)
    {
        frame->addView(view);
        m_editor.registerView(kind, view);
    }
    static void settle() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

    CWnd m_host;
    CPlugIn m_plugIn;
    CVkriVSTEditor m_editor;
    std::vector<float> m_floats;
    std::vector<float> m_meters;
    std::vector<std::int32_t> m_table;
};

void timeSteps(benchmark::State& state, const std::function<void(BoundGui&, int)>& step)
{
    BoundGui gui(static_cast<int>(state.range(0)));
    int n = 0;
    step(gui, n++);  // warm
    double ns = 0;
    for (auto _ : state) {
        gui.move(n);
        const double start = velkari_bench::threadCpuNs();
        step(gui, n++);
        ns += velkari_bench::threadCpuNs() - start;
    }
    const double perStep = ns / static_cast<double>(state.iterations());
    state.counters["ns"] = perStep;
    state.counters["tick_share"] = perStep / kTickNs;
    state.counters["views"] = gui.views();
}

void BM_IdleStep(benchmark::State& state)
{
    timeSteps(state, [](BoundGui& gui, int) { gui.idleStep(); });
}
BENCHMARK(BM_IdleStep)->Arg(60)->Arg(120)->Unit(benchmark::kMicrosecond);

void BM_FullRefresh(benchmark::State& state)
{
    timeSteps(state, [](BoundGui& gui, int) { gui.fullRefresh(); });
}
BENCHMARK(BM_FullRefresh)->Arg(60)->Arg(120)->Unit(benchmark::kMicrosecond);

// The idle step runs every tick: a tenth of it at most. The full refresh
// runs on request (a preset, a GUI update): within one tick.
VELKARI_BENCH_GOAL("BM_IdleStep/120", "tick_share", 0.1, "idle step, 600 views / 50 ms tick");
VELKARI_BENCH_GOAL("BM_FullRefresh/120", "tick_share", 1.0, "full refresh, 600 views / 50 ms tick");

}  // namespace

VELKARI_BENCH_MAIN();
