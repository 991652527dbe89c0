// What the tests of the "GUI Rezizido" tab share: the program with a project
// open (the design-mode fixture), the project's description written before
// the tab is entered, and the tab entered as the user does with the
// project's plug-in counted as loaded.
#pragma once

#include "design_mode_fixture.h"

#include "../../app/quovin_doc_fixture.h"
#include "app/quovin_doc.h"
#include "audio/host/dsp_filter.h"
#include "descgui/designer/vstgui_designer_view.h"
#include "descgui/runtime/vkri_editor.h"
#include "descgui/runtime/vkri_frame.h"
#include "platform/module_resources.h"
#include "platform/ui/controls/tab_ctrl.h"

#include <QWidget>
#include <QWindow>

#include <filesystem>
#include <string>

namespace velkari::test {

// The installed default description with the given views on its main view.
inline std::string defaultDescriptionWith(const std::string& views)
{
    std::string text = codegen_test::readBytes(codegen_test::installedFolder("BaseClassFiles") / "Velkari.uidesc");
    const std::string editorEnd = "name=\"Editor\" origin=\"0, 0\" size=\"800, 500\" transparent=\"false\"/>";
    const std::size_t at = text.find(editorEnd);
    if (at != std::string::npos)
        text.replace(at + editorEnd.size() - 2, 2, ">" + views + "</template>");
    return text;
}

class GUIDesignerFixture : public DesignModeTest {
protected:
    // The project's "Velkari.uidesc".
    void writeDescription(const std::string& text)
    {
        descriptionFile = folder / "Velkari.uidesc";
        codegen_test::writeBytes(descriptionFile, text);
    }
    CVSTGUIDesignerView* designer() const { return frame->getGUIDesignerView(); }
    void enterTab()
    {
        ASSERT_NE(designer(), nullptr);
        // The plug-in counts as loaded (the prototype view looks again on its every showing).
        view->setPlugInLoaded(true);
        frame->getTabCtrl().Click(1);
        pumpEvents();
    }
    CVkriVSTEditor* editor() const { return designer()->getEditor().editor(); }
    // The GUI test plug-in loaded for the project; its own description, with
    // the program's knob picture that a new knob takes, is the project's.
    void loadGUITestPlugIn()
    {
        CUserDSPFilter* module = doc->loadPlugIn(testPlugInPath("VelkariTestGUI").c_str(), true);
        ASSERT_NE(module, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return view->getModule() != nullptr; }));
        const auto description = velkari::moduleResourceBytes(g_hCurrentPlugInModule, "DATA", "VKRI.UIDESC");
        ASSERT_TRUE(description.has_value());
        std::string text(description->begin(), description->end());
        const std::size_t bitmaps = text.find("<bitmaps>");
        ASSERT_NE(bitmaps, std::string::npos);
        text.insert(bitmaps + 9, "<bitmap name=\"sslblue\" path=\"sslblue.png\" vkritype=\"knob\"/>");
        writeDescription(text);
    }
    void unloadGUITestPlugIn()
    {
        if (doc && view && view->getModule())
            doc->unloadPlugIn(true);
    }
    // The main window's surface, a point of a widget in it, and the GUI's frame.
    QWindow* window() { return designer()->widget()->window()->windowHandle(); }
    static QPoint inWindow(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }
    QWidget* frameWidget() { return editor()->getVkriFrame()->getPlatformWidget(); }
    // Back on the first tab (the designer's editor closed) when still on the designer's.
    void leaveTab()
    {
        if (frame && frame->getTabCtrl().GetCurSel() == 1) {
            frame->getTabCtrl().Click(0);
            pumpEvents();
        }
    }

    std::filesystem::path descriptionFile;
};

}  // namespace velkari::test
