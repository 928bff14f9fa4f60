#include "platform/desktop_opener.h"

#include <gtest/gtest.h>

namespace tessaline::platform {
namespace {

// Only web pages and local files reach the desktop; anything that could start a program, or
// a mistyped address, is refused.
TEST(DesktopOpener, OpensOnlyWebPagesAndLocalFiles) {
    const struct {
        const char* address;
        bool openable;
    } cases[] = {
        {"https://www.color-blindness.com/color-arrangement-test/", true},
        {"http://example.org/page.html", true},
        {"file:///usr/share/doc/tessaline/aide.html", true},
        {"HTTPS://example.org/", true},
        {"javascript:alert(1)", false},
        {"ftp://example.org/file", false},
        {"mailto:someone@example.org", false},
        {"x-terminal-emulator:bash", false},
        {"https://", false},
        {"aide.html", false},
        {"", false},
    };
    for (const auto& c : cases) {
        FakeDesktopOpener opener;
        EXPECT_EQ(opener.open(QUrl(QString::fromLatin1(c.address))), c.openable) << c.address;
        EXPECT_EQ(opener.opened.size(), c.openable ? 1 : 0) << c.address;
        EXPECT_EQ(is_openable_address(QUrl(QString::fromLatin1(c.address))), c.openable);
    }
}

}  // namespace
}  // namespace tessaline::platform
