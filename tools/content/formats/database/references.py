"""What the rows must satisfy together, and which assets they name. `rows` maps each table to its Rows."""

import re

from ...errors import ContentError

KEYS = {
    "actorbasedata": "heroID",
    "equipmentbasedata": "eqID",
    "gembasedata": "gemID",
    "petbasedata": "petID",
    "enemydata": "id",
    "bossdata": "id",
    "stagedata": "stageID",
    "propsbasedata": "propsID",
    "signdata": "id",
    "timerewarddata": "id",
    "levelrewarddata": "id",
    "actordata": "heroID",
    "userdata": "userID",
}

# The game takes this many leading rows by position, so their keys must count up from 0.
BY_POSITION = {
    "actorbasedata": 3,
    "actordata": 3,
    "petbasedata": 3,
    "enemydata": 15,
    "bossdata": 6,
    "stagedata": 50,
    "signdata": 7,
    "timerewarddata": 7,
    "levelrewarddata": 29,
}

# Rows that the game's code asks for by id.
REQUIRED = {
    "equipmentbasedata": [
        *(hero + sort + grade for hero in (1000, 2000) for sort in range(0, 500, 100) for grade in range(6)),
        *(10000, 10001, 20000, 20001),
    ],
    "gembasedata": [*range(6), 100, 101, 102],
    "petbasedata": range(6),
    "enemydata": range(100, 105),
    "propsbasedata": [
        *(*range(4), *range(100, 103), *range(300, 310), *range(400, 408), *range(500, 505), *range(506, 511)),
        *(*range(600, 616), *range(700, 707), *range(800, 812), 2000, 2001),
    ],
}

NONE = -1
EVOLUTION_STEP = 100
SPEAKER_TABLES = {1: "enemydata", 2: "bossdata", 3: "petbasedata"}  # By the thousands of a dialogue's actorID.
PET_PROPS_SORT = 1


def _one(value):
    return [] if value == NONE else [value]


def _drops(text):
    if not re.fullmatch(r"(\d+(-\d+)*)?", text):
        raise ValueError('ids joined by "-"')
    return [int(part) for part in text.split("-") if part]


def _ids(text):
    return [] if text == str(NONE) else _drops(text)


def _pairs(text):
    if not re.fullmatch(r"-1|\d+-\d+(#\d+-\d+)*", text):
        raise ValueError('"id-number" items joined by "#"')
    return [int(key) for key in re.findall(r"(\d+)-", text)]


def _evolution(pet):
    return [pet + EVOLUTION_STEP] if pet < EVOLUTION_STEP else []


