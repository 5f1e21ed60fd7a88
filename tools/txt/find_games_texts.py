"""The card-turning mini-games' text tables, content/txt/findBall.txt and find3Cards.txt;
edit the lines here.

Line 1 the pop-up when the game is won, 2 when it is lost, 3 the label the game writes the
turns left after, 4 the information over the cards (two lines at most in its 378 px block
at 20 px). Find the ball costs 500 points when it is lost; find three cards gives a goal
when it is won.
"""

from text_table import write_text_table

FIND_BALL = [
    "You found the ball! Your points are safe.",  # 1
    "No ball this time... You lose 500 points.",  # 2
    "Turns left: ",  # 3
    "The ball hides under one of these cards. Find it in five turns!",  # 4
]

FIND_THREE_CARDS = [
    "Ball and both players found: GOAL!",  # 1
    "The move broke down: no goal this time.",  # 2
    "Turns left: ",  # 3
    "Find the ball and both of your players in seven turns to score!",  # 4
]


def main():
    write_text_table("findBall.txt", FIND_BALL)
    write_text_table("find3Cards.txt", FIND_THREE_CARDS)


if __name__ == "__main__":
    main()
