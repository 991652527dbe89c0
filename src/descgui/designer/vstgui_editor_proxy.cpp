#include "descgui/designer/vstgui_editor_proxy.h"

#include "descgui/runtime/vkri_editor.h"

CVSTGUIEditorProxy::CVSTGUIEditorProxy() = default;

CVSTGUIEditorProxy::~CVSTGUIEditorProxy() { close(); }

bool CVSTGUIEditorProxy::open(void* parent, const char* path, const char* text, std::size_t length, bool designMode,
                              int designWidth, int designHeight, int extraWidth, int extraHeight, CPlugIn* plugIn,
                              const char* templateName, int* errorCode)
{
    if (!m_pEditor)
        m_pEditor = std::make_unique<CVkriVSTEditor>();
    return m_pEditor->open(parent, path, text, length, designMode, designWidth, designHeight, extraWidth, extraHeight,
                           plugIn, templateName ? templateName : "Editor", errorCode);
}

void CVSTGUIEditorProxy::close()
{
    if (!m_pEditor)
        return;
    m_pEditor->close();
    m_pEditor.reset();
}

void CVSTGUIEditorProxy::setPlugInFaultHandler(std::function<void(const CPlugInFault&)> handler)
{
    if (m_pEditor)
        m_pEditor->setPlugInFaultHandler(std::move(handler));
}

void CVSTGUIEditorProxy::setValueSentHandler(std::function<void(int index)> handler)
{
    if (m_pEditor)
        m_pEditor->setValueSentHandler(std::move(handler));
}

// ---- running the GUI ----

void CVSTGUIEditorProxy::updateControlsFromPlugin()
{
    if (m_pEditor)
        m_pEditor->updateControlsFromPlugin();
}

void CVSTGUIEditorProxy::onIdleTimer()
{
    if (m_pEditor)
        m_pEditor->onIdleTimer();
}

void CVSTGUIEditorProxy::invalidateFrame()
{
    if (m_pEditor)
        m_pEditor->invalidateFrame();
}

void CVSTGUIEditorProxy::getEditorSize(int* width, int* height) const
{
    if (m_pEditor)
        m_pEditor->getEditorSize(width, height);
}

void CVSTGUIEditorProxy::setEditDialogOpen(bool open)
{
    if (m_pEditor)
        m_pEditor->setEditDialogOpen(open);
}

void CVSTGUIEditorProxy::setShowEscCoordinates(bool show)
{
    if (m_pEditor)
        m_pEditor->setShowEscCoordinates(show);
}

void CVSTGUIEditorProxy::onDesignerKeyDown(int virtualKey)
{
    if (m_pEditor)
        m_pEditor->onDesignerKeyDown(virtualKey);
}

void CVSTGUIEditorProxy::onDesignerKeyUp(int virtualKey)
{
    if (m_pEditor)
        m_pEditor->onDesignerKeyUp(virtualKey);
}

// ---- description, views, snapshots ----

bool CVSTGUIEditorProxy::loadDocumentBuffer(const char* text, int length)
{
    return m_pEditor && length >= 0 && m_pEditor->loadDocumentBuffer(text, static_cast<std::size_t>(length));
}

bool CVSTGUIEditorProxy::loadDocumentFile(const char* path) { return m_pEditor && m_pEditor->loadDocumentFile(path); }

bool CVSTGUIEditorProxy::saveDocument(const char* path, int width, int height, bool measure, int marginWidth,
                                      int marginHeight)
{
    return m_pEditor && m_pEditor->saveDocument(path, width, height, measure, marginWidth, marginHeight);
}

void CVSTGUIEditorProxy::createViews()
{
    if (m_pEditor)
        m_pEditor->createViews();
}

void CVSTGUIEditorProxy::removeAllViews()
{
    if (m_pEditor)
        m_pEditor->removeAllViews();
}

bool CVSTGUIEditorProxy::refreshGroupRegistry() { return m_pEditor && m_pEditor->refreshGroupRegistry(); }

std::string CVSTGUIEditorProxy::getTemplateName() const
{
    return m_pEditor ? m_pEditor->getTemplateName() : std::string();
}

void CVSTGUIEditorProxy::setCacheFolder(std::string folder)
{
    if (m_pEditor)
        m_pEditor->setCacheFolder(folder);
}

std::string CVSTGUIEditorProxy::getCacheFolder() const
{
    return m_pEditor ? m_pEditor->getCacheFolder() : std::string();
}

bool CVSTGUIEditorProxy::saveSnapshot(bool base) { return m_pEditor && m_pEditor->saveSnapshot(base); }

void CVSTGUIEditorProxy::setSnapshotIndex(std::int64_t index)
{
    if (m_pEditor)
        m_pEditor->setSnapshotIndex(index);
}

std::int64_t CVSTGUIEditorProxy::getSnapshotIndex() const { return m_pEditor ? m_pEditor->getSnapshotIndex() : 0; }

