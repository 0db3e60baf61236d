#include "platform/script/transcript.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ui::script {
namespace {

struct QuoteCase {
    const char* name;
    std::string text;
    const char* quoted;
};

TEST(Quoted, WritesCEscapesAndKeepsUtf8) {
    const QuoteCase cases[] = {
        {"plain", "H2O", R"("H2O")"},
        {"quote and backslash", R"(a"b\c)", R"("a\"b\\c")"},
        {"line ends and tab", "a\r\nb\tc", R"("a\r\nb\tc")"},
        {"other controls in octal",
         std::string("\x01\x1b"
                     "1\x7f",
                     4),
         R"("\001\0331\177")"},
        {"nul", std::string("a\0b", 3), R"("a\000b")"},
        {"utf-8 as it is", "Meßwert-Bearbeitung €", R"("Meßwert-Bearbeitung €")"},
        {"invalid bytes in octal", "a\xC3(\xFF", R"("a\303(\377")"},
        {"overlong form is invalid", "\xC0\xAF", R"("\300\257")"},
        {"cut sequence is invalid", "\xE2\x82", R"("\342\202")"},
        {"empty", "", R"("")"},
    };
    for (const QuoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Quoted(c.text), c.quoted);
    }
}

TEST(Transcript, WritesLinesAndListingsThatCannotBreakTheirLine) {
    std::ostringstream out;
    Transcript transcript(out);
    transcript.Write("window open main \"Retortix\"");
    transcript.WriteListing(" Molmasse H2O = 18.01520 ");
    transcript.WriteListing("tab\there \"quoted\" back\\slash");
    transcript.WriteListing("two\nlines\r");
    EXPECT_EQ(out.str(),
              "window open main \"Retortix\"\n"
              "|  Molmasse H2O = 18.01520 \n"
              "| tab\there \"quoted\" back\\slash\n"
              "| two\\012lines\\015\n");
}

}  // namespace
}  // namespace ui::script
