/*
 * Checks how cGuid reads an id from text: braces around five groups of hex digits, then an
 * optional comment after two slashes. The groups are kept as numbers and printed back by toString
 * at full width in upper case. The comment is stored beside them and takes no part in equality,
 * and malformed text throws instead of giving a null id.
 */
#include <gtest/gtest.h>

#include "torvane/Exceptions.h"
#include "torvane/cGuid.h"
#include "tplugin/InterfaceIds.h"

using torvane::cGuid;

TEST(Guid, ReadsGroupsAndComment)
{
    cGuid id("{1BA7B9FB-AAEB-4369-8D07-B68208AC5446} //DeveloperName:<LX_GPU> EffectName:<Scanlines>");
    EXPECT_EQ(id.data1(), 0x1BA7B9FBu);
    EXPECT_EQ(id.data2(), 0xAAEBu);
    EXPECT_EQ(id.data3(), 0x4369u);
    // The last two groups, 8D07 and B68208AC5446, are held together as eight bytes in reading
    // order.
    const std::array<uint8_t, 8> tail{0x8D, 0x07, 0xB6, 0x82, 0x08, 0xAC, 0x54, 0x46};
    EXPECT_EQ(id.data4(), tail);
    EXPECT_EQ(id.getComment(), L"DeveloperName:<LX_GPU> EffectName:<Scanlines>");
    EXPECT_EQ(id.toString(), L"{1BA7B9FB-AAEB-4369-8D07-B68208AC5446}");
}

TEST(Guid, DoubledBracesReadLikeSingle)
{
    const char* comment = " //DeveloperName:<LX_GPU> EffectName:<Mosaic>";
    cGuid single(std::string("{A3A62B57-5AB3-4f25-BEB6-00F61BDBEDCC}") + comment);
    cGuid doubled(std::string("{{A3A62B57-5AB3-4f25-BEB6-00F61BDBEDCC}}") + comment);
    EXPECT_EQ(single, doubled);
    EXPECT_EQ(single.getComment(), doubled.getComment());
    EXPECT_EQ(doubled.getComment(), L"DeveloperName:<LX_GPU> EffectName:<Mosaic>");
}

TEST(Guid, SevenDigitFirstGroupIsZeroPadded)
{
    cGuid instance(tplugin::kInstanceIdText);
    // The missing digit is a leading zero: 8218E69 is read as the number 0x08218E69 and printed
    // with eight digits.
    EXPECT_EQ(instance.toString(), L"{08218E69-D1F2-4B4B-87C4-20F2D01F9C08}");
    EXPECT_EQ(instance.getComment(), L"iInstance");
    EXPECT_EQ(instance, cGuid("{08218E69-D1F2-4B4B-87C4-20F2D01F9C08}"));
}

TEST(Guid, CommentRules)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* comment;
    };
    const Case cases[] = {
        {L"{2838A6F4-9B0E-4477-A32E-737EAD42D167}", L""},
        {L"{2838A6F4-9B0E-4477-A32E-737EAD42D167} // iTplugin", L"iTplugin"},
        {L"{2838A6F4-9B0E-4477-A32E-737EAD42D167}//\t \tTabbed", L"Tabbed"},
        {L"{2838A6F4-9B0E-4477-A32E-737EAD42D167} just text", L""},
        {L"{2838A6F4-9B0E-4477-A32E-737EAD42D167} //a // b", L"a // b"},
    };
    // The comment begins after the first two slashes, without leading spaces or tabs, and later
    // slashes belong to it. Text without slashes is ignored, and toString leaves the comment out
    // in every case.
    for (const Case& c : cases) {
        cGuid id(c.text);
        EXPECT_EQ(id.getComment(), c.comment) << c.text;
        EXPECT_EQ(id.toString(), L"{2838A6F4-9B0E-4477-A32E-737EAD42D167}");
    }
}

TEST(Guid, EqualityIgnoresComment)
{
    // The second text is in lower case as well, so neither the comment nor the case of the digits
    // matters.
    EXPECT_EQ(cGuid("{2838A6F4-9B0E-4477-A32E-737EAD42D167} // one"),
              cGuid("{2838a6f4-9b0e-4477-a32e-737ead42d167} // two"));
    EXPECT_NE(cGuid("{2838A6F4-9B0E-4477-A32E-737EAD42D167}"), cGuid("{2838A6F4-9B0E-4477-A32E-737EAD42D168}"));
    EXPECT_TRUE(cGuid().isNull());
}

TEST(Guid, MalformedTextsThrow)
{
    // Nothing in these two texts reads as a first group, which gives cNotFound. The texts below
    // start with hex digits but break the form, which gives cBadFormat.
    EXPECT_THROW(cGuid("{xyz: klmnopq}"), torvane::cNotFound);
    EXPECT_THROW(cGuid(""), torvane::cNotFound);
    const char* bad[] = {
        "{123456789-D1F2-4B4B-87C4-20F2D01F9C08}", // nine digits in the first group
        "{8218E69 D1F2-4B4B-87C4-20F2D01F9C08}",   // missing dash
        "{8218E69-D1F-4B4B-87C4-20F2D01F9C08}",    // short second group
        "{8218E69-D1F2-4B4B-87C4-20F2D01F9C0}",    // short last group
        "{8218E69-D1F2-4B4B-87C4}",                // truncated
    };
    for (const char* text : bad)
        EXPECT_THROW(cGuid{text}, torvane::cBadFormat) << text;
    // Both are recoverable kit failures.
    EXPECT_THROW(cGuid("{8218E69-}"), torvane::cRecoverable);
}