void CVSTGUIEditorProxy::setSnapshotLimit(std::int64_t limit)
{
    if (m_pEditor)
        m_pEditor->setSnapshotLimit(limit);
}

std::int64_t CVSTGUIEditorProxy::getSnapshotLimit() const { return m_pEditor ? m_pEditor->getSnapshotLimit() : 0; }

// ---- designer settings ----

bool CVSTGUIEditorProxy::setGridSize(int size) { return m_pEditor && m_pEditor->setGridSize(size); }

int CVSTGUIEditorProxy::getGridSize() const { return m_pEditor ? m_pEditor->getGridSize() : 0; }

void CVSTGUIEditorProxy::setShowGrid(bool show)
{
    if (m_pEditor)
        m_pEditor->setShowGrid(show);
}

bool CVSTGUIEditorProxy::getShowGrid() const { return m_pEditor && m_pEditor->getShowGrid(); }

void CVSTGUIEditorProxy::setGridColor(std::string name)
{
    if (m_pEditor)
        m_pEditor->setGridColor(name);
}

std::string CVSTGUIEditorProxy::getGridColor() const
{
    return m_pEditor ? m_pEditor->getGridColor() : std::string();
}

void CVSTGUIEditorProxy::setLockViewContainerDrop(bool lock)
{
    if (m_pEditor)
        m_pEditor->setLockViewContainerDrop(lock);
}

bool CVSTGUIEditorProxy::getLockViewContainerDrop() const { return m_pEditor && m_pEditor->getLockViewContainerDrop(); }

void CVSTGUIEditorProxy::setAutosize(bool on)
{
    if (m_pEditor)
        m_pEditor->setAutosize(on);
}

void CVSTGUIEditorProxy::setAutosizeKnobs(bool on)
{
    if (m_pEditor)
        m_pEditor->setAutosizeKnobs(on);
}

bool CVSTGUIEditorProxy::getAutosize() const { return m_pEditor && m_pEditor->getAutosize(); }

bool CVSTGUIEditorProxy::getAutosizeKnobs() const { return m_pEditor && m_pEditor->getAutosizeKnobs(); }

int CVSTGUIEditorProxy::getKnobAction() const { return m_pEditor ? m_pEditor->getKnobAction() : 0; }

std::string CVSTGUIEditorProxy::getDefaultLabelColor()
{
    return m_pEditor ? m_pEditor->getDefaultLabelColor() : std::string();
}

bool CVSTGUIEditorProxy::setBackgroundBitmap(const char* bitmapName)
{
    if (!m_pEditor)
        return false;
    m_pEditor->setBackgroundBitmap("none");
    return m_pEditor->setBackgroundBitmap(bitmapName);
}

// ---- control tags, fonts, colours, bitmaps ----

bool CVSTGUIEditorProxy::getControlTagNames(std::vector<std::string>* names, int kind)
{
    return m_pEditor && m_pEditor->getControlTagNames(names, kind, true);
}

bool CVSTGUIEditorProxy::getJoystickTagNames(std::vector<std::string>* names)
{
    return m_pEditor && m_pEditor->getJoystickTagNames(names);
}

const char* CVSTGUIEditorProxy::getControlEnumList(const char* tagName) const
{
    return m_pEditor ? m_pEditor->getControlEnumList(tagName) : nullptr;
}

bool CVSTGUIEditorProxy::getFonts(std::vector<descgui::FontRecord>* fonts) const
{
    return m_pEditor && m_pEditor->getFonts(fonts);
}

bool CVSTGUIEditorProxy::getFontNames(std::vector<std::string>* names) const
{
    return m_pEditor && m_pEditor->getFontNames(names);
}

bool CVSTGUIEditorProxy::getColors(std::vector<std::string>* names, std::vector<std::string>* values) const
{
    return m_pEditor && m_pEditor->getColors(names, values);
}

bool CVSTGUIEditorProxy::getBitmapNames(std::vector<std::string>* names, const char* type, bool append,
                                        bool alsoUntyped) const
{
    return m_pEditor && m_pEditor->getBitmapNames(names, type, append, alsoUntyped);
}

// ---- control tags and the binding tables ----

void CVSTGUIEditorProxy::removeAllControlTags()
{
    if (m_pEditor)
        m_pEditor->getDocument().removeAllControlTags();
}

bool CVSTGUIEditorProxy::addControlTag(std::string name, std::string tag)
{
    return m_pEditor && m_pEditor->getDocument().addControlTag(name.c_str(), tag.c_str());
}

void CVSTGUIEditorProxy::bindControlTables(std::vector<std::int32_t> tagTable, std::vector<std::int32_t> lcdTable,
                                           int lcdCount)
{
    if (m_pEditor)
        m_pEditor->bindControlTables(std::move(tagTable), std::move(lcdTable), lcdCount);
}
