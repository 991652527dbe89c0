// A change of the project while the IDE cannot take its synchronisation:
// the IDE builds (the sources must not change under its compiler, and no
// key may go into the build), closes before another project opens, or a
// synchronisation already waits for it. The change stays in the project,
// the user is told on the LCD and in the status window, and the owed
// synchronisation runs once the IDE is free, or before its project goes.
#include "prototype/view/designer_view.h"

#include "project/dsp_project.h"

CString CDesignerView::changeKeptText(IDEBusyReason reason, const CString& projectName)
{
    switch (reason) {
    case IDEBusyReason::Closing:
        return "The IDE of " + projectName +
               " is closing: your change is kept in the project, and the plug-in's code takes it once the IDE "
               "has closed.";
    case IDEBusyReason::Synchronizing:
        return "The plug-in's code of " + projectName +
               " is being synchronized: your change is kept in the project and written right after.";
    case IDEBusyReason::Rebuilding:
    case IDEBusyReason::None:
        break;
    }
    return "The IDE is building " + projectName +
           ": your change is kept in the project, and the plug-in's code takes it when the build has ended (no "
           "key goes to the IDE and no source is written while it builds).";
}

std::pair<const char*, const char*> CDesignerView::changeKeptLCDLines(IDEBusyReason reason)
{
    switch (reason) {
    case IDEBusyReason::Closing:
        return {"Change kept", "Sync after close"};
    case IDEBusyReason::Synchronizing:
        return {"Change kept", "Sync follows"};
    case IDEBusyReason::Rebuilding:
    case IDEBusyReason::None:
        break;
    }
    return {"Change kept", "Sync after build"};
}

CString CDesignerView::owedSynchronizationDoneText(const CString& projectName)
{
    return "The change made while the IDE was busy is now in the code of " + projectName + ".";
}

CString CDesignerView::changeNotBuiltText(const CString& projectName)
{
    return "Rebuild: " + projectName +
           " was built without the change made while it was built. Press Rebuild to build it in before you load "
           "the plug-in.";
}

CString CDesignerView::owedSynchronizationLostText(const CString& projectName)
{
    return "The change made while the IDE was building is kept in the project file of " + projectName +
           " but not in its code: open the project again and use PlugIn > Synchronize Code.";
}

CString CDesignerView::owedSynchronizationLeftWithIDEText(const CString& projectName)
{
    return "The change made while the IDE was busy is kept in the project file of " + projectName +
           " but not in its code: the IDE was left open and may hold text of those files that is not saved, so "
           "nothing was written into them. Open the project again and use PlugIn > Synchronize Code (the IDE "
           "saves its files first).";
}

CString CDesignerView::changeOwedText(const CString& projectName)
{
    return "Your change is kept in the project of " + projectName +
           " but is not in its code yet: the next Rebuild writes it first (or use PlugIn > Synchronize Code).";
}

void CDesignerView::changeLeftOwed()
{
    // Whatever the IDE builds or has built lacks the change: no build's
    // success hides it.
    m_bChangeMissedByBuild = true;
    addStatusText(changeOwedText(getProjectName()));
    // A Rebuild's own synchronisation keeps the words of its stop
    // ("Synchronize", "Not saved").
    if (m_rebuildStep == RebuildStep::Synchronize)
        return;
    resetLCDText();
    showLCDMessage("Change not built", false);
    showLCDMessage("Rebuild again", false);
    // It stays over the IDE's polls, as a build's result does.
    m_bBuildResultShown = true;
}

CDesignerView::SyncHold CDesignerView::holdSynchronization()
{
    const IDEBusyReason reason = ideBusyReason();
    if (reason == IDEBusyReason::None)
        return SyncHold::RunNow;
    // Only a change kept for later is one that changes the code: with
    // nothing changed nothing is owed, and neither the build nor the LCD
    // is said to lack a change.
    if (!synchronizationChangesCode())
        return SyncHold::NothingChanged;
    // A Rebuild whose own synchronisation is still to come, or runs now (it
    // then runs once more), takes the change into its build; a build past
    // that point is built without it.
    const bool bBeforeBuildsSync = reason == IDEBusyReason::Rebuilding && m_rebuildStep == RebuildStep::Synchronize;
    if (reason == IDEBusyReason::Rebuilding && !bBeforeBuildsSync)
        m_bChangeMissedByBuild = true;
    // Before the build's own synchronisation the change follows at once.
    const IDEBusyReason told = bBeforeBuildsSync ? IDEBusyReason::Synchronizing : reason;
    const auto [first, second] = changeKeptLCDLines(told);
    showHeldLCDWords(first, second);
    addStatusText(changeKeptText(told, getProjectName()));
    startViewTimer(kOwedSyncTimer, kOwedSyncPollMs);
    return SyncHold::Held;
}

void CDesignerView::runOwedSynchronization()
{
    if (!m_pProject || !isSynchronizationOwed()) {
        stopViewTimer(kOwedSyncTimer);
        return;
    }
    if (ideBusyReason() != IDEBusyReason::None)
        return;
    stopViewTimer(kOwedSyncTimer);
    payOwedSynchronization();
}

void CDesignerView::payOwedSynchronization()
{
    if (!m_pProject)
        return;
    const CString name = m_pProject->m_sProjectName;
    if (synchronizeCodeNow(isIDEWindowOpen(name)))
        addStatusText(owedSynchronizationDoneText(name));
    // The synchronisation puts the controls in their order: the project
    // file keeps what the code holds.
    saveProject();
}

CString CDesignerView::payOwedSynchronizationBeforeProjectGoes()
{
    if (!m_pProject || !isSynchronizationOwed())
        return CString();
    stopViewTimer(kOwedSyncTimer);
    const CString name = m_pProject->m_sProjectName;
    // An IDE the program left open to the user gets no key (no Save All
    // that could not be proven and no rewrite's question), and its editors
    // may hold text of the files that is not saved: nothing is written.
    if (isIDELeftToUser(name)) {
        forgetOwedSynchronization();
        const CString told = owedSynchronizationLeftWithIDEText(name);
        addStatusText(told);
        return told;
    }
    // With its IDE gone nothing builds from the files any more, and nothing
    // holds them: they are written straight.
    if (!isIDEWindowOpen(name) || ideBusyReason() == IDEBusyReason::None) {
        payOwedSynchronization();
        // One that could not be written goes with its project: said.
        if (!isSynchronizationOwed())
            return CString();
    }
    forgetOwedSynchronization();
    const CString told = owedSynchronizationLostText(name);
    addStatusText(told);
    return told;
}

bool CDesignerView::closeCompiler()
{
    const bool bClosed = CCodeCentralIDE::closeCompiler();
    if (!ideLeftOpenNote().IsEmpty())
        addStatusText(ideLeftOpenNote());
    // The program ends: a change that waited for the IDE reaches the files.
    payOwedSynchronizationBeforeProjectGoes();
    return bClosed;
}
