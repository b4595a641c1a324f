/*
 * Turns the host's parameter values into what StyledText draws with. setTextShapes is the widest
 * step: it looks the font family up once, gives both records the same layout through
 * setTextLayout, then sets what differs between them. The other functions each read the parameters
 * afresh and keep nothing between calls.
 */
#include "ParameterValues.h"

#include "helpers/ColourHelpers.h"
#include "helpers/FontHelpers.h"
#include "helpers/StringList.h"

#include "StyledText.h"
#include "StyledTextKeys.h"

namespace allplugins {

ColourBytes colourBytes(tplugin::iParameterSet& parameters, const std::wstring& key, const torvane::cColour& fallback)
{
    ColourBytes bytes;
    colourToRGBBytes(parameters.getColour(key, fallback), bytes.r, bytes.g, bytes.b);
    return bytes;
}

std::wstring chosenFontFamily(tplugin::iParameterSet& parameters)
{
    StringList families;
    listFontFamilies(families, parameters.getChoiceText(styledtext::kFontInitial));
    const int index = parameters.getInt(styledtext::kFontName);
    // Index 0 is the list's prompt, not a family. The sign is tested before the cast, as a
    // negative index would turn into a huge unsigned one.
    if (index > 0 && static_cast<std::size_t>(index) < families.size())
        return families[static_cast<std::size_t>(index)];
    return defaultFontName();
}

void setTextLayout(StyledText& record, tplugin::iParameterSet& parameters, int fontSize, const std::wstring& family)
{
    // Spacing parameters are offsets from -100; 0 gives the factor 2/3.
    const auto factor = [&parameters](const wchar_t* key) {
        // A value of 50 gives the factor 1, the measured width unchanged; -100 gives 0, which puts
        // the next character on the same spot.
        return (parameters.getFloat(key, 0.0f) + 100.0f) / 150.0f;
    };
    record.setFontSize(fontSize);
    record.setPosition(0.0f, 0.0f);
    record.setNumberSpacing(factor(styledtext::kNumberSpacing));
    record.setCharSpacing(factor(styledtext::kCharSpacing));
    record.setSpaceSpacing(factor(styledtext::kSpaceSpacing));
    // Negated because StyledText::draw subtracts the adjustment from the width of the dot: a
    // parameter of 3 widens the cell by 3 pixels.
    record.setDotSpacing(-parameters.getFloat(styledtext::kDotSpacing, 0.0f));
    record.setFontName(family);
    record.setGlyphMode(parameters.getBool(styledtext::kMonospace, false));
}

void setTextShapes(StyledText& main, StyledText& shadow, tplugin::iParameterSet& parameters, float fontHeight,
                   int fontStyle, float frameWidth)
{
    const std::wstring family = chosenFontFamily(parameters);
    for (StyledText* record : {&main, &shadow}) {
        setTextLayout(*record, parameters, truncToInt(fontHeight), family);
        record->setFontStyle(fontStyle);
    }
    // A height of 100 with a width value of 10 gives an outline of 5 pixels.
    main.setOutlineWidth(parameters.getBool(styledtext::kOutlineOn, false)
                             ? fontHeight * parameters.getFloat(styledtext::kOutlineWidth, 0.0f) / 200.0f
                             : 0.0f);
    // Has to follow setTextLayout, since the glow step is worked out from the font size already in
    // the record.
    main.setGlowWidth(parameters.getFloat(styledtext::kGlowWidth, 0.0f), frameWidth);
    // Without an outline StyledText::draw builds no pens, so this also keeps a glow off the
    // shadow.
    shadow.setOutlineWidth(0.0f);
}

void restoreStyleColours(tplugin::iParameterSet& parameters)
{
    const torvane::cColour yellow(1.0f, 1.0f, 0.0f);
    for (const wchar_t* key :
         {styledtext::kTextColour, styledtext::kShadowColour, styledtext::kBoxColour1, styledtext::kBoxColour2,
          styledtext::kBoxColour3, styledtext::kOutlineColour, styledtext::kGlowColour, styledtext::kBoxShadowColour})
        parameters.setColour(key, parameters.getColour(key, yellow));
}

int smoothingPasses(tplugin::iParameterSet& parameters)
{
    // Each switch counts as on when the host holds no value for it, so with none of them held the
    // answer is 4.
    if (parameters.getBool(styledtext::kConvolutionOn4, true))
        return 4;
    if (parameters.getBool(styledtext::kConvolutionOn3, true))
        return 3;
    if (parameters.getBool(styledtext::kConvolutionOn2, true))
        return 2;
    if (parameters.getBool(styledtext::kConvolutionOn1, true))
        return 1;
    return 0;
}

} // namespace allplugins
