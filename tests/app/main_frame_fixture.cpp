#include "main_frame_fixture.h"

namespace velkari::test {
IMPLEMENT_DYNCREATE(CFrameTestDesignerView, CDesignerView)
IMPLEMENT_DYNCREATE(CFrameTestDoc, CQuovinDoc)
}  // namespace velkari::test
