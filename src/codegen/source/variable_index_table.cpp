// The variable index table of the plug-in source, which stands inside a
// block comment: every text is written in its comment-safe form.
#include "codegen/source/plugin_source_code.h"

#include "codegen/source/cpp_text.h"
#include "codegen/source/source_code_support.h"
#include "project/dsp_project.h"

#include <string>

using namespace velkari::codegen;

namespace {

constexpr int kNameColumn = 33;
const char* const kRule = "-----------------------------------------------\n";

// The text padded with blanks to the name column (nothing when it is as long
// or longer).
std::string padded(const std::string& text)
{
    const int nPadding = kNameColumn - static_cast<int>(text.size());
    return nPadding > 0 ? text + std::string(static_cast<size_t>(nPadding), ' ') : text;
}

}  // namespace

CString buildVariableIndexTable(const CDSPProject& project)
{
    std::string text;
    text += "\tVariable Name                    Index\n";
    text += kRule;
    for (int i = 0; const CUICtrl* pCtrl = project.m_UIControlList.getAt(i); ++i)
        text += "\t" + padded(cppCommentText(textOf(pCtrl->cVariableName)).str()) + " " +
                intText(static_cast<int>(pCtrl->uControlId)).str() + "\n";
    text += "\n";

    text += "\tAssignable Buttons               Index\n";
    text += kRule;
    const CString* buttons[] = {&project.m_AssignButton1Name, &project.m_AssignButton2Name,
                                &project.m_AssignButton3Name};
    const char* const indexes[] = {" 50\n", " 51\n", " 52\n"};
    for (int b = 0; b < 3; ++b)
        text += "\t" + padded(cppCommentText(*buttons[b]).str()) + indexes[b];
    text += "\n";
    text += kRule;

    text += "Joystick Drop List Boxes          Index\n";
    text += kRule;
    const char* const lists[] = {"\t Drop List A", "\t Drop List B", "\t Drop List C", "\t Drop List D"};
    const char* const listIndexes[] = {" 60\n", " 61\n", " 62\n", " 63\n"};
    for (int d = 0; d < 4; ++d)
        text += padded(lists[d]) + listIndexes[d];
    text += "\n";
    text += kRule;
    return CString(text);
}
