// "Make AU": the open plug-in project turned into two Audio Unit Xcode
// projects, one for Mac OS X 10.6 and one for 10.7. The export root A gets
// the folders A\10.6\N and A\10.7\N (N the AU project name); the installed
// template trees are copied into them, the plug-in's files join them, the
// template's files and identifiers get N's names, the registration files
// get the company and the two four-character codes, an effect template
// becomes a synthesiser's when the plug-in is one, and the Xcode stage then
// adapts the plug-in's sources and fills the generated regions.
//
// Window-free: messages go through the prompt seam, files through the
// project-file helpers (read whole, never created by reading, written whole
// through a temporary file, CR LF line ends). Every copy, move, read or write
// that fails is reported at the end of its stage, and the stage then fails.
#pragma once

#include "platform/cstring.h"

class CCodeCentralServices;
class CDSPProject;
class CSettingsFile;

// What one export writes into the trees.
struct AUExportNames {
    CString projectFolder;  // P
    CString auName;         // N (an identifier)
    CString folderName;     // the OS folders' sub-folder (the command passes N)
    CString headerFile;     // H, the plug-in header's file name
    CString className;      // the plug-in class H declares (after the Hungarian preference)
    CString sourceFile;     // C
    CString projectName;    // PN
    CString companyName;    // CO
    CString companyCode;    // CC
    CString plugInCode;     // PC
    bool bSynth = false;    // the plug-in is output-only
};

// The export root: the project folder's "AU Files", or the custom Make-AU
// folder of the settings when it is chosen and present; when it is chosen
// but missing, the default after a message that says so.
CString auExportRoot(const CSettingsFile* pSettings, const CString& projectFolder);

// Creates root, root\10.6, root\10.6\name, root\10.7 and root\10.7\name, in
// this order, each only when missing. False after the folder message when
// one cannot be made (the later ones are not tried).
bool createAUExportFolders(const CString& root, const CString& name);

// True when root, root\10.6, root\10.6\name, root\10.7 and root\10.7\name
// all exist (tested in this order, stopping at the first missing one).
bool hasAUExportFolders(const CString& root, const CString& name);

// The template generators' folders: root (made when missing), then per
// chosen OS version its folder and a new folder name in it, filled from the
// installed "TemplateBlank", "Template" and "TemplateGUI" trees of that
// version as chosen. False after a message when the name folder exists
// already in any chosen version (tested for every version before anything
// is made) or a folder cannot be made (the name folders made so far are
// removed again).
bool createAUTemplateFolders(const CString& root, bool make10_6, bool make10_7, bool copyBlank, bool copyPlain,
                             bool copyGUI, const CString& name, const CString& baseClassFolder);

// Copies the installed trees of baseClassFolder ("BaseClassFiles") into
// root\10.6\folderName and root\10.7\folderName, adds the plug-in's files
// and gives every template file its names and values. False after a message
// that lists them when any file could not be copied, moved, read or written
// (the rest is done).
bool exportAUProject(const AUExportNames& names, const CString& root, const CString& baseClassFolder);

// "Make AU" once the export dialog has given the AU project name and the two
// codes: the codes are stored in the project; the name must be an
// identifier and the installed templates complete (else a message, nothing
// written); an earlier export of the name is replaced only when the user
// agrees (else nothing is written); then the folders, the template copy and
// the Xcode stage, each only when the one before succeeded. Ends with the
// success message naming root\N, or the error message. True on success.
bool makeAUProject(CCodeCentralServices& services, CDSPProject& project, const CString& auName,
                   const CString& companyCode, const CString& plugInCode);
