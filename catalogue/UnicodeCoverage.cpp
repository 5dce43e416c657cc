// Groups a face's characters into runs of one Unicode block each.
#include "catalogue/UnicodeCoverage.h"
#include "platform/UnicodeData.h"
#include <algorithm>

// Turns a face's codes into a sorted list without duplicates, then cuts it into runs that point
// into the list by first index and count. Both lookups are binary searches that rely on this
// order.
UnicodeCoverage::UnicodeCoverage(std::vector<char32_t> codes, bool symbolFace) : characters(std::move(codes))
{
    if (symbolFace)
        for (char32_t& code : characters)
            if (code < 0x100)
                code += 0xF000;
    // Sorted after the shift, since a shifted 0x41 may equal a U+F041 already there; unique drops
    // only neighbours.
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    std::erase_if(characters, [](char32_t code) { return code > UnicodeData::kLastCode; });
    // Blocks are ranges of codes, so a run ends where the block changes.
    for (int i = 0; i < size(); ++i) {
        const int block = UnicodeData::blockOf(characters[i]);
        if (runs.empty() || runs.back().block != block)
            runs.push_back({block, UnicodeData::blockName(block), i, 0});
        ++runs.back().count;
    }
}

int UnicodeCoverage::indexOf(char32_t code) const
{
    const auto it = std::lower_bound(characters.begin(), characters.end(), code);
    return it != characters.end() && *it == code ? int(it - characters.begin()) : -1;
}

// Steps back from the first run starting beyond the index: with runs starting at 0 and 95, index
// 94 gives 0 and 95 gives 1.
int UnicodeCoverage::runOf(int index) const
{
    const auto it = std::upper_bound(runs.begin(), runs.end(), index,
                                     [](int i, const UnicodeBlockRun& run) { return i < run.first; });
    return int(it - runs.begin()) - 1;
}
