// Any bytes as a project file (".prj") whose template custom GUI is written
// as a GUI description, as the designer's first opening seeds it: the text
// must parse again as XML (the reader's options), with its root element and
// the "Editor" template, and every control tag must name its control as the
// project does, less the control characters XML cannot carry. Window-free: labels are not measured.
#include "fuzz_support.h"

#include "descgui/runtime/template_gui_description_writer.h"
#include "project/dsp_project.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void requireAt(bool condition, const char* text, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "template_gui_description_fuzz.cpp:%d: check failed: %s\n", line, text);
    std::abort();
}

}  // namespace

#define require(condition) requireAt(static_cast<bool>(condition), #condition, __LINE__)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velkari::fuzz::silencePrompts();
    CDSPProject project;
    if (!project.loadProjectBytes(data, size))
        return 0;
    const CString text = CTemplateGUIDescriptionWriter(&project).writeDocument();

    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.GetString(), static_cast<std::size_t>(text.GetLength()), pugi::parse_default,
                             pugi::encoding_auto);
    require(static_cast<bool>(parsed));
    const pugi::xml_node root = document.child("vstgui-ui-description");
    require(static_cast<bool>(root));
    require(static_cast<bool>(root.find_child_by_attribute("template", "name", "Editor")));
    for (const pugi::xml_node tag : root.child("control-tags").children("control-tag")) {
        const int index = tag.attribute("tag").as_int(-1);
        if (index < 0 || index >= project.getControlCount())
            continue;
        const CUICtrl* pControl = project.getControlAt(index);
        // The name as the document carries it: without the control
        // characters XML has no place for.
        const CString name = CTemplateGUIDescriptionWriter::carriedText(
            CString(pControl && pControl->cControlName ? pControl->cControlName : ""));
        require(std::string(name.GetString(), static_cast<std::size_t>(name.GetLength())) ==
                tag.attribute("name").value());
    }
    return 0;
}
