// Interim: the alpha-wheel set-up dialog's class is not in this branch yet.
#include "prototype/view/designer_view.h"

void CDesignerView::showAlphaWheelSetup(bool) {}
void CDesignerView::hideAlphaWheelSetup() {}
