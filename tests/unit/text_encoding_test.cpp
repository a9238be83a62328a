#include "text/encoding.h"

#include <gtest/gtest.h>

namespace {

struct EncodingCase {
    std::string bytes;
    std::string utf8;
};

TEST(FileTextToUtf8, KeepsUtf8AndReadsEverythingElseAsWindows1252) {
    const EncodingCase cases[] = {
        {"", ""},
        {"plain ascii\r\nline", "plain ascii\r\nline"},
        {"caf\xC3\xA9 \xE2\x80\x94 ok", "caf\xC3\xA9 \xE2\x80\x94 ok"},  // UTF-8 stays
        {"\xEF\xBB\xBFwith bom", "with bom"},                            // BOM dropped
        {"caf\xE9", "caf\xC3\xA9"},                                      // é in 1252
        {"\x93quoted\x94 \x80 \x85", "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC \xE2\x80\xA6"},
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // unassigned
        {"\xC3", "\xC3\x83"},                              // truncated sequence: not UTF-8
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                  // overlong form: not UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // surrogate: not UTF-8
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},  // past U+10FFFF
    };
    for (const EncodingCase& c : cases) {
        EXPECT_EQ(text::fileTextToUtf8(c.bytes), c.utf8) << c.bytes;
        EXPECT_TRUE(text::isValidUtf8(text::fileTextToUtf8(c.bytes))) << c.bytes;
    }
}

TEST(FileTextToUtf8, FourByteSequencesAreValid) {
    EXPECT_TRUE(text::isValidUtf8("\xF0\x9F\x8C\x8D"));
    EXPECT_EQ(text::fileTextToUtf8("\xF0\x9F\x8C\x8D"), "\xF0\x9F\x8C\x8D");
}

}  // namespace
