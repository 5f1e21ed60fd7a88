#pragma once
// The cup: eight groups of four, the player's three group matches, every
// other match simulated, then four knockout stages up to the final. After
// each won level the profile asks nextMecz for the next step, and the
// command it returns drives navigation:
//   "MAIN-GAME"             the match goes on with the next level
//   "TABELE"                a match ended and the player's next one is set up
//   "FAZA-PUCHAROWA-START"  the player left the group
//   "LOSE-THE-WHOLE-GAME"   out in the group
//   "FAZA-PUCHAROWA-LOSE"   out in the knockout phase
//   "WIN-ALL"               the final won
//   ""                      the shoot-out gave neither result
//
// The table order is by points alone, the other groups never play their
// sixth fixture, and a level simulated knockout match sends side B through:
// these are the cup's rules. The last sixteen pairs each group's winner with
// a neighbouring group's runner-up, so no group match is played again before
// the final.
//
// Ownership: the profile owns its cup; the cup owns its groups, stages and
// matches; teams are the shared objects of allTeams (the player's team is
// the profile's). Templates come from the level list.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tournament/CupProgress.h"
#include "tournament/Grupa.h"
#include "tournament/Poziom.h"

class TRCMFile;

constexpr int GROUP_COUNT = 8;
constexpr int STAGE_COUNT = 4;
constexpr int FINAL_TEMPLATE = 7;

class TWorldCup {
public:
    int faza = 0;     // 0 group phase, 1 knockout phase
    TMeczList mecze;  // the template list, consumed by the player's group fixtures
    TTeamList teams;  // the opponents still to be drawn
    std::array<TGrupaPtr, GROUP_COUNT> grupa;
    TGrupaPtr grupaGracza;  // the player's group
    int poziom = 0;         // current knockout stage, 1 to 4; 0 before
    std::vector<TPoziomPtr> poziomy;
    TMeczPtr meczGracza;  // the player's match of the latest filled stage

    // Index 0..7 of the player's group; 0 when there is none.
    int getProfileGroupI() const;

    // Restoring from a profile file (the keys under "Profile::worldCup").
    int _loadStandard(const TRCMFile& file);
    int _loadGroups(const TRCMFile& file);
    int _loadPoziomy(const TRCMFile& file);
    int _loadProfileData(const TRCMFile&, TCupProgress&) { return 0; }
    int loadWC(const TRCMFile& file, TCupProgress& profile);
    int _saveStandard(TRCMFile& file) const;
    int _saveLevels(TRCMFile& file) const;
    int _saveGroups(TRCMFile& file) const;
    int save(TRCMFile& file) const;

    // Every group's table order, until a knockout stage is reached.
    int sortujGrupy();
    int stworzGrupy();
    int stworzPoziom1();
    int stworzPoziom2();
    int stworzPoziom3();
    int stworzPoziom4();
    int stworzPoziomy();

    // Lookups in the player's match list; Null when nothing matches.
    TMeczPtr getMecz(int i) const;
    TMeczPtr getPlayerMecz(int i) const;
    TMeczPtr getPlayerMecz2(int i, const TCupProgress& profile) const;
    TPoziomPtr getPoziom(int i) const;
    // The player's matches: in the group phase the non-simulated matches of
    // the eight groups, later those of the four stages.
    TMeczList createMetchesList() const;
    int liczbaMeczyGrupowych() const;

    // The next step after a won level.
    std::string nextMecz(TCupProgress& profile);
    // Books a finished group match into both teams' statistics.
    int updateMeczData(const TMeczPtr& match);
    // Plays the simulated group matches that come before the player's next
    // match; returns its position (from 1) in the fixture list.
    int updatemeczeFikcyjne(TCupProgress& profile);
    // Plays the simulated matches at positions 1 to c - 1 of every other group.
    int updatemeczeFikcyjneInnychGrup(int c);
    std::string nextMeczFazaGrupowa(TCupProgress& profile);
    std::string nextMeczFazaPucharowa(TCupProgress& profile);
    std::string pucharRemis(TCupProgress& profile);
    std::string pucharCalyWygrany(TCupProgress&) { return "WIN-ALL"; }
    std::string pucharLose(TCupProgress&) { return "FAZA-PUCHAROWA-LOSE"; }
    std::string pucharMeczWygrany(TCupProgress& profile);
    // Results of the simulated matches of the current stage.
    int wylosujMecze();
    std::string createFazaPucharowa(TCupProgress& profile);
    int printPoziom(int i) const;
    // The match at 0-based position n over the stages numbered i.
    TMeczPtr getMeczFromPoziom(int i, int n) const;
    // Winner and runner-up of group i (0-based).
    TTeamPtr getZwyciezca1Grupy(int i) const;
    TTeamPtr getZwyciezca2Grupy(int i) const;
    // The winner of the n-th match (from 1) of stage i: side A when it
    // scored more, otherwise side B; the shoot-out decides a drawn match of
    // the player.
    TTeamPtr getZwyciezcaPoziomu(int i, int n) const;
    // The groups (0-based) of the k-th last-sixteen match (k from 1): side
    // A is the first group's winner, side B the second's runner-up.
    static std::pair<int, int> lastSixteenGroups(int k);
    int updatePoziom1();
    int updatePoziom2();
    int updatePoziom3();
    int updatePoziom4();
    int updateMeczeFazyPucharowej();
    std::string startFazaPucharowa(TCupProgress& profile);
    int graczWyszedlZgrupy() const;
    // The two teams that leave a group: winner first, then the runner-up.
    TTeamList getDruzynyWyszlyZGrupy(const TGrupa& group) const;
    TTeamList getDruzynyWyszlyZGrupy2(const TGrupa& group) const;
    // Developer shortcut of the tables screen: every match 4:2 up to the
    // final, for looking at the knockout screens.
    int goToPucharowa();

private:
    // Pairs stage r from the sides given per match k (from 1).
    template <typename Sides>
    int _pairStage(int r, Sides sides);
    int _updatePoziom(int r);
    int _playSimulated(const TMeczPtr& match);
};
using TWorldCupPtr = std::unique_ptr<TWorldCup>;

// A new cup for the active profile: the groups drawn and the empty stages.
TWorldCupPtr createWorldCup();
