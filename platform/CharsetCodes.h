// The characters of a fontconfig character set, in code order.
#pragma once
#include <vector>

struct _FcCharSet;
using FcCharSet = _FcCharSet;

std::vector<char32_t> charsetCodes(const FcCharSet* charset);
