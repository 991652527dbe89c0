// CWaitCursor: the busy cursor for as long as the object lives.
#pragma once

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // Shows the busy cursor again (after a message box put the arrow back).
    void Restore();
};
