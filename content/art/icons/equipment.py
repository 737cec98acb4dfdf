"""Equipment icons, by hero, sort and grade."""

from content.art.icons import mage_gear, warrior_gear
from content.art.icons.kit import SIZE, item
from content.art.palette import GOLD_LIGHT, ICE
from tools.content.svg import picture

FOLDER = "ui/goods/equipment"
COSTUME_SORT = 100
DIVINE_GRADE = 5

# Each hero's drawings, with the aura of the divine grade and of the awakened pieces.
HEROES = ((warrior_gear, "#ffb347", "#a98bff"), (mage_gear, ICE, "#8ff5d8"))


def pictures():
    for hero, (gear, divine_aura, awakened_aura) in enumerate(HEROES):
        for sort, draw in enumerate((gear.weapons, gear.clothes, gear.heads, gear.rings, gear.charms)):
            *grades, awakened = draw()
            for grade, drawing in enumerate(grades):
                aura = divine_aura if grade == DIVINE_GRADE else None
                yield picture(f"{FOLDER}/{hero}/{sort}-{grade}.png", SIZE, SIZE, item(drawing, aura))
            yield picture(f"{FOLDER}/vx/{hero}-{sort}.png", SIZE, SIZE, item(awakened, awakened_aura))
        for grade, drawing in enumerate(gear.costumes()):
            yield picture(f"{FOLDER}/{hero}/{COSTUME_SORT}-{grade}.png", SIZE, SIZE, item(drawing, GOLD_LIGHT))
