// The cause of a change of the active window, told from the events that
// came before it.
#include "activation_print.h"
#include "platform/desktop/activation_evidence.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velkari::test {
namespace {

// The window that becomes active, the frame that holds it, the frame of
// the window that was active before, and another window with its frame.
constexpr DesktopWindow kWindow = 0x400001;
constexpr DesktopWindow kFrame = 0x200010;
constexpr DesktopWindow kPreviousFrame = 0x200020;
constexpr DesktopWindow kOther = 0x500001;
constexpr DesktopWindow kOtherFrame = 0x200030;
constexpr DWORD kAt = 100000;

struct Case {
    const char* what;
    std::function<void(CActivationEvidence&)> events;
    DesktopActivation expected;
};

class ActivationEvidenceTest : public ::testing::TestWithParam<Case> {};

TEST_P(ActivationEvidenceTest, TellsTheCause)
{
    CActivationEvidence evidence;
    GetParam().events(evidence);
    EXPECT_EQ(evidence.causeOf(kWindow, kFrame, kPreviousFrame, kAt), GetParam().expected) << GetParam().what;
}

using E = CActivationEvidence;
using A = DesktopActivation;

INSTANTIATE_TEST_SUITE_P(
    Events, ActivationEvidenceTest,
    ::testing::Values(
        Case{"nothing", [](E&) {}, A::Unknown},
        Case{"a click on its frame", [](E& e) { e.userClicked(kFrame); }, A::UserClick},
        Case{"a click on an unmanaged window itself", [](E& e) { e.userClicked(kWindow); }, A::UserClick},
        Case{"a click elsewhere", [](E& e) { e.userClicked(kOtherFrame); }, A::Unknown},
        Case{"a pager's request", [](E& e) { e.requested(kWindow, A::UserPager); }, A::UserPager},
        Case{"a pager's request for another", [](E& e) { e.requested(kOther, A::UserPager); }, A::Unknown},
        Case{"its program's request", [](E& e) { e.requested(kWindow, A::OwnRequest); }, A::OwnRequest},
        Case{"this program's request", [](E& e) { e.requested(kWindow, A::Program); }, A::Program},
        Case{"its frame mapped", [](E& e) { e.mapped(kFrame); }, A::NewWindow},
        Case{"another window mapped", [](E& e) { e.mapped(kOtherFrame); }, A::Unknown},
        Case{"a click, then its program asks as clicks make programs do",
             [](E& e) {
                 e.userClicked(kFrame);
                 e.requested(kWindow, A::OwnRequest);
             },
             A::UserClick},
        Case{"its program's request, then a click on it",
             [](E& e) {
                 e.requested(kWindow, A::OwnRequest);
                 e.userClicked(kFrame);
             },
             A::UserClick},
        Case{"a click, then a pager's request: the latest decides",
             [](E& e) {
                 e.userClicked(kFrame);
                 e.requested(kWindow, A::UserPager);
             },
             A::UserPager},
        Case{"mapped, then this program asks",
             [](E& e) {
                 e.mapped(kFrame);
                 e.requested(kWindow, A::Program);
             },
             A::Program},
        Case{"its program asks, and the manager maps it back from its icon",
             [](E& e) {
                 e.requested(kWindow, A::OwnRequest);
                 e.mapped(kFrame);
             },
             A::OwnRequest},
        Case{"a pager asks, and the manager maps it back from its icon",
             [](E& e) {
                 e.requested(kWindow, A::UserPager);
                 e.mapped(kFrame);
             },
             A::UserPager},
        Case{"mapped while the user types",
             [](E& e) {
                 e.mapped(kFrame);
                 e.userKey(kAt - 5);
             },
             A::NewWindow},
        Case{"keys just before (Alt+Tab)",
             [](E& e) {
                 e.userKey(kAt - 600);
                 e.userKey(kAt - 500);
             },
             A::UserKeys},
        Case{"keys long before", [](E& e) { e.userKey(kAt - E::kKeysJustBeforeMs - 1); }, A::Unknown},
        Case{"keys, then another program asks for its own window",
             [](E& e) {
                 e.userKey(kAt - 50);
                 e.requested(kOther, A::OwnRequest);
             },
             A::UserKeys},
        Case{"keys, then its program asks",
             [](E& e) {
                 e.userKey(kAt - 50);
                 e.requested(kWindow, A::OwnRequest);
             },
             A::OwnRequest},
        Case{"its program asks while the user types on elsewhere",
             [](E& e) {
                 e.requested(kWindow, A::OwnRequest);
                 e.userKey(kAt - 5);
             },
             A::OwnRequest},
        Case{"keys, then a click elsewhere",
             [](E& e) {
                 e.userKey(kAt - 50);
                 e.userClicked(kOtherFrame);
             },
             A::Unknown},
        Case{"a click elsewhere, then keys",
             [](E& e) {
                 e.userClicked(kOtherFrame);
                 e.userKey(kAt - 50);
             },
             A::UserKeys},
        Case{"keys, then the active window went (the focus passed on)",
             [](E& e) {
                 e.userKey(kAt - 50);
                 e.gone(kPreviousFrame);
             },
             A::Unknown},
        Case{"keys, then another window went",
             [](E& e) {
                 e.userKey(kAt - 50);
                 e.gone(kOtherFrame);
             },
             A::UserKeys}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

TEST(ActivationEvidence, ForgetsEverythingWhenCleared)
{
    CActivationEvidence evidence;
    evidence.userClicked(kFrame);
    evidence.userKey(kAt);
    evidence.clear();
    EXPECT_EQ(evidence.causeOf(kWindow, kFrame, kPreviousFrame, kAt), DesktopActivation::Unknown);
}

TEST(ActivationEvidence, TheUsersOwnActivationsAreAClickAPagerAndKeys)
{
    const struct {
        DesktopActivation cause;
        bool users;
    } causes[] = {{A::Unknown, false},   {A::UserClick, true},  {A::UserPager, true}, {A::UserKeys, true},
                  {A::OwnRequest, false}, {A::NewWindow, false}, {A::Program, false}};
    for (const auto& c : causes)
        EXPECT_EQ(isUsersActivation(c.cause), c.users) << activationName(c.cause);
}

}  // namespace
}  // namespace velkari::test
