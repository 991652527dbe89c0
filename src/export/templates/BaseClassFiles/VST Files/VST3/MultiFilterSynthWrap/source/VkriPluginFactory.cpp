#include "VkriPluginFactory.h"

CPlugIn* createVkriPlugIn()
{
	CPlugIn* pPlugIn = new CResonantLPF;
	pPlugIn->initAfterCreate();
	pPlugIn->initUI();
	return pPlugIn;
}