def _speaker(thousands):
    return lambda actor: [actor % 1000] if min(actor // 1000, max(SPEAKER_TABLES)) == thousands else []


# (table, column, the ids in a cell, the table they name)
REFERENCES = (
    *(("stagedata", f"enemyID_{group}", _one, "enemydata") for group in range(3)),
    ("stagedata", "mainEnemyID", _one, "enemydata"),
    ("stagedata", "bossID", _one, "bossdata"),
    ("stagedata", "dropGemID", _drops, "gembasedata"),
    ("stagedata", "dropPropsID", _drops, "propsbasedata"),
    ("petbasedata", "petID", _evolution, "petbasedata"),
    ("taskdata", "stageID", _one, "stagedata"),
    ("taskdata", "rewardEqID", _ids, "equipmentbasedata"),
    ("taskdata", "rewardGemID", _ids, "gembasedata"),
    ("signdata", "rewardEqID", _pairs, "equipmentbasedata"),
    ("signdata", "rewardPetID", _one, "petbasedata"),
    *(
        (table, "rewardPropsID", _pairs, "propsbasedata")
        for table in ("taskdata", "signdata", "timerewarddata", "levelrewarddata")
    ),
    *(("dialoguedata", "actorID", _speaker(thousands), table) for thousands, table in SPEAKER_TABLES.items()),
    ("actordata", "userID", _one, "userdata"),
    ("actorskilldata", "userID", _one, "userdata"),
)


def _dangling(rows, keys):
    for table, column, ids_in, target in REFERENCES:
        for row in rows[table]:
            try:
                absent = [key for key in ids_in(row[column]) if key not in keys[target]]
            except ValueError as error:
                yield ContentError(*row.origin, f"{column} must be {error}, not {row[column]!r}")
                continue
            yield from (ContentError(*row.origin, f"{column}: {target} has no row {key}") for key in absent)


def _out_of_order(rows, column):
    for position, row in enumerate(rows):
        if row[column] != position:
            yield ContentError(*row.origin, f"{column} must be {position} here: the game counts on the order")
            return


def _unpaired_skills(rows):
    for table, other in (("skilldata", "actorskilldata"), ("actorskilldata", "skilldata")):
        pairs = {(row["heroID"], row["skillID"]) for row in rows[other]}
        for row in rows[table]:
            if (row["heroID"], row["skillID"]) not in pairs:
                yield ContentError(*row.origin, f"{other} has no row for this hero and skill")


def faults(rows, folder):
    """Yields a ContentError for every broken reference, missing row and row out of order."""
    keys = {table: {row[column] for row in rows[table]} for table, column in KEYS.items()}
    yield from _dangling(rows, keys)
    yield from _unpaired_skills(rows)
    for table, count in BY_POSITION.items():
        yield from _out_of_order(rows[table][:count], KEYS[table])
    for kind in sorted({row["taskType"] for row in rows["taskdata"]}):
        yield from _out_of_order([row for row in rows["taskdata"] if row["taskType"] == kind], "taskID")
    for table in KEYS:
        needed = {*range(BY_POSITION.get(table, 0)), *REQUIRED.get(table, ())}
        if absent := sorted(needed - keys[table]):
            file = rows[table][0].origin[0] if rows[table] else folder
            yield ContentError(file, 0, f"the game needs these rows of {table}: {absent}")


TOWER_ENEMIES = 100  # From this id on, enemies lead the towers' floors, and have no death cry or special tip of their own.


def _enemy_assets(row):
    rig = f"actor/enemy/{row['armatureName']}"
    yield from (f"{rig}.json", f"{rig}.atlas") if row["armatureType"] else (f"{rig}.ExportJson",)
    yield f"actor/byAttack/ZEKO-ByAttack-{row['hurtID']:04}.ExportJson"
    yield f"audio/{row['attackSoundName']}"
    # The game finds these by the enemy's id.
    yield f"audio/enemySaySound_{row['id']}.mp3"
    if row["id"] < TOWER_ENEMIES:
        yield f"audio/enemyDeadSound_{row['id']}.mp3"
        yield f"ui/enemyUI/imgSpecialHurtTip_{row['id']}.png"


def _boss_assets(row):
    yield f"actor/boss/{row['armatureName']}.ExportJson"
    # The game finds these by the boss's id.
    yield from (f"audio/bossSaySound_{row['id']}.mp3", f"audio/bossSound_{row['id']}.mp3", f"ui/bossIcon{row['id']}.png")


def _skill_assets(row):
    yield f"ui/skillScene/imgUI_skillIcon{row['heroID']}{row['skillID']}.png"
    if row["fileName"]:
        yield f"actor/hero/skill/{row['fileName']}.ExportJson"
        yield f"actor/hero/skill/title/imgSkillName_{row['heroID']}{row['skillID']}.png"


def _props_assets(row):
    yield f"actor/pet/{row['imgPath']}.ExportJson" if row["propsSortID"] == PET_PROPS_SORT else row["imgPath"]


def _dialogue_assets(row):
    if 0 <= row["actorID"] < 1000:
        yield f"ui/dialogueScene/{row['actorID']}-{row['phizID']}.png"


def map_path(stage, index):
    return f"map/Normal-{stage}-{index}.tmx"


_ASSETS = {
    "enemydata": _enemy_assets,
    "skilldata": _skill_assets,
    "propsbasedata": _props_assets,
    "dialoguedata": _dialogue_assets,
    "equipmentbasedata": lambda row: [row["imgPath"]],
    "gembasedata": lambda row: [row["imgPath"]],
    "petbasedata": lambda row: [f"actor/pet/{row['armatureName']}.ExportJson"],
    "bossdata": _boss_assets,
    "stagedata": lambda row: [map_path(row["stageID"], index) for index in range(row["mapCount"])],
}


def named_assets(rows):
    """{path of a picture, rig, sound or map: (file, line) of a row that names it}"""
    return {path: row.origin for table, assets in _ASSETS.items() for row in rows[table] for path in assets(row)}
