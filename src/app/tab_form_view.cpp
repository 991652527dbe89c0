#include "app/tab_form_view.h"

IMPLEMENT_DYNCREATE(CTabFormView, cdxCDynamicFormView)

namespace {
// Resize in both directions, no size grip: the frame's status bar has one.
constexpr auto kFreedom = cdxCDynamicFormView::fdAll;
constexpr UINT kFlags = cdxCDynamicFormView::flNoSizeIcon;
}  // namespace

CTabFormView::CTabFormView() : cdxCDynamicFormView(0u, kFreedom, kFlags) {}

CTabFormView::CTabFormView(UINT nIDTemplate) : cdxCDynamicFormView(nIDTemplate, kFreedom, kFlags) {}

void CTabFormView::attachModule(CDSPFilter*) {}

void CTabFormView::onTabLeaving() {}

void CTabFormView::onTabShown() {}
