// A face's characters grouped by Unicode block, in code order.
#pragma once
#include <QString>
#include <vector>

struct UnicodeBlockRun {
    int block = 0;
    QString name;
    int first = 0; // index of the block's first character
    int count = 0;
};

class UnicodeCoverage {
public:
    UnicodeCoverage() = default;
    // A symbol face keeps its glyphs at U+F000 + code, so its codes below 256 are
    // shown there, as on the Font Map.
    UnicodeCoverage(std::vector<char32_t> codes, bool symbolFace);
    const std::vector<char32_t>& codes() const { return characters; }
    const std::vector<UnicodeBlockRun>& blocks() const { return runs; }
    int size() const { return int(characters.size()); }
    // The index of the character, -1 when the face lacks it.
    int indexOf(char32_t code) const;
    // The index in blocks() of the run that holds the character at this index.
    int runOf(int index) const;

private:
    std::vector<char32_t> characters;
    std::vector<UnicodeBlockRun> runs;
};
