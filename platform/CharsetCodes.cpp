// Walks a fontconfig character set page by page, a bit per character.
#include "platform/CharsetCodes.h"
#include <fontconfig/fontconfig.h>

// Flattens a fontconfig set into a list of code points, page by page; clearing the lowest set bit
// each round visits only present characters, so page 0x400, word 2, bit 1 gives 0x441.
std::vector<char32_t> charsetCodes(const FcCharSet* charset)
{
    std::vector<char32_t> codes;
    codes.reserve(FcCharSetCount(charset));
    FcChar32 map[FC_CHARSET_MAP_SIZE];
    // Carries the walk's position from one page call to the next.
    FcChar32 next = 0;
    for (FcChar32 base = FcCharSetFirstPage(charset, map, &next); base != FC_CHARSET_DONE;
         base = FcCharSetNextPage(charset, map, &next))
        for (int word = 0; word < FC_CHARSET_MAP_SIZE; ++word)
            for (FcChar32 bits = map[word]; bits; bits &= bits - 1)
                codes.push_back(base + FcChar32(word) * 32 + FcChar32(__builtin_ctz(bits)));
    return codes;
}
