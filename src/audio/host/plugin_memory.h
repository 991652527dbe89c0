// Reading bytes that a plug-in points at. A pointer and a size that a
// plug-in answers may name memory that is not there: unmapped, unreadable,
// or a file mapping past the file's end. Touching it would end the program
// with a signal (SIGSEGV, SIGBUS) that no exception guard catches. The
// kernel copies the bytes instead and says when it cannot: the program goes
// on without them.
#pragma once

#include <cstddef>

// How the bytes are copied: by the kernel's read of the process's own memory
// (one call, the bytes copied once), or through a pipe (where the first is
// not allowed, e.g. under a seccomp filter that refuses it).
enum class PlugInMemoryCopy { ProcessRead, Pipe };

// Copies uSize bytes from pSource to pTarget; false when any of them cannot
// be read (pTarget then holds an unspecified part of them). The first way
// is tried, then the pipe where the first is refused. System calls: for
// the UI thread and the plug-in's own threads, not the audio callback.
bool copyPlugInBytes(const void* pSource, std::size_t uSize, void* pTarget);
// The same by the one way given.
bool copyPlugInBytes(const void* pSource, std::size_t uSize, void* pTarget, PlugInMemoryCopy how);
