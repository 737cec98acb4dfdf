"""The heroes' proportions: where the joints lie when they stand straight with their arms hanging."""

from content.art.cast.shapes import band, piece
from content.art.palette import CREAM
from tools.content.svg import fill, oval, place

HEAD = (2, -111)
NECK, SHOULDER, ELBOW, HAND, WAIST, HIP, KNEE, ANKLE = -86, -78, -63, -47, -52, -46, -26, -7
NEAR_ARM, FAR_ARM, NEAR_LEG, FAR_LEG = -13, 11, -6, 6


def boot(x, colour, toe, size=1):
    shape = piece(
        "M-6-11H5Q6-8 10-7Q14-7 15-9Q16-1 10-1H-6Q-8-5-6-11Z",
        colour,
        fill(oval(15, -6, 5), toe),
        band(-3, 4, CREAM),
        shade=1.5,
        line=1.4,
    )
    return place(shape, x=x, scale=size)
