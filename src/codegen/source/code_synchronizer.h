// Source synchronisation: the three regions of a plug-in project's header and
// source that stand between marker comments are rewritten from the project,
// so that the variables the user's code reads and the control records the
// host drives them through follow what the user laid out. Everything outside
// the regions belongs to the user and is kept byte for byte.
#pragma once

#include "codegen/source/code_sync_ide_link.h"

class CDSPProject;

// The markers of the three regions and the text that stands before each end
// marker on its line.
inline constexpr const char* kDeclarationsStartMarker = "**--0x07FD--**";  // plug-in header
inline constexpr const char* kDeclarationsEndMarker = "**--0x1A7F--**";
inline constexpr const char* kControlCreationStartMarker = "**--0xDEA7--**";  // plug-in source
inline constexpr const char* kControlCreationEndMarker = "**--0xEDA5--**";
inline constexpr const char* kIndexTableStartMarker = "**--0x2983--**";  // plug-in source, in a comment
inline constexpr const char* kIndexTableEndMarker = "**--0xFFDD--**";
inline constexpr const char* kCodeEndMarkerPrefix = "\t// ";
inline constexpr const char* kTableEndMarkerPrefix = "\t";

// How often a file the IDE holds is tried again (2.5 s apart) before the
// synchronisation gives up.
inline constexpr int kSynchronizeReadRetries = 20;

class CIDEFileRewriter;

// Makes sure the IDE runs and has it save its files, reads the plug-in
// header and source from the project folder, sorts the project's controls
// into the generated order, checks the names that become code, builds the
// three regions and writes both files back, together with the plug-in's
// embedded GUI description and pictures (plugin_resources_source.h); the
// IDE is told afterwards.
// Both files are read and every region is built before anything is written,
// so a file that cannot be read, a region whose markers are missing or out of
// order, or a name that is no C++ identifier stops the operation with its
// message and leaves both files as they were. A failed write is reported,
// with what was written before it; so is a stop after a file was written
// (the header written, then the source found changed on disk and read
// anew, or files that the command sharing the rewriter wrote before). Every file is written through the IDE
// file rewriter (ide_file_rewriter.h), and only when its text changed: a
// synchronisation that changes nothing writes nothing.
// True when both files hold the new regions and the embedded resources are
// written. Without a project false at once (no message).
bool synchronizeCode(CDSPProject* pProject, ICodeSyncIDELink& ide);
// The same through a rewriter that a command shares between all the files it
// rewrites: its proven save serves them all.
bool synchronizeCode(CDSPProject* pProject, CIDEFileRewriter& rewriter);
// The same without an IDE to drive.
bool synchronizeCode(CDSPProject* pProject);

// Whether a synchronisation of the project would write anything now: the
// regions it would splice into the header and the source, or the embedded
// resources it would generate, differ from what the files hold (a file that
// it would stop at counts too: it has that to say). Only reads the files:
// the IDE is not asked, and the project is left as it is (not put in order).
bool synchronizationWouldWrite(const CDSPProject& project);
