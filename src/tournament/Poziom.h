#pragma once
// A knockout stage: 1 last sixteen, 2 quarter-final, 3 semi-final, 4 final,
// with 8, 4, 2 and 1 matches.
//
// Ownership: a stage belongs to its cup and owns its matches.
#include <memory>

#include "tournament/Mecz.h"

class TRCMFile;

class TPoziom {
public:
    int id = 0;
    TMeczList mecze;

    // Stage r (from 1) of a saved cup, with the number of matches of its
    // stage; matches without sides keep only their number.
    int Load(const TRCMFile& file, int r);
    int save(TRCMFile& file, int r) const;
};
using TPoziomPtr = std::shared_ptr<TPoziom>;

// Number of matches of stage r: 8, 4, 2, 1.
int stageMatchCount(int r);
// A simulated match of a stage, without sides, made from a template.
TMeczPtr newStageMatch(int templateId);
