"""The national teams of the cup: content/data/teams.dat and its name table txt/teams.txt.

TEAMS is the one list of teams; the flag generator (tools/gfx/flags.py) draws a flag for
every entry from its `flag` stem. Ids 1 to 32 are the cup's pool of opponents (the draw
needs 31 besides the player's team); 33 and up can only be picked by the player, on the
second page of the country choice. Both pages list the teams in file order, so each block
is alphabetical.

Strength is a rank, 1 the strongest. It sets two values on one ladder:
- `goal`: match points the player needs for a goal against this team, and its base
  strength when two teams are simulated;
- `procent`: the chance in percent that this team's goal card is hidden in the deck of a
  level against it. Kept below 100, where the simulation would also raise the team's
  lowest draw; the ladder alone separates the teams there.
"""

import os

import rcm

# (id, full name, short name, strength rank, flag stem)
TEAMS = [
    (1, "Argentina", "ARG", 3, "argentina"),
    (2, "Belgium", "BEL", 10, "belgium"),
    (3, "Brazil", "BRA", 2, "brazil"),
    (4, "Cameroon", "CMR", 28, "cameroon"),
    (5, "Chile", "CHI", 26, "chile"),
    (6, "Colombia", "COL", 13, "colombia"),
    (7, "Croatia", "CRO", 11, "croatia"),
    (8, "Czech Republic", "CZE", 25, "czech-republic"),
    (9, "Denmark", "DEN", 14, "denmark"),
    (10, "England", "ENG", 4, "england"),
    (11, "France", "FRA", 1, "france"),
    (12, "Germany", "GER", 6, "germany"),
    (13, "Ghana", "GHA", 31, "ghana"),
    (14, "Greece", "GRE", 32, "greece"),
    (15, "Italy", "ITA", 9, "italy"),
    (16, "Ivory Coast", "CIV", 29, "ivory-coast"),
    (17, "Japan", "JPN", 19, "japan"),
    (18, "Mexico", "MEX", 17, "mexico"),
    (19, "Morocco", "MAR", 15, "morocco"),
    (20, "Netherlands", "NED", 8, "netherlands"),
    (21, "Nigeria", "NGA", 27, "nigeria"),
    (22, "Poland", "POL", 22, "poland"),
    (23, "Portugal", "POR", 7, "portugal"),
    (24, "Scotland", "SCO", 30, "scotland"),
    (25, "Senegal", "SEN", 20, "senegal"),
    (26, "South Korea", "KOR", 23, "south-korea"),
    (27, "Spain", "ESP", 5, "spain"),
    (28, "Sweden", "SWE", 21, "sweden"),
    (29, "Switzerland", "SUI", 16, "switzerland"),
    (30, "Turkey", "TUR", 24, "turkey"),
    (31, "United States", "USA", 18, "united-states"),
    (32, "Uruguay", "URU", 12, "uruguay"),
    # The second page: the player may pick these, the draw never does.
    (33, "Algeria", "ALG", 37, "algeria"),
    (34, "Austria", "AUT", 34, "austria"),
    (35, "Canada", "CAN", 38, "canada"),
    (36, "Costa Rica", "CRC", 44, "costa-rica"),
    (37, "Finland", "FIN", 45, "finland"),
    (38, "Hungary", "HUN", 36, "hungary"),
    (39, "Iceland", "ISL", 42, "iceland"),
    (40, "Ireland", "IRL", 39, "ireland"),
    (41, "Jamaica", "JAM", 47, "jamaica"),
    (42, "Norway", "NOR", 33, "norway"),
    (43, "Panama", "PAN", 46, "panama"),
    (44, "Peru", "PER", 40, "peru"),
    (45, "Romania", "ROU", 43, "romania"),
    (46, "South Africa", "RSA", 48, "south-africa"),
    (47, "Tunisia", "TUN", 41, "tunisia"),
    (48, "Ukraine", "UKR", 35, "ukraine"),
]

NAMES_PATH = "txt/teams.txt"
FLAG_FOLDER = "gfx/flags"
POOL_LAST_ID = 32

# The ladder's ends; ranks between are spaced evenly.
GOAL_STRONGEST, GOAL_WEAKEST = 3200, 1000
PROCENT_STRONGEST, PROCENT_WEAKEST = 85, 25
# Simulated matches: each goal goes to the side with the higher goal + a draw skewed
# towards this bound, so a gap of a few hundred points is an edge, not a certainty.
MAX_GOAL_SCORE = 3500
MIN_GOAL_SCORE = 500


def strength(rank):
    """(goal, procent) of a team of that rank: goal rounded to 50, procent to 1."""
    last = max(t[3] for t in TEAMS)
    t = (rank - 1) / (last - 1)
    goal = GOAL_STRONGEST + (GOAL_WEAKEST - GOAL_STRONGEST) * t
    procent = PROCENT_STRONGEST + (PROCENT_WEAKEST - PROCENT_STRONGEST) * t
    return int(round(goal / 50.0) * 50), int(round(procent))


def check():
    ids = [t[0] for t in TEAMS]
    if ids != list(range(1, len(TEAMS) + 1)):
        raise ValueError("team ids must run 1, 2, 3 ... in file order")
    if len(TEAMS) > 64:
        raise ValueError("the country choice shows at most 64 teams")
    if sum(1 for i in ids if i <= POOL_LAST_ID) < 32:
        raise ValueError("the draw needs 32 teams with ids up to 32")
    ranks = sorted(t[3] for t in TEAMS)
    if ranks != list(range(1, len(TEAMS) + 1)):
        raise ValueError("strength ranks must be 1 .. N, each once")
    for _, name, short, _, flag in TEAMS:
        (name + short + flag).encode("ascii")


def write_names():
    """Two lines per team, full name then short name; team n starts at line 2n - 1."""
    path = os.path.join(rcm.CONTENT, *NAMES_PATH.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as out:
        for _, name, short, _, _ in TEAMS:
            out.write(f"{name}\n{short}\n")
    print("txt:", os.path.relpath(path, rcm.REPO))


def write_teams():
    top = rcm.Group("teams")
    top.set("txt", NAMES_PATH)
    top.set("maxGoalScore", MAX_GOAL_SCORE)
    top.set("minGoalScore", MIN_GOAL_SCORE)
    top.set("i", len(TEAMS))
    for n, (team_id, _, _, rank, flag) in enumerate(TEAMS, start=1):
        goal, procent = strength(rank)
        team = top.group(f"team{n}")
        team.set("flag", f"{FLAG_FOLDER}/{flag}")
        team.set("goal", goal)
        team.set("id", team_id)
        team.set("name", 2 * n - 1)
        team.set("procent", procent)
    rcm.write([top], "data", "teams.dat")


def main():
    check()
    write_names()
    write_teams()


if __name__ == "__main__":
    main()
