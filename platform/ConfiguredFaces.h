// Walking the faces a fontconfig configuration holds, in place.
#pragma once
#include <fontconfig/fontconfig.h>

// Every installed and added face's pattern of the configuration (the current one for
// null), read from its own sets in place: a listing would copy every pattern only to free
// it again, a third of the time with thousands installed. The patterns belong to the
// configuration.
template <typename Visit>
void forEachConfiguredFace(FcConfig* config, Visit visit)
{
    for (const FcSetName name : {FcSetSystem, FcSetApplication})
        if (const FcFontSet* set = FcConfigGetFonts(config, name))
            for (int i = 0; i < set->nfont; ++i)
                visit(set->fonts[i]);
}
