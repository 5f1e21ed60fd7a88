"""The game's sound catalogue: every music piece, effect and commentary phrase with its file.

The generators make the files named here and sound_table.py writes data/globalSnd.dat from
the same lists, so the table and the files cannot drift apart. Paths are relative to the
content folder, lower case, with "/".
"""

# Music, in the order of the table: the game loads them as sets 1 to 9 and picks the
# level music at random among the first seven, so only looping pieces stand there.
# (id, file, loops)
MUSIC = [
    ("main-menu-1", "sfx/music/main-menu-1.ogg", 1),
    ("level-1", "sfx/music/level-1.ogg", 1),
    ("level-2", "sfx/music/level-2.ogg", 1),
    ("level-3", "sfx/music/level-3.ogg", 1),
    ("level-4", "sfx/music/level-4.ogg", 1),
    ("level-5", "sfx/music/level-5.ogg", 1),
    ("tabs", "sfx/music/tabs.ogg", 1),
    ("match-lost", "sfx/music/match-lost.ogg", 0),
    ("match-win", "sfx/music/match-win.ogg", 0),
]


def _numbered(stem, first, last):
    return ["%s%d" % (stem, n) for n in range(first, last + 1)]


# Effect ids, each played from sfx/effects/<id>.ogg.
EFFECT_IDS = (
    _numbered("kick", 0, 4)
    + ["match-cards", "deck", "restore"]
    + _numbered("bad", 0, 5)
    + _numbered("good", 0, 2)
    + ["perfect"]
    + _numbered("gwizdek", 0, 1)
    + ["gwizdek-begin"]
    + _numbered("start-", 1, 2)
    + _numbered("click-", 1, 2)
    + ["spec-card-find", "spec-card-over", "spec-card-use", "card-random", "window-show", "window-hide"]
)
EFFECTS = [(i, "sfx/effects/%s.ogg" % i) for i in EFFECT_IDS]

INTRO_SOUND = "sfx/inne/intr.ogg"

# Commentary: the two commentators' file prefixes and the kinds with the word the table
# stores for each. Good phrases need no special word; "GOOD" reads well.
COMMENTATORS = ["", "kalvo-"]
KINDS = [("intro", "INTRO"), ("goal", "GOAL"), ("begin", "BEGIN"), ("bad", "BAD"), ("good", "GOOD"),
         ("neutral", "NEUTRAL")]

# The lines each commentator says, per kind, numbered from 1 in list order. The game picks
# intro 1-5, goal 1-5 and begin 1-6; bad 1, 5 and 7 also follow a goal by the opponent.
LINES = {
    "": {
        "intro": [
            "Good evening, and welcome to tonight's match.",
            "Hello, and welcome. A packed stadium here tonight.",
            "The teams are out, and what an atmosphere this is.",
            "Welcome along. Everything to play for tonight.",
            "Good evening from the stadium. The players are ready.",
        ],
        "goal": [
            "Goal! What a finish!",
            "It's in! Goal! Goal! Goal!",
            "Goal! And the crowd goes wild!",
            "He scores! Absolutely brilliant!",
            "Into the back of the net! Goal!",
        ],
        "begin": [
            "And we're under way.",
            "The referee blows, and off we go.",
            "Here we go. The match is on.",
            "Kick off. Let's see what they can do.",
            "Play is under way again.",
            "Right, back to business.",
        ],
        "bad": [
            "Oh no! That's a real blow.",
            "Oh dear. That was sloppy.",
            "That's not what the manager wanted to see.",
            "Poor, very poor.",
            "Oh, that hurts. Heads up, there's time yet.",
            "A wasted chance there.",
            "Oh, what a shame. Caught napping at the back.",
            "They'll need to do better than that.",
        ],
        "good": [
            "Oh, that's lovely!",
            "Brilliant! The crowd loves it!",
            "What a move!",
            "Superb play.",
            "That is top class.",
            "Look at that! Magnificent!",
            "They're flying now!",
            "Textbook stuff.",
        ],
        "neutral": [
            "Patience now. Look for the opening.",
            "They're knocking it about at the back.",
            "Still searching for a way through.",
            "Nobody wants to take a risk here.",
            "A bit of a lull in the game.",
            "The manager is pacing the touchline.",
        ],
    },
    "kalvo-": {
        "intro": [
            "Hi everybody! What a night for football!",
            "Welcome, folks! This place is rocking already!",
            "Big game tonight. Let's get it on!",
            "Hello again, everyone. The fans are in full voice!",
            "Here we are, live from the stadium. Let's play!",
        ],
        "goal": [
            "Goal! Goal! What a strike!",
            "Yes! It's in the net!",
            "Goal! Unbelievable!",
            "He's done it! What a goal!",
            "Boom! Top corner! Goal!",
        ],
        "begin": [
            "Here we go!",
            "And they're off!",
            "Let's go! Ball is rolling!",
            "Game on, folks!",
            "Back in action!",
            "Whistle's gone. Let's play!",
        ],
        "bad": [
            "Ouch! That's a big setback!",
            "Oh, come on!",
            "No, no, no! That's a mess!",
            "Not good. Not good at all.",
            "Ugh! That one stings!",
            "What was that?",
            "Oh no! The defence fell asleep!",
            "That's gonna cost them.",
        ],
        "good": [
            "Wow! Did you see that?",
            "Beautiful! Just beautiful!",
            "Oh yeah! Great stuff!",
            "That's how you do it!",
            "Fantastic play!",
            "Incredible! The fans are on their feet!",
            "What a pass!",
            "Love it! Pure class!",
        ],
        "neutral": [
            "Hmm, nothing much happening right now.",
            "Come on, somebody make a move!",
            "Slow build up here.",
            "They're taking their time.",
            "Let's see who blinks first.",
            "Quiet spell in the game.",
        ],
    },
}


def comment_id(prefix, kind, number):
    return "%s%s-%d" % (prefix, kind, number)


def comments():
    """Every phrase as (id, file, kind word, text), commentator by commentator."""
    out = []
    for prefix in COMMENTATORS:
        for kind, word in KINDS:
            for number, text in enumerate(LINES[prefix][kind], start=1):
                cid = comment_id(prefix, kind, number)
                out.append((cid, "sfx/comments/%s.ogg" % cid, word, text))
    return out
