// Processes: programs started with an argument vector (never through a
// shell) and followed through kernel-object handles, as Win32 has them:
// WaitForSingleObject on a process handle waits until the process has
// ended, CloseHandle lets the handle go (the process runs on).
//
// The command-line text of a program is built and read with the quoting
// rules of Windows command lines, so that a text and its argument vector
// turn into each other without loss.
#pragma once

#include "cstring.h"
#include "sync_handle.h"
#include "types.h"

#include <vector>

#define STILL_ACTIVE 259u
#define PROCESS_TERMINATE 0x0001u
#define PROCESS_QUERY_INFORMATION 0x0400u
#define SYNCHRONIZE 0x00100000u

struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};

// Starts the program at lpApplicationName with the arguments (the first is
// the program's own name). The program gets the caller's environment and
// current folder, no open descriptor of the caller (its standard streams
// read and write /dev/null) and a process group of its own. On success the
// information holds the process handle and id; a process has no handle of
// its main thread (hThread NULL), whose id is the process id. FALSE when the
// program cannot be started, with GetLastError() telling why.
BOOL CreateProcessWithArguments(LPCTSTR lpApplicationName, const std::vector<CString>& arguments,
                                PROCESS_INFORMATION* lpProcessInformation);

// Starts the program as CreateProcessWithArguments does, with additions to
// its environment: each entry "NAME=value" replaces the caller's variable
// of that name, or is added where the caller has none (of two entries of
// one name the later holds). The caller's own environment does not change.
// FALSE with ERROR_INVALID_PARAMETER when an entry has no name or no "=".
BOOL CreateProcessWithEnvironment(LPCTSTR lpApplicationName, const std::vector<CString>& arguments,
                                  const std::vector<CString>& environment,
                                  PROCESS_INFORMATION* lpProcessInformation);

// Starts the program as CreateProcessWithArguments does (the arguments
// given whole, the first the program's own name; the caller's environment;
// a process group of its own, whose id is the process id; input from
// /dev/null; no other descriptor of the caller), in the folder (the
// caller's when empty), with its standard output and errors written to the
// descriptor nOutput. With bSearchPath a program name that holds no "/" is
// looked up in the folders of PATH. The process id, 0 when the program
// cannot be started (GetLastError() tells why). The process is the
// caller's to reap (waitpid): no handle follows it.
DWORD StartProcessWithOutput(const CString& program, bool bSearchPath, const std::vector<CString>& arguments,
                             const CString& folder, int nOutput);

// A handle of a running process by its id; NULL (ERROR_INVALID_PARAMETER)
// when no such process runs.
HANDLE OpenProcess(DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwProcessId);
// Ends the process at once; its exit code becomes uExitCode.
BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode);
// STILL_ACTIVE while the process runs, then its exit code (128 + the signal
// for a process ended by a signal that was not sent by TerminateProcess).
BOOL GetExitCodeProcess(HANDLE hProcess, DWORD* lpExitCode);
DWORD GetProcessId(HANDLE hProcess);
// The ids of the processes that the process started and that run now (its
// direct children, in ascending order); none for an unknown process.
std::vector<DWORD> GetChildProcessIds(DWORD dwProcessId);
// The processor time the process has used so far (user and system), in
// milliseconds; false for a process that is not running.
bool GetProcessCpuTimeMs(DWORD dwProcessId, unsigned long long& ms);
// Whether a thread of the process is running or waits for a processor now
// (a process starved by a loaded machine uses no processor time, yet it is
// not idle). False for a process that is not running or not readable.
bool IsProcessRunnable(DWORD dwProcessId);
// The arguments the process was started with, and its current folder;
// empty for a process that is not running (or not readable).
std::vector<CString> GetProcessArguments(DWORD dwProcessId);
CString GetProcessCurrentFolder(DWORD dwProcessId);
// The value of a variable in the environment the process was started with
// (what it reads as its own): false when the process does not set it or
// cannot be read.
bool GetProcessEnvironmentValue(DWORD dwProcessId, const CString& name, CString& value);
// The program file the process runs; empty for a process that is not
// running (or not readable).
CString GetProcessExecutablePath(DWORD dwProcessId);

// The arguments of a command-line text: blanks and tabs separate them,
// double quotes group them, 2n backslashes before a quote give n
// backslashes and a grouping quote, 2n+1 give n backslashes and a literal
// quote, other backslashes are literal.
std::vector<CString> CommandLineToArguments(const CString& commandLine);
// The argument as a command line writes it: unchanged when it holds no
// blank, tab or quote and is not empty (and bAlways is false), else in
// double quotes with its quotes and the backslashes before them escaped.
CString QuoteCommandLineArgument(const CString& argument, bool bAlways = false);
