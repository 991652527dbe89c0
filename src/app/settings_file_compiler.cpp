#include "app/compiler_kinds.h"
#include "app/settings_file.h"

bool CSettingsFile::isExpressCompiler() const { return isExpressCompilerKind(m_nCompiler); }
bool CSettingsFile::isProfessionalCompiler() const { return isProfessionalCompilerKind(m_nCompiler); }
bool CSettingsFile::isCodeBlocks() const { return isCodeBlocksKind(m_nCompiler); }
bool CSettingsFile::isVS2008() const { return isVS2008Kind(m_nCompiler); }
bool CSettingsFile::isVS2010() const { return isVS2010Kind(m_nCompiler); }
bool CSettingsFile::isVS2012() const { return isVS2012Kind(m_nCompiler); }
bool CSettingsFile::isVS2013() const { return isVS2013Kind(m_nCompiler); }
bool CSettingsFile::isVS2015() const { return isVS2015Kind(m_nCompiler); }
bool CSettingsFile::isVS2008Express() const { return m_nCompiler == kCompilerVC2008Express; }
bool CSettingsFile::isVS2010Express() const { return m_nCompiler == kCompilerVC2010Express; }
bool CSettingsFile::isVS2012Express() const { return m_nCompiler == kCompilerVC2012Express; }
bool CSettingsFile::isVS2013Express() const { return m_nCompiler == kCompilerVC2013Express; }
